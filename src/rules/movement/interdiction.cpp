/*
 * Resolves interdiction fire at moved units in a hex that holds a piece of the phasing side,
 * through three commands: chosen infantry with their chosen support weapons and ordnance, one
 * machine gun of the chosen vehicle, and the chosen vehicle's main armament. Each command runs
 * Opening, then its own refusals, each of which ends the command with one message box, then
 * Line_Of_Fire and Firer_Hex_Ready. Only after all of these does it call Resolve_Interdiction,
 * which writes the fire report, rolls the pin checks of the target hex's movers and plays the
 * effects picked for the weapon. Limits and refusal texts of the support weapons and vehicle
 * machine guns sit in tables searched by type or choice. Acquired target hexes of the weapons are
 * dropped or cleared as the weapons pass their checks.
 */
#include "rules/movement/interdiction.h"

#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/mortar_range.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/fire_choice.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/shot_terms.h"
#include "rules/morale/unit_replacement.h"
#include "rules/movement/movement_common.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Opening refuses any target farther than this many hexes, as counted by Hex_Distance.
constexpr int INTERDICTION_RANGE = 16;

// What the effects of the shot are chosen by.
struct FireKinds {
    bool units = false, machineGun = false, flame = false, atr = false, piat = false, bazooka = false,
         lightMortar = false, mortarGun = false;
    // otherGun holds the ordnance index of the last AA, AT or INF/ART gun that passed. gunTookKind
    // stays set for the rest of the command once any gun has taken a kind.
    int otherGun = NONE;
    bool gunTookKind = false;
};

enum class LevelRule { None, AdjacentTwoLevels, LevelsDifferByTwo, HigherBeyondGap };
enum class WeaponKind { Bazooka, Piat, Molp, Flame, MachineGun, Atr, LightMortar };

// Support weapons by type: the longest range and its refusal, the level rule and its refusal.
struct WeaponRow {
    int type;
    int maxRange;  // NONE: the weapon's own range
    const char* rangeText;
    LevelRule level;
    const char* levelText;
    WeaponKind kind;
};

// Weapon_Row searches this table by type code. A support weapon type not listed here takes the
// flame, machine-gun/ATR or default light-mortar path in Weapon_May_Interdict.
constexpr WeaponRow WEAPON_ROWS[] = {
    {20, 4, "BAZ43 can only fire maximum range of 4 Hexes", LevelRule::AdjacentTwoLevels,
     "BAZ43 may not fire at a Target two or more levels higher in an adjacent HEX", WeaponKind::Bazooka},
    {21, 4, "BAZ44 can only fire maximum range of 4 Hexes", LevelRule::AdjacentTwoLevels,
     "BAZ44 may not fire at a Target two or more levels higher in an adjacent HEX", WeaponKind::Bazooka},
    {22, 5, "BAZ45 can only fire maximum range of 5 Hexes", LevelRule::AdjacentTwoLevels,
     "BAZ45 may not fire at a Target two or more levels higher in an adjacent HEX", WeaponKind::Bazooka},
    {5, 4, "PSK can only fire maximum range of 4 Hexes", LevelRule::AdjacentTwoLevels,
     "PSK may not fire at a Target two or more levels higher in an adjacent HEX", WeaponKind::Bazooka},
    {35, 3, "PF can only fire maximum range of 4 Hexes", LevelRule::AdjacentTwoLevels,
     "PF may not fire at a Target two or more levels higher in an adjacent HEX", WeaponKind::Bazooka},
    {30, 3, "PIAT can only fire maximum range of 3 Hexes", LevelRule::LevelsDifferByTwo,
     "A PIAT cannot be fired at a Target HEX that is one or more levels lower than the firing HEX", WeaponKind::Piat},
    {34, 4, "MOL-P can only fire maximum range of 4 Hexes", LevelRule::HigherBeyondGap,
     "MOL-P cannot fire at a Target that lies at a different elevation than the firer if the elevation difference between them exceeds the range.",
     WeaponKind::Molp},
};

// Linear search that returns the first row with the type, or nullptr.
const WeaponRow* Weapon_Row(int type)
{
    for (const WeaponRow& row : WEAPON_ROWS)
        if (row.type == type) return &row;
    return nullptr;
}

