/*
 * Finishes a gun or main-armament estimate against a hex. With no gun of the target side there, it
 * rates the personnel alone. Otherwise the crew number also carries the gun's hit modifier and,
 * when asked, an emplacement term, and the personnel odds are written before or after the crew
 * test as the flags say.
 */
#include "ai/estimate/hex_target_estimate.h"

#include "game/game.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "state/document.h"

namespace gh {

int Hex_Target_Estimate(Game& g, EstimateCopy copy, int display, int base, int sum, int cover, int fx, int fy, int tx,
                        int ty, const HexTargetOdds& odds)
{
    const bool firstFire = Copy_Row(copy).firstFire;
    const Nationality side =
        display && odds.windowRatesOtherSide ? g.doc.otherSide : Estimate_Target_Side(g.doc, copy, display);
    const int gun = Find_Gun_Of_Side_In_Hex(g, tx, ty, side, firstFire ? 1 : 0);
    const int personnel = Estimate_Clamp(base, sum);
    if (gun < 0 || gun >= ORDNANCE_RECORDS) {
        *odds.personnel = Odds_Percent(personnel);
        return Estimate_Result(copy, display, personnel);
    }
    const OrdnanceRecord& target = g.doc.ordnance[gun];
    const int e = target.hitModifier;
    // Against moved pieces only the gun's crew is rated; otherwise the others of the hex too.
    const bool others = !firstFire && Hex_Has_Side_Unit_Without_Gun(g, tx, ty, side, 0);
    if (others && !odds.personnelAfterTest) *odds.personnel = Odds_Percent(personnel);
    int k = 0;
    if (odds.emplacementTerm) {
        bool marked = Mark_Guns_In_Target_Hex(g, cover, fx, fy, tx, ty) != 0;
        // Cover 0 gives 2, cover 1 gives 1, anything else 0. For example, hit modifier 1, cover 0
        // and sum 3 against base 7 give 6, which passes the next test.
        if (marked || target.emplaced) k = cover == 0 ? 2 : cover == 1 ? 1 : 0;
    }
    if (e + k + sum > base) return 0;
    if (others && odds.personnelAfterTest) *odds.personnel = Odds_Percent(personnel);
    const int n = Estimate_Clamp_Target(base, sum, e, k);
    *odds.crew = Odds_Percent(n);
    // Passing display 0 makes the copy's threshold apply even in display mode.
    return Estimate_Result(copy, firstFire && odds.crewThresholdAlways ? 0 : display, n);
}

} // namespace gh
