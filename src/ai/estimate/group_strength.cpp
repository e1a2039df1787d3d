/*
 * Gathers the firing hex's units and support weapons that may fire now into a group, and turns
 * that group into a kill-number margin for the computer's target searches. Group_Strength saves
 * the document's selection lists and acting leader, then clears the lists. It runs one of three
 * gatherers, chosen by family and copy, and each gatherer records joiners in the lists through
 * Group while summing weapon and unit firepower. The sum, doubled when adjacent, picks a
 * fire-table column and a kill number, and the fire line's modifier sum is taken from that kill
 * number. The lists and the acting leader are restored before returning, so Any_Tired and the
 * leader modifier must be read before Restore.
 */
#include "ai/estimate/group_strength.h"

#include <algorithm>
#include <array>

#include "ai/estimate/group_support.h"
#include "ai/shared/able_pieces.h"
#include "board/hex_geometry.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Never keeps firepower whole, Always halves it, and WhenPinned halves it only for a pinned unit
// or carrier.
enum class Halving { Never, WhenPinned, Always };

// Per family and copy: how the joining weapons' and units' firepower is halved.
struct GroupRow {
    Halving weapon;
    Halving unit;
};

// Rows follow GroupFamily order and columns are indexed by int(copy); the first-fire gatherer
// never reads this table.
constexpr GroupRow GROUP_ROWS[4][4] = {
    // Fire                                   Defensive Fire                            Advancing Fire                         First Fire
    {{Halving::Never, Halving::WhenPinned}, {Halving::WhenPinned, Halving::WhenPinned}, {Halving::Always, Halving::Always}, {Halving::Always, Halving::Always}},  // MG vs personnel
    {{Halving::Never, Halving::WhenPinned}, {Halving::Never, Halving::WhenPinned}, {Halving::Always, Halving::Always}, {Halving::Always, Halving::Always}},       // MG vs vehicle
    {{Halving::Never, Halving::WhenPinned}, {Halving::Never, Halving::WhenPinned}, {Halving::Always, Halving::Always}, {Halving::Never, Halving::WhenPinned}},   // group vs personnel
    {{Halving::Never, Halving::WhenPinned}, {Halving::Never, Halving::WhenPinned}, {Halving::Never, Halving::Always}, {Halving::Never, Halving::WhenPinned}},    // group vs vehicle
};

// Integer halving rounds down: firepower 3 under Always gives 1, and 1 gives 0.
int Halved(int firepower, Halving rule, bool pinned)
{
    return rule == Halving::Always || (rule == Halving::WhenPinned && pinned) ? firepower / 2 : firepower;
}

// The whole selection state, kept in fixed storage while the group is built in the lists.
struct SavedSelection {
    std::array<uint16_t, SELECTED_UNITS> units;
    std::array<int32_t, SELECTED_UNITS> unitChosen;
    std::array<uint16_t, SUPPORT_WEAPON_RECORDS> weapons;
    std::array<int32_t, SUPPORT_WEAPON_RECORDS> weaponChosen;
    std::array<uint16_t, ORDNANCE_RECORDS> ordnance;
    std::array<int32_t, ORDNANCE_RECORDS> ordnanceChosen;
    uint16_t afv;
    int32_t afvChosen;
    int16_t actingLeader;
};

// Copies each list whole, including its empty NONE slots, so Restore writes back exactly what was
// there.
void Save(const CQARVDoc& doc, SavedSelection& s)
{
    std::copy(std::begin(doc.selUnits), std::end(doc.selUnits), s.units.begin());
    std::copy(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), s.unitChosen.begin());
    std::copy(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), s.weapons.begin());
    std::copy(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), s.weaponChosen.begin());
    std::copy(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), s.ordnance.begin());
    std::copy(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), s.ordnanceChosen.begin());
    s.afv = doc.selAfv;
    s.afvChosen = doc.selAfvChosen;
    s.actingLeader = doc.actingLeader;
}