// Each rule is a board query whose nonzero result refuses the shot. None never refuses.
bool Level_Rule_Refuses(const CQARVDoc& doc, LevelRule rule, int fx, int fy, int tx, int ty)
{
    switch (rule) {
    case LevelRule::AdjacentTwoLevels: return Adjacent_Two_Levels_Apart(doc, fx, fy, tx, ty) != 0;
    case LevelRule::LevelsDifferByTwo: return Levels_Differ_By_Two(doc, fx, fy, tx, ty) != 0;
    case LevelRule::HigherBeyondGap: return Firer_Higher_Beyond_Gap(doc, fx, fy, tx, ty) != 0;
    case LevelRule::None: return false;
    }
    return false;
}

// A firer at another level than its target must be at least as far away as the levels differ.
bool Range_Below_Level_Difference(const CQARVDoc& doc, int fx, int fy, int tx, int ty, int range)
{
    // Example: firer at level 2, target at level 0, range 1. Then d = 2 and 1 < 2, so the shot is
    // refused; at range 2 it passes. Hexes at the same level give d = 0, which never refuses.
    int d = Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty);
    if (d < 0) d = -d;
    return d > 0 && range < d;
}

bool Open_Topped(const AfvRecord& v) { return v.topKind >= 300 && v.topKind <= 302; }
bool Mortar_Carrier(int type) { return type == 5045 || type == 5051 || type == 7023 || type == 7024 || type == 8028; }

// The opening of all three commands: a silent end, then the refusals (the vehicle commands
// test the range first). False ends the command.
bool Opening(Game& g, int fx, int fy, int tx, int ty, bool rangeFirst)
{
    CQARVDoc& doc = g.doc;
    // These first checks end the command without a message: a hex off the grid, a target hex that
    // is not visible, a target in the firer's own hex, or no piece of the phasing side in the
    // target hex.
    if (!Is_Hex_In_Grid(tx, ty) || !Is_Hex_In_Grid(fx, fy)) return false;
    if (!Is_Hex_Visible(doc, tx, ty) || (fx == tx && fy == ty) ||
        !Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide))
        return false;
    // Distance is computed up front, so the range refusal can be asked first (vehicle commands) or
    // after the two moved-unit refusals (infantry command).
    const bool tooFar = Hex_Distance(fx, fy, tx, ty) > INTERDICTION_RANGE;
    const char* refusal = nullptr;
    if (rangeFirst && tooFar) refusal = "No UNITs can be interdicted if range to target HEX is more than 16 hexes.";
    else if (Hex_Has_No_Moved_Unit(doc, tx, ty)) refusal = "There are no Moved UNITs in the current targeted HEX";
    else if (Hex_No_Broken_Mover_In_Open(doc, tx, ty)) refusal = "No UNITs can be interdicted in the current targeted HEX";
    else if (tooFar) refusal = "No UNITs can be interdicted if range to target HEX is more than 16 hexes.";
    if (refusal) {
        g.view.Message_Box(refusal);
        return false;
    }
    return true;
}

// The chosen vehicle of the two vehicle commands, after the opening (range first); nullptr
// ends the command.
AfvRecord* Interdicting_Vehicle(Game& g, int fx, int fy, int tx, int ty)
{
    // Because of the short-circuit, without a chosen vehicle the opening never runs and no refusal
    // message appears.
    AfvRecord* v = Chosen_Vehicle(g.doc);
    return v && Opening(g, fx, fy, tx, ty, true) ? v : nullptr;
}

// Line of sight without hindrance, and no height advantage for the target.
bool Line_Of_Fire(Game& g, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // A failed Check_LOS ends the command here. The hindrance flags are then read from the
    // document.
    if (!Check_LOS(g, 1, fx, fy, tx, ty)) return false;
    if (doc.losHindrance || doc.losSmokeHindrance) {
        g.view.Message_Box("Hindrance in LOS");
        return false;
    }
    // Height advantage here means the target hex has a TEM of 0 and lies higher than the firer's
    // hex.
    if (Get_Hex_TEM(doc, tx, ty, NONE) == 0 && Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty)) {
        g.view.Message_Box("UNITs in the Target HEX qualify for Height Advantage so there is no Interdiction");
        return false;
    }
    return true;
}

