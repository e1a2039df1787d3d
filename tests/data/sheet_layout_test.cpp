// The layout of the sprite sheet: every rectangle any painter cuts lies inside the sheet, and
// two rectangles either are the same picture or do not touch, apart from the two cuts of the
// hex information panel that sit one picture off.

#include <gtest/gtest.h>

#include "data/sheet_rectangles.h"
#include "data/sheet_sprites.h"

namespace gh {
namespace {

using test::NamedRect;

std::vector<NamedRect> All_Rects() {
    std::vector<NamedRect> all = test::Visible_Sheet_Rects();
    const std::vector<NamedRect> los = test::Los_Sheet_Rects();
    all.insert(all.end(), los.begin(), los.end());
    return all;
}

bool Overlap(SpriteRect a, SpriteRect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SpriteSheetLayout, EveryRectangleLiesInsideTheSheet) {
    const std::vector<NamedRect> all = All_Rects();
    EXPECT_GT(all.size(), 2000u);
    for (const NamedRect& r : all) {
        EXPECT_GE(r.rect.x, 0) << r.name;
        EXPECT_GE(r.rect.y, 0) << r.name;
        EXPECT_LE(r.rect.x + r.rect.w, SPRITE_SHEET_WIDTH) << r.name;
        EXPECT_LE(r.rect.y + r.rect.h, SPRITE_SHEET_HEIGHT) << r.name;
    }
}

TEST(SpriteSheetLayout, PicturesOverlapOnlyWhereTheyAreShared) {
    const std::vector<std::pair<SpriteRect, SpriteRect>> offsetCuts = {
        {PANEL_NEUTRAL_FLAG_SPRITE, NEUTRAL_OBJECTIVE_FLAG_SPRITE},
        {PANEL_ARTILLERY_FFE2_MARKER, DONE_MOVING_MARKER},
    };
    auto allowed = [&offsetCuts](SpriteRect a, SpriteRect b) {
        for (const auto& [p, q] : offsetCuts) {
            if ((a == p && b == q) || (a == q && b == p)) return true;
        }
        return false;
    };
    const std::vector<NamedRect> all = All_Rects();
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const SpriteRect a = all[i].rect;
            const SpriteRect b = all[j].rect;
            if (a != b && Overlap(a, b) && !allowed(a, b)) {
                ADD_FAILURE() << all[i].name << " (" << a.x << ", " << a.y << ") overlaps " << all[j].name << " ("
                              << b.x << ", " << b.y << ")";
            }
        }
    }
}

} // namespace
} // namespace gh