void Restore(CQARVDoc& doc, const SavedSelection& s)
{
    // Every list is written whole from the saved copy.
    std::copy(s.units.begin(), s.units.end(), std::begin(doc.selUnits));
    std::copy(s.unitChosen.begin(), s.unitChosen.end(), std::begin(doc.selUnitChosen));
    std::copy(s.weapons.begin(), s.weapons.end(), std::begin(doc.selSupportWeapons));
    std::copy(s.weaponChosen.begin(), s.weaponChosen.end(), std::begin(doc.selSupportWeaponChosen));
    std::copy(s.ordnance.begin(), s.ordnance.end(), std::begin(doc.selOrdnance));
    std::copy(s.ordnanceChosen.begin(), s.ordnanceChosen.end(), std::begin(doc.selOrdnanceChosen));
    doc.selAfv = s.afv;
    doc.selAfvChosen = s.afvChosen;
    doc.actingLeader = s.actingLeader;
}

// Pinned units stay able here and are halved instead; only elimination, leaving the map, close
// combat, melee or being broken keeps a unit out.
bool Able(const UnitRecord& u)
{
    return !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee && !u.broken;
}

// Defensive Fire and First Fire share the defensive weapon flags and the pre-scan.
bool Defensive_Copy(EstimateCopy copy) { return copy == EstimateCopy::DefensiveFire || copy == EstimateCopy::FirstFire; }

// In defensive copies a weapon counts as unfired only if it has fired neither first fire nor
// defensive fire; otherwise only its fire flag is checked.
bool Unfired(EstimateCopy copy, const SupportWeaponRecord& w)
{
    return Defensive_Copy(copy) ? !w.firedFirstFire && !w.firedDefensive : !w.firedFire;
}

// The group being gathered: its two firepower sums, built in the selection lists.
struct Group {
    // The lists Group_Strength has just cleared, so the first NONE slot in each is the next free
    // one.
    CQARVDoc& doc;
    int weaponSum = 0;
    int unitSum = 0;
    // Set by any joiner, even one of zero firepower; it decides whether an acting leader is chosen
    // for the group.
    bool anyone = false;

    // Takes the first free slot and marks it chosen; with no slot left the unit is not recorded
    // but its firepower still counts, so Any_Tired cannot see it.
    void Add_Unit(int unit, int firepower)
    {
        for (int slot = 0; slot < SELECTED_UNITS; ++slot)
            if (doc.selUnits[slot] == NONE) {
                doc.selUnits[slot] = uint16_t(unit);
                doc.selUnitChosen[slot] = 1;
                break;
            }
        unitSum += firepower;
        anyone = true;
    }
    void Add_Weapon(int sw, int firepower)
    {
        for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
            if (doc.selSupportWeapons[slot] == NONE) {
                doc.selSupportWeapons[slot] = uint16_t(sw);
                doc.selSupportWeaponChosen[slot] = 1;
                break;
            }
        weaponSum += firepower;
        anyone = true;
    }
    // Reads only chosen slots that hold a valid unit index; one tired member adds 1 to the
    // modifier sum.
    bool Any_Tired() const
    {
        for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
            uint16_t u = doc.selUnits[slot];
            if (doc.selUnitChosen[slot] && u < UNIT_RECORDS && doc.units[u].tired) return true;
        }
        return false;
    }
};

// The personnel variant's cover: the TEM, and 1 for level open ground seen from below.
struct PersonnelCover {
    int tem;
    int level;
};
PersonnelCover Personnel_Cover(const CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    int tem = Get_Hex_TEM(doc, tx, ty, NONE);
    // Level applies only on open ground: a higher target with TEM 2 gets level 0.
    int level = tem == 0 && Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty) ? 1 : 0;
    return {tem, level};
}