// The shot itself, once every refusal has passed: the fire report (`mainArmament`, `weapon` as it
// takes them; `blankLine` one empty line after it), the pin checks of the target hex's movers,
// the fire line and the effects of the weapon, and the firer hex selected again.
template <class Effects>
void Resolve_Interdiction(Game& g, int fx, int fy, int tx, int ty, int mainArmament, int weapon, bool blankLine,
                          Effects&& playEffects)
{
    // Pin checks are rolled before the effects play, and the fire source and target are stored
    // just before the effects. Selecting the firer hex again at the end returns the display to the
    // firer.
    g.view.Draw_Map();
    Open_Fire_Report(g, fx, fy, tx, ty, mainArmament, weapon);
    if (blankLine) g.view.Log_Write("");
    Interdiction_Pin_Checks(g, tx, ty);
    g.ui.fireSource = {fx, fy};
    g.ui.fireTarget = {tx, ty};
    playEffects();
    g.view.Draw_Map();
    Select_Hex(g, fx, fy);
    g.view.Display_Hex_Units();
}

template <class Acquired>
void Drop_Other_Acquisition(Acquired& piece, int tx, int ty)
{
    // Only an acquisition of another hex is dropped; one already on the target hex keeps its
    // value.
    if (piece.acquiredX != tx || piece.acquiredY != ty) {
        piece.acquiredX = NONE;
        piece.acquiredY = NONE;
        piece.acquisition = 0;
    }
}

// The refusals of a weapon whose holder (a support weapon's owner, a gun's crew) may not
// interdict, in the order they are asked; a null text is not asked.
struct HolderRefusals {
    const char* leader;
    const char* broken;
    const char* pinned;
    const char* notCrew;  // a half-squad that is no crew
    const char* tired;
};

constexpr HolderRefusals WEAPON_OWNER_REFUSALS{
    "SUPPORT WEAPON attached to LEADER cannot interdict", "SUPPORT WEAPON attached to Broken UNIT cannot interdict",
    "SUPPORT WEAPON attached to Pinned UNIT cannot interdict", nullptr,
    "SUPPORT WEAPON attached to TIRED UNIT cannot interdict"};
constexpr HolderRefusals GUN_CREW_REFUSALS{
    "ORDNANCE attached to LEADER cannot interdict", "ORDNANCE attached to Broken UNIT cannot interdict",
    "ORDNANCE attached to Pinned UNIT cannot interdict", "ORDNANCE attached to non-CREW UNIT cannot interdict",
    "ORDNANCE manned by a TIRED CREW cannot interdict"};

// A missing holder refuses nothing. The non-crew test is asked only when its text is set, so
// owners of support weapons never get it. That test refuses only a half-squad that is not a crew.
const char* Holder_Refusal(const CQARVDoc& doc, const UnitRecord* holder, const HolderRefusals& texts)
{
    if (!holder) return nullptr;
    if (holder->unitClass == UNIT_LEADER) return texts.leader;
    if (holder->broken) return texts.broken;
    if (holder->pinned) return texts.pinned;
    if (texts.notCrew && holder->unitClass == UNIT_HALF_SQUAD && !Is_Crew_Unit(doc, holder->id)) return texts.notCrew;
    if (holder->tired) return texts.tired;
    return nullptr;
}

