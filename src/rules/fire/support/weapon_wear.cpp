/*
 * Applies what a support weapon's shot costs it after the roll: each routine compares a roll with
 * the weapon record's removal or breakdown number. It then either sets malfunctioned or removes
 * the weapon through Remove_Weapon, which skips a weapon already eliminated.
 */
#include "rules/fire/support/weapon_wear.h"

#include "rules/fire/support/support_shot.h"
#include "rules/morale/elimination.h"
#include "rules/morale/target_groups.h"
#include "rules/morale/unit_replacement.h"

namespace gh {

namespace {

void Remove_Weapon(SupportShot& s)
{
    // A firer eliminated by its own Panzerfaust may have taken the weapon with it already.
    if (!s.w->eliminated) Eliminate_Support_Weapon(s.g, s.sw);
}

void Hurt_Panzerfaust_Firer(SupportShot& s, int checkRoll)
{
    UnitRecord& carrier = *s.carrier;
    bool raw = carrier.quality == QUALITY_GREEN || carrier.quality == QUALITY_CONSCRIPT;
    // Green and Conscript carriers are hurt on 11 or 12, all others only on 12; a carrier
    // eliminated by the casualty reduction is not also broken.
    if (checkRoll != 12 && !(raw && checkRoll == 11)) return;
    s.g.view.Log_Write("");
    Casualty_Reduce_Unit(s.g, carrier.id);
    if (carrier.eliminated) return;
    Break_Unit(carrier);
    Log_Unit_Broken(s.g, carrier.id);
}

} // namespace

void Light_Anti_Tank_Weapon_Wear(SupportShot& s, int checkRoll)
{
    SupportWeaponRecord& w = *s.w;
    if (w.type == SW_GE_PANZERFAUST) {
        Hurt_Panzerfaust_Firer(s, checkRoll);
        Remove_Weapon(s);  // it fires once
    } else if (w.type == SW_GB_PIAT) {
        // The breakdown reduction lowers the threshold: breakdown 11 with reduction 1 malfunctions
        // on 10 or more.
        if (checkRoll >= w.breakdown - Breakdown_Reduction(s)) w.malfunctioned = 1;
    } else if (checkRoll >= w.removal - Breakdown_Reduction(s)) {
        Remove_Weapon(s);
    }
}

void Molotov_Projector_Wear(SupportShot& s, int checkRoll)
{
    if (checkRoll >= s.w->removal) Remove_Weapon(s);
    if (checkRoll == s.w->breakdown) s.w->malfunctioned = 1;
}

void Malfunction_On_Breakdown_Number(SupportShot& s, int checkRoll)
{
    if (checkRoll == s.w->breakdown) s.w->malfunctioned = 1;
}

void Flame_Thrower_Removal(SupportShot& s)
{
    const UnitRecord& carrier = *s.carrier;
    int removal = s.w->removal;
    bool lost = false;
    // Other unit classes never lose the weapon here. Example with removal 10: a non-elite squad
    // loses it on a total of 8 or more.
    if (carrier.unitClass == UNIT_LEADER)
        lost = s.red <= removal;
    else if (carrier.unitClass == UNIT_SQUAD || carrier.unitClass == UNIT_HALF_SQUAD)
        lost = s.dr >= (carrier.quality == QUALITY_ELITE ? removal : removal - 2);
    if (lost) Remove_Weapon(s);
}

} // namespace gh
