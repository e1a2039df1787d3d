/*
 * Computes a fire group's firepower against a target d hexes away for the Fire, Defensive Fire and
 * Advancing Fire segments. Group_Firepower picks the segment's routine. Each routine walks the
 * chosen units, where LEADERs add nothing, and the chosen machine guns and anti-tank rifles,
 * halving for a pinned unit or a pinned weapon owner. It returns the inherent part, the weapon
 * part, their total, and a refusal text when the range is exceeded.
 */
#include "rules/fire/infantry/firepower.h"

#include <algorithm>

#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "state/document.h"

namespace gh {

// Adds 1 to the truncated value, so 3.5 gives 4 and 3.0 also gives 4; a value below 0 or of 100
// and up gives 0.
float Round_Up_To_Whole(float x)
{
    if (x < 0.0f || x >= 100.0f) return 0.0f;
    return float(int(x) + 1);
}

namespace {

// Skips unchosen slots and numbers outside the unit table; For_Chosen_Weapons does the same for
// the weapon table.
template <class Visit>
void For_Chosen_Units(const CQARVDoc& doc, Visit visit)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (doc.selUnitChosen[slot] && unit < UNIT_RECORDS) visit(doc.units[unit]);
    }
}

template <class Visit>
void For_Chosen_Weapons(const CQARVDoc& doc, Visit visit)
{
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (doc.selSupportWeaponChosen[slot] && sw < SUPPORT_WEAPON_RECORDS) visit(int(sw), doc.supportWeapons[sw]);
    }
}

// Fire segment: each group (units, weapons) on the shortest range among its members.
GroupFirepower Fire_Segment(const CQARVDoc& doc, int d)
{
    GroupFirepower fp;
    int unitRange = NONE, weaponRange = NONE;
    For_Chosen_Units(doc, [&](const UnitRecord& u) {
        // LEADERs and units that already fired add nothing; a pinned unit adds half, rounded down.
        if (u.unitClass == UNIT_LEADER || u.fired) return;
        fp.inherent += u.pinned ? u.firepower / 2 : u.firepower;
        unitRange = std::min<int>(unitRange, u.normalRange);
    });
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& w) {
        if (w.firedFire || !(Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw))) return;
        fp.weapons += w.firepower;
        weaponRange = std::min<int>(weaponRange, w.range);
    });
    fp.inherentPresent = fp.inherent != 0;
    // A group beyond twice its shortest range refuses the whole shot, but only when that group has
    // firepower.
    if ((fp.inherent != 0 && 2 * unitRange < d) || (fp.weapons != 0 && 2 * weaponRange < d)) {
        fp.refusal = OUT_OF_RANGE_MESSAGE;
        return fp;
    }
    // At the adjacent hex the whole sum is doubled.
    if (d == 1) {
        fp.total = 2 * (fp.inherent + fp.weapons);
        return fp;
    }
    // Example: inherent 6 with range 4 and weapons 4 with range 8 at d = 6 give 6 / 2 + 4 = 7.
    auto part = [d](int firepower, int range) { return d <= range ? firepower : firepower / 2; };
    fp.total = (fp.inherent ? part(fp.inherent, unitRange) : 0) + (fp.weapons ? part(fp.weapons, weaponRange) : 0);
    return fp;
}

