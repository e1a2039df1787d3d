#include "board/overlay_displays.h"
#include "state/segment_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/los_tool_marks.h"
#include "board/los_trace.h"
#include "board/overlay_clear.h"
#include "board/view_hex_predicates.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

int Index(int x, int y) { return x * MAP_ROWS + y; }

// The selected hex is on the grid and the viewing player may see into it.
bool Selected_Hex_Accepted(const Game& g)
{
    const HexPair s = g.ui.selectedHex;
    return Is_Hex_In_Grid(s.x, s.y) && Is_Hex_Visible(g.doc, s.x, s.y);
}

template <size_t N>
int First_Chosen(const uint16_t (&slots)[N], const int32_t (&chosen)[N], int count)
{
    for (int i = 0; i < count; ++i)
        if (chosen[i]) return slots[i];
    return NONE;
}

// Marks the hexes that may see (x, y) from the watching side's hexes: each watching hex in
// melee or close combat, and each other one that sees (x, y) both ways and is seen by the viewing
// player. Every such hex is tested for sight; for one the viewing player does not see, the mark
// is 0 whatever the answer, so its test is passed over (the marks and hindrances of the last test
// stay those of the plain tests). While the tool is not shown, the tests of the hexes the player
// sees are left to come until the marks are read (board/los_tool_marks.h), passed over here the
// same way. A hex the watching side does not control is not held by it: its control is read
// before its stacks.
class WatchingMarks {
public:
    WatchingMarks(Game& g, int x, int y) : g_(g), doc_(g.doc), x_(x), y_(y), shown_(g.ui.optLosTool), sight_(g) {}

    // A hex held by the watching side (Hex_Held_By_Side), whose mark is still 0. Kept out of the
    // scan's loop, which then walks the map on its control alone.
    [[gnu::noinline]] void mark(int hx, int hy, const HexRecord& hex)
    {
        int32_t& mark = doc_.losToolMarks[Index(hx, hy)];
        if (mark) return;
        if (Hex_In_Melee_Or_Close_Combat(doc_, hx, hy)) {
            mark = 1;
            marked_.push_back(uint16_t(Index(hx, hy)));
        } else if (hex.fowState == HEX_SEEN && shown_) {
            mark = sight_.test(x_, y_, hx, hy) ? 1 : 0;
            if (mark) marked_.push_back(uint16_t(Index(hx, hy)));
        } else {
            if (hex.fowState == HEX_SEEN) toCome_.push_back(uint16_t(Index(hx, hy)));
            sight_.pass(x_, y_, hx, hy);
            mark = 0;
        }
    }

    // The run's last test made whole, and the tests to come kept.
    void finish()
    {
        sight_.finish();
        Keep_LOS_Tool_Tests_To_Come(g_, {x_, y_}, std::move(toCome_), marked_);
    }

private:
    Game& g_;
    CQARVDoc& doc_;
    int x_, y_;
    bool shown_;
    FogLosRun sight_;
    std::vector<uint16_t> toCome_, marked_;
};

void Mark_Watching_Hexes(Game& g, int x, int y, Nationality watcher)
{
    WatchingMarks marks(g, x, y);
    const CQARVDoc& doc = g.doc;
    for (int hy = 0; hy < MAP_ROWS; ++hy)
        // Most hexes are passed over on their control alone: eight of them to a turn of the loop.
#pragma GCC unroll 8
        for (int hx = 0; hx < MAP_COLUMNS; ++hx) {
            // Held by the watching side: controlled by it, not empty.
            const HexRecord& hex = doc.hex(hx, hy);
            if (hex.control == watcher && !First_Stack_Empty(hex)) marks.mark(hx, hy, hex);
        }
    marks.finish();
}

bool Is_Movement_Or_Rout(Segment s)
{
    return s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2 || Is_Rout_Segment(s);
}

bool Is_Fire_Or_Admin(Segment s)
{
    for (Segment t : {SEG_ADMIN_1A, SEG_ADMIN_1B, SEG_FIRE_1, SEG_DEFENSIVE_FIRE_1, SEG_ADVANCING_FIRE_1,
                      SEG_ADVANCE_1, SEG_ADMIN_2A, SEG_ADMIN_2B, SEG_FIRE_2, SEG_DEFENSIVE_FIRE_2,
                      SEG_ADVANCING_FIRE_2, SEG_ADVANCE_2})
        if (s == t) return true;
    return false;
}

} // namespace

int Afv_Fire_Range_Minimum(int typeCode)
{
    for (int mortarCarrier : {5045, 5051, 7023, 7024, 8028})
        if (typeCode == mortarCarrier) return 2;
    return 0;
}

void Show_Covered_Arc(Game& g)
{
    CQARVDoc& doc = g.doc;
    if (g.ui.optCoveredArc && Selected_Hex_Accepted(g)) {
        const HexPair s = g.ui.selectedHex;
        const int gun = Hex_Unit_With_Manned_Gun(doc, s.x, s.y);
        const int afv = doc.hex(s.x, s.y).afv;
        for (auto& marks : doc.arcDisplay) std::fill(std::begin(marks), std::end(marks), 0);
        g.view.Draw_Map();
        if (gun != NONE) Gun_Arc_Build(doc, gun);
        if (afv != NONE) {
            if (Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv)) {
                Turret_Arc_Build(doc, afv);
                Hull_Arc_Build(doc, afv);
            }
            if (Is_AFV_Casemate(doc, afv) || Is_AFV_Halftrack(doc, afv) ||
                Is_AFV_Turretless_Armoured_Car(doc, afv) || Is_AFV_SP_Artillery(doc, afv))
                Hull_Arc_Build(doc, afv);
        }
    }
    g.view.Draw_Map();
}

