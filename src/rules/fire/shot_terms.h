#pragma once
// The steps and terms that every shot of one weapon at a hex shares, whatever fires it: a gun, a
// vehicle's main armament, a support weapon, or a stack interdicting a moving enemy. Each is
// asked with the hexes of the shot (the firer at fx, fy; the target at tx, ty), after the
// shot's own line-of-sight test, whose hindrances some of them read.

#include "game/codes.h"

namespace gh {

class CQARVDoc;
class Game;
struct AfvRecord;

// The hindrance of the last line-of-sight test: its terrain and its smoke.
int Hindrance(const CQARVDoc& doc);
// The firer hex is on the playing area, the selection may act, and the firer does not stand in
// water without a bridge.
bool Firer_Hex_Ready(const CQARVDoc& doc, int fx, int fy);
// The log emptied (unless the computer plays the phasing side), then the fire report.
// `mainArmament` 1 for a vehicle's main armament; `weapon` the vehicle machine gun, or NONE.
void Open_Fire_Report(Game& g, int fx, int fy, int tx, int ty, int mainArmament, int weapon);
// The red die, then the white die, and their total.
void Roll_Two_Dice(Game& g, int& red, int& white, int& total);
// First Fire at a moving target: -2 when a unit moved into the target hex (0 when
// `movedIntoCounts` is false); otherwise -1 unless a unit of its first stack moved by assault,
// and -1 more for open ground (clear or hill, no smoke, no feature, no hindrance) when
// `openGroundCounts`.
int Moving_Target_Modifier(const CQARVDoc& doc, int tx, int ty, bool movedIntoCounts, bool openGroundCounts);
// Advancing Fire: +3 when firing from woods, a building or rubble, else +2.
int Advancing_Fire_Modifier(const CQARVDoc& doc, int fx, int fy);
// A fire-table result at a row (held within the table's rows) and a column.
IftResult Fire_Table_Result(const CQARVDoc& doc, int row, int column);

// The aspects a shot at the vehicle in the target hex strikes, seen from the selection's side
// (Target_AFV_Hull_Aspect, Target_AFV_Turret_Aspect): a vehicle without a turret of its own
// (casemate, halftrack, turretless armoured car, self-propelled artillery) is struck on its hull
// where a turret would be.
struct StruckAspects {
    int hull;
    int turret;
};
StruckAspects Struck_Aspects(Game& g, int vehicle, int tx, int ty);
// The armour factor a hit on the aspect meets: the turret's or the hull's front, or its side
// (a rear counts as a side); 0 for no aspect.
int Armour_Of_Aspect(const AfvRecord& v, int aspect);
// The log line of a penetration of the aspect ("FRONT TURRET PENETRATION" ...); `other` for no
// aspect.
const char* Penetration_Line(int aspect, const char* other);

// Acquisition after a shot at hex (tx, ty): the first shot acquires the hex at -1, a second at
// the same hex raises it to -2, a shot at another hex acquires that one at -1. The fields are
// the weapon's acquired hex and acquisition modifier, whatever its record calls them.
template <class Coordinate, class Modifier>
void Acquire_Hex(Coordinate& acquiredX, Coordinate& acquiredY, Modifier& acquisition, int tx, int ty)
{
    if (acquiredX == NONE && acquiredY == NONE) {
        acquiredX = Coordinate(tx);
        acquiredY = Coordinate(ty);
        acquisition -= 1;
    } else if (acquiredX == tx && acquiredY == ty) {
        if (acquisition == -1) acquisition = -2;
    } else {
        acquiredX = Coordinate(tx);
        acquiredY = Coordinate(ty);
        acquisition = -1;
    }
}

} // namespace gh
