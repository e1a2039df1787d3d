// The banks of water hexes: six pictures of their own on the sheet, clear of every other
// picture, each drawn along its own hexside only.

#include <gtest/gtest.h>

#include <cmath>

#include "data/sheet_png.h"
#include "data/sheet_rectangles.h"
#include "data/sheet_sprites.h"

namespace gh {
namespace {

TEST(RiverBankSprites, LieInsideTheSheetClearOfEveryOtherPicture)
{
    std::vector<test::NamedRect> all = test::Visible_Sheet_Rects();
    const std::vector<test::NamedRect> los = test::Los_Sheet_Rects();
    all.insert(all.end(), los.begin(), los.end());
    for (const SpriteRect& bank : RIVER_BANK_SPRITES) {
        EXPECT_LE(bank.x + bank.w, SPRITE_SHEET_WIDTH);
        EXPECT_LE(bank.y + bank.h, SPRITE_SHEET_HEIGHT);
        for (const test::NamedRect& r : all) {
            const bool overlap = bank.x < r.rect.x + r.rect.w && r.rect.x < bank.x + bank.w &&
                                 bank.y < r.rect.y + r.rect.h && r.rect.y < bank.y + bank.h;
            EXPECT_FALSE(overlap) << "bank at " << bank.x << " overlaps " << r.name;
        }
    }
}

TEST(RiverBankSprites, EachBankLiesAlongItsOwnSide)
{
    const test::SheetPng* sheet = test::Built_Sheet();
    ASSERT_NE(sheet, nullptr) << test::Built_Sheet_Path();
    // The middle of each hexside, as seen from the cell's centre pixel (31, 35).
    static const double middleX[6] = {62, 46.5, 15.5, 0, 15.5, 46.5};
    static const double middleY[6] = {35, 8.5, 8.5, 35, 61.5, 61.5};
    for (int side = 0; side < 6; ++side) {
        const SpriteRect bank = RIVER_BANK_SPRITES[side];
        auto alpha = [&](int opposite, double t) {
            const int x = int(std::lround(31 + (middleX[opposite] - 31) * t));
            const int y = int(std::lround(35 + (middleY[opposite] - 35) * t));
            return sheet->at(bank, x, y).a;
        };
        EXPECT_EQ(alpha(side, 0.95), 255) << "side " << side;             // earth at its own side
        EXPECT_EQ(alpha((side + 3) % 6, 0.95), 0) << "side " << side;     // nothing at the far side
        EXPECT_EQ(alpha(side, 0.0), 0) << "side " << side;                // open water in the middle
    }
}

} // namespace
} // namespace gh
