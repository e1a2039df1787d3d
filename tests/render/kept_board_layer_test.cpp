// The board layer the map painter keeps between drawings: used again only when the board and
// text passes would draw it as they did, and then the picture is the one drawn afresh.

#include <cstring>
#include <functional>

#include "render/map_paint_fixture.h"

namespace gh {
namespace {

using test::MapPaintTest;

class KeptBoardLayer : public MapPaintTest {
protected:
    // The map drawn with the layers kept from the drawings before, and drawn afresh: the same.
    QImage Map_Drawn_Both_Ways()
    {
        const QImage kept = Map();
        MapLayers before = std::move(v.mapLayers);
        v.mapLayers = MapLayers{};
        const QImage fresh = Map();
        EXPECT_EQ(Changed_Rect(kept, fresh), QRect());
        v.mapLayers = std::move(before);
        return kept;
    }
    int Board_Drawings() const { return v.mapLayers.boardDrawings; }
};

TEST_F(KeptBoardLayer, IsDrawnAgainOnlyWhenTheBoardChanges)
{
    Put_Unit(4, 4, 1);
    HexRecord& labelled = doc.hex(6, 3);
    std::strcpy(labelled.text, "Mill");
    labelled.textStyle = 8000;
    labelled.textColour = 8100;
    Map_Drawn_Both_Ways();
    const int drawn = Board_Drawings();

    // Counters alone: the board layer is used again.
    Put_Unit(6, 6, 1, NAT_RUSSIAN);
    Map_Drawn_Both_Ways();
    v.fireLineReady = 1;  // the line shows from the first drawing on, in both drawings
    v.game().ui.fireSource = {4, 4};
    v.game().ui.fireTarget = {6, 6};
    v.fireAnimationOn = 1;
    v.fireAnimationKind = 7770;
    v.fireAnimationFrame = 1;
    Map_Drawn_Both_Ways();
    v.fireAnimationOn = 0;
    Map_Drawn_Both_Ways();
    EXPECT_EQ(Board_Drawings(), drawn);

    // Each change of what the board and text passes draw draws it again, as a fresh drawing would.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"hex dot", [&] { ui.optHexDot = true; }},
        {"text labels off", [&] { ui.optTextLabels = false; }},
        {"a shell-hole overlay", [&] { doc.hex(5, 5).overlay = OVL_SHELL_HOLES; }},
        {"a hex no longer shaded", [&] { doc.hex(3, 3).noShade = 1; }},
        {"a hex a stack moved into", [&] { doc.hex(4, 5).moveMark = 1; }},
        {"a movement trail", [&] { doc.work(6, 4).moveTrail = 1; }},
        {"a wreck", [&] { doc.hex(7, 7).wreck = WRECK; }},
        {"the set-up segment's zones", [&] {
             doc.hex(8, 3).setupZone = ZONE_GE;
             doc.segment = SEG_SETUP_A;
         }},
        {"scrolled a column", [&] { doc.scrollX = 1; }},
        {"scrolled a row", [&] { doc.scrollY = 1; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = Board_Drawings();
        change.make();
        Map_Drawn_Both_Ways();
        EXPECT_EQ(Board_Drawings(), before + 1);
        Map_Drawn_Both_Ways();
        EXPECT_EQ(Board_Drawings(), before + 1) << "unchanged: used again";
    }
}

TEST_F(KeptBoardLayer, AHeldPictureIsNotDrawnOver)
{
    // A picture of the map kept by someone stays as it was when the map is drawn again.
    const QImage first = Map();
    const QImage copy = first.copy();
    Put_Unit(4, 4, 1);
    const QImage second = Map();
    EXPECT_EQ(Changed_Rect(first, copy), QRect());
    EXPECT_NE(Changed_Rect(first, second), QRect());
}

} // namespace
} // namespace gh