// The support weapon's refusals; false ends the command (after its message).
bool Weapon_May_Interdict(Game& g, int n, int fx, int fy, int tx, int ty, int range, FireKinds& kinds)
{
    CQARVDoc& doc = g.doc;
    SupportWeaponRecord& sw = doc.supportWeapons[n];
    // An owner index outside the unit records skips every holder check.
    const UnitRecord* owner = sw.owner >= 0 && sw.owner < UNIT_RECORDS ? &doc.units[sw.owner] : nullptr;
    const char* refusal = Holder_Refusal(doc, owner, WEAPON_OWNER_REFUSALS);
    if (!refusal && sw.malfunctioned) refusal = "Broken SUPPORT WEAPON cannot interdict";
    // A type that is not in the table, not a flame thrower and not a machine gun or ATR keeps this
    // default. It counts as a light mortar and meets no range refusal here, only the light-mortar
    // check below.
    WeaponKind kind = WeaponKind::LightMortar;
    if (!refusal) {
        if (const WeaponRow* row = Weapon_Row(sw.type.v)) {
            kind = row->kind;
            if (range > row->maxRange) refusal = row->rangeText;
            else if (Level_Rule_Refuses(doc, row->level, fx, fy, tx, ty)) refusal = row->levelText;
        } else if (sw.type.v == 4 || sw.type.v == 12 || sw.type.v == 19 || sw.type.v == 29) {
            kind = WeaponKind::Flame;
            if (range > 1) refusal = "Flame Thrower has normal range of only 1 HEX";
        } else if (Is_Machine_Gun_Type(sw.type) || Is_ATR_Type(sw.type)) {
            kind = Is_ATR_Type(sw.type) ? WeaponKind::Atr : WeaponKind::MachineGun;
            // Machine guns and ATRs are limited by the weapon's own range field.
            if (range > sw.range) refusal = "Out of MACHINE GUN's Normal Range";
        }
    }
    if (refusal) {
        g.view.Message_Box(refusal);
        return false;
    }
    // This check runs for each weapon that passed the refusals. A false result ends the command
    // with no message from this function.
    if (!Check_Light_Mortar_Range(g, n, fx, fy, tx, ty)) return false;
    // The acquisition of another hex is dropped only after the weapon has passed every check.
    Drop_Other_Acquisition(sw, tx, ty);
    switch (kind) {
    case WeaponKind::Bazooka: kinds.bazooka = true; break;
    case WeaponKind::Piat:
    // MOL-P plays the PIAT's effects.
    case WeaponKind::Molp: kinds.piat = true; break;
    case WeaponKind::Flame: kinds.flame = true; break;
    case WeaponKind::MachineGun: kinds.machineGun = true; break;
    case WeaponKind::Atr: kinds.atr = true; break;
    case WeaponKind::LightMortar: kinds.lightMortar = true; break;
    }
    return true;
}

bool Gun_May_Interdict(Game& g, int n, int fx, int fy, int tx, int ty, int range, FireKinds& kinds)
{
    CQARVDoc& doc = g.doc;
    OrdnanceRecord& gun = doc.ordnance[n];
    const UnitRecord* crew = gun.crew >= 0 && gun.crew < UNIT_RECORDS ? &doc.units[gun.crew] : nullptr;
    const char* refusal = Holder_Refusal(doc, crew, GUN_CREW_REFUSALS);
    if (!refusal) {
        const bool inArc = Gun_Arc_Contains(doc, n, tx, ty);
        const char* levelText =
            "AT/ART/INF ORDNANCE may fire at a different-level Target only if the range is = the elevation difference between them";
        // A true mortar-range result puts the gun on the mortar path. Otherwise the class tests
        // follow in order: AA, AT, then INF/ART. A gun of none of these classes passes with no
        // refusal and adds no kind.
        if (Check_Ordnance_Mortar_Range(g, n, 1, fx, fy, tx, ty)) {
            if (!inArc) refusal = "MTR cannot interdict, Target out of CA.";
            else kinds.mortarGun = kinds.gunTookKind = true;
        } else if (Is_AA_Gun(doc, n)) {
            if (!inArc) refusal = "Anti-Aircraft Gun cannot interdict, Target out of CA.";
            else kinds.otherGun = n, kinds.gunTookKind = true;
        } else if (Is_AT_Gun(doc, n)) {
            if (!inArc) refusal = "Anti-Tank Gun cannot interdict, Target out of CA.";
            else if (Range_Below_Level_Difference(doc, fx, fy, tx, ty, range)) refusal = levelText;
            else kinds.otherGun = n, kinds.gunTookKind = true;
        } else if (Is_INF_Or_ART_Gun(doc, n)) {
            if (!inArc) refusal = "Artillery Gun cannot interdict, Target out of CA.";
            else if (Range_Below_Level_Difference(doc, fx, fy, tx, ty, range)) refusal = levelText;
            else kinds.otherGun = n, kinds.gunTookKind = true;
        }
    }
    // gunTookKind is shared by every gun of the command. So once any gun has taken a kind, this
    // gun's acquisition of another hex is dropped, even if this gun is refused just below.
    if (kinds.gunTookKind) Drop_Other_Acquisition(gun, tx, ty);
    if (refusal) {
        g.view.Message_Box(refusal);
        return false;
    }
    return true;
}

