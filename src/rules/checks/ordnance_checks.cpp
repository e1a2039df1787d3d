// The per-weapon checks of the guns: for each of the four gun kinds a Fire, an Advancing Fire, a
// Defensive Fire and a Movement check, built on three patterns with the kind's texts as a row.

#include "rules/checks/checks_common.h"
#include "rules/checks/selection_checks.h"

namespace gh {

using namespace checks;

namespace {

// One row per gun kind: the class test, the mode flag and every text that Run_Gun_Fire_Check and
// Run_Gun_Movement_Check can show. The four kinds share the same rules and differ only in this
// data.
struct GunKindRow {
    // Class test called with a gun number; nonzero means the gun is of this row's kind.
    int (*isKind)(const CQARVDoc&, int);
    // Pointer to the kind's mode flag in the document. It is set to 1 when a check passes with a
    // gun of the kind, and to 0 on every refusal and when none of the kind is chosen.
    int32_t CQARVDoc::*flag;
    // Shown when a chosen gun has no crew record or, outside Defensive Fire, when its crew is
    // eliminated.
    const char* unattached;
    // The moved, crewBroken and fired texts serve only Fire and Advancing Fire. The malfunctioned,
    // crewFired, notCrew and alone texts serve all three fire patterns.
    const char* moved;
    const char* crewBroken;
    const char* malfunctioned;
    const char* fired;
    const char* crewFired;
    const char* notCrew;
    const char* alone;
    // Defensive Fire's counterparts of crewBroken and fired.
    const char* crewBrokenDefensive;
    const char* firedDefensive;
    // The four move texts are read only by Run_Gun_Movement_Check.
    const char* moveCrewBroken;
    const char* moveCrewFired;
    const char* moveNotCrew;
    const char* moveOnlyOne;
};

// The rows differ only by kind name, except that the mortar's firedDefensive text speaks of
// Intensive Fire.
constexpr GunKindRow kMortar{
    Is_Mortar_Ordnance_Global, &CQARVDoc::modeMortarOrdnance,
    "Un-attached MORTAR ORDNANCE cannot fire",
    "MORTAR ORDNANCE that moved cannot fire",
    "MORTAR ORDNANCE attached to a Broken UNIT cannot fire",
    "A Broken MORTAR ORDNANCE cannot fire",
    "MORTAR ORDNANCE has already Fired",
    "MORTAR ORDNANCE attached to a CREW that has already used it's inherent FP cannot Fire",
    "Only CREW can fire MORTAR ORDNANCE",
    "MORTAR ORDNANCE fires alone, no Squad or another SUPPORT WEAPON/ORDNANCE can be selected",
    "MORTAR ORDNANCE attached to Broken UNIT cannot fire",
    "MORTAR ORDNANCE has already Intensive Fired",
    "MORTAR ORDNANCE attached to a Broken UNIT cannot move",
    "MORTAR ORDNANCE attached to a CREW that has already used it's inherent FP cannot move",
    "Only CREW can move MORTAR ORDNANCE",
    "Only one MORTAR ORDNANCE can be moved at the time",
};

constexpr GunKindRow kAntiAircraft{
    Is_AA_Gun_Global, &CQARVDoc::modeAaOrdnance,
    "Un-attached Anti-Aircraft ORDNANCE cannot fire",
    "Anti-Aircraft ORDNANCE that moved cannot fire",
    "Anti-Aircraft ORDNANCE attached to a Broken UNIT cannot fire",
    "A Broken Anti-Aircraft ORDNANCE cannot fire",
    "Anti-Aircraft ORDNANCE has already Fired",
    "Anti-Aircraft ORDNANCE attached to a CREW that has already used it's inherent FP cannot Fire",
    "Only CREW can fire Anti-Aircraft ORDNANCE",
    "Anti-Aircraft ORDNANCE fires alone, no Squad or another SUPPORT WEAPON/ORDNANCE can be selected",
    "Anti-Aircraft ORDNANCE attached to Broken UNIT cannot fire",
    "Anti-Aircraft ORDNANCE has already Fired",
    "Anti-Aircraft ORDNANCE attached to a Broken UNIT cannot move",
    "Anti-Aircraft ORDNANCE attached to a CREW that has already used it's inherent FP cannot move",
    "Only CREW can move Anti-Aircraft ORDNANCE",
    "Only one Anti-Aircraft ORDNANCE can be moved at the time",
};

constexpr GunKindRow kAntiTank{
    Is_AT_Gun_Global, &CQARVDoc::modeAtOrdnance,
    "Un-attached Anti-Tank ORDNANCE cannot fire",
    "Anti-Tank ORDNANCE that moved cannot fire",
    "Anti-Tank ORDNANCE attached to a Broken UNIT cannot fire",
    "A Broken Anti-Tank ORDNANCE cannot fire",
    "Anti-Tank ORDNANCE has already Fired",
    "Anti-Tank ORDNANCE attached to a CREW that has already used it's inherent FP cannot Fire",
    "Only CREW can fire Anti-Tank ORDNANCE",
    "Anti-Tank ORDNANCE fires alone, no Squad or another SUPPORT WEAPON/ORDNANCE can be selected",
    "Anti-Tank ORDNANCE attached to Broken UNIT cannot fire",
    "Anti-Tank ORDNANCE has already Fired",
    "Anti-Tank ORDNANCE attached to a Broken UNIT cannot move",
    "Anti-Tank ORDNANCE attached to a CREW that has already used it's inherent FP cannot move",
    "Only CREW can move Anti-Tank ORDNANCE",
    "Only one Anti-Tank ORDNANCE can be moved at the time",
};

constexpr GunKindRow kArtillery{
    Is_Artillery_Gun_Global, &CQARVDoc::modeArtilleryOrdnance,
    "Un-attached Artillery ORDNANCE cannot fire",
    "Artillery ORDNANCE that moved cannot fire",
    "Artillery ORDNANCE attached to a Broken UNIT cannot fire",
    "A Broken Artillery ORDNANCE cannot fire",
    "Artillery ORDNANCE has already Fired",
    "Artillery ORDNANCE attached to a CREW that has already used it's inherent FP cannot Fire",
    "Only CREW can fire Artillery ORDNANCE",
    "Artillery ORDNANCE fires alone, no Squad or another SUPPORT WEAPON/ORDNANCE can be selected",
    "Artillery ORDNANCE attached to Broken UNIT cannot fire",
    "Artillery ORDNANCE has already Fired",
    "Artillery ORDNANCE attached to a Broken UNIT cannot move",
    "Artillery ORDNANCE attached to a CREW that has already used it's inherent FP cannot move",
    "Only CREW can move Artillery ORDNANCE",
    "Only one Artillery ORDNANCE can be moved at the time",
};

// Format text for a leader whose own gun is chosen: the unit name, the unit id, the gun name and
// the gun number, filled in by the leader rule of Run_Gun_Fire_Check.
constexpr const char* kLeaderOwnGunText = "LEADER %s ID#: %d and its ORDNANCE %s ID#: %d cannot fire together";
// The mortar's Fire check has always shown this text with a stray letter.
constexpr const char* kLeaderOwnGunTextMortarFire = "YLEADER %s ID#: %d and its ORDNANCE %s ID#: %d cannot fire together";

// Only DefensiveFire changes the path through Run_Gun_Fire_Check. Fire and AdvancingFire run the
// same rules and differ only in the leader text their callers pass.
enum class Pattern { Fire, AdvancingFire, DefensiveFire };

// Returns 0 after a refusal and 1 when the kind may fire or is not chosen. The steps run in a
// fixed order, so the first rule broken decides which message the player sees.
int Run_Gun_Fire_Check(Game& g, const GunKindRow& row, Pattern pattern, const char* leaderText)
{
    CQARVDoc& doc = g.doc;
    // Every refusal clears the kind's flag, so a 1 left by an earlier click does not survive. A
    // null text refuses without a message.
    auto refuse = [&](const char* text) {
        doc.*row.flag = 0;
        if (text) g.view.Message_Box(text);
        return 0;
    };

    // 1. Extra weapons.
    int extra = 0;
    // Chosen support weapons add at most 1 to extra, however many there are; guns of other kinds
    // add one each in the next loop.
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
        if (Chosen_SW(doc, i) != NONE) { extra = 1; break; }

    // 2. The chosen guns of the kind.
    std::vector<int> ofKind;
    for (int i = 0; i < ORDNANCE_RECORDS; ++i) {
        const int gun = Chosen_Gun(doc, i);
        if (gun == NONE) continue;
        // A gun of another kind is not checked here. It is only counted, so that the last step can
        // refuse silently.
        if (!row.isKind(doc, gun)) { ++extra; continue; }
        const UnitRecord* crew = Unit_Or_Null(doc, doc.ordnance[gun].crew);
        // Without a crew the gun cannot fire; the Defensive Fire check, which has no rule of its
        // own for it, refuses it the same way rather than look up a missing crew.
        if (!crew || (pattern != Pattern::DefensiveFire && crew->eliminated)) {
            // Outside Defensive Fire the refused gun is also unchosen at its slot.
            if (pattern != Pattern::DefensiveFire) doc.selOrdnanceChosen[i] = 0;
            return refuse(row.unattached);
        }
        // Every gun kept here has a crew record, which lets the fault rules index doc.units by its
        // crew without a null check.
        ofKind.push_back(gun);
    }
    // n counts the chosen guns of this kind. For example, two chosen mortars give n = 2, and the
    // alone rule refuses them even when each passes every fault rule.
    const int n = int(ofKind.size());

    // 3. Leaders: a leader with his own gun chosen; leaders manning no gun.
    int leadersWithoutGun = 0;
    // Becomes true for any chosen unit that is not a leader, and the alone rule then refuses.
    bool nonLeaderChosen = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        if (!Is_Leader(*u)) { nonLeaderChosen = true; continue; }
        // A leader manning no gun is only counted here. Outside Defensive Fire, more than one such
        // leader refuses later.
        if (u->ordnance == NONE) { ++leadersWithoutGun; continue; }
        // In Defensive Fire a leader whose own gun is chosen is passed over, so the leader text is
        // never shown in that pattern.
        if (pattern == Pattern::DefensiveFire) continue;
        for (int k = 0; k < ORDNANCE_RECORDS; ++k) {
            if (Chosen_Gun(doc, k) != u->ordnance) continue;
            // This message returns 0 directly instead of through refuse, so the kind's flag keeps
            // whatever value it had.
            g.view.Message_Box(Format(leaderText, Unit_Name(u->unitType), int(u->id),
                                      Gun_Name_Of(doc.ordnance[u->ordnance]), int(u->ordnance)));
            return 0;
        }
    }

