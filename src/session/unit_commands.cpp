/*
 * Carries out the panel's Recover and Exit Map commands on the pieces chosen in the selected hex.
 * OnRecover decides whether a free support weapon or a free gun is chosen and hands that to
 * Recover. Recover runs the same checks for both through a RecoveryKind, which supplies the gun
 * flag and the refusal texts: first the unit, then the piece, then stacking and movement rules,
 * then one die. OnExitMap checks side, the chosen pieces and the hex's exit code before any unit
 * leaves, then counts each leaver in the side's exit tallies that the victory summary reads. Both
 * commands end by selecting the hex again and redrawing the panel and map.
 */
#include "session/unit_commands.h"

#include "board/stacking.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {
namespace {

// Both movement segments count; recovering in either of them is treated as a move further down.
bool Movement_Segment(const CQARVDoc& doc) { return doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2; }

// A weapon or gun lying in the hex, in play and nobody's, may be recovered.
bool Free_Weapon(const SupportWeaponRecord& w)
{
    return !w.eliminated && w.possessed && !w.exitedMap && w.owner == NONE;
}
// Held by a unit, with the same in-play tests as Free_Weapon, so a piece that is eliminated, not
// possessed or off the map is neither free nor owned.
bool Owned_Weapon(const SupportWeaponRecord& w)
{
    return !w.eliminated && w.possessed && !w.exitedMap && w.owner != NONE;
}
// Guns use crew where weapons use owner; otherwise these are the same two tests.
bool Free_Gun(const OrdnanceRecord& o) { return !o.eliminated && o.possessed && !o.exitedMap && o.crew == NONE; }
bool Owned_Gun(const OrdnanceRecord& o) { return !o.eliminated && o.possessed && !o.exitedMap && o.crew != NONE; }

// What differs between recovering a support weapon and a gun.
struct RecoveryKind {
    // True selects the ordnance slots and fields, the crew-only and stacking checks and the plain
    // no-assault-move test; false selects the support weapon ones.
    bool gun;
    const char* noActionPoint;
    const char* alreadyHas;
    const char* alreadyAttached;
    const char* wrongSide;
    const char* oneUnit;
    const char* oneWeapon;
    const char* assaultMoved;
};
constexpr RecoveryKind SUPPORT_WEAPON_RECOVERY{
    false,
    "Sorry, this UNIT doesn't have action point available to recover SUPPORT WEAPON.",
    "Sorry, this UNIT already posseses SUPPORT WEAPON.",
    "Sorry, this SUPPORT WEAPON is already attached to a UNIT.",
    "Wrong Side SUPPORT WEAPON selected",
    "Please select only ONE Good Order UNIT that doesn't posses a SUPPORT WEAPON yet.",
    "Please select only ONE SUPPORT WEAPON that isn't assigned to any UNIT.",
    "This UNIT Assault Moved therefore it cannot recover a SUPPORT WEAPON.",
};
constexpr RecoveryKind ORDNANCE_RECOVERY{
    true,
    "Sorry, this UNIT doesn't have action point available to recover ORDNANCE",
    "Sorry, this UNIT already posseses ORDNANCE",
    "Sorry, this ORDNANCE is already attached to a UNIT.",
    "Wrong Side ORDNANCE selected",
    "Please select only ONE Good Order CREW that doesn't posses an ORDNANCE yet.",
    "Please select only ONE ORDNANCE that isn't assigned to any UNIT.",
    "This UNIT Assault Moved it cannot Recover an ORDNANCE.",
};

// Shows the text and returns false, so a check can refuse and leave its caller in one statement.
bool Refuse(Game& g, const char* text)
{
    g.view.Message_Box(text);
    return false;
}

// The one chosen unit that may take the piece, after every refusal of the chosen units.
bool Find_Recovering_Unit(Game& g, const RecoveryKind& kind, int& unit)
{
    const CQARVDoc& doc = g.doc;
    int candidates = 0;
    // Counting runs before the refusals in the same pass, so a fit unit is counted and may still
    // stop everything. A broken unit is never refused, only left uncounted: one broken and one fit
    // chosen unit pass with the fit one.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const uint16_t n = doc.selUnits[i];
        if (n == NONE || !doc.selUnitChosen[i]) continue;
        const UnitRecord& u = doc.units[n];
        const uint16_t held = kind.gun ? u.ordnance : u.supportWeapon;
        if (!u.broken && !u.weaponTransferred && !u.closeCombat && !u.melee && held == NONE) {
            ++candidates;
            // When several units are fit, the last one is kept here, but the count check below
            // then refuses.
            unit = n;
        }
        if (u.side != doc.phasingSide) return Refuse(g, "Wrong Side UNIT selected");
        if (u.closeCombat) return Refuse(g, "Sorry, this UNIT is involved in CLOSE COMBAT");
        if (u.melee) return Refuse(g, "Sorry, this UNIT is involved in MELEE");
        if (u.weaponTransferred) return Refuse(g, kind.noActionPoint);
        if (held != NONE) return Refuse(g, kind.alreadyHas);
        // Only for guns: a fit non-crew unit is counted above and then refused here.
        if (kind.gun && !Is_Crew_Unit(doc, n)) return Refuse(g, "Sorry, only CREW can recover ORDNANCE");
    }
    // No fit unit is refused too, for example when the only chosen unit is broken.
    if (candidates != 1) return Refuse(g, kind.oneUnit);
    return true;
}