void Clear_Acquisition(Game& g, const UnitRecord& u)
{
    CQARVDoc& doc = g.doc;
    // Unlike Drop_Other_Acquisition, this clears the unit's support weapon and ordnance
    // acquisitions whatever hex they were on.
    if (u.supportWeapon != NONE && u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
        SupportWeaponRecord& sw = doc.supportWeapons[u.supportWeapon];
        sw.acquiredX = NONE;
        sw.acquiredY = NONE;
        sw.acquisition = 0;
    }
    if (u.ordnance != NONE && u.ordnance < ORDNANCE_RECORDS) {
        OrdnanceRecord& gun = doc.ordnance[u.ordnance];
        gun.acquiredX = NONE;
        gun.acquiredY = NONE;
        gun.acquisition = 0;
    }
}

// The vehicle refusals shared by the machine guns and the main armament.
const char* Crew_Refusal(const AfvRecord& v)
{
    // A crew that is not exposed counts as BU. Current stun is asked before the flag for an
    // earlier stun.
    if (!v.crewExposed) return "AFV that is BU cannot interdict";
    if (v.stunned || v.stunnedSevere) return "AFV that is Stunned cannot interdict";
    if (Firer_Drm_Flag(v)) return "AFV that was Stunned cannot interdict";
    return nullptr;
}

// A vehicle machine gun's refusals that are data: the gun, its texts for a gun it lacks, a
// disabled and a malfunctioned one, its range (the gun's normal range at %d), and its level
// rule (none for the AA gun).
struct MgRow {
    int choice;
    // Member pointer that picks which of the vehicle's three machine-gun records the row checks.
    AfvMgRecord AfvRecord::*gun;
    const char* missing;
    const char* disabled;
    const char* malfunctioned;
    const char* rangeFormat;
    const char* levelText;
};

// The AAMG row has no level text, so no level rule applies to it.
constexpr MgRow MG_ROWS[] = {
    {CHOICE_BOW, &AfvRecord::bowMg, "This AFV does not have Bow MACHINE GUN.", "The Bow MACHINE GUN is disabled.",
     "The BowMG   Malfunctioned.", "This Bow MACHINE GUN can fire at maximum distance of %d Hexes",
     "BOW MACHINE GUN may fire at a different-level Target only if the range is = the elevation difference between them"},
    {CHOICE_COAX, &AfvRecord::coaxMg, "This AFV does not have Coax MACHINE GUN.", "The Coax MACHINE GUN is disabled.",
     "The Coax MACHINE GUN   Malfunctioned.", "This Coax MACHINE GUN can fire at maximum distance of %d Hexes",
     "Coax MACHINE GUN may fire at a different-level Target only if the range is = the elevation difference between them"},
    {CHOICE_AAMG, &AfvRecord::aaMg, "This AFV does not have AAMG.", "The AAMG is disabled.", "The AAMG   Malfunctioned.",
     "This AAMG can fire at maximum distance of %d Hexes", nullptr},
};

// Returns nullptr for any other choice, and Interdict_AFV_MG then skips every row-based check.
const MgRow* Mg_Row(int weapon)
{
    for (const MgRow& row : MG_ROWS)
        if (row.choice == weapon) return &row;
    return nullptr;
}