    // 4. Nothing of the kind chosen.
    if (n == 0) {
        // With no gun of the kind chosen, the check passes with the flag at 0.
        doc.*row.flag = 0;
        return 1;
    }

    // 5. Fault rules, each over every chosen gun of the kind.
    auto any = [&](auto holds) {
        // Runs a predicate over each chosen gun of the kind with its crew and stops at the first
        // match. Each rule scans all guns before the next rule runs, so the order of rules decides
        // the message.
        for (int gun : ofKind) {
            const OrdnanceRecord& o = doc.ordnance[gun];
            if (holds(o, doc.units[o.crew])) return true;
        }
        return false;
    };
    // Only a half-squad of crew type counts. In Defensive Fire its First or Final Fire flag marks
    // it as having used its inherent FP; otherwise its fired flag does.
    auto crewTypeFired = [&](const OrdnanceRecord&, const UnitRecord& c) {
        if (!Is_Half_Squad(c) || !Is_Crew_Type(c)) return false;
        return pattern == Pattern::DefensiveFire ? (c.firstFire || c.finalFire) : c.fired != 0;
    };
    // A half-squad not of crew type that mans the gun breaks the crew-only rule; a unit of any
    // other class passes it.
    auto notCrew = [](const OrdnanceRecord&, const UnitRecord& c) { return Is_Half_Squad(c) && !Is_Crew_Type(c); };
    // Defensive Fire has no moved rule and no leader-count rule. It reads firedFire like the other
    // patterns but shows the firedDefensive text.
    if (pattern == Pattern::DefensiveFire) {
        if (any([](const OrdnanceRecord&, const UnitRecord& c) { return c.broken != 0; }))
            return refuse(row.crewBrokenDefensive);
        if (any([](const OrdnanceRecord& o, const UnitRecord&) { return o.malfunctioned != 0; }))
            return refuse(row.malfunctioned);
        if (any([](const OrdnanceRecord& o, const UnitRecord&) { return o.firedFire != 0; }))
            return refuse(row.firedDefensive);
        if (any(crewTypeFired)) return refuse(row.crewFired);
        if (any(notCrew)) return refuse(row.notCrew);
    } else {
        // For Fire and Advancing Fire the rules run as moved, crew broken, leader count,
        // malfunction, already fired, crew fired, not crew. For example, a moved gun whose crew is
        // also broken shows the moved text.
        if (any([](const OrdnanceRecord& o, const UnitRecord&) { return !(o.moveMode == NONE); }))
            return refuse(row.moved);
        if (any([](const OrdnanceRecord&, const UnitRecord& c) { return c.broken != 0; }))
            return refuse(row.crewBroken);
        // leadersWithoutGun comes from the leader loop above and counts every chosen leader that
        // mans no gun.
        if (leadersWithoutGun > 1) return refuse("Please select one good order LEADER only");
        if (any([](const OrdnanceRecord& o, const UnitRecord&) { return o.malfunctioned != 0; }))
            return refuse(row.malfunctioned);
        if (any([](const OrdnanceRecord& o, const UnitRecord&) { return o.firedFire != 0; }))
            return refuse(row.fired);
        if (any(crewTypeFired)) return refuse(row.crewFired);
        if (any(notCrew)) return refuse(row.notCrew);
    }