bool Find_Recovered_Piece(Game& g, const RecoveryKind& kind, int& piece)
{
    const CQARVDoc& doc = g.doc;
    int candidates = 0;
    const int slots = kind.gun ? ORDNANCE_RECORDS : SUPPORT_WEAPON_RECORDS;
    for (int i = 0; i < slots; ++i) {
        const uint16_t n = kind.gun ? doc.selOrdnance[i] : doc.selSupportWeapons[i];
        const bool chosen = kind.gun ? doc.selOrdnanceChosen[i] : doc.selSupportWeaponChosen[i];
        if (n == NONE || !chosen) continue;
        // Free needs the full in-play test, while owned looks only at crew or owner, so an owned
        // piece is refused even if it is eliminated or off the map.
        const bool free = kind.gun ? Free_Gun(doc.ordnance[n]) : Free_Weapon(doc.supportWeapons[n]);
        const bool owned = kind.gun ? doc.ordnance[n].crew != NONE : doc.supportWeapons[n].owner != NONE;
        const Nationality side = kind.gun ? doc.ordnance[n].nationality : doc.supportWeapons[n].nationality;
        if (free) {
            ++candidates;
            piece = n;
        }
        if (owned) return Refuse(g, kind.alreadyAttached);
        // A chosen piece of the acting side that is neither free nor owned (eliminated, exited or
        // not possessed) is passed over without a message.
        if (side != doc.phasingSide) return Refuse(g, kind.wrongSide);
    }
    if (candidates != 1) return Refuse(g, kind.oneWeapon);
    return true;
}