// The coaxial gun fires where the turret points (the hull of a vehicle without a turret), and
// not while a crew that must button up to serve it is exposed, nor from an open-topped vehicle
// whose crew is not.
std::string Coax_Refusal(CQARVDoc& doc, const AfvRecord& v, const char* name, int tx, int ty)
{
    // The arc is asked first, then the crew tests. An empty string means the coaxial gun may fire.
    const int afv = v.id;
    const bool turreted = Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
    if (turreted && !Turret_Arc_Contains(doc, afv, tx, ty))
        return Format_Text("%s ID#:  %d  Target outside of TURRET facing", name, afv);
    if (!turreted && !Hull_Arc_Contains(doc, afv, tx, ty))
        return Format_Text("%s ID#: %d can fire its Coax MACHINE GUN through HULL facing only", name, afv);
    // Crew codes 402 and 403 may not fire while exposed; the main armament uses the same test.
    if ((v.maCrewCode == 402 || v.maCrewCode == 403) && v.crewExposed)
        return Format_Text("%s ID#: %d cannot fire its Coax MACHINE GUN while CREW is Exposed", name, afv);
    if (Open_Topped(v) && !v.crewExposed)
        return "An OpenTopped AFV can only fire its Coax MACHINE GUN while CREW is Exposed.";
    return {};
}

} // namespace

void Interdiction_Pin_Checks(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    uint16_t candidates[HEX_UNIT_SLOTS];
    int n = 0;
    // Searches the target hex once for any ordnance, for the emplaced-gun skip below.
    const bool emplacedGunThere = Find_Ordnance_At_Hex(doc, x, y).found != 0;
    for (uint16_t slot : doc.hex(x, y).units) {
        if (slot == NONE || slot >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[slot];
        // Only units that moved, did not low crawl and were not yet interdicted take a check:
        // broken units, and unbroken leaders with a leader link. Unbroken units that are not
        // leaders are never checked here.
        const bool fresh = u.moved && !u.lowCrawl && !u.interdicted;
        const bool router = u.broken && fresh;
        const bool leader = !u.broken && u.leaderLink != NONE && u.unitClass == UNIT_LEADER && fresh;
        if (!router && !leader) continue;
        // A unit manning an emplaced gun outside a building is skipped unless an ordnance is found
        // in this hex.
        if (Unit_Mans_Emplaced_Gun_Outside_Building(doc, slot) && !emplacedGunThere) continue;
        candidates[n++] = slot;
    }
    // Candidates are fixed before any roll, so a unit reduced by its roll does not change which
    // units the later rolls apply to.
    for (int i = 0; i < n; ++i) {
        UnitRecord& u = doc.units[candidates[i]];
        const int red = Roll_Die(g, 6);
        const int white = Roll_Die(g, 6);
        // Two dice against morale, or rally morale when broken. With morale 7, a 7 pins, an 8 or
        // more reduces the unit, and 6 or less has no effect. Every checked unit is marked
        // interdicted, so a later interdiction skips it. Its roll and broken state go to the
        // battle-hardening roll.
        const int d = red + white;
        const bool broken = u.broken != 0;
        const int morale = broken ? u.rallyMorale : u.morale;
        if (d == morale) {
            u.pinned = 1;
            g.view.Log_Write_Color(Format_Text("%s ID#: %d is Pinned", Unit_Display_Name(u), int(u.id)), LOG_ORANGE);
        } else if (d > morale) {
            Casualty_Reduce_Unit(g, u.id);
        }
        u.interdicted = 1;
        Battle_Hardening_Roll(g, d, u.id, broken ? 1 : 0);
    }
}

void Interdict_Infantry(Game& g, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // The infantry command asks the moved-unit refusals before the range refusal.
    if (!Opening(g, fx, fy, tx, ty, false)) return;
    const int range = Hex_Distance(fx, fy, tx, ty);
    FireKinds kinds;
    // Any chosen leader or tired unit ends the whole command with its message. Every other chosen
    // unit turns on units fire.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        const char* refusal = u->unitClass == UNIT_LEADER ? "LEADER cannot interdict"
                              : u->tired                  ? "TIRED UNITs cannot interdict"
                                                          : nullptr;
        if (refusal) {
            g.view.Message_Box(refusal);
            return;
        }
        kinds.units = true;
    }
    // One loop covers the selections of support weapons and of ordnance, with the same bound for
    // both. The first refusal ends the command.
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const uint16_t sw = doc.selSupportWeapons[i];
        if (doc.selSupportWeaponChosen[i] && sw != NONE && sw < SUPPORT_WEAPON_RECORDS &&
            !Weapon_May_Interdict(g, sw, fx, fy, tx, ty, range, kinds))
            return;
        const uint16_t gun = doc.selOrdnance[i];
        if (doc.selOrdnanceChosen[i] && gun != NONE && gun < ORDNANCE_RECORDS &&
            !Gun_May_Interdict(g, gun, fx, fy, tx, ty, range, kinds))
            return;
    }
    // Line of fire and firer-hex readiness are checked only after every weapon has passed, and so
    // after those weapons have dropped their other acquisitions.
    if (!Line_Of_Fire(g, fx, fy, tx, ty)) return;
    if (!Firer_Hex_Ready(doc, fx, fy)) return;
    // Each chosen unit must reach the target within its normal range. Acquisitions are cleared
    // unit by unit, so a range refusal of a later unit leaves the earlier units' acquisitions
    // already cleared.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->unitClass == UNIT_LEADER) continue;
        if (u->normalRange < range) {
            g.view.Message_Box("UNITs can fire only within their normal range");
            return;
        }
        Clear_Acquisition(g, *u);
    }
    // Only one set of effects plays, in this priority: units, machine guns and flame together;
    // then ATR; PIAT or MOL-P; bazooka; mortars; and last any other gun. A command that set none
    // of these plays no effects.
    Resolve_Interdiction(g, fx, fy, tx, ty, 0, NONE, false, [&] {
        if (kinds.units || kinds.machineGun || kinds.flame)
            Play_Fire_Effects(g, kinds.units, kinds.machineGun, kinds.flame, 0, 0, 0, NONE, NONE, 0, 0);
        else if (kinds.atr)
            Play_Fire_Effects(g, 0, 0, 0, 0, 0, 0, NONE, NONE, 0, 1);
        else if (kinds.piat)
            Play_Fire_Effects(g, 0, 0, 0, 0, 1, 0, NONE, NONE, 0, 0);
        else if (kinds.bazooka)
            Play_Fire_Effects(g, 0, 0, 0, 1, 0, 0, NONE, NONE, 0, 0);
        else if (kinds.lightMortar || kinds.mortarGun)
            Play_Fire_Effects(g, 0, 0, 0, 0, 0, 1, NONE, NONE, 0, 0);
        else if (kinds.otherGun != NONE)
            Play_Fire_Effects(g, 0, 0, 0, 0, 0, 0, kinds.otherGun, NONE, 0, 0);
    });
}

