/*
 * Small steps that the gun, vehicle, support weapon and interdiction shots share: the
 * line-of-sight hindrance, firer readiness, opening the log, the two dice, the moving-target and
 * Advancing Fire modifiers, the struck aspects and armour of a vehicle, penetration log text, and
 * a bounded fire-table read. Most of these only read the document. Open_Fire_Report writes to the
 * view's log and Roll_Two_Dice draws from the game's dice.
 */
#include "rules/fire/shot_terms.h"

#include <algorithm>

#include "board/afv_classes.h"
#include "board/hex_piece_state.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/vehicles/struck_side.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

// The terrain and smoke parts are summed; for example, 1 + 2 gives 3, and any nonzero sum keeps
// Moving_Target_Modifier from counting open ground.
int Hindrance(const CQARVDoc& doc) { return doc.losHindrance + doc.losSmokeHindrance; }

bool Firer_Hex_Ready(const CQARVDoc& doc, int fx, int fy)
{
    return doc.hex(fx, fy).onMap && doc.areaDisplay && !Is_Water_Without_Bridge(doc, fx, fy);
}

void Open_Fire_Report(Game& g, int fx, int fy, int tx, int ty, int mainArmament, int weapon)
{
    // When the computer is the phasing side, earlier log lines are kept and the report is appended
    // after them.
    if (!Is_Side_A_Computer_Phasing(g.doc) && !Is_Side_B_Computer_Phasing(g.doc)) g.view.Log_Clear();
    Log_Fire_Report(g, fx, fy, tx, ty, mainArmament, weapon);
}

void Roll_Two_Dice(Game& g, int& red, int& white, int& total)
{
    // Red is rolled before white, so the order of Roll_Die calls decides which draw each die gets.
    red = Roll_Die(g, 6);
    white = Roll_Die(g, 6);
    total = red + white;
}

int Moving_Target_Modifier(const CQARVDoc& doc, int tx, int ty, bool movedIntoCounts, bool openGroundCounts)
{
    // This check decides alone: a moved-into hex returns before the assault and open-ground terms
    // are considered.
    if (Hex_First_Moved_Into_Unit(doc, tx, ty)) return movedIntoCounts ? -2 : 0;
    const HexRecord& hex = doc.hex(tx, ty);
    // The term starts at -1; any unit in the hex that both moved and moved by assault cancels it
    // to 0, and a unit number without a record is skipped.
    int assault = -1;
    for (uint16_t number : hex.units)
        if (const UnitRecord* unit = Unit_At(doc, number); unit && unit->moved && unit->assaultMoved) assault = 0;
    // Hill levels 1 to 4 count as open terrain in the same way as clear.
    const bool openTerrain = hex.terrain == TER_CLEAR || (hex.terrain >= TER_HILL_1 && hex.terrain <= TER_HILL_4);
    const bool open = hex.smoke == NONE && openTerrain && hex.feature == NONE && Hindrance(doc) == 0;
    // A clear hex with no smoke, no feature, no hindrance and no assault mover gives -1 + -1 = -2
    // when openGroundCounts is true; with an assault mover it gives 0 + -1 = -1.
    return assault + (open && openGroundCounts ? -1 : 0);
}

int Advancing_Fire_Modifier(const CQARVDoc& doc, int fx, int fy)
{
    return Is_Woods_Hex(doc, fx, fy) || Is_Building_Or_Rubble_Hex(doc, fx, fy) ? 3 : 2;
}

namespace {

constexpr int HULL_FRONT = FACING_FRONT.v, HULL_SIDE = FACING_SIDE.v, HULL_REAR = FACING_REAR.v;
constexpr int TURRET_FRONT = FACING_TURRET_FRONT.v, TURRET_SIDE = FACING_TURRET_SIDE.v, TURRET_REAR = FACING_TURRET_REAR.v;

} // namespace

StruckAspects Struck_Aspects(Game& g, int vehicle, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    StruckAspects a;
    // Both aspects come from the target hex queries; the vehicle number is used only for the type
    // tests.
    a.hull = Target_AFV_Hull_Aspect(g, tx, ty).v;
    a.turret = Target_AFV_Turret_Aspect(g, tx, ty).v;
    if (Is_AFV_Casemate(doc, vehicle) || Is_AFV_Halftrack(doc, vehicle) || Is_AFV_Turretless_Armoured_Car(doc, vehicle) ||
        Is_AFV_SP_Artillery(doc, vehicle)) {
        // This mapping relies on the turret facing codes keeping the order of the hull codes, so
        // HULL_SIDE maps to TURRET_SIDE. A hull value outside front..rear leaves the turret aspect
        // as it was queried.
        if (a.hull >= HULL_FRONT && a.hull <= HULL_REAR) a.turret = a.hull + (TURRET_FRONT - HULL_FRONT);
    }
    return a;
}

int Armour_Of_Aspect(const AfvRecord& v, int aspect)
{
    return aspect == TURRET_FRONT                               ? v.turretFrontAf
           : aspect == TURRET_SIDE || aspect == TURRET_REAR ? v.turretSideAf
           : aspect == HULL_FRONT                           ? v.hullFrontAf
           : aspect == HULL_SIDE || aspect == HULL_REAR     ? v.hullSideAf
                                                            : 0;
}

const char* Penetration_Line(int aspect, const char* other)
{
    switch (aspect) {
    case TURRET_FRONT: return "FRONT TURRET PENETRATION";
    case TURRET_SIDE: return "SIDE TURRET PENETRATION";
    case TURRET_REAR: return "REAR TURRET PENETRATION";
    case HULL_FRONT: return "FRONT HULL PENETRATION";
    case HULL_SIDE: return "SIDE HULL PENETRATION";
    case HULL_REAR: return "REAR HULL PENETRATION";
    }
    // Any value outside the six facing codes returns `other` unchanged.
    return other;
}

// Negative rows are also held in range: row -3 reads row 0.
IftResult Fire_Table_Result(const CQARVDoc& doc, int row, int column)
{
    // Rows past the last read the last: the weakest results of the column.
    return doc.fireTable.at(std::clamp(row, 0, FIRE_TABLE_ROWS - 1), column);
}

} // namespace gh
