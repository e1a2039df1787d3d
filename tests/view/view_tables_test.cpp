// The layout tables agree with each other and with the supported sizes: one row per size, no
// duplicates, every button dressed and placed, every picture at the size of its button.

#include <set>

#include <gtest/gtest.h>

#include "app/screen_sizes.h"
#include "platform/ui_pictures.h"
#include "render/map_geometry.h"
#include "view/view_layout.h"

namespace gh {
namespace {

TEST(ViewTables, EverySupportedSizeHasOnePanelRowAndOneGeometryRow)
{
    std::set<std::pair<int, int>> supported, panel, geometry;
    for (const ScreenSize& s : SUPPORTED_SCREEN_SIZES) supported.insert({s.width, s.height});
    for (const PanelLayoutRow& r : PANEL_LAYOUT) panel.insert({r.screenWidth, r.screenHeight});
    for (const MapGeometryRow& r : MAP_GEOMETRY) geometry.insert({r.screenWidth, r.screenHeight});
    EXPECT_EQ(supported.size(), 16u);
    EXPECT_EQ(panel, supported);
    EXPECT_EQ(geometry, supported);
}

TEST(ViewTables, EveryButtonOfTheFormIsDressedAndPlacedOnce)
{
    std::set<int> templateIds, buttons, dressed, placed;
    for (const FormControl& c : FORM_TEMPLATE) {
        EXPECT_TRUE(templateIds.insert(c.id).second) << c.id;
        if (c.kind != ControlKind::Tree && c.kind != ControlKind::RichEdit) buttons.insert(c.id);
    }
    for (const ButtonPictures& p : BUTTON_PICTURES) EXPECT_TRUE(dressed.insert(p.id).second) << p.id;
    for (const ButtonColumnRow& r : BUTTON_COLUMN) EXPECT_TRUE(placed.insert(r.id).second) << r.id;
    EXPECT_EQ(buttons.size(), 21u);
    EXPECT_EQ(dressed, buttons);
    // The two set-up buttons are placed by the panel table, every other by the column.
    placed.insert(ctl::REMOVE_UNIT);
    placed.insert(ctl::AUTO_SETUP);
    EXPECT_EQ(placed, buttons);
}

TEST(ViewTables, ButtonPicturesHaveTheSizeOfTheirButtons)
{
    for (const ButtonColumnRow& r : BUTTON_COLUMN) {
        for (const ButtonPictures& p : BUTTON_PICTURES) {
            if (p.id != r.id) continue;
            SCOPED_TRACE(p.id);
            for (int picture : {p.normal, p.pressed}) {
                const ui::UiPicture* found = ui::Find_Ui_Picture(picture);
                ASSERT_NE(found, nullptr) << picture;
                // The lamp (50 x 50) sits in a 51 x 51 button.
                EXPECT_LE(found->width, r.place.width);
                EXPECT_GE(found->width, r.place.width - 1);
                EXPECT_LE(found->height, r.place.height);
            }
        }
    }
}

TEST(ViewTables, ScrollLimitsGrowWithTheBoardsAndShrinkWithTheScreen)
{
    for (const MapGeometryRow& r : MAP_GEOMETRY) {
        SCOPED_TRACE(std::to_string(r.screenWidth) + "x" + std::to_string(r.screenHeight));
        EXPECT_LT(r.scrollLimitRow[0], r.scrollLimitRow[1]);
        EXPECT_LT(r.scrollLimitRow[1], r.scrollLimitRow[2]);
        for (int i = 0; i < 3; ++i) EXPECT_LE(r.scrollLimitColumn[i], r.scrollLimitColumn[i + 1]);
        // The last visible row and column stay on the 40 x 97 grid.
        EXPECT_LE(r.scrollLimitRow[2] + r.visibleRows, 97);
        EXPECT_LE(r.scrollLimitColumn[3] + r.visibleColumns, 40);
    }
}

TEST(ViewTables, MapGeometryForTheMapsBoards)
{
    HexMetrics m;
    Set_Map_Geometry(m, 1600, 900, 3, 3);
    EXPECT_EQ(m.scrollLimitColumn, 8);  // the one exception of its column
    EXPECT_EQ(m.scrollLimitRow, 85);  // rows 85 to 96: the map's last row shows
    Set_Map_Geometry(m, 1680, 1050, 3, 3);
    EXPECT_EQ(m.scrollLimitColumn, 6);
    EXPECT_EQ(m.columnStep, 62);
    EXPECT_EQ(m.rowStep, 53);
    // An unsupported size leaves every size-dependent value.
    Set_Map_Geometry(m, 1280, 720, 1, 1);
    EXPECT_EQ(m.visibleColumns, 22);
    EXPECT_EQ(m.scrollLimitColumn, 6);
}

} // namespace
} // namespace gh