void Recover(Game& g, const RecoveryKind& kind)
{
    CQARVDoc& doc = g.doc;
    int unit = NONE, piece = NONE;
    // The piece is looked for only after a unit was found, so at most one refusal is shown.
    if (!Find_Recovering_Unit(g, kind, unit) || !Find_Recovered_Piece(g, kind, piece)) return;
    UnitRecord& u = doc.units[unit];
    // Only gun recovery checks the hex's crew and gun stacking, and it does so before anything is
    // logged or changed.
    if (kind.gun && !Crew_Gun_Stacking_Allows(doc, u.hexX, u.hexY)) {
        g.view.Message_Box("Stacking Limit reached in the current HEX, the selected CREW cannot recover ORDNANCE in the current HEX.");
        return;
    }
    g.view.Log_Clear();
    if (Movement_Segment(doc)) {
        // Any unit that hasn't assault moved may recover a gun. A weapon needs a unit that hasn't
        // moved (moveMode NONE), one whose mode lies in the MOVE_ALONE..MOVE_WOUNDED_LEADER range
        // of values, or one in assault mode that hasn't yet assault moved.
        const bool mayRecover = kind.gun ? !u.assaultMoved
                                         : (u.moveMode == NONE || (u.moveMode.v >= MOVE_ALONE.v && u.moveMode.v <= MOVE_WOUNDED_LEADER.v) ||
                                            (u.moveMode == MOVE_ASSAULT && !u.assaultMoved));
        if (!mayRecover) {
            g.view.Message_Box(kind.assaultMoved);
            return;
        }
        // Recovering counts as moving: the unit may now draw defensive first fire.
        u.moveFireFactor = 1.0f;
        u.moved = 1;
        Computer_Defensive_First_Fire(g, u.hexX, u.hexY);
    }
    // Success is a final roll below 6. An untired unit fails only on a 6; a tired one fails on 5
    // or 6, since 5 + 1 = 6.
    int roll = Roll_Die(g, 6);
    if (u.tired) roll += 1;
    const bool recovered = roll < 6;
    if (recovered) {
        if (kind.gun) {
            u.ordnance = uint16_t(piece);
            doc.ordnance[piece].crew = int16_t(unit);
        } else {
            u.supportWeapon = uint16_t(piece);
            doc.supportWeapons[piece].owner = int16_t(unit);
        }
    }
    // The line is logged for success and failure alike; piece is a valid index here because both
    // finders succeeded.
    const char* pieceName = kind.gun ? Gun_Display_Name(doc.ordnance[piece]) : Weapon_Display_Name(doc.supportWeapons[piece]);
    g.view.Log_Write(Format_Text(recovered ? "%s  recovered  %s" : "%s  failed to recover  %s", Unit_Display_Name(doc.units[unit]), pieceName));
    // This is set whether or not the roll succeeded, so Find_Recovering_Unit now leaves the unit
    // uncounted and refuses it with the kind's noActionPoint text: one try per unit.
    u.weaponTransferred = 1;

    // The panel again, with the first chosen unit still chosen.
    int firstChosen = NONE;
    // The unit is read before Select_Hex and matched by unit number, not slot, afterwards, so it
    // is found wherever it sits in selUnits after the reselect.
    for (int i = 0; i < SELECTED_UNITS && firstChosen == NONE; ++i)
        if (doc.selUnits[i] != NONE && doc.selUnitChosen[i]) firstChosen = doc.selUnits[i];
    const HexPair at = g.ui.selectedHex;
    Select_Hex(g, at.x, at.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (firstChosen != NONE && doc.selUnits[i] == firstChosen) doc.selUnitChosen[i] = 1;
}

// The exit code a hex must carry for the side to leave through it. Any other side gets NONE, which
// never matches, because hexes whose code is NONE are refused first.
int16_t Exit_Code_Of(Nationality side)
{
    if (side == NAT_GERMAN) return EXIT_HEX_GE;
    if (side == NAT_RUSSIAN) return EXIT_HEX_RU;
    if (side == NAT_AMERICAN) return EXIT_HEX_US;
    if (side == NAT_BRITISH) return EXIT_HEX_GB;
    return NONE;
}

const char* Wrong_Exit_Text(Nationality side)
{
    if (side == NAT_GERMAN) return "Wrong Exit HEX selected for GERMAN PLAYER";
    if (side == NAT_RUSSIAN) return "Wrong Exit HEX selected for RUSSIAN PLAYER";
    if (side == NAT_AMERICAN) return "Wrong Exit HEX selected for AMERICAN PLAYER";
    if (side == NAT_BRITISH) return "Wrong Exit HEX selected for BRITISH PLAYER";
    return "";
}

// The exit lines are logged only where the viewer may see; the map is brought to the hex first.
bool Show_Exit(Game& g, int x, int y)
{
    if (!Is_Hex_Visible(g.doc, x, y)) return false;
    // The map is centred only when the hex is off screen, so the view stays still when the hex is
    // already in sight.
    if (!g.doc.hex(x, y).onScreen) g.view.Center_Map_On_Hex(x, y);
    return true;
}

} // namespace