void Interdict_AFV_MG(Game& g, int weapon, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Interdicting_Vehicle(g, fx, fy, tx, ty);
    if (!v) return;
    const int range = Hex_Distance(fx, fy, tx, ty);
    const int afv = v->id;
    const char* name = Afv_Display_Name(*v);
    std::string refusal;
    // Crew refusals come first. Then come the row checks: gun missing (firepower NONE), disabled,
    // malfunctioned, the bow gun's hull arc, the coaxial gun's own refusals, and then range and
    // level.
    if (const char* crew = Crew_Refusal(*v)) refusal = crew;
    const MgRow* row = Mg_Row(weapon);
    if (refusal.empty() && row) {
        const AfvMgRecord& m = v->*row->gun;
        if (m.firepower == int16_t(NONE)) refusal = row->missing;
        else if (m.disabled) refusal = row->disabled;
        else if (m.malfunctioned) refusal = row->malfunctioned;
        else if (weapon == CHOICE_BOW && !Hull_Arc_Contains(doc, afv, tx, ty))
            refusal = Format_Text("%s ID#:  %d  Target outside of HULL facing", name, afv);
        else if (weapon == CHOICE_COAX)
            refusal = Coax_Refusal(doc, *v, name, tx, ty);
        if (refusal.empty()) {
            // The coaxial gun shares the main armament's aim: a shot elsewhere gives up its hex.
            if (weapon == CHOICE_COAX && v->acquiredX != NONE && v->acquiredY != NONE &&
                (v->acquiredX != tx || v->acquiredY != ty)) {
                v->acquiredX = NONE;
                v->acquiredY = NONE;
                v->acquisitionDrm = 0;
            }
            // Range is limited by the gun's normal range. By this point a coaxial shot has already
            // dropped the vehicle's acquisition of another hex, even when range or level now
            // refuses the shot.
            if (range > m.normalRange)
                refusal = Format_Text(row->rangeFormat, int(m.normalRange));
            else if (row->levelText && Range_Below_Level_Difference(doc, fx, fy, tx, ty, range))
                refusal = row->levelText;
        }
    }
    // For vehicle types whose AA machine gun turns with the hull, a shot by any machine-gun choice
    // outside the hull arc is refused, asked after the row checks.
    if (refusal.empty() && AA_MG_Turns_With_Hull(v->typeCode) && !Hull_Arc_Contains(doc, afv, tx, ty))
        refusal = Format_Text("%s ID#: %d can fire its MACHINE GUNS through HULL facing only", name, afv);
    if (!refusal.empty()) {
        g.view.Message_Box(refusal);
        return;
    }
    if (!Line_Of_Fire(g, fx, fy, tx, ty) || !Firer_Hex_Ready(doc, fx, fy)) return;
    // The fire report receives the machine-gun choice as its weapon and no main armament.
    Resolve_Interdiction(g, fx, fy, tx, ty, 0, weapon, false,
                         [&] { Play_Fire_Effects(g, 0, 0, 0, 0, 0, 0, NONE, NONE, 1, 0); });
}