    // 6. It fires alone; 7. nothing of another kind.
    if (n > 1 || nonLeaderChosen) return refuse(row.alone);
    // The alone rule has passed, so exactly one gun of the kind and no non-leader unit are chosen.
    // Any extra weapon of another kind still refuses, clearing the flag without a message.
    if (extra != 0) return refuse(nullptr);
    // The kind passes with its flag set, ready for the next click on the map.
    doc.*row.flag = 1;
    return 1;
}

// Works from the chosen units that man guns, not from the chosen guns. Returns 1 with the flag at
// 0 when no chosen unit of the phasing side mans a gun of the kind.
int Run_Gun_Movement_Check(Game& g, const GunKindRow& row)
{
    CQARVDoc& doc = g.doc;
    auto refuse = [&](const char* text) {
        doc.*row.flag = 0;
        if (text) g.view.Message_Box(text);
        return 0;
    };

    int leaders = 0;
    int n = 0;
    int otherGuns = 0;
    std::vector<const UnitRecord*> crews;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        // Units of the other side are ignored entirely, leaders included.
        if (!u || u->side != doc.phasingSide) continue;
        // A leader is counted even when it mans a gun, so any chosen phasing-side leader refuses
        // the move.
        if (Is_Leader(*u)) ++leaders;
        // A gun number outside the table is treated as no gun, which keeps the isKind call and the
        // doc.ordnance lookups below in range.
        if (u->ordnance == NONE || u->ordnance >= ORDNANCE_RECORDS) continue;
        if (row.isKind(doc, u->ordnance)) {
            ++n;
            crews.push_back(u);
        } else {
            ++otherGuns;
        }
    }
    if (n == 0) {
        doc.*row.flag = 0;
        return 1;
    }
    // The same rule-by-rule scan as in the fire check, here over each crew with the gun it mans.
    auto any = [&](auto holds) {
        for (const UnitRecord* u : crews)
            if (holds(*u, doc.ordnance[u->ordnance])) return true;
        return false;
    };
    if (any([](const UnitRecord& u, const OrdnanceRecord&) { return u.broken != 0; })) return refuse(row.moveCrewBroken);
    if (leaders != 0) return refuse("LEADERs cannot help moving an ORDNANCE");
    // A gun that has fired cannot move; the refusal uses a shared text rather than one of the
    // row's.
    if (any([](const UnitRecord&, const OrdnanceRecord& o) { return o.firedFire != 0; }))
        return refuse("The ORDNANCE cannot be moved further in the current turn");
    // Here any crew-type unit that has fired refuses, not only a half-squad as in the fire check.
    if (any([](const UnitRecord& u, const OrdnanceRecord&) { return Is_Crew_Type(u) && u.fired; }))
        return refuse(row.moveCrewFired);
    if (any([](const UnitRecord& u, const OrdnanceRecord&) { return !Is_Crew_Type(u); })) return refuse(row.moveNotCrew);
    // For example, two chosen crews each manning a mortar give n = 2 and are refused with
    // moveOnlyOne once the rules above pass.
    if (n > 1) return refuse(row.moveOnlyOne);
    // Chosen units manning guns of other kinds refuse without a message.
    if (otherGuns != 0) return refuse(nullptr);
    doc.*row.flag = 1;
    if (doc.moveKindAssault) return refuse("Assault movement is not allowed for ORDNANCE");
    return 1;
}

} // namespace

