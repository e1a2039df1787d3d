// The fire checks of the selection: may the chosen pieces fire together as one group in the Fire,
// Defensive Fire or Advancing Fire segment, or as the other side's Defensive First Fire group in
// the Movement segment. The four sets share their rules; each set is a row naming the rules in
// its order, its "already fired" flags and its texts.

#include <span>

#include "rules/checks/checks_common.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/selection.h"

namespace gh {

using namespace checks;

namespace {

// Each value is one rule a check can apply. A set's rule array fixes their order, and FireGroup
// ends a chain by handing over to Check_Fire_Group.
enum class Rule {
    OutOfCommand,        // R1
    FiredUnits,          // R2
    OneGroupPerLeader,   // R3
    LeaderOwnWeapons,    // R4
    CarriedWeapons,      // R5
    WeaponScan,          // R6
    HalfSquadAndMg,      // R7
    MgCarrierFired,      // R8a
    LeaderAndMg,         // R8
    LeaderState,         // R9
    CombatState,         // R10: close combat, melee, broken
    OtherSide,           // R10: the other side
    WeaponChecks,        // R11
    ActingLeader,        // R12
    Decision,            // R13
    EachWeapon,          // R14
    FireGroup,           // Check_Fire_Group
};

// The values index found[6] in Weapon_Scan, so the enum has to keep six members in step with that
// array.
enum class Finding { CarriedByBroken, Charge, Fired, Broken, Moved, Unpossessed };

enum class UnitFlag { None, Fired, FinalFire };
enum class WeaponFlag { None, FiredFire, FiredDefensive };

// One row per segment. A nullptr text belongs to a rule the set's array never lists or a finding
// it never reports. A non-null movedText is also what turns on the Moved finding in Weapon_Scan.
struct FireSet {
    std::span<const Rule> rules;
    UnitFlag firedUnits;          // R2's flag
    bool firedLeadersToo;         // R2 tests leaders as well
    const char* firedUnitsText;
    bool defensiveDirection;      // R3 with Leader_Can_Direct_Group_Defensive
    std::span<const Finding> findings;
    WeaponFlag weaponFired;
    const char* carriedByBrokenText;
    const char* chargeText;
    const char* weaponFiredText;
    const char* movedText;
    bool firstNotFired;           // R7/R8 look at the first chosen unit that has not fired
    bool leaderFiredRule;         // R9 tests a fired leader
    const char* closeCombatText;
    const char* meleeText;
    bool secondLeaderRefuses;     // R12
    bool pinnedBlocksGroup;       // R13
    // The support weapon, ordnance and vehicle checks, run in array order by the WeaponChecks
    // rule. Each returns 0 after showing its own refusal.
    std::span<int (*const)(Game&)> weaponChecks;
};

// A selection that breaks several rules sees only the text of the first one it meets in this
// order. The rules that write results (ActingLeader, Decision) come last.
constexpr Rule kFireRules[] = {
    Rule::OutOfCommand, Rule::FiredUnits, Rule::OneGroupPerLeader, Rule::LeaderOwnWeapons, Rule::CarriedWeapons,
    Rule::WeaponScan, Rule::HalfSquadAndMg, Rule::LeaderAndMg, Rule::LeaderState, Rule::CombatState,
    Rule::OtherSide, Rule::WeaponChecks, Rule::ActingLeader, Rule::Decision,
};
// Defensive Fire tests combat state first, runs the weapon checks before the weapon scan, and has
// no out-of-command rule.
constexpr Rule kDefensiveRules[] = {
    Rule::CombatState, Rule::FiredUnits, Rule::OneGroupPerLeader, Rule::LeaderOwnWeapons, Rule::CarriedWeapons,
    Rule::OtherSide, Rule::WeaponChecks, Rule::WeaponScan, Rule::HalfSquadAndMg, Rule::LeaderAndMg,
    Rule::ActingLeader, Rule::LeaderState, Rule::Decision,
};
// Only Advancing Fire has MgCarrierFired.
constexpr Rule kAdvancingRules[] = {
    Rule::FiredUnits, Rule::OneGroupPerLeader, Rule::LeaderOwnWeapons, Rule::CarriedWeapons, Rule::WeaponScan,
    Rule::HalfSquadAndMg, Rule::MgCarrierFired, Rule::LeaderAndMg, Rule::CombatState, Rule::OtherSide,
    Rule::WeaponChecks, Rule::LeaderState, Rule::ActingLeader, Rule::Decision,
};
// There are no fired-unit, combat-state or decision rules here. After EachWeapon and the weapon
// checks, FireGroup does the rest.
constexpr Rule kFirstFireRules[] = {
    Rule::OneGroupPerLeader, Rule::LeaderOwnWeapons, Rule::CarriedWeapons, Rule::WeaponScan,
    Rule::HalfSquadAndMg, Rule::LeaderAndMg, Rule::EachWeapon, Rule::WeaponChecks, Rule::FireGroup,
};

// Findings are reported in array order, so the first one listed that was found wins. In the
// first-fire set, a demolition charge is reported before a broken gun.
constexpr Finding kFirstFireFindings[] = {Finding::Charge, Finding::Broken, Finding::Unpossessed, Finding::CarriedByBroken};
constexpr Finding kFireFindings[] = {Finding::CarriedByBroken, Finding::Charge, Finding::Fired, Finding::Broken,
                                     Finding::Unpossessed};
constexpr Finding kAdvancingFindings[] = {Finding::CarriedByBroken, Finding::Charge, Finding::Fired, Finding::Broken,
                                          Finding::Moved, Finding::Unpossessed};

// The first-fire list has no radio check.
int (*const kFirstFireChecks[])(Game&) = {
    Check_Flame_Thrower_Fire, Check_Bazooka_Fire, Check_PIAT_Fire, Check_Light_Mortar_Fire, Check_MOLP_Fire,
    Check_Mortar_Ordnance_Fire, Check_AA_Ordnance_Fire, Check_AT_Ordnance_Fire, Check_Artillery_Ordnance_Fire,
    Check_AFV_Fire,
};
int (*const kFireChecks[])(Game&) = {
    Check_Flame_Thrower_Fire, Check_Radio_Fire, Check_Bazooka_Fire, Check_PIAT_Fire, Check_Light_Mortar_Fire,
    Check_MOLP_Fire, Check_Mortar_Ordnance_Fire, Check_AA_Ordnance_Fire, Check_AT_Ordnance_Fire,
    Check_Artillery_Ordnance_Fire, Check_AFV_Fire,
};
int (*const kDefensiveChecks[])(Game&) = {
    Check_Flame_Thrower_Defensive_Fire, Check_Radio_Defensive_Fire, Check_Bazooka_Defensive_Fire,
    Check_PIAT_Defensive_Fire, Check_Light_Mortar_Defensive_Fire, Check_MOLP_Defensive_Fire,
    Check_Mortar_Ordnance_Defensive_Fire, Check_AA_Ordnance_Defensive_Fire, Check_AT_Ordnance_Defensive_Fire,
    Check_Artillery_Ordnance_Defensive_Fire, Check_AFV_Defensive_Fire,
};
// The list ends with the Defensive Fire vehicle check, so a vehicle here is never refused for
// being out of command.
int (*const kAdvancingChecks[])(Game&) = {
    Check_Flame_Thrower_Fire, Check_Bazooka_Fire, Check_PIAT_Fire, Check_Light_Mortar_Advancing_Fire,
    Check_MOLP_Fire, Check_Mortar_Ordnance_Advancing_Fire, Check_AA_Ordnance_Advancing_Fire,
    Check_AT_Ordnance_Advancing_Fire, Check_Artillery_Ordnance_Advancing_Fire, Check_AFV_Defensive_Fire,
};

// Uses the defensive direction test and no fired flags. Its group is finished by Check_Fire_Group.
const FireSet kFirstFireSet{
    kFirstFireRules, UnitFlag::None, false, nullptr, true, kFirstFireFindings, WeaponFlag::None,
    "Machine Guns attached to Broken UNITs cannot Fire",
    "Demolition Charge SUPPORT WEAPON is not used in Defensive First Fire", nullptr, nullptr,
    false, false, nullptr, nullptr, false, false, kFirstFireChecks};

// This is the only set where a second leader refuses and a pinned unit blocks the group in the
// decision.
const FireSet kFireSet{
    kFireRules, UnitFlag::Fired, false, "UNITs cannot Fire again", false, kFireFindings, WeaponFlag::FiredFire,
    "Machine Guns attached to Broken UNITs cannot fire",
    "Demolition Charge SUPPORT WEAPON is not used in Fire Segment", "SUPPORT WEAPON cannot Fire again", nullptr,
    true, false, "UNITs involved in CLOSE COMBAT cannot Fire", "UNITs involved in MELEE cannot Fire",
    true, true, kFireChecks};

// Tests units' finalFire and weapons' firedDefensive, and refuses a leader that has fired.
const FireSet kDefensiveSet{
    kDefensiveRules, UnitFlag::FinalFire, false, "UNITs cannot Final Fire twice", true, kFireFindings,
    WeaponFlag::FiredDefensive, "Machine Guns attached to Broken UNITs cannot Fire",
    "Demolition Charge SUPPORT WEAPON is not used in Defensive Fire Segment", "SUPPORT WEAPON cannot fire again",
    nullptr, true, true, "UNITs involved in CLOSE COMBAT cannot fire in Defensive Fire Segment",
    "UNITs involved in MELEE cannot fire in Defensive Fire Segment", false, false, kDefensiveChecks};

// Also tests leaders for the fired flag. Its moved text turns on the Moved finding for medium and
// heavy machine guns.
const FireSet kAdvancingSet{
    kAdvancingRules, UnitFlag::Fired, true, "UNITs cannot Fire again", false, kAdvancingFindings,
    WeaponFlag::FiredFire, "Machine Guns attached to Broken UNITs cannot fire",
    "DEMOLITION CHARGE SUPPORT WEAPON must be placed during Movement Segment only, placed DEMOLITION CHARGE detonates in Advancing Fire Segment",
    "SUPPORT WEAPON cannot Fire twice", "MMG/HMG that moved during Movement Segment cannot fire in Advancing Fire Segment",
    true, false, "UNITs involved in CLOSE COMBAT cannot fire in Advancing Fire Segment",
    "UNITs involved in MELEE cannot fire in Advancing Fire Segment", false, false, kAdvancingChecks};

// The machine-gun set of these rules: the machine guns and the anti-tank rifles.
bool In_Mg_Set(int type)
{
    switch (type) {
    case 0: case 1: case 2: case 6: case 8: case 9: case 10: case 13: case 15: case 16: case 17: case 25: case 26:
    case 27: case 31: return true;
    default: return false;
    }
}
// Every code here is also in In_Mg_Set. It is used only for the Moved finding.
bool Medium_Or_Heavy_Mg(int type)
{
    switch (type) {
    case 1: case 2: case 9: case 10: case 15: case 16: case 17: case 26: case 27: return true;
    default: return false;
    }
}
bool In_Charge_Set(int type) { return type == 3 || type == 11 || type == 18 || type == 28; }
// The weapons checked in leader direction: the machine-gun set plus six more type codes.
bool In_Rof_Set(int type)
{
    return In_Mg_Set(type) || type == 7 || type == 14 || type == 23 || type == 24 || type == 32 || type == 33;
}

// None always reads as not fired, so it never refuses.
bool Unit_Flag(const UnitRecord& u, UnitFlag f)
{
    switch (f) {
    case UnitFlag::None: return false;
    case UnitFlag::Fired: return u.fired != 0;
    case UnitFlag::FinalFire: return u.finalFire != 0;
    }
    return false;
}

bool Weapon_Flag(const SupportWeaponRecord& w, WeaponFlag f)
{
    switch (f) {
    case WeaponFlag::None: return false;
    case WeaponFlag::FiredFire: return w.firedFire != 0;
    case WeaponFlag::FiredDefensive: return w.firedDefensive != 0;
    }
    return false;
}

// Returns 0 when the leader may not direct this group. It looks at each chosen, possessed weapon
// that is owned, kept its rate of fire and is in the rate-of-fire set. With no directing leader
// yet, a leader that has fired refuses; the defensive form uses first fire instead. With another
// leader directing, it refuses only when the leader's side is human-controlled. A leader number
// outside the table passes.
int Leader_Direction(Game& g, int leader, bool defensive)
{
    CQARVDoc& doc = g.doc;
    const UnitRecord* l = Unit_Or_Null(doc, leader);
    if (!l) return 1;
    const bool flag = defensive ? l->firstFire != 0 : l->fired != 0;
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const int sw = Chosen_SW(doc, i);
        if (sw == NONE) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        if (!In_Hand(w) || w.owner == int16_t(NONE) || !w.keepsRof || !In_Rof_Set(w.type.v)) continue;
        if (w.directingLeader == int16_t(NONE)) {
            if (flag) return 0;
        } else if (w.directingLeader != leader) {
            Controller controller;
            if (l->side == doc.scenario.sideA) controller = doc.controllerA;
            else if (l->side == doc.scenario.sideB) controller = doc.controllerB;
            else continue;
            if (controller == CTRL_HUMAN) return 0;
        }
    }
    return 1;
}

// Applies a set's rules in order and stops at the first that returns false. Refusals in the
// first-fire set also turn fireGroup off.
class FireCheck {
public:
    FireCheck(Game& g, const FireSet& set, const SelectionSummary& s) : g_(g), doc_(g.doc), set_(set), s_(s) {}