int Leader_Modifier(const CQARVDoc& doc, int leader)
{
    // A leader index out of range, or a drm of NONE, contributes 0.
    if (leader < 0 || leader >= UNIT_RECORDS) return 0;
    int drm = doc.units[leader].leadershipDrm;
    return drm == NONE ? 0 : drm;
}

// Null when the unit's weapon index is not below SUPPORT_WEAPON_RECORDS.
const SupportWeaponRecord* Carried(const CQARVDoc& doc, const UnitRecord& u)
{
    return u.supportWeapon < SUPPORT_WEAPON_RECORDS ? &doc.supportWeapons[u.supportWeapon] : nullptr;
}

// Pre-scans of the defensive copies: firstFired (carriers join only adjacent) and the result of
// 0 beyond distance 1.
struct PreScan {
    bool firstFiredUnit = false;
    bool refuse = false;
};

// Non-defensive copies return the defaults at once; the scan stops at the first refusal, and a
// refused hex is never gathered, so Group_Strength reports 0.
PreScan Pre_Scan(const CQARVDoc& doc, GroupFamily family, EstimateCopy copy, int d, int fx, int fy)
{
    PreScan p;
    if (!Defensive_Copy(copy)) return p;
    const bool mg = family == GroupFamily::MGvsPersonnel || family == GroupFamily::MGvsAFV;
    const bool firstFire = copy == EstimateCopy::FirstFire;
    for (uint16_t slot : doc.hex(fx, fy).units) {
        if (slot >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[slot];
        const SupportWeaponRecord* w = Carried(doc, u);
        // For the machine-gun families a first-fired able unit only limits carriers to adjacent
        // targets, while a usable non-light machine gun that has first-fired but not fired
        // defensively refuses at any distance.
        if (mg) {
            if (Able(u) && u.firstFire && !u.finalFire) p.firstFiredUnit = true;
            if (w && Is_SW_MG_Not_Light(doc, u.supportWeapon) && Usable(*w) && w->firedFirstFire && !w->firedDefensive)
                p.refuse = true;
        } else if (!firstFire) {
            bool lightMgFirstFired = w && Is_Light_MG(doc, u.supportWeapon) && !u.exitedMap && w->firedFirstFire && !w->firedDefensive;
            if ((Able(u) && u.firstFire && !u.finalFire) || lightMgFirstFired) p.refuse = d > 1;
        } else {
            // First Fire: the refusal comes from units and light machine guns that have fired both
            // ways, again only beyond distance 1.
            bool lightMgSpent = w && Is_Light_MG(doc, u.supportWeapon) && w->firedFirstFire && w->firedDefensive;
            if ((Able(u) && u.firstFire && u.finalFire) || lightMgSpent) p.refuse = d > 1;
        }
        if (p.refuse) return p;
    }
    return p;
}

void Gather_MG_Group(Game& g, Group& group, GroupFamily family, EstimateCopy copy, const PreScan& pre, int d, int startLeader,
                     int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    const GroupRow& row = GROUP_ROWS[int(family)][int(copy)];
    for (uint16_t slot : doc.hex(fx, fy).units) {
        if (slot >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[slot];
        const SupportWeaponRecord* w = Carried(doc, u);
        // Only able carriers of a usable, unfired non-light machine gun take part in this family.
        if (!Able(u) || !w || !Is_SW_MG_Not_Light(doc, u.supportWeapon) || !Usable(*w) || !Unfired(copy, *w)) continue;
        // In defensive copies a carrier that has fired first or final fire is left out with its
        // gun.
        if (Defensive_Copy(copy) && (u.firstFire || u.finalFire)) continue;
        if (d <= w->range) {
            group.Add_Weapon(u.supportWeapon, Halved(w->firepower, row.weapon, u.pinned != 0));
            // Half squads and leaders lend their machine gun but not their own firepower.
            bool carrierFires = u.unitClass != UNIT_HALF_SQUAD && u.unitClass != UNIT_LEADER;
            // Example: after a first-fired unit in the hex, a carrier with normal range 4 joins at
            // distance 1 but not at 2, while its gun still joins up to the gun's range.
            bool inReach = pre.firstFiredUnit ? d == 1 : d <= u.normalRange;
            if (carrierFires && inReach) group.Add_Unit(slot, Halved(u.firepower, row.unit, u.pinned != 0));
            continue;
        }
        // Long-range fire of a machine gun alone, at half firepower, by a holding computer.
        if (family != GroupFamily::MGvsPersonnel || copy == EstimateCopy::AdvancingFire) continue;
        // Example: a gun of range 6 may still fire alone at distance 12, but not at 13.
        if (u.pinned || d > 2 * w->range) continue;
        PersonnelCover cover = Personnel_Cover(doc, fx, fy, tx, ty);
        int owner = w->owner;
        bool ownerTired = owner >= 0 && owner < UNIT_RECORDS && doc.units[owner].tired;
        // Uses the leader acting before gathering; the shot needs this sum at 0 or less, a holding
        // posture and a mission other than taking a hex, and it takes half firepower whatever the
        // halving table says.
        int sum = cover.tem + cover.level + doc.losSmokeHindrance + doc.losHindrance + (ownerTired ? 1 : 0) +
                  Leader_Modifier(doc, startLeader);
        if (sum > 0 || Get_Computer_Posture(doc) != POSTURE_HOLD || u.aiMission == MISSION_TAKE_HEX) continue;
        group.Add_Weapon(u.supportWeapon, w->firepower / 2);
    }
}

// A weapon the computer fires apart from its carrier, who then fights with his own firepower.
bool Left_With_Carrier(const CQARVDoc& doc, int sw)
{
    // Gather_Fire_Group lets carriers of these kinds add their own firepower; the first-fire
    // gatherer repeats the same type tests inline.
    return Is_Light_Mortar_Unengaged(doc, sw) || Is_AT_Projector(doc, sw) || Is_SW_Flame_Thrower(doc, sw) ||
           Is_SW_MG_Not_Light(doc, sw);
}

void Gather_Fire_Group(Game& g, Group& group, GroupFamily family, EstimateCopy copy, int d, int fx, int fy)
{
    const CQARVDoc& doc = g.doc;
    const GroupRow& row = GROUP_ROWS[int(family)][int(copy)];
    const bool defensive = copy == EstimateCopy::DefensiveFire;
    for (uint16_t slot : doc.hex(fx, fy).units) {
        if (slot >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[slot];
        const int sw = u.supportWeapon;
        const SupportWeaponRecord* w = Carried(doc, u);
        // In Defensive Fire a unit that has final-fired cannot join.
        const bool able = Able(u) && !(defensive && u.finalFire);
        const bool pinned = u.pinned != 0;
        const bool lightMg = w && Is_Light_MG(doc, sw);
        const bool rifle = w && Is_ATR(doc, sw);
        bool weaponReady = false;
        // Only light machine guns and ATR weapons join with their carrier here; the light machine
        // gun in Defensive Fire needs only its defensive flag clear, the ATR both defensive flags.
        if (lightMg) weaponReady = defensive ? !w->firedDefensive : !w->firedFire;
        if (rifle) weaponReady = defensive ? !w->firedFirstFire && !w->firedDefensive : !w->firedFire;
        if (able && weaponReady) {
            // A ready weapon out of range keeps its carrier out as well, since the loop moves to
            // the next unit.
            if (d > w->range) continue;
            group.Add_Weapon(sw, Halved(w->firepower, row.weapon, pinned));
            if (d <= u.normalRange && u.unitClass != UNIT_HALF_SQUAD && u.unitClass != UNIT_LEADER)
                group.Add_Unit(slot, Halved(u.firepower, row.unit, pinned));
            continue;
        }
        // A carrier of a spent light machine gun or ATR, or of any weapon outside
        // Left_With_Carrier, adds nothing, apart from the charge case below.
        bool ownFirepower = able && (!w || Left_With_Carrier(doc, sw));
        // A charge with no target next door does not keep its carrier out of the group.
        if (!ownFirepower && family == GroupFamily::FireGroupVsPersonnel && copy == EstimateCopy::Fire && Able(u) && w &&
            Is_Demo_Charge(doc, sw)) {
            HexPair none{doc.noHexX, doc.noHexY};
            // The charge case holds only when both adjacent searches return the no-hex pair.
            ownFirepower = Best_Adjacent_Human_AFV_Hex(doc, fx, fy) == none && Best_Adjacent_Human_Unit_Hex(doc, fx, fy) == none;
        }
        // Unlike the weapon branch, half squads may join here with their own firepower; leaders
        // never do.
        if (ownFirepower && d <= u.normalRange && u.unitClass != UNIT_LEADER)
            group.Add_Unit(slot, Halved(u.firepower, row.unit, pinned));
    }
}

void Gather_First_Fire_Group(Game& g, Group& group, GroupFamily family, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    // Distance is taken from the coordinates here, while the caller's distance still decides
    // doubling in Group_Strength.
    const int d = Hex_Distance(fx, fy, tx, ty);
    const bool vsPersonnel = family == GroupFamily::FireGroupVsPersonnel;
    for (uint16_t slot : doc.hex(fx, fy).units) {
        if (slot >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[slot];
        if (!Able(u)) continue;
        const int sw = u.supportWeapon;
        const SupportWeaponRecord* w = Carried(doc, u);
        bool leftWithCarrier = false;
        if (w) {
            bool kind = Is_Light_Mortar_Unengaged(doc, sw) || Is_AT_Projector(doc, sw) || Is_SW_Flame_Thrower(doc, sw) ||
                        Is_SW_MG_Not_Light(doc, sw);
            // Against personnel, squads keep their weapon in the group while other carriers of
            // these kinds or of a charge leave it out; against vehicles every carrier of these
            // kinds does.
            leftWithCarrier = vsPersonnel ? u.unitClass != UNIT_SQUAD && (kind || Is_Demo_Charge(doc, sw)) : kind;
        }
        bool weaponOnly = false;
        // Leaders not directing fire and half squads that have not fired may add only their
        // weapon; against vehicles they never add their own firepower.
        if (u.unitClass == UNIT_LEADER && !u.directingFire) {
            // Against personnel such a leader keeps his own firepower when he carries a charge, or
            // a weapon of type 36 to 39 that is possessed, on the map and not eliminated.
            bool radio = w && w->type.v >= 36 && w->type.v <= 39 && w->possessed && !w->exitedMap && !w->eliminated;
            weaponOnly = vsPersonnel ? !(w && Is_Demo_Charge(doc, sw)) && !radio : true;
        } else if (u.unitClass == UNIT_HALF_SQUAD && !u.firstFire && !u.finalFire) {
            // Such a half squad against personnel adds its own firepower only when it carries
            // nothing or a charge.
            weaponOnly = vsPersonnel ? w && !Is_Demo_Charge(doc, sw) : true;
        }
        if (!weaponOnly) {
            // A unit fires within normal range unless it has final-fired; one that has fired both
            // first and final fire may still fire adjacent.
            bool fires = (d <= u.normalRange && !u.finalFire) || (d == 1 && u.firstFire && u.finalFire);
            // Pinned halving is applied directly here and rounds down.
            if (fires) group.Add_Unit(slot, u.pinned ? u.firepower / 2 : u.firepower);
        }
        if (leftWithCarrier || !w) continue;
        // Weapons join at full firepower: a light machine gun within range until it fires
        // defensively, or adjacent after firing both ways, and an ATR within range only while it
        // has fired neither.
        if (Is_Light_MG(doc, sw) && d <= w->range && !w->firedDefensive) group.Add_Weapon(sw, w->firepower);
        else if (Is_Light_MG(doc, sw) && d == 1 && w->firedFirstFire && w->firedDefensive) group.Add_Weapon(sw, w->firepower);
        else if (Is_ATR(doc, sw) && d <= w->range && !w->firedFirstFire && !w->firedDefensive) group.Add_Weapon(sw, w->firepower);
    }
}

} // namespace

int Group_Kill_Number(int column)
{
    // Each band gives the kill number for columns up to its lastColumn: column 0 gives 5, column 3
    // gives 7, column 10 gives 10, and any column above 35 gives 15.
    static constexpr struct { int lastColumn, kill; } BANDS[] = {
        {0, 5}, {2, 6}, {4, 7}, {6, 8}, {9, 9}, {14, 10}, {17, 11}, {22, 12}, {26, 13}, {31, 14}, {35, 15}};
    for (auto band : BANDS)
        if (column <= band.lastColumn) return band.kill;
    return 15;
}

int Group_Strength(Game& g, GroupFamily family, EstimateCopy copy, int distance, int fx, int fy, int tx, int ty)
{
    // Without line of sight nothing is saved or changed and the result is 0.
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    CQARVDoc& doc = g.doc;
    SavedSelection saved;
    Save(doc, saved);
    // Clearing after saving lets the gatherers fill each list from its first slot.
    Clear_Selection_Lists(g);
    const int startLeader = doc.actingLeader;

    int n = 0;
    int total = 0;
    const PreScan pre = Pre_Scan(doc, family, copy, distance, fx, fy);
    if (!pre.refuse) {
        Group group{doc};
        const bool mg = family == GroupFamily::MGvsPersonnel || family == GroupFamily::MGvsAFV;
        if (mg) Gather_MG_Group(g, group, family, copy, pre, distance, startLeader, fx, fy, tx, ty);
        else if (copy == EstimateCopy::FirstFire) Gather_First_Fire_Group(g, group, family, fx, fy, tx, ty);
        else Gather_Fire_Group(g, group, family, copy, distance, fx, fy);
        // With any joiner, the acting leader becomes the best able leader in the firing hex; NONE
        // there adds 0 to the modifier.
        if (group.anyone) doc.actingLeader = int16_t(Best_Able_Leader_In_Hex(doc, fx, fy));

        const int sum = group.weaponSum + group.unitSum;
        // Adjacent fire doubles the sum, so 5 at distance 1 gives 10; a distance of 0 or less
        // gives 0.
        total = distance == 1 ? 2 * sum : distance <= 0 ? 0 : sum;
        const int kill = Group_Kill_Number(FP_To_IFT_Column(total));
        const bool vsPersonnel = family == GroupFamily::MGvsPersonnel || family == GroupFamily::FireGroupVsPersonnel;
        // Read before Restore, since both the chosen list and the acting leader are put back
        // afterwards.
        const int common = doc.losSmokeHindrance + doc.losHindrance + (group.Any_Tired() ? 1 : 0) + Leader_Modifier(doc, doc.actingLeader);
        int s = 0;
        if (vsPersonnel) {
            PersonnelCover cover = Personnel_Cover(doc, fx, fy, tx, ty);
            s = common + cover.level + cover.tem;
        } else {
            int level = Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty) ? 1 : 0;
            // Against vehicles TEM is ignored and 2 is taken off the sum; firing from below still
            // adds 1.
            s = common + level - 2;
        }
        // Example: kill 8 against personnel with hindrance 1, no tired member, no leader and TEM 2
        // gives s 3 and n 5.
        n = kill - s;
    }
    // Runs on every path after Save, refused hexes included.
    Restore(doc, saved);
    // A margin of 1 or less, or no firepower, reports 0.
    return n <= 1 || total == 0 ? 0 : n;
}

} // namespace gh