// OnRecover calls these once it has picked the kind; Recover repeats every check itself.
void Recover_Selected_Support_Weapon(Game& g) { Recover(g, SUPPORT_WEAPON_RECOVERY); }
void Recover_Selected_Ordnance(Game& g) { Recover(g, ORDNANCE_RECOVERY); }

void OnRecover(Game& g)
{
    const CQARVDoc& doc = g.doc;
    bool weapon = false, gun = false;
    // Scanning stops at the first chosen free weapon, so slots after it are not examined; the gun
    // loop below works the same way.
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS && !weapon; ++i) {
        const uint16_t n = doc.selSupportWeapons[i];
        if (n == NONE) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[n];
        if (doc.selSupportWeaponChosen[i] && Free_Weapon(w)) weapon = true;
        else if (doc.selSupportWeaponChosen[i] && Owned_Weapon(w)) return g.view.Message_Box("Sorry, this SUPPORT WEAPON is already attached to a UNIT.");
        else if (w.nationality != doc.phasingSide) return g.view.Message_Box("Wrong Side SUPPORT WEAPON selected");
    }
    for (int i = 0; i < ORDNANCE_RECORDS && !gun; ++i) {
        const uint16_t n = doc.selOrdnance[i];
        if (n == NONE) continue;
        const OrdnanceRecord& o = doc.ordnance[n];
        if (doc.selOrdnanceChosen[i] && Free_Gun(o)) gun = true;
        else if (doc.selOrdnanceChosen[i] && Owned_Gun(o)) return g.view.Message_Box("Sorry, this ORDNANCE is already attached to a UNIT.");
        else if (o.nationality != doc.phasingSide) return g.view.Message_Box("Wrong Side ORDNANCE selected");
    }
    // If nothing chosen is free in either list, the command ends without a message. Counts aren't
    // checked here: two chosen free weapons pass this point and Recover refuses them.
    if (weapon && gun) return g.view.Message_Box("Sorry, ORDNANCE and SUPPORT WEAPON cannot be recovered together");
    if (weapon) Recover_Selected_Support_Weapon(g);
    else if (gun) Recover_Selected_Ordnance(g);
}