    void Run()
    {
        // The three fire segments' checks start without an acting leader; the Defensive First
        // Fire group takes its own in Check_Fire_Group.
        if (!First_Fire()) doc_.actingLeader = NONE;
        for (Rule rule : set_.rules)
            if (!Apply(rule)) return;
    }

private:
    Game& g_;
    CQARVDoc& doc_;
    const FireSet& set_;
    const SelectionSummary& s_;

    // The first-fire set is recognised by the identity of its rule array, so no other set may
    // share kFirstFireRules.
    bool First_Fire() const { return set_.rules.data() == kFirstFireRules; }

    // Refuses with the text; false ends the check.
    bool Refuse(const std::string& text)
    {
        checks::Refuse(g_, text);
        if (First_Fire()) doc_.fireGroup = 0;
        return false;
    }

    bool Apply(Rule rule)
    {
        switch (rule) {
        // Any chosen unit that is out of command refuses.
        case Rule::OutOfCommand:
            for (int i = 0; i < SELECTED_UNITS; ++i)
                if (const UnitRecord* u = Chosen_Unit(doc_, i); u && u->outOfCommand)
                    return Refuse("A UNIT Out of Command cannot fire in Fire Segment.");
            return true;
        // Leaders are skipped unless the set tests them too, as Advancing Fire does.
        case Rule::FiredUnits:
            for (int i = 0; i < SELECTED_UNITS; ++i) {
                const UnitRecord* u = Chosen_Unit(doc_, i);
                if (!u || (Is_Leader(*u) && !set_.firedLeadersToo)) continue;
                if (Unit_Flag(*u, set_.firedUnits)) return Refuse(set_.firedUnitsText);
            }
            return true;
        // Only the first chosen leader is tested: the break ends the scan whether it passed or
        // not.
        case Rule::OneGroupPerLeader:
            for (int i = 0; i < SELECTED_UNITS; ++i) {
                const UnitRecord* u = Chosen_Unit(doc_, i);
                if (!u || !Is_Leader(*u)) continue;
                const int ok = set_.defensiveDirection ? Leader_Can_Direct_Group_Defensive(g_, u->id)
                                                       : Leader_Can_Direct_Group(g_, u->id);
                if (!ok) return Refuse("A LEADER can only direct one group of SUPPORT WEAPON(s)/Weapon(s) per Segment.");
                break;
            }
            return true;
        // A directing leader may not fire the support weapon or ordnance recorded as his own when
        // it is chosen in any slot.
        case Rule::LeaderOwnWeapons:
            for (int i = 0; i < SELECTED_UNITS; ++i) {
                const UnitRecord* u = Chosen_Unit(doc_, i);
                if (!u || !Is_Leader(*u) || !u->directingFire) continue;
                for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k)
                    if (u->supportWeapon != NONE && Chosen_SW(doc_, k) == u->supportWeapon)
                        return Refuse("A LEADER that is already directing fire cannot fire his SUPPORT WEAPON.");
                for (int k = 0; k < ORDNANCE_RECORDS; ++k)
                    if (u->ordnance != NONE && Chosen_Gun(doc_, k) == u->ordnance)
                        return Refuse("A LEADER that is already directing fire cannot fire his ORDNANCE");
            }
            return true;
        // The same rule seen from the weapon's side: a chosen possessed weapon whose owner or crew
        // is a directing leader refuses.
        case Rule::CarriedWeapons:
            for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k) {
                if (const int sw = Chosen_SW(doc_, k); sw != NONE) {
                    const SupportWeaponRecord& w = doc_.supportWeapons[sw];
                    const UnitRecord* c = Unit_Or_Null(doc_, w.owner);
                    if (In_Hand(w) && c && Is_Leader(*c) && c->directingFire)
                        return Refuse("A LEADER that is already directing fire cannot fire his SUPPORT WEAPON.");
                }
                if (const int gun = Chosen_Gun(doc_, k); gun != NONE) {
                    const OrdnanceRecord& o = doc_.ordnance[gun];
                    const UnitRecord* c = Unit_Or_Null(doc_, o.crew);
                    if (In_Hand(o) && c && Is_Leader(*c) && c->directingFire)
                        return Refuse("A LEADER that is already directing fire cannot fire his ORDNANCE.");
                }
            }
            return true;
        case Rule::WeaponScan: return Weapon_Scan();
        case Rule::HalfSquadAndMg: return Unit_And_Mg(UNIT_HALF_SQUAD, "HALF-SQUAD %s ID#: %d and its MACHINE GUN %s ID#: %d cannot fire together");
        case Rule::LeaderAndMg: return Unit_And_Mg(UNIT_LEADER, "LEADER %s ID#: %d and its MACHINE GUN %s ID#: %d cannot fire together");
        // A chosen possessed machine gun whose carrier has already fired refuses.
        case Rule::MgCarrierFired:
            for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k) {
                const int sw = Chosen_SW(doc_, k);
                if (sw == NONE) continue;
                const SupportWeaponRecord& w = doc_.supportWeapons[sw];
                const UnitRecord* c = Unit_Or_Null(doc_, w.owner);
                if (In_Hand(w) && c && In_Mg_Set(w.type.v) && c->fired)
                    return Refuse("SQUADs that already Fired can fire again, including their SUPPORT WEAPON");
            }
            return true;
        // Each chosen leader is tested for having fired (when the set asks), then busy after
        // firing a support weapon, then pinned.
        case Rule::LeaderState:
            for (int i = 0; i < SELECTED_UNITS; ++i) {
                const UnitRecord* u = Chosen_Unit(doc_, i);
                if (!u || !Is_Leader(*u)) continue;
                if (set_.leaderFiredRule && u->fired)
                    return Refuse("The LEADER Fired and can't perform any further actions in the current Segment");
                if (u->leaderBusy)
                    return Refuse("The LEADER Fired SUPPORT WEAPON and can't perform any further actions in the current Segment, however this doesn't affect its attached SUPPORT WEAPON.");
                if (u->pinned) return Refuse("Pinned LEADERs cannot apply their Leadership Bonus");
            }
            return true;
        // The summary's flags are tested in a fixed order, so close combat is reported before
        // melee and broken.
        case Rule::CombatState:
            if (s_.closeCombat) return Refuse(set_.closeCombatText);
            if (s_.melee) return Refuse(set_.meleeText);
            if (s_.broken) return Refuse("Broken UNITs cannot fire");
            return true;
        case Rule::OtherSide:
            if (s_.otherSide) return Refuse("Wrong side UNITs selected, please select your own UNITs to Fire");
            return true;
        case Rule::WeaponChecks:
            // The first weapon check that refuses ends the chain. It has shown its own message, so
            // only the overlay and the first-fire group are turned off here.
            for (int (*check)(Game&) : set_.weaponChecks) {
                if (!check(g_)) {
                    doc_.areaDisplay = 0;
                    if (First_Fire()) doc_.fireGroup = 0;
                    return false;
                }
            }
            return true;
        case Rule::ActingLeader: return Acting_Leader();
        // When units, weapons or ordnance are chosen and pins don't block, the overlay goes on and
        // the vehicle joins only when no leader is acting. Otherwise only a chosen vehicle turns
        // the overlay on. Example in Fire: a pinned squad plus a vehicle gives afvFires 1 and the
        // overlay on; the pinned squad alone turns both off.
        case Rule::Decision:
            if (s_.unitChosen || s_.weaponChosen || s_.ordnanceChosen) {
                if (!set_.pinnedBlocksGroup || !s_.pinned) {
                    doc_.areaDisplay = 1;
                    doc_.afvFires = doc_.actingLeader != NONE ? 0 : s_.afvChosen;
                    return true;
                }
            }
            if (s_.afvChosen) {
                doc_.afvFires = 1;
                doc_.areaDisplay = 1;
            } else {
                doc_.afvFires = 0;
                doc_.areaDisplay = 0;
            }
            return true;
        // Any chosen weapon that has malfunctioned or has no owner refuses, with its name and
        // number.
        case Rule::EachWeapon:
            for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k) {
                const int sw = Chosen_SW(doc_, k);
                if (sw == NONE) continue;
                const SupportWeaponRecord& w = doc_.supportWeapons[sw];
                if (w.malfunctioned)
                    return Refuse(Format("The MACHINE GUN %s ID#: %d   Malfunctioned and cannot fire.", SW_Name(w.type), sw));
                if (w.owner == int16_t(NONE))
                    return Refuse(Format("Unpossessed MACHINE GUN %s ID#: %d cannot fire.", SW_Name(w.type), sw));
            }
            return true;
        // Check_Fire_Group shows its own refusals. False only stops the loop, since FireGroup is
        // the last rule.
        case Rule::FireGroup: Check_Fire_Group(g_, s_); return false;
        }
        return true;
    }

    // Collects findings over every chosen weapon in hand, then reports the first one in the set's
    // findings order. The machine-gun tests apply only to the machine-gun set. A weapon without a
    // carrier records Unpossessed and stops the scan, so weapons after it are not examined. A
    // finding the set doesn't list is ignored.
    bool Weapon_Scan()
    {
        bool found[6] = {};
        auto mark = [&](Finding f) { found[int(f)] = true; };
        for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k) {
            const int sw = Chosen_SW(doc_, k);
            if (sw == NONE) continue;
            const SupportWeaponRecord& w = doc_.supportWeapons[sw];
            if (!In_Hand(w)) continue;
            const UnitRecord* carrier = Unit_Or_Null(doc_, w.owner);
            if (!carrier) {
                mark(Finding::Unpossessed);
                break;
            }
            const int type = w.type.v;
            if (In_Mg_Set(type)) {
                if (Weapon_Flag(w, set_.weaponFired)) mark(Finding::Fired);
                if (w.malfunctioned) mark(Finding::Broken);
                if (carrier->broken) mark(Finding::CarriedByBroken);
                // A moveMode other than NONE means the gun moved. Only a set with a moved text
                // marks this.
                if (set_.movedText && Medium_Or_Heavy_Mg(type) && !(w.moveMode == NONE)) mark(Finding::Moved);
            }
            if (In_Charge_Set(type)) mark(Finding::Charge);
        }
        for (Finding f : set_.findings) {
            if (!found[int(f)]) continue;
            switch (f) {
            case Finding::CarriedByBroken: return Refuse(set_.carriedByBrokenText);
            case Finding::Charge: return Refuse(set_.chargeText);
            case Finding::Fired: return Refuse(set_.weaponFiredText);
            case Finding::Broken: return Refuse("The Broken MACHINE GUN cannot fire");
            case Finding::Moved: return Refuse(set_.movedText);
            case Finding::Unpossessed: return Refuse("Not possessed SUPPORT WEAPON(s) cannot Fire!");
            }
        }
        return true;
    }

    // R7 and R8: the first chosen half-squad (leader) chosen together with its own machine gun.
    bool Unit_And_Mg(UnitClass unitClass, const char* text)
    {
        // Looks only at the first chosen unit of the class, skipping fired ones when firstNotFired
        // is set. The break means later units of that class are never tested. It refuses when that
        // unit's own possessed machine gun is also chosen.
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const UnitRecord* u = Chosen_Unit(doc_, i);
            if (!u || u->unitClass != unitClass) continue;
            if (set_.firstNotFired && u->fired) continue;
            const int own = u->supportWeapon;
            if (own != NONE && own < SUPPORT_WEAPON_RECORDS) {
                const SupportWeaponRecord& w = doc_.supportWeapons[own];
                if (In_Hand(w) && In_Mg_Set(w.type.v)) {
                    for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k)
                        if (Chosen_SW(doc_, k) == own)
                            return Refuse(Format(text, Unit_Name(u->unitType), int(u->id), SW_Name(w.type), own));
                }
            }
            break;
        }
        return true;
    }

    // The first eligible chosen leader becomes the acting leader. A second leader refuses in the
    // Fire set. In the other sets it only shows the message, keeps the first leader and lets the
    // check go on.
    bool Acting_Leader()
    {
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const UnitRecord* u = Chosen_Unit(doc_, i);
            if (!u || !Is_Leader(*u)) continue;
            // In the Fire set, a leader that fired or is busy is neither made acting nor counted
            // as a second leader.
            if (set_.secondLeaderRefuses && (u->fired || u->leaderBusy)) continue;
            if (doc_.actingLeader == NONE) {
                doc_.actingLeader = int16_t(u->id);
                continue;
            }
            if (set_.secondLeaderRefuses) return Refuse("Please select only one LEADER UNIT");
            g_.view.Message_Box("Please select only one LEADER UNIT");
            break;
        }
        return true;
    }
};

} // namespace