// Defensive Fire: every unit and weapon on its own range; a first fire mark allows only the
// adjacent hex, at the point-blank firepower without doubling.
GroupFirepower Defensive_Fire(const CQARVDoc& doc, int d)
{
    GroupFirepower fp;
    For_Chosen_Units(doc, [&](const UnitRecord& u) {
        if (fp.refusal || u.unitClass == UNIT_LEADER) return;
        int f = u.firepower, r = u.normalRange;
        int part = 0;
        // A unit with a first fire mark adds f (f/2 when pinned) at d = 1 and nothing farther out,
        // without refusing.
        if (u.firstFire) {
            if (d == 1) part = u.pinned ? f / 2 : f;
        } else if (d <= 1) {
            part = u.pinned ? f : 2 * f;
        } else if (d <= r) {
            part = u.pinned ? f / 2 : f;
        } else if (d <= 2 * r) {
            part = u.pinned ? f / 4 : f / 2;
        } else {
            // Any unit beyond twice its range refuses the shot, and the later units and all
            // weapons then add nothing.
            fp.refusal = OUT_OF_RANGE_MESSAGE;
        }
        fp.inherent += part;
    });
    if (fp.refusal) return fp;
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& w) {
        if (fp.refusal || !(Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw))) return;
        const UnitRecord* owner = Weapon_Owner(doc, w);
        // A weapon without an owner adds nothing.
        if (!owner) return;
        bool pinned = owner->pinned != 0;
        int f = w.firepower, r = w.range;
        int part = 0;
        if (w.firedFirstFire) {
            if (d == 1) part = pinned ? f / 2 : f;
        } else if (d <= 1) {
            part = pinned ? f : 2 * f;
        } else if (d <= r) {
            part = pinned ? f / 2 : f;
        } else if (d <= 2 * r) {
            part = pinned ? f / 4 : f / 2;
        } else if (owner->unitClass != UNIT_LEADER) {
            fp.refusal = OUT_OF_RANGE_MESSAGE;
        }
        fp.weapons += part;
    });
    fp.inherentPresent = fp.inherent != 0;
    fp.total = fp.inherent + fp.weapons;
    return fp;
}

// Advancing Fire: everything halved, each on its own range; assault fire adds 1 and lifts the
// running sum to the next whole number.
GroupFirepower Advancing_Fire(const CQARVDoc& doc, int d)
{
    GroupFirepower fp;
    float inherent = 0.0f;
    For_Chosen_Units(doc, [&](const UnitRecord& u) {
        if (fp.refusal || u.unitClass == UNIT_LEADER) return;
        float f = float(u.firepower), a = u.assaultFire ? 1.0f : 0.0f;
        int r = u.normalRange;
        float scale = 0.0f;
        // The scale is 1 at d ≤ 1, 0.5 within range and 0.25 up to twice the range, halved again
        // for a pinned unit.
        if (d <= 1) scale = 1.0f;
        else if (d <= r) scale = 0.5f;
        else if (d <= 2 * r) scale = 0.25f;
        else {
            fp.refusal = OUT_OF_RANGE_MESSAGE;
            return;
        }
        if (u.pinned) scale /= 2.0f;
        inherent += f * scale + a;
        // Example: firepower 7, range 4, d = 3 with assault fire gives 3.5 + 1 = 4.5, lifted to 5.
        // The rounding acts on the running sum, so fractions left by earlier units are lifted too.
        if (u.assaultFire) inherent = Round_Up_To_Whole(inherent);
    });
    if (fp.refusal) return fp;
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& w) {
        if (fp.refusal || !(Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw))) return;
        const UnitRecord* owner = Weapon_Owner(doc, w);
        if (!owner) return;
        int f = w.firepower, r = w.range;
        int shift = 0;
        // Each shift halves the firepower, rounding down: firepower 4 within range from a pinned
        // owner gives 4 >> 2 = 1.
        if (d <= 1) shift = 0;
        else if (d <= r) shift = 1;
        else if (d <= 2 * r) shift = 2;
        else {
            if (owner->unitClass != UNIT_LEADER) fp.refusal = OUT_OF_RANGE_MESSAGE;
            return;
        }
        if (owner->pinned) ++shift;
        fp.weapons += f >> shift;
    });
    fp.inherent = int(inherent);
    fp.inherentPresent = inherent > 0.0f;
    // The total truncates the fractional inherent sum plus the weapon part.
    fp.total = int(inherent + float(fp.weapons));
    return fp;
}

} // namespace

GroupFirepower Group_Firepower(const CQARVDoc& doc, FirepowerSegment kind, int d)
{
    switch (kind) {
    case FirepowerSegment::Fire: return Fire_Segment(doc, d);
    case FirepowerSegment::DefensiveFire: return Defensive_Fire(doc, d);
    case FirepowerSegment::AdvancingFire: return Advancing_Fire(doc, d);
    }
    // A kind outside the three cases gives a default GroupFirepower.
    return {};
}

} // namespace gh
