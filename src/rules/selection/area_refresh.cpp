/*
 * Drives the legal-area overlay for each movement kind through one shared routine. A table entry
 * per kind pairs a test that blocks the area, a flag for showing the fire range, and the builder
 * that marks the area. Refresh first honours the overlay switch and then polls every chosen unit
 * of the selection lists. Only when none blocks does it build the area for the phasing side and
 * redraw.
 */
#include "rules/selection/area_refresh.h"

#include "board/overlay_displays.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/advance.h"
#include "rules/movement/move_areas.h"
#include "rules/movement/rout.h"
#include "rules/movement/vehicle_movement.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {
namespace {

using Builder = void (*)(Game&, Nationality);
using Blocks = bool (*)(const UnitRecord&);

// A unit counts as moved once any movement factor is spent: 4 left of a maximum of 6 gives true, 6
// of 6 gives false.
bool Moved(const UnitRecord& u) { return u.moveFactorsLeft != u.moveFactorsMax; }

// One routine of the family: what blocks its area, whether the fire range shows, its builder.
struct AreaRefresh {
    Blocks blocks;
    bool fireRange;
    Builder build;
};

// The move areas are blocked by an assault move or a tired unit, the assault and advance areas by
// any spent movement, and the run areas only by an assault move. Only the advance area leaves the
// fire range hidden.
constexpr AreaRefresh AREA_MOVE{[](const UnitRecord& u) { return u.assaultMoved || u.tired; }, true, Mark_Move_Area};
constexpr AreaRefresh AREA_ASSAULT{[](const UnitRecord& u) { return u.assaultMoved || Moved(u); }, true, Mark_Move_Area};
constexpr AreaRefresh AREA_RUN{[](const UnitRecord& u) { return u.assaultMoved != 0; }, true, Mark_Run_Area};
constexpr AreaRefresh AREA_MOVE_WITH_LEADER{[](const UnitRecord& u) { return u.assaultMoved || u.tired; }, true,
                                       Mark_Move_Area_With_Leader};
constexpr AreaRefresh AREA_RUN_WITH_LEADER{[](const UnitRecord& u) { return u.assaultMoved != 0; }, true,
                                      Mark_Run_Area_With_Leader};
constexpr AreaRefresh AREA_ADVANCE{[](const UnitRecord& u) { return u.assaultMoved || Moved(u); }, false,
                              Build_Advance_Area};
// The rout area is blocked by low crawl. The unmoved variant is also blocked by any spent rout
// allowance, so routLeft 2 of routMax 3 blocks it.
constexpr AreaRefresh AREA_ROUT{[](const UnitRecord& u) { return u.lowCrawl != 0; }, true, Build_Rout_Area};
constexpr AreaRefresh AREA_ROUT_UNMOVED{[](const UnitRecord& u) { return u.lowCrawl || u.routLeft != u.routMax; }, true,
                                   Build_Rout_Area};

void Clear_Area_Marks_And_Draw(Game& g) { Clear_Move_Area_Marks(g); }

// The chosen units of the selection (chosen flag set, a number in the slot).
template <class Visit>
void For_Chosen_Units(Game& g, Visit visit)
{
    // Slots that hold NONE or a number past the unit records are skipped, so a visit never indexes
    // outside the units array.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (g.doc.selUnitChosen[i] && g.doc.selUnits[i] != NONE && g.doc.selUnits[i] < UNIT_RECORDS)
            visit(g.doc.units[g.doc.selUnits[i]]);
}

void Refresh(Game& g, const AreaRefresh& r)
{
    if (!g.doc.areaDisplay) {
        Clear_Area_Marks_And_Draw(g);
        return;
    }
    bool blocked = false;
    // One blocking chosen unit is enough; with no chosen unit nothing blocks.
    For_Chosen_Units(g, [&](const UnitRecord& u) { blocked = blocked || r.blocks(u); });
    // The fire range shows before the block test, so a blocked selection still gets its range but
    // no area and no redraw here.
    if (r.fireRange) Show_Fire_Range(g);
    if (blocked) return;
    r.build(g, g.doc.phasingSide);
    g.view.Draw_Map();
}

} // namespace

void Refresh_Fire_Overlays(Game& g)
{
    if (!g.doc.areaDisplay) {
        Clear_Area_Marks_And_Draw(g);
        return;
    }
    Show_Fire_Range(g);
    Show_Covered_Arc(g);
    // The vehicle move area is rebuilt only for a chosen vehicle.
    if (g.doc.selAfvChosen) {
        Build_AFV_Move_Area(g, g.doc.phasingSide);
        g.view.Draw_Map();
    }
}

void Refresh_Move_Area(Game& g) { Refresh(g, AREA_MOVE); }
void Refresh_Run_Area(Game& g) { Refresh(g, AREA_RUN); }
void Refresh_Move_Area_With_Leader(Game& g) { Refresh(g, AREA_MOVE_WITH_LEADER); }
void Refresh_Run_Area_With_Leader(Game& g) { Refresh(g, AREA_RUN_WITH_LEADER); }
void Refresh_Advance_Area(Game& g) { Refresh(g, AREA_ADVANCE); }
void Refresh_Rout_Area(Game& g) { Refresh(g, AREA_ROUT); }
void Refresh_Rout_Area_Unmoved(Game& g) { Refresh(g, AREA_ROUT_UNMOVED); }

void Refresh_Assault_Move_Area(Game& g)
{
    bool gunCrew = false;
    // Any chosen unit whose ordnance field is set turns the assault request into a refusal.
    For_Chosen_Units(g, [&](const UnitRecord& u) { gunCrew = gunCrew || u.ordnance != NONE; });
    if (!gunCrew) {
        Refresh(g, AREA_ASSAULT);
        return;
    }
    // A gun cannot be assault moved: the unmoved chosen units drop their leader links.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const uint16_t n = g.doc.selUnits[i];
        if (!g.doc.selUnitChosen[i] || n == NONE || n >= UNIT_RECORDS) continue;
        UnitRecord& u = g.doc.units[n];
        // Only a unit with both its own and its with-leader movement untouched loses its link; a
        // unit that has moved keeps it.
        if (u.moveFactorsLeft == u.moveFactorsMax && u.moveWithLeaderLeft == u.moveWithLeaderMax)
            u.leaderLink = NONE;
    }
    g.view.Message_Box("Assault movement is not allowed for ORDNANCE");
    g.doc.areaDisplay = 0;
    // Reset_Area_Mode clears the area fields and reloads the selected hex, so every chosen flag
    // ends up cleared.
    Reset_Area_Mode(g);
}

void Drop_Move_Area(Game& g)
{
    // Only legalMove or moveFlag count as a built area; a hex with just a moveCost triggers no
    // clear, and with no marks there is no redraw.
    for (const HexWorkRecord& work : g.doc.hexWork)
        if (work.legalMove || work.moveFlag) {
            Clear_Move_Area_Marks(g);
            return;
        }
}

void Reset_Area_Mode(Game& g)
{
    for (HexWorkRecord& work : g.doc.hexWork) {
        work.legalMove = 0;
        work.moveCost = 0.0f;
        work.moveFlag = 0;
    }
    g.doc.areaDisplay = 0;
    Select_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

void Refresh_Adjacent_Marks(Game& g)
{
    if (!g.doc.areaDisplay) {
        for (HexWorkRecord& work : g.doc.hexWork) work.adjacentMark = 0;
        g.view.Draw_Map();
        return;
    }
    Mark_Adjacent_Hexes(g);
    g.view.Draw_Map();
}

void Reload_Hex_Selection(Game& g, int x, int y)
{
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

} // namespace gh
