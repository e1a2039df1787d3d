// The per-weapon checks of the support weapons: one frame for every kind and segment, each
// check a row of its rules and texts.
//
// The frame: walk the chosen weapons of the kind (an unattached one may be refused and taken out
// of the selection), the leader rules, pass when none of the kind is chosen, the fault rules in
// the row's order, the fires-alone rule, a silent refusal for an extra weapon of another kind,
// and a pass with exactly one weapon of the kind.

#include <array>

#include "rules/checks/checks_common.h"
#include "rules/checks/selection_checks.h"

namespace gh {

using namespace checks;

namespace {

// The seven weapon kinds that Of_Kind tells apart.
enum class Kind { FlameThrower, Radio, DemoCharge, AtProjector, Piat, Molotov, LightMortar };

// The unit flag a "has already fired" rule of the carrier reads.
enum class UnitFired { Fired, FinalFire, FirstOrFinalFire };

// Each fault names one test that Fault_Holds makes on a chosen weapon and its carrier.
enum class Fault {
    // Never holds; the first None in a row ends its list of rules.
    None,
    CarrierBroken,
    CarrierPinned,
    CarrierNotLeader,
    CarrierNotRussianCrew,
    CarrierFired,           // the carrier, whatever its class
    HalfSquadFired,         // the carrier is a half-squad that has fired
    LeaderFired,            // the carrier is a leader that has fired
    TooManyLeaders,         // more than one chosen leader without a support weapon
    Malfunctioned,
    WeaponFiredFire,
    WeaponFiredDefensive,
    Moved,
};

// One rule of a row: the refusal text shown when its fault holds for any chosen weapon of the
// kind.
struct FaultRule {
    Fault fault;
    const char* text;
};

// A row holds everything in which two checks differ, so Run_SW_Check keeps one order of steps for
// all fourteen checks.
struct SwCheckRow {
    Kind kind;
    const char* unattachedText;      // the unattached rule; nullptr when the check has none
    // When true, a chosen weapon whose carrier is a leader directing fire refuses with
    // kDirectingLeaderText.
    bool directingLeaderRule;
    // When true, a chosen leader whose own support weapon is also chosen refuses with
    // kOwnWeaponText.
    bool ownWeaponLeaderRule;
    bool countsOnlyUsable;           // n counts only weapons not malfunctioned and not with a pinned carrier
    const char* noneChosenText;      // refusal when n is 0; nullptr passes
    // Which carrier flag the CarrierFired, HalfSquadFired and LeaderFired faults read.
    UnitFired unitFired;
    // Rules run in slot order, so rows with fewer rules pad the tail with None.
    std::array<FaultRule, 6> faults;
    bool aloneCountsLeaders;         // the alone rule counts every chosen unit, or only non-leaders
    const char* aloneText;
    int32_t CQARVDoc::*flag;         // the weapon-kind flag; nullptr for none
};

constexpr const char* kDirectingLeaderText = "LEADER directing fire cannot fire BAZOOKA/PANZERSCHRECK/PANZERFAUST";
constexpr const char* kOwnWeaponText = "LEADER %s ID#: %d and its SUPPORT WEAPON %s ID#: %d cannot fire together";
// A chosen weapon without a carrier that reaches a check without the unattached rule.
constexpr const char* kNotPossessedText = "Not possessed SUPPORT WEAPON(s) cannot Fire!";

// Flame thrower rows have no flag and count leaders in the alone rule. With no unattached text, a
// flame thrower no unit carries is refused with kNotPossessedText.
constexpr SwCheckRow kFlameThrowerFire{
    Kind::FlameThrower, nullptr, false, false, false, nullptr, UnitFired::Fired,
    {{{Fault::CarrierBroken, "FLAME THROWER attached to Broken UNIT cannot fire"},
      {Fault::Malfunctioned, "Broken FLAME THROWER cannot fire"},
      {Fault::WeaponFiredFire, "FLAME THROWER has already Fired"},
      {Fault::CarrierPinned, "FLAME THROWER attached to Pinned UNIT cannot fire"},
      {Fault::HalfSquadFired, "FLAME THROWER attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::None, nullptr}}},
    true,
    "FLAME THROWER SUPPORT WEAPON fires alone, no Squad or another support weapon ( including another FLAME THROWER support weapon ) can be selected",
    nullptr};

// Defensive rows test firedDefensive and the carrier's Final Fire flag instead of firedFire and
// fired.
constexpr SwCheckRow kFlameThrowerDefensive{
    Kind::FlameThrower, nullptr, false, false, false, nullptr, UnitFired::FinalFire,
    {{{Fault::CarrierBroken, "FLAME THROWER attached to Broken UNIT cannot fire"},
      {Fault::Malfunctioned, "Broken FLAME THROWER cannot fire"},
      {Fault::WeaponFiredDefensive, "FLAME THROWER has already Final Fired"},
      {Fault::CarrierPinned, "FLAME THROWER attached to Pinned UNIT cannot fire"},
      {Fault::HalfSquadFired, "FLAME THROWER attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::None, nullptr}}},
    true,
    "FLAME THROWER SUPPORT WEAPON fires alone, no Squad or another support weapon ( including another FLAME THROWER support weapon ) can be selected",
    nullptr};

// Here n counts only radios that are not malfunctioned and whose carrier is not pinned, while the
// fault rules still look at every chosen radio that has a carrier.
constexpr SwCheckRow kRadioFire{
    Kind::Radio, nullptr, false, false, true, nullptr, UnitFired::Fired,
    {{{Fault::CarrierBroken, "RADIO attached to Broken UNIT cannot call OBA"},
      {Fault::Malfunctioned, "Broken RADIO cannot call OBA"},
      {Fault::WeaponFiredFire, "RADIO has already called OBA"},
      {Fault::CarrierPinned, "RADIO attached to a Pinned UNIT cannot call OBA"},
      {Fault::CarrierNotLeader, "RADIO can only be used if it is attached to a Good Order LEADER"},
      {Fault::None, nullptr}}},
    true, "RADIO is used alone, no Squad or another SUPPORT WEAPON can be selected", &CQARVDoc::modeRadio};

constexpr SwCheckRow kRadioDefensive{
    Kind::Radio, nullptr, false, false, true, nullptr, UnitFired::FinalFire,
    {{{Fault::CarrierBroken, "RADIO attached to Broken UNIT cannot call OBA"},
      {Fault::Malfunctioned, "Broken RADIO cannot call OBA"},
      {Fault::WeaponFiredDefensive, "RADIO has already called OBA"},
      {Fault::CarrierPinned, "RADIO attached to a Pinned UNIT cannot call OBA"},
      {Fault::CarrierNotLeader, "RADIO can only be used if it is attached to a Good Order LEADER"},
      {Fault::None, nullptr}}},
    true, "RADIO is used alone, no Squad or another SUPPORT WEAPON can be selected", &CQARVDoc::modeRadio};

// When no usable charge is chosen, this row refuses instead of passing, and it has no flag. The
// same text answers a charge that no unit carries.
constexpr SwCheckRow kDemolitionCharge{
    Kind::DemoCharge, nullptr, false, false, true,
    "Please select one DEMOLITION CHARGE attached to a UNIT that is not Broken/Pinned (a HALF-SQUAD that Fired is also not valid UNIT to place DEMOLITION CHARGE)",
    UnitFired::Fired,
    {{{Fault::CarrierBroken, "Broken UNITs cannot place DEMOLITION CHARGE"},
      {Fault::CarrierFired, "The Selected UNIT has already Fired therefore it cannot place DEMOLITION CHARGE"},
      {Fault::CarrierPinned, "The Selected UNIT is Pinned and cannot place DEMOLITION CHARGE"},
      {Fault::None, nullptr}, {Fault::None, nullptr}, {Fault::None, nullptr}}},
    true,
    "Only one DEMOLITION CHARGE can be placed at the time, no other Squad or another SUPPORT WEAPON ( including another DEMOLITION CHARGE ) can be selected",
    nullptr};

// Bazooka rows leave leaders out of the alone rule, so a leader may be chosen with the weapon.
// Malfunction is the last rule, so a broken bazooka on a broken carrier shows the carrier text.
constexpr SwCheckRow kBazookaFire{
    Kind::AtProjector, nullptr, true, true, false, nullptr, UnitFired::Fired,
    {{{Fault::CarrierBroken, "BAZOOKA/PANZERSCHRECK attached to Broken UNIT cannot fire"},
      {Fault::TooManyLeaders, "Please select one good order LEADER only"},
      {Fault::WeaponFiredFire, "BAZOOKA/PANZERSCHRECK has already Fired"},
      {Fault::HalfSquadFired, "BAZOOKA/PANZERSCHRECK attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::LeaderFired, "LEADER that has already fired"},
      {Fault::Malfunctioned, "A Broken BAZOOKA/PANZERSCHRECK cannot fire"}}},
    false, "BAZOOKA/PANZERSCHRECK SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected",
    &CQARVDoc::modeBazooka};

// This row has no TooManyLeaders rule, so several chosen leaders without weapons reach the alone
// rule, which ignores leaders.
constexpr SwCheckRow kBazookaDefensive{
    Kind::AtProjector, nullptr, true, true, false, nullptr, UnitFired::FinalFire,
    {{{Fault::CarrierBroken, "BAZOOKA/PANZERSCHRECK attached to Broken UNIT cannot fire"},
      {Fault::WeaponFiredDefensive, "BAZOOKA/PANZERSCHRECK has already Final Fired"},
      {Fault::HalfSquadFired, "BAZOOKA/PANZERSCHRECK attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::LeaderFired, "LEADER has already fired"},
      {Fault::Malfunctioned, "A Broken BAZOOKA/PANZERSCHRECK cannot fire"},
      {Fault::None, nullptr}}},
    false, "BAZOOKA/PANZERSCHRECK SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected",
    &CQARVDoc::modeBazooka};

// Only the PIAT Fire row has the unattached rule. In Defensive Fire a PIAT no unit carries is
// refused with kNotPossessedText instead.
constexpr SwCheckRow kPiatFire{
    Kind::Piat, "Un-attached PIAT cannot fire", true, true, false, nullptr, UnitFired::Fired,
    {{{Fault::CarrierBroken, "PIAT attached to a Broken UNIT cannot fire"},
      {Fault::TooManyLeaders, "Please select one good order LEADER only"},
      {Fault::Malfunctioned, "A Broken PIAT cannot fire"},
      {Fault::WeaponFiredFire, "PIAT has already Fired"},
      {Fault::HalfSquadFired, "PIAT attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::LeaderFired, "LEADER has already fired"}}},
    false, "PIAT SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected", &CQARVDoc::modePiat};

constexpr SwCheckRow kPiatDefensive{
    Kind::Piat, nullptr, true, true, false, nullptr, UnitFired::FinalFire,
    {{{Fault::CarrierBroken, "PIAT attached to Broken UNIT cannot fire"},
      {Fault::Malfunctioned, "A Broken PIAT cannot fire"},
      {Fault::WeaponFiredDefensive, "PIAT has already Final Fired"},
      {Fault::HalfSquadFired, "PIAT attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::LeaderFired, "LEADER has already fired"},
      {Fault::None, nullptr}}},
    false, "PIAT SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected", &CQARVDoc::modePiat};

// CarrierNotRussianCrew compares the carrier's unitType with CREW_TYPE_RU; CarrierFired applies to
// a carrier of any class.
constexpr SwCheckRow kMolotovFire{
    Kind::Molotov, nullptr, false, false, false, nullptr, UnitFired::Fired,
    {{{Fault::CarrierBroken, "MOL-P attached to a Broken CREW cannot fire"},
      {Fault::Malfunctioned, "A Broken MOL-P cannot fire"},
      {Fault::WeaponFiredFire, "MOL-P has already Fired"},
      {Fault::CarrierNotRussianCrew, "Only Russian CREW can fire MOL-P"},
      {Fault::CarrierFired, "MOL-P attached to CREW that has already used it's inherent FP cannot Fire"},
      {Fault::None, nullptr}}},
    true, "MOL-P SUPPORT WEAPON fires alone, no UNIT or another SUPPORT WEAPON can be selected", &CQARVDoc::modeMolp};

// Any chosen unit at all, leader or not, refuses a Molotov projector through the alone rule.
constexpr SwCheckRow kMolotovDefensive{
    Kind::Molotov, nullptr, false, false, false, nullptr, UnitFired::FinalFire,
    {{{Fault::CarrierBroken, "MOL-P attached to a Broken CREW cannot fire"},
      {Fault::Malfunctioned, "A Broken MOL-P cannot fire"},
      {Fault::WeaponFiredDefensive, "MOL-P has already Final Fired"},
      {Fault::CarrierNotRussianCrew, "Only Russian CREW can fire MOL-P"},
      {Fault::CarrierFired, "MOL-P attached to CREW that has already used it's inherent FP cannot Fire"},
      {Fault::None, nullptr}}},
    true, "MOL-P SUPPORT WEAPON fires alone, no UNIT or another SUPPORT WEAPON can be selected", &CQARVDoc::modeMolp};

// The light mortar Fire and Advancing rows are alike except for the Moved rule at the front of the
// Advancing row. In both, an unattached weapon is unchosen when it is refused.
constexpr SwCheckRow kLightMortarFire{
    Kind::LightMortar, "Un-attached LIGHT MORTAR cannot fire", false, true, false, nullptr, UnitFired::Fired,
    {{{Fault::CarrierBroken, "LIGHT MORTAR attached to a Broken UNIT cannot fire"},
      {Fault::TooManyLeaders, "Please select one good order LEADER only"},
      {Fault::Malfunctioned, "A Broken LIGHT MORTAR cannot fire"},
      {Fault::WeaponFiredFire, "LIGHT MORTAR has already Fired"},
      {Fault::HalfSquadFired, "LIGHT MORTAR attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::None, nullptr}}},
    false, "LIGHT MORTAR SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected",
    &CQARVDoc::modeLightMortar};

constexpr SwCheckRow kLightMortarAdvancing{
    Kind::LightMortar, "Un-attached LIGHT MORTAR cannot fire", false, true, false, nullptr, UnitFired::Fired,
    {{{Fault::Moved, "LIGHT MORTAR that moved cannot fire"},
      {Fault::CarrierBroken, "LIGHT MORTAR attached to a Broken UNIT cannot fire"},
      {Fault::TooManyLeaders, "Please select one good order LEADER only"},
      {Fault::Malfunctioned, "A Broken LIGHT MORTAR cannot fire"},
      {Fault::WeaponFiredFire, "LIGHT MORTAR has already Fired"},
      {Fault::HalfSquadFired, "LIGHT MORTAR attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"}}},
    false, "LIGHT MORTAR SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected",
    &CQARVDoc::modeLightMortar};

// The Defensive row reads First Fire or Final Fire of a half-squad carrier and has no leader
// rules.
constexpr SwCheckRow kLightMortarDefensive{
    Kind::LightMortar, nullptr, false, false, false, nullptr, UnitFired::FirstOrFinalFire,
    {{{Fault::CarrierBroken, "LIGHT MORTAR attached to Broken UNIT cannot fire"},
      {Fault::Malfunctioned, "A Broken LIGHT MORTAR cannot fire"},
      {Fault::WeaponFiredDefensive, "LIGHT MORTAR has already Fired and lost ROF"},
      {Fault::HalfSquadFired, "LIGHT MORTAR attached to HALF-SQUAD that has already used it's inherent FP cannot Fire"},
      {Fault::None, nullptr}, {Fault::None, nullptr}}},
    false, "LIGHT MORTAR SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected",
    &CQARVDoc::modeLightMortar};

// Linear search that is true when type equals any listed value.
bool Type_In(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type) return true;
    return false;
}

// Reads the weapon's raw type value; the light mortar test is left to Is_Light_Mortar_Global
// instead of a list.
bool Of_Kind(const CQARVDoc& doc, int sw, Kind kind)
{
    const int type = doc.supportWeapons[sw].type.v;
    switch (kind) {
    case Kind::FlameThrower: return Type_In(type, {4, 12, 19, 29});
    case Kind::Radio: return Type_In(type, {36, 37, 38, 39});
    case Kind::DemoCharge: return Type_In(type, {3, 11, 18, 28});
    case Kind::AtProjector: return Type_In(type, {5, 20, 21, 22, 35});
    case Kind::Piat: return type == 30;
    case Kind::Molotov: return type == 34;
    case Kind::LightMortar: return Is_Light_Mortar_Global(doc, sw) != 0;
    }
    return false;
}

bool Unit_Has_Fired(const UnitRecord& u, UnitFired which)
{
    switch (which) {
    case UnitFired::Fired: return u.fired != 0;
    case UnitFired::FinalFire: return u.finalFire != 0;
    case UnitFired::FirstOrFinalFire: return u.finalFire != 0 || u.firstFire != 0;
    }
    return false;
}

// Only the three fired faults read the row, for its unitFired. TooManyLeaders reads the count
// passed in rather than any weapon field.
bool Fault_Holds(const CQARVDoc& doc, const SwCheckRow& row, Fault fault, const SupportWeaponRecord& w,
                 const UnitRecord& carrier, int leadersWithoutWeapon)
{
    switch (fault) {
    case Fault::None: return false;
    case Fault::CarrierBroken: return carrier.broken != 0;
    case Fault::CarrierPinned: return carrier.pinned != 0;
    case Fault::CarrierNotLeader: return !Is_Leader(carrier);
    case Fault::CarrierNotRussianCrew: return carrier.unitType != CREW_TYPE_RU;
    case Fault::CarrierFired: return Unit_Has_Fired(carrier, row.unitFired);
    case Fault::HalfSquadFired: return Is_Half_Squad(carrier) && Unit_Has_Fired(carrier, row.unitFired);
    case Fault::LeaderFired: return Is_Leader(carrier) && Unit_Has_Fired(carrier, row.unitFired);
    case Fault::TooManyLeaders: return leadersWithoutWeapon > 1;
    case Fault::Malfunctioned: return w.malfunctioned != 0;
    case Fault::WeaponFiredFire: return w.firedFire != 0;
    case Fault::WeaponFiredDefensive: return w.firedDefensive != 0;
    case Fault::Moved: return !(w.moveMode == NONE);
    }
    (void)doc;
    return false;
}

// Returns 0 after a refusal. It returns 1 when the kind may act, or when none is chosen and the
// row has no noneChosenText. setFlag does nothing for rows whose flag is nullptr.
int Run_SW_Check(Game& g, const SwCheckRow& row)
{
    CQARVDoc& doc = g.doc;
    auto setFlag = [&](int32_t v) {
        if (row.flag) doc.*row.flag = v;
    };
    auto refuse = [&](const char* text) {
        setFlag(0);
        if (text) g.view.Message_Box(text);
        return 0;
    };

    // 1. The chosen weapons of the kind, and the extra weapons of other kinds.
    std::vector<int> ofKind;
    int n = 0;
    int extra = 0;
    // A chosen gun adds 1 to extra however many guns are chosen; each weapon of another kind adds
    // 1 more.
    for (int i = 0; i < ORDNANCE_RECORDS; ++i)
        if (Chosen_Gun(doc, i) != NONE) { extra = 1; break; }
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const int sw = Chosen_SW(doc, i);
        if (sw == NONE) continue;
        if (!Of_Kind(doc, sw, row.kind)) { ++extra; continue; }
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        const UnitRecord* carrier = Unit_Or_Null(doc, w.owner);
        // The unattached rule covers both a missing and an eliminated carrier, and it unchooses
        // the weapon's slot before refusing.
        if (row.unattachedText && (!carrier || carrier->eliminated)) {
            doc.selSupportWeaponChosen[i] = 0;
            return refuse(row.unattachedText);
        }
        // A weapon no unit carries cannot be asked about its carrier: it is refused as lying
        // free, never looked up as a unit.
        if (!carrier) return refuse(row.noneChosenText ? row.noneChosenText : kNotPossessedText);
        // ofKind keeps every weapon of the kind that has a carrier, even one that n leaves out.
        // For example, two radios with one malfunctioned give n = 1 but still refuse with the
        // malfunction text.
        ofKind.push_back(sw);
        if (!row.countsOnlyUsable || (!w.malfunctioned && !carrier->pinned)) ++n;
    }

    // 2. Leader rules.
    if (row.directingLeaderRule) {
        // Every weapon in ofKind has a carrier, so doc.units can be indexed by its owner here and
        // in the fault loop.
        for (int sw : ofKind) {
            const UnitRecord& carrier = doc.units[doc.supportWeapons[sw].owner];
            if (Is_Leader(carrier) && carrier.directingFire) {
                // The leader rules return 0 without refuse, so the kind's flag is not cleared.
                g.view.Message_Box(kDirectingLeaderText);
                return 0;
            }
        }
    }
    if (row.ownWeaponLeaderRule) {
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const UnitRecord* u = Chosen_Unit(doc, i);
            // The own-weapon rule looks at any chosen support weapon, whatever its kind.
            if (!u || !Is_Leader(*u) || u->supportWeapon == NONE) continue;
            for (int k = 0; k < SUPPORT_WEAPON_RECORDS; ++k) {
                if (Chosen_SW(doc, k) != u->supportWeapon) continue;
                const SupportWeaponRecord& w = doc.supportWeapons[u->supportWeapon];
                // The message names the leader by unit type and id, and the weapon by the name of
                // its type and its number.
                g.view.Message_Box(Format(kOwnWeaponText, Unit_Name(u->unitType), int(u->id),
                                          SW_Name(w.type), int(u->supportWeapon)));
                return 0;
            }
        }
    }

    // 3. Nothing of the kind chosen.
    if (n == 0) {
        // For example, a demolition check whose only charge has a pinned carrier gives n = 0 and
        // refuses with the row's text.
        if (row.noneChosenText) return refuse(row.noneChosenText);
        setFlag(0);
        return 1;
    }

    // 4. Fault rules, each over every chosen weapon of the kind.
    int leadersWithoutWeapon = 0;
    int unitsCounted = 0;
    // leadersWithoutWeapon feeds TooManyLeaders, and unitsCounted feeds the alone rule. For
    // example, one bazooka with a chosen leader gives unitsCounted = 0 and passes the alone rule,
    // while one flame thrower with the same leader gives 1 and is refused.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        if (Is_Leader(*u) && u->supportWeapon == NONE) ++leadersWithoutWeapon;
        if (row.aloneCountsLeaders || !Is_Leader(*u)) ++unitsCounted;
    }
    // Each rule is tried over all the weapons before the next rule, so the row's order decides
    // which text shows when a weapon breaks several rules.
    for (const FaultRule& rule : row.faults) {
        if (rule.fault == Fault::None) break;
        for (int sw : ofKind) {
            const SupportWeaponRecord& w = doc.supportWeapons[sw];
            if (Fault_Holds(doc, row, rule.fault, w, doc.units[w.owner], leadersWithoutWeapon))
                return refuse(rule.text);
        }
    }

    // 5. It fires alone; 6. nothing of another kind.
    if (n > 1 || unitsCounted != 0) return refuse(row.aloneText);
    if (extra != 0) return refuse(nullptr);
    // Exactly one weapon of the kind, no counted units and no other weapons: the flag is set for
    // rows that have one.
    setFlag(1);
    return 1;
}

} // namespace

// Each public check runs Run_SW_Check with its own row; a kind's Fire and Defensive Fire checks
// differ only in their rows.
int Check_Flame_Thrower_Fire(Game& g) { return Run_SW_Check(g, kFlameThrowerFire); }
int Check_Flame_Thrower_Defensive_Fire(Game& g) { return Run_SW_Check(g, kFlameThrowerDefensive); }
int Check_Radio_Fire(Game& g) { return Run_SW_Check(g, kRadioFire); }
int Check_Radio_Defensive_Fire(Game& g) { return Run_SW_Check(g, kRadioDefensive); }
int Check_Demolition_Charge(Game& g) { return Run_SW_Check(g, kDemolitionCharge); }
int Check_Bazooka_Fire(Game& g) { return Run_SW_Check(g, kBazookaFire); }
int Check_Bazooka_Defensive_Fire(Game& g) { return Run_SW_Check(g, kBazookaDefensive); }
int Check_PIAT_Fire(Game& g) { return Run_SW_Check(g, kPiatFire); }
int Check_PIAT_Defensive_Fire(Game& g) { return Run_SW_Check(g, kPiatDefensive); }
int Check_MOLP_Fire(Game& g) { return Run_SW_Check(g, kMolotovFire); }
int Check_MOLP_Defensive_Fire(Game& g) { return Run_SW_Check(g, kMolotovDefensive); }
int Check_Light_Mortar_Fire(Game& g) { return Run_SW_Check(g, kLightMortarFire); }
int Check_Light_Mortar_Advancing_Fire(Game& g) { return Run_SW_Check(g, kLightMortarAdvancing); }
int Check_Light_Mortar_Defensive_Fire(Game& g) { return Run_SW_Check(g, kLightMortarDefensive); }

} // namespace gh