void Interdict_AFV_MA(Game& g, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Interdicting_Vehicle(g, fx, fy, tx, ty);
    if (!v) return;
    const int range = Hex_Distance(fx, fy, tx, ty);
    const int afv = v->id;
    const char* name = Afv_Display_Name(*v);
    // Mortar carriers skip the level rule. Instead they need a range of at least 2, which is
    // tested only after the line of fire.
    const bool carrier = Mortar_Carrier(v->typeCode);
    std::string refusal;
    // Refusals in order: arc (turret for turreted tanks, hull for casemates), exposed crew, open
    // top, level, disabled, malfunctioned, crew state, then range against fireRangeValue. Only the
    // first one is shown.
    if (Is_AFV_Turreted_Tank(doc, afv) && !Turret_Arc_Contains(doc, afv, tx, ty))
        refusal = Format_Text("%s ID#:  %d  Target outside of TURRET facing", name, afv);
    else if (Is_AFV_Casemate(doc, afv) && !Hull_Arc_Contains(doc, afv, tx, ty))
        refusal = Format_Text("%s ID#:  %d  Target outside of HULL facing", name, afv);
    else if ((v->maCrewCode == 402 || v->maCrewCode == 403) && v->crewExposed)
        refusal = Format_Text("%s ID#: %d cannot fire its Main Armament while CREW is Exposed", name, afv);
    else if (Open_Topped(*v) && !v->crewExposed)
        refusal = "An OpenTopped AFV can only fire its Main Armament while CREW is Exposed.";
    else if (!carrier && Range_Below_Level_Difference(doc, fx, fy, tx, ty, range))
        refusal = "Main Armament may fire at a different-level Target only if the range is = the elevation difference between them";
    else if (v->maDisabled) refusal = "MA is disabled.";
    else if (v->maMalfunctioned) refusal = "MA   Malfunctioned.";
    else if (const char* crew = Crew_Refusal(*v)) refusal = crew;
    else if (range > v->fireRangeValue)
        refusal = Format_Text("MA can fire at maximum distance of %d Hexes", int(v->fireRangeValue));
    if (!refusal.empty()) {
        g.view.Message_Box(refusal);
        return;
    }
    if (!Line_Of_Fire(g, fx, fy, tx, ty)) return;
    if (carrier && range < 2) {
        g.view.Message_Box(Format_Text("%s ID#: %d MTR  has minimum firing range of 2 Hexes", name, afv));
        return;
    }
    if (!Firer_Hex_Ready(doc, fx, fy)) return;
    // The main-armament report is followed by one blank log line. The effects receive the carrier
    // flag as mortar fire and the vehicle id.
    Resolve_Interdiction(g, fx, fy, tx, ty, 1, NONE, true,
                         [&] { Play_Fire_Effects(g, 0, 0, 0, 0, 0, carrier ? 1 : 0, NONE, afv, 0, 0); });
}

} // namespace gh