void Show_Fire_Range(Game& g)
{
    CQARVDoc& doc = g.doc;
    const bool computerActs = Computer_Acts(doc);
    if (g.ui.optFireRange && Selected_Hex_Accepted(g)) {
        const HexPair s = g.ui.selectedHex;
        const int unit = First_Chosen(doc.selUnits, doc.selUnitChosen, SELECTED_UNITS);
        const int sw = First_Chosen(doc.selSupportWeapons, doc.selSupportWeaponChosen, SUPPORT_WEAPON_RECORDS);
        const int gun = First_Chosen(doc.selOrdnance, doc.selOrdnanceChosen, ORDNANCE_RECORDS);
        const int afv = doc.selAfvChosen ? int(doc.selAfv) : int(NONE);
        for (auto& marks : doc.fireRangeDisplay) marks[0] = marks[1] = 0;
        g.view.Draw_Map();

        const Nationality computer = Get_Computer_Side(doc);
        // Walks the playing area (not the selected hex) for one firer; mark(index, d).
        auto walk = [&](Nationality owner, auto mark) {
            if (computerActs && owner == computer) return;
            for (int y = 0; y < MAP_ROWS; ++y)
                for (int x = 0; x < MAP_COLUMNS; ++x) {
                    const HexRecord& hex = doc.hex(x, y);
                    if (!hex.onMap || !hex.noShade || (x == s.x && y == s.y)) continue;
                    mark(doc.fireRangeDisplay[Index(x, y)], Hex_Distance(s.x, s.y, x, y));
                }
        };
        if (unit != NONE) {
            const UnitRecord& u = doc.units[unit];
            walk(u.side, [&](int32_t* m, int d) { if (u.normalRange >= d) m[0] = 1; });
        }
        if (sw != NONE) {
            const SupportWeaponRecord& w = doc.supportWeapons[sw];
            walk(w.nationality, [&](int32_t* m, int d) {
                if (m[0]) return;
                if (w.range >= d) m[0] = 1;
                else if (2 * w.range >= d) m[1] = 1;
            });
        }
        if (gun != NONE) {
            const OrdnanceRecord& o = doc.ordnance[gun];
            const int minimum = o.minRange == NONE ? 0 : o.minRange;
            walk(o.nationality, [&](int32_t* m, int d) {
                if (!m[0] && !m[1] && d >= minimum && o.maxRange >= d) m[0] = 1;
            });
        }
        if (afv != NONE) {
            const AfvRecord& v = doc.afvs[afv];
            const int minimum = Afv_Fire_Range_Minimum(v.typeCode);
            walk(v.side, [&](int32_t* m, int d) {
                if (!m[0] && !m[1] && d >= minimum && v.fireRangeValue >= d) m[0] = 1;
            });
        }
    }
    g.view.Draw_Map();
}

void Show_LOS_Tool(Game& g)
{
    CQARVDoc& doc = g.doc;
    const HexPair s = g.ui.selectedHex;
    // The marked-stack test: the selected hex is a stack of side that moved or was selected.
    auto marked_stack_of = [&](Nationality side) {
        if (s.x < 0 || s.x >= MAP_COLUMNS || s.y < 0 || s.y >= MAP_ROWS) return false;
        const HexRecord& hex = doc.hex(s.x, s.y);
        return hex.moveMark != 0 && hex.control == side && Hex_Has_Side_Unit_Or_AFV(doc, s.x, s.y, side);
    };
    bool applies = false;
    Nationality watcher = doc.otherSide;
    if (Is_Movement_Or_Rout(doc.segment)) {
        applies = true;
        if (marked_stack_of(doc.otherSide)) watcher = doc.phasingSide;
    } else if (Is_Fire_Or_Admin(doc.segment)) {
        applies = marked_stack_of(doc.phasingSide);
    }
    Clear_Overlay(doc.losToolMarks);
    Forget_LOS_Tool_Marks_To_Come(g);
    if (!applies) return;
    // A selection off the grid sees nothing.
    const bool onGrid = s.x >= 0 && s.x < MAP_COLUMNS && s.y >= 0 && s.y < MAP_ROWS;

    const bool humanA = doc.controllerA == CTRL_HUMAN, humanB = doc.controllerB == CTRL_HUMAN;
    const bool computerA = doc.controllerA == CTRL_COMPUTER, computerB = doc.controllerB == CTRL_COMPUTER;
    if (onGrid && humanA && humanB) {
        Mark_Watching_Hexes(g, s.x, s.y, watcher);
    } else if (onGrid && computerA != computerB) {
        const Nationality computerSide = computerB ? doc.scenario.sideB : doc.scenario.sideA;
        const HexRecord& hex = doc.hex(s.x, s.y);
        const bool computersHex = hex.moveMark != 0 && hex.control == computerSide;
        if (!computersHex) Mark_Watching_Hexes(g, s.x, s.y, Get_Computer_Side(doc));
    }
    g.view.Draw_Map();
}

} // namespace gh