void OnExitMap(Game& g)
{
    CQARVDoc& doc = g.doc;
    const HexPair at = g.ui.selectedHex;
    int leaving = 0;
    // Every chosen unit is checked for side before any leaves, so a refusal changes nothing.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const uint16_t n = doc.selUnits[i];
        if (n == NONE || !doc.selUnitChosen[i]) continue;
        if (doc.units[n].side != doc.phasingSide) return g.view.Message_Box("Wrong Side UNIT selected");
        ++leaving;
    }
    // selAfv must be a real record index and chosen; the vehicle is then checked and counted
    // together with the units.
    const bool vehicle = doc.selAfv != NONE && doc.selAfv < AFV_RECORDS && doc.selAfvChosen;
    if (vehicle) {
        if (doc.afvs[doc.selAfv].side != doc.phasingSide) return g.view.Message_Box("Wrong Side UNIT selected");
        ++leaving;
    }
    if (leaving == 0) return g.view.Message_Box("Please select one UNIT to leave the scenario");
    // A selected hex off the map ends the command without a message, after the selection checks.
    if (at.x < 0 || at.x >= MAP_COLUMNS || at.y < 0 || at.y >= MAP_ROWS) return;
    HexRecord& hex = doc.hex(at.x, at.y);
    if (hex.exitCode == NONE)
        return g.view.Message_Box(Format_Text("HEX: [ %d, %d ] is not an Exit type of HEX", at.x, at.y));
    if (hex.exitCode != Exit_Code_Of(doc.phasingSide)) return g.view.Message_Box(Wrong_Exit_Text(doc.phasingSide));

    // Any phasing side other than scenario side A is tallied in side B's counts.
    const bool sideA = doc.phasingSide == doc.scenario.sideA;
    int16_t* exited = sideA ? doc.exitedA : doc.exitedB;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const uint16_t n = doc.selUnits[i];
        if (n == NONE || !doc.selUnitChosen[i]) continue;
        UnitRecord& u = doc.units[n];
        // Every slot of the selected hex that holds this unit's number is freed.
        for (uint16_t& slot : hex.units)
            if (slot == n) slot = NONE;
        const bool crew = Is_Crew_Unit(doc, n);
        // Class is tested first, so a squad or leader counts as such even if Is_Crew_Unit holds;
        // only other units split into crew or half squad. Victory_Summary multiplies these tallies
        // by exitPoints to give each side's exit points.
        exited[u.unitClass == UNIT_SQUAD ? VK_SQUAD : u.unitClass == UNIT_LEADER ? VK_LEADER : crew ? VK_CREW : VK_HALF_SQUAD] += 1;
        u.onMap = 0;
        u.exitedMap = 1;
        const std::string unitLine = Format_Text("%s ID#: %d Has Exited Map from HEX: [ %d, %d ]", Unit_Display_Name(doc.units[n]), int(n), at.x, at.y);
        // A unit carrying a piece logs its own line together with the piece's line below, so a
        // unit with one piece writes its line only once.
        if (u.supportWeapon == NONE && u.ordnance == NONE && Show_Exit(g, u.hexX, u.hexY)) {
            g.view.Log_Write(unitLine);
            g.view.Log_Write("");
        }
        // The bound check keeps the index inside the table; the piece is taken out of play along
        // with its unit.
        if (u.supportWeapon != NONE && u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
            SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
            w.possessed = 0;
            w.exitedMap = 1;
            if (Show_Exit(g, u.hexX, u.hexY)) {
                g.view.Log_Write(unitLine);
                g.view.Log_Write(Format_Text("%s ID#: %d Has Exited Map from HEX: [ %d, %d ]", Weapon_Display_Name(doc.supportWeapons[u.supportWeapon]),
                                             int(u.supportWeapon), at.x, at.y));
                g.view.Log_Write("");
            }
        }
        if (u.ordnance != NONE && u.ordnance < ORDNANCE_RECORDS) {
            OrdnanceRecord& o = doc.ordnance[u.ordnance];
            o.possessed = 0;
            o.exitedMap = 1;
            if (Show_Exit(g, u.hexX, u.hexY)) {
                g.view.Log_Write(unitLine);
                g.view.Log_Write(Format_Text("%s ID#: %d Has Exited Map from HEX: [ %d, %d ]", Gun_Display_Name(doc.ordnance[u.ordnance]),
                                             int(u.ordnance), at.x, at.y));
                g.view.Log_Write("");
            }
        }
    }
    // The hex's vehicle slot is cleared only when it holds this vehicle.
    if (vehicle) {
        AfvRecord& a = doc.afvs[doc.selAfv];
        if (hex.afv == doc.selAfv) hex.afv = NONE;
        exited[VK_AFV] += 1;
        a.onMap = 0;
        a.exitedMap = 1;
        // Visibility is judged at the vehicle's own x, y, while the logged hex is the selected
        // one.
        if (Show_Exit(g, a.x, a.y)) {
            g.view.Log_Write(Format_Text("%s ID#: %d   Has Exited Map from HEX: [ %d, %d ]", Or_Empty(Afv_Name(a.nameIndex)),
                                         int(a.id), at.x, at.y));
            g.view.Log_Write("");
        }
    }
    // The same hex is deselected and selected again so the panel and map show the hex after the
    // leavers are gone.
    Deselect_Hex(g, at.x, at.y);
    Select_Hex(g, at.x, at.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

} // namespace gh