// Returns 1 when the leader may direct. The defensive form tests first fire instead of fired.
int Leader_Can_Direct_Group(Game& g, int leader) { return Leader_Direction(g, leader, false); }
int Leader_Can_Direct_Group_Defensive(Game& g, int leader) { return Leader_Direction(g, leader, true); }

// Each validator runs one FireCheck. Its results (actingLeader, areaDisplay, afvFires, fireGroup)
// are written into the document.
void Validate_Fire_Segment(Game& g, const SelectionSummary& s) { FireCheck(g, kFireSet, s).Run(); }
void Validate_Defensive_Fire(Game& g, const SelectionSummary& s) { FireCheck(g, kDefensiveSet, s).Run(); }
void Validate_Advancing_Fire(Game& g, const SelectionSummary& s) { FireCheck(g, kAdvancingSet, s).Run(); }
void Validate_Defensive_First_Fire(Game& g, const SelectionSummary& s) { FireCheck(g, kFirstFireSet, s).Run(); }

// Clears the vehicle choice before Select_Tree_Units rebuilds the selection from the summary's
// codes, then records whether a chosen leader is wounded. The acting leader is the first non-busy
// leader of the non-phasing side. A chosen vehicle in close combat, or a pinned leader met before
// the scan stops, refuses and turns fireGroup and the overlay off. Otherwise both go on.
void Check_Fire_Group(Game& g, const SelectionSummary& s)
{
    CQARVDoc& doc = g.doc;
    for (int32_t& f : doc.selUnitChosen) f = 0;
    doc.selAfvChosen = 0;
    Select_Tree_Units(g, s.selectedCodes);

    doc.woundedLeader = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && Is_Leader(*u) && u->wounded) doc.woundedLeader = 1;
    doc.actingLeader = NONE;

    auto refuse = [&](const char* text) {
        g.view.Message_Box(text);
        doc.fireGroup = 0;
        doc.areaDisplay = 0;
    };
    if (doc.selAfvChosen && doc.selAfv < AFV_RECORDS && doc.afvs[doc.selAfv].ccFlag)
        return refuse("UNITs involved in CLOSE COMBAT cannot Fire");

    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        // Only leaders of the non-phasing side count, since this group belongs to the other side
        // in the Movement segment.
        if (!u || u->side == doc.phasingSide || !Is_Leader(*u)) continue;
        if (!u->leaderBusy) {
            if (doc.actingLeader == NONE) {
                doc.actingLeader = int16_t(u->id);
            } else {
                g.view.Message_Box("Please select only one LEADER");
                // After a second leader the scan stops, so leaders after it are not tested for
                // pins.
                break;
            }
        }
        if (u->pinned) return refuse("Pinned LEADERs cannot apply their Leadership Bonus");
    }

    doc.areaDisplay = 1;
    doc.fireGroup = 1;
    // When a leader is acting, afvFires keeps its earlier value.
    if (doc.actingLeader == NONE) doc.afvFires = s.afvChosen;
}

} // namespace gh