// Only the mortar Fire check passes the stray-letter text. The Defensive Fire checks pass
// kLeaderOwnGunText, but that pattern never shows it.
int Check_Mortar_Ordnance_Fire(Game& g) { return Run_Gun_Fire_Check(g, kMortar, Pattern::Fire, kLeaderOwnGunTextMortarFire); }
int Check_Mortar_Ordnance_Advancing_Fire(Game& g) { return Run_Gun_Fire_Check(g, kMortar, Pattern::AdvancingFire, kLeaderOwnGunText); }
int Check_Mortar_Ordnance_Defensive_Fire(Game& g) { return Run_Gun_Fire_Check(g, kMortar, Pattern::DefensiveFire, kLeaderOwnGunText); }
int Check_Mortar_Ordnance_Movement(Game& g) { return Run_Gun_Movement_Check(g, kMortar); }
int Check_AA_Ordnance_Fire(Game& g) { return Run_Gun_Fire_Check(g, kAntiAircraft, Pattern::Fire, kLeaderOwnGunText); }
int Check_AA_Ordnance_Advancing_Fire(Game& g) { return Run_Gun_Fire_Check(g, kAntiAircraft, Pattern::AdvancingFire, kLeaderOwnGunText); }
int Check_AA_Ordnance_Defensive_Fire(Game& g) { return Run_Gun_Fire_Check(g, kAntiAircraft, Pattern::DefensiveFire, kLeaderOwnGunText); }
int Check_AA_Ordnance_Movement(Game& g) { return Run_Gun_Movement_Check(g, kAntiAircraft); }
int Check_AT_Ordnance_Fire(Game& g) { return Run_Gun_Fire_Check(g, kAntiTank, Pattern::Fire, kLeaderOwnGunText); }
int Check_AT_Ordnance_Advancing_Fire(Game& g) { return Run_Gun_Fire_Check(g, kAntiTank, Pattern::AdvancingFire, kLeaderOwnGunText); }
int Check_AT_Ordnance_Defensive_Fire(Game& g) { return Run_Gun_Fire_Check(g, kAntiTank, Pattern::DefensiveFire, kLeaderOwnGunText); }
int Check_AT_Ordnance_Movement(Game& g) { return Run_Gun_Movement_Check(g, kAntiTank); }
int Check_Artillery_Ordnance_Fire(Game& g) { return Run_Gun_Fire_Check(g, kArtillery, Pattern::Fire, kLeaderOwnGunText); }
int Check_Artillery_Ordnance_Advancing_Fire(Game& g) { return Run_Gun_Fire_Check(g, kArtillery, Pattern::AdvancingFire, kLeaderOwnGunText); }
int Check_Artillery_Ordnance_Defensive_Fire(Game& g) { return Run_Gun_Fire_Check(g, kArtillery, Pattern::DefensiveFire, kLeaderOwnGunText); }
int Check_Artillery_Ordnance_Movement(Game& g) { return Run_Gun_Movement_Check(g, kArtillery); }

} // namespace gh
