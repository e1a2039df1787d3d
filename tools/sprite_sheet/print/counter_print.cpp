/*
 * Builds the text printed on counter faces (factors, a note, a rate of fire and an assault-fire
 * flag) from records that the scenario code fills for an average German piece of the given type.
 * Each of the four Print functions fills its own record through scn::Fill_*, returns an empty
 * CounterPrint when that fails, and otherwise assembles strings with Number and Dashed. They share
 * no state and can be called in any order.
 */
#include "counter_print.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "counter_records.h"
#include "data/gun_tables.h"
#include "game/codes.h"

namespace gh::art {

namespace {

// Whole values print without a decimal and others print with one: 4.0 gives "4" and 5.5 gives
// "5.5".
std::string Number(double value)
{
    char text[16];
    if (value == std::floor(value)) std::snprintf(text, sizeof text, "%d", int(value));
    else std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Joins the values with dashes, so {6, 4, 7} gives "6-4-7"; an empty list gives "".
std::string Dashed(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values) text += (text.empty() ? "" : "-") + std::to_string(v);
    return text;
}

// True only for positive values other than NONE, so zero, negatives and NONE all count as absent.
bool Is_Number(int value) { return value != NONE && value > 0; }

} // namespace

CounterPrint Unit_Print(int unitType, bool broken)
{
    ScnUnitRecord unit{};
    CounterPrint print;
    if (!scn::Fill_Unit(unit, 0, NAT_GERMAN, unitType, EXP_AVERAGE)) return print;
    if (unit.leaderTypeFlag) {
        // A leader's modifier is printed as the board game prints it: 0 and the negative
        // (helpful) modifiers with a dash, a positive one with a plus.
        const int modifier = unit.leadershipDrm;
        // Morale 8 with modifier -1 prints "8-1", with 0 prints "8-0", and with +1 prints "8+1".
        print.factors = std::to_string(unit.morale) + (modifier > 0 ? "+" : "-") + std::to_string(std::abs(modifier));
        if (broken) print.factors = std::to_string(unit.rallyMorale);
        return print;
    }
    // A broken unit shows only its rally morale and never the assault-fire mark.
    if (broken) {
        print.factors = std::to_string(unit.rallyMorale);
        return print;
    }
    print.factors = Dashed({unit.firepower, unit.normalRange, unit.morale});
    print.assaultFire = unit.assaultFire != 0;
    return print;
}

CounterPrint Weapon_Print(int weaponType)
{
    ScnSupportWeaponRecord weapon{};
    CounterPrint print;
    if (!scn::Fill_Support_Weapon(weapon, 0, NAT_GERMAN, weaponType)) return print;
    // A range above 1 gives "firepower-range"; a range of 1 or less gives the firepower alone;
    // with no firepower the factors stay empty.
    if (weapon.firepower > 0 && weapon.range > 1) print.factors = Dashed({weapon.firepower, weapon.range});
    else if (weapon.firepower > 0) print.factors = std::to_string(weapon.firepower);
    // A breakdown number takes precedence, so the removal number is printed only when there is no
    // breakdown number.
    if (Is_Number(weapon.breakdown)) print.note = "B" + std::to_string(weapon.breakdown);
    else if (Is_Number(weapon.removal)) print.note = "X" + std::to_string(weapon.removal);
    print.rof = weapon.rof > 0 && weapon.rof != NONE ? weapon.rof : 0;
    return print;
}

CounterPrint Gun_Print(int gunType)
{
    ScnOrdnanceRecord gun{};
    CounterPrint print;
    if (!scn::Fill_Gun(gun, 0, NAT_GERMAN, gunType, 0)) return print;
    const GunTypeRow* row = Gun_Type_Row(gunType);
    // The HE firepower comes from the gun type table and falls back to 0 when the row is missing
    // or has no number, leaving the range alone: 8 and 12 print "8-12", and no firepower prints
    // "12".
    const int firepower = row && Is_Number(row->heFirepower) ? row->heFirepower : 0;
    print.factors = firepower > 0 ? Dashed({firepower, gun.maxRange}) : std::to_string(gun.maxRange);
    if (Is_Number(gun.breakdown)) print.note = "B" + std::to_string(gun.breakdown);
    print.rof = gun.rof > 0 && gun.rof != NONE ? gun.rof : 0;
    return print;
}

CounterPrint Vehicle_Print(int vehicleType)
{
    ScnAfvRecord afv{};
    CounterPrint print;
    if (!scn::Fill_Vehicle(afv, 0, NAT_GERMAN, vehicleType, 0, false)) return print;
    print.factors = Number(afv.movementAllowance);
    // Hull front and side armour, such as "8/6".
    print.note = std::to_string(afv.hullFrontAf) + "/" + std::to_string(afv.hullSideAf);
    // The rate of fire is kept only when the vehicle has a fire range value and a positive main
    // armament rate.
    print.rof = afv.fireRangeValue != NONE && afv.maRof > 0 ? afv.maRof : 0;
    return print;
}

} // namespace gh::art
