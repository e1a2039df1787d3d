/*
 * Carries a radio's call for off-board artillery from the right click to a placed mission.
 * Request_OBA first checks the called hex and finds the radio. Decide_Association then picks which
 * of the acting side's two module entries the radio works with, and only after that are the
 * contact and access dice rolled. A passed access roll hands each entry of the radio to
 * Place_OBA_Mission, which may move the hex with Roll_OBA_Drift. The two public request functions
 * differ only in which per-segment fired mark they test and set; OnCallOBA only reports what
 * blocks a selection.
 */
#include "rules/artillery/oba_request.h"

#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "data/support_weapon_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/artillery/oba_modules.h"
#include "rules/fire/fire_choice.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/oba_module_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The radio's mark of having called in the segment: one member per fire segment.
using FiredMark = int32_t SupportWeaponRecord::*;

const char* Radio_Name(const Game& g, int radio)
{
    const char* name = Support_Weapon_Name(g.doc.supportWeapons[radio].type);
    return name ? name : "";
}

// Type codes 36 to 39 are the ones OnCallOBA treats as radios.
bool Is_Radio_Type(const SupportWeaponRecord& sw) { return sw.type.v >= 36 && sw.type.v <= 39; }

// The two module entries of the acting side: 0 and 1 for side A, 2 and 3 for side B.
int First_Entry_Of_Acting_Side(const CQARVDoc& doc) { return doc.phasingSide == doc.scenario.sideA ? 0 : 2; }

// Which entry the radio will work with: decided (the module dialog asked) before the new
// association is written, so that a refusal or a closed dialog associates nothing.
struct Association {
    bool refused = false;   // "there is no OBA to associate with."
    bool cancelled = false; // the module dialog was closed without a choice
    int newEntry = NONE;    // the entry the radio is associated with now, NONE for none
};

// Looks only at the phasing side's two entries. With one module present, a free entry is taken,
// the radio's own entry is kept, and an entry held by another radio refuses. With both present, a
// radio already on either keeps it, two free entries ask the player, one free entry is taken, and
// two held entries refuse. With no module, nothing is set and the request goes on unassociated.
// Example: side B, entry 2 held by radio 5, entry 3 free, radio 7 calls: newEntry is 3.
Association Decide_Association(Game& g, int radio)
{
    Association a;
    const int first = First_Entry_Of_Acting_Side(g.doc);
    const ObaRecord& one = g.doc.scenario.oba[first];
    const ObaRecord& two = g.doc.scenario.oba[first + 1];
    const bool hasOne = one.moduleType != NONE;
    const bool hasTwo = two.moduleType != NONE;
    auto single = [&](const ObaRecord& entry, int index) {
        if (entry.radio == NONE)
            a.newEntry = index;
        else if (entry.radio != radio)
            a.refused = true;
    };
    if (hasOne && !hasTwo) {
        single(one, first);
    } else if (!hasOne && hasTwo) {
        single(two, first + 1);
    } else if (hasOne && hasTwo) {
        if (one.radio == radio || two.radio == radio) return a;
        if (one.radio == NONE && two.radio == NONE) {
            const int pressed = Ask_OBA_Module(g);
            if (pressed == IDC_OBA_1)
                a.newEntry = first;
            else if (pressed == IDC_OBA_2)
                a.newEntry = first + 1;
            else
                a.cancelled = true;
        } else if (one.radio == NONE) {
            a.newEntry = first;
        } else if (two.radio == NONE) {
            a.newEntry = first + 1;
        } else {
            a.refused = true;
        }
    }
    return a;
}

void Log_With_Gap(Game& g, const std::string& line)
{
    g.view.Log_Write(line);
    g.view.Log_Write("");
}

// Runs after a failed contact roll and after the access rolls, but not after the earlier returns.
// It turns the overlay off and reselects the radio's hex so the panel shows the radio's new state.
void Close_Request(Game& g, int x, int y)
{
    g.view.Draw_Map();
    g.doc.areaDisplay = 0;
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

// The logged hex is the entry's stored target, which may be the drifted hex rather than the called
// one.
void Place_Mission(Game& g, ObaRecord& entry, const std::string& name, int targetX, int targetY)
{
    if (!Place_OBA_Mission(g, entry, targetX, targetY)) {
        Log_With_Gap(g, Format_Text("%s  mission cancelled, Target HEX is off the map", name.c_str()));
        return;
    }
    Log_With_Gap(g, Format_Text("%s  will Target HEX [ %d, %d ]", name.c_str(), int(entry.targetX), int(entry.targetY)));
}

// The first returns (hex not visible, no target in it, no line of sight, no chosen radio still
// free this segment, radio hex off the map or in water, overlay off) leave nothing logged. The
// fired mark is set only when the contact dice are rolled. A refusal, a closed dialog, or a busy
// or lost module therefore leaves the radio free to call again.
void Request_OBA(Game& g, FiredMark fired, int x, int y, int targetX, int targetY)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_Visible(doc, targetX, targetY)) return;
    // The hex must hold an enemy piece or have something in its second stack.
    if (!Hex_Has_Enemy_Piece(doc, targetX, targetY, doc.phasingSide) && Hex_Second_Stack_Empty(doc, targetX, targetY))
        return;
    if (!Check_LOS(g, 1, x, y, targetX, targetY)) return;

    int radio = NONE;
    // The first chosen radio whose mark for this segment is clear calls, and the loop stops there.
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS && radio == NONE; ++i) {
        const int sw = doc.selSupportWeapons[i];
        if (!doc.selSupportWeaponChosen[i] || sw == NONE) continue;
        if (Is_Radio(doc, sw) && !(doc.supportWeapons[sw].*fired)) radio = sw;
    }
    if (radio == NONE) return;
    if (!doc.hex(x, y).onMap || !doc.areaDisplay || Is_Water_Without_Bridge(doc, x, y)) return;

    if (!Is_Side_A_Computer_Phasing(doc) && !Is_Side_B_Computer_Phasing(doc)) g.view.Log_Clear();
    Log_Fire_Report(g, x, y, targetX, targetY, 0, NONE);

    const Association association = Decide_Association(g, radio);
    if (association.refused) {
        g.view.Message_Box(Format_Text("%s   ID#: %d  there is no OBA to associate with.", Radio_Name(g, radio), radio));
        return;
    }
    // A module dialog closed without a choice calls nothing: no die is rolled for it.
    if (association.cancelled) return;
    // The association is written before the busy check below so that check sees it. Nothing in
    // this file clears the association afterwards.
    if (association.newEntry != NONE) {
        doc.scenario.oba[association.newEntry].radio = int16_t(radio);
        Log_With_Gap(g, Format_Text("%s   ID#: %d was associated with %s", Radio_Name(g, radio), radio,
                                    Format_OBA_Name(doc, radio).c_str()));
    }
    // A module already firing, or lost for good, cannot be called.
    for (const ObaRecord& entry : doc.scenario.oba) {
        if (entry.radio != radio) continue;
        const std::string name = Format_OBA_Name(doc, radio);
        // available is 0 only while Place_OBA_Mission's placed mission still has rounds to fire.
        if (entry.available == 0) {
            g.view.Message_Box(Format_Text("%s is currenly performing OBA missions", name.c_str()));
            return;
        }
        if (entry.accessFailures == 2) {
            g.view.Message_Box(Format_Text(
                "%s contact was permanently lost and the OBA is no longer available for the rest of the scenario",
                name.c_str()));
            return;
        }
    }

    // Radio contact, then battery access on a second roll shared by every module of the radio.
    SupportWeaponRecord& set = doc.supportWeapons[radio];
    // Two six-sided dice give 2 to 12. The mark is set right after rolling, so a failed contact
    // still uses up the radio's call for this segment.
    const int contact = Roll_Die(g, 6) + Roll_Die(g, 6);
    set.*fired = 1;
    const std::string name = Format_OBA_Name(doc, radio);
    // Contact succeeds when the sum is at most the contact number. For example, a Russian radio in
    // June 1942 needs 6 or less, so a 7 fails.
    if (contact > Radio_Contact_Number(set.nationality, doc.scenario.year, doc.scenario.month)) {
        Log_With_Gap(g, Format_Text("%s   ID#: %d Radio contact with   %s  was not successful", Radio_Name(g, radio),
                                    radio, name.c_str()));
        Close_Request(g, x, y);
        return;
    }
    Log_With_Gap(g, Format_Text("%s   ID#: %d Radio contact with   %s  was successful", Radio_Name(g, radio), radio,
                                name.c_str()));

    // One access roll serves every entry of the radio. Each entry compares it with the number for
    // its own module's nationality; a German module passes on 7 or less.
    const int access = Roll_Die(g, 6) + Roll_Die(g, 6);
    for (ObaRecord& entry : doc.scenario.oba) {
        if (entry.radio != radio) continue;
        if (access > Battery_Access_Number(OBA_Module_Nationality(entry.moduleType))) {
            Fail_OBA_Battery_Access(entry);
            // The failure count was just raised by Fail_OBA_Battery_Access. At 2 the module is
            // lost, and the busy check above refuses it on later calls.
            if (entry.accessFailures >= 2)
                Log_With_Gap(g, Format_Text("%s contact was permanently lost and the OBA is no longer available for "
                                            "the rest of the scenario",
                                            name.c_str()));
            else
                Log_With_Gap(g, Format_Text("%s  Battery Access was NOT successful", name.c_str()));
            continue;
        }
        Log_With_Gap(g, Format_Text("%s  Battery Access was successful", name.c_str()));
        Place_Mission(g, entry, name, targetX, targetY);
    }
    Close_Request(g, x, y);
}

} // namespace

// Non-Russian radios always get 8. Russian radios get 6 up to June 1942, 7 from July 1942 through
// June 1943, and 8 after that. Example: 1943, month 3 gives 7.
int Radio_Contact_Number(Nationality radio, int year, int month)
{
    if (radio != NAT_RUSSIAN) return 8;
    // Russian radios came late and were few: contact improves through 1942 and 1943.
    if (year < 1942 || (year == 1942 && month <= 6)) return 6;
    if (year == 1942 || (year == 1943 && month <= 6)) return 7;
    return 8;
}

// Clears the target and makes the entry available with its counter back at 2, so a later call can
// place a new mission. Only accessFailures carries over.
void Fail_OBA_Battery_Access(ObaRecord& entry)
{
    ++entry.accessFailures;
    entry.targetX = NONE;
    entry.targetY = NONE;
    entry.available = 1;
    entry.ffeCounter = 2;
}

// A mission that lands on the document's no hex is written back as available, with no target and a
// zero counter, and a rocket module's access failures return to 0. Otherwise the entry gets 1
// round for rockets or 2 for other batteries, is marked busy and takes the final hex.
bool Place_OBA_Mission(Game& g, ObaRecord& entry, int x, int y)
{
    const bool rocket = Is_Rocket_OBA_Module(entry.moduleType);
    // Other batteries land on the called hex only on a 1; rockets always scatter.
    const bool onTarget = !rocket && Roll_Die(g, 6) == 1;
    HexPair hex{x, y};
    if (!onTarget) hex = Roll_OBA_Drift(g, x, y);
    if (hex.x == g.doc.noHexX && hex.y == g.doc.noHexY) {
        if (rocket) entry.accessFailures = 0;
        entry.targetX = NONE;
        entry.targetY = NONE;
        entry.ffeCounter = 0;
        entry.available = 1;
        return false;
    }
    entry.ffeCounter = rocket ? 1 : 2;
    entry.available = 0;
    entry.targetX = int16_t(hex.x);
    entry.targetY = int16_t(hex.y);
    return true;
}

// Access succeeds when the two-dice roll is at most this number.
int Battery_Access_Number(Nationality module)
{
    if (module == NAT_GERMAN) return 7;
    if (module == NAT_RUSSIAN) return 6;
    return 8;
}

// Counts the chosen radios, then shows one message by priority; only the first true test counts. A
// radio is usable when it has not malfunctioned and its carrier, if it has one, is not pinned. A
// radio with no carrier counts as not attached to a leader. Example: one good radio with its
// leader plus one chosen squad gives usable 1 and unitsChosen 1, so only the last message shows.
// No message means the selection may call.
void OnCallOBA(Game& g)
{
    const CQARVDoc& doc = g.doc;
    int usable = 0, brokenCarrier = 0, malfunctioned = 0, fired = 0, pinnedCarrier = 0, notLeader = 0;
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const int sw = doc.selSupportWeapons[i];
        if (!doc.selSupportWeaponChosen[i] || sw == NONE) continue;
        const SupportWeaponRecord& radio = doc.supportWeapons[sw];
        if (!Is_Radio_Type(radio)) continue;
        const UnitRecord* carrier = radio.owner != NONE ? &doc.units[radio.owner] : nullptr;
        const bool pinned = carrier && carrier->pinned;
        if (!radio.malfunctioned && !pinned) ++usable;
        if (carrier && carrier->broken) ++brokenCarrier;
        if (radio.malfunctioned) ++malfunctioned;
        // Only the Fire segment's mark is tested here.
        if (radio.firedFire) ++fired;
        if (pinned) ++pinnedCarrier;
        if (!carrier || carrier->unitClass != UNIT_LEADER) ++notLeader;
    }
    int unitsChosen = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i]) ++unitsChosen;

    const char* message = nullptr;
    if (usable == 0) message = "Please select RADIO attached to Good Order LEADER to call OBA";
    else if (brokenCarrier) message = "RADIO attached to Broken UNIT cannot call OBA";
    else if (malfunctioned) message = "Broken RADIO cannot call OBA";
    else if (fired) message = "RADIO has already called OBA";
    else if (pinnedCarrier) message = "RADIO attached to a Pinned UNIT cannot call OBA";
    else if (notLeader) message = "RADIO can only be used if it is attached to a Good Order LEADER";
    else if (usable > 1 || unitsChosen > 0)
        message = "RADIO is used alone, no Squad or another SUPPORT WEAPON can be selected";
    if (message) g.view.Message_Box(message);
}

void Request_OBA_Fire(Game& g, int x, int y, int targetX, int targetY)
{
    Request_OBA(g, &SupportWeaponRecord::firedFire, x, y, targetX, targetY);
}

void Request_OBA_Defensive_Fire(Game& g, int x, int y, int targetX, int targetY)
{
    Request_OBA(g, &SupportWeaponRecord::firedDefensive, x, y, targetX, targetY);
}

// Directions 1 and 4 move along the row. Directions 2 and 3 go to lower row numbers, and 5 and 6
// to higher ones. Example from (10, 5), direction 2, distance 2: row 5 is odd, so the result is
// (12, 3); from (10, 4) it would be (10, 2).
HexPair Roll_OBA_Drift(Game& g, int x, int y)
{
    const int direction = Roll_Die(g, 6);
    const int n = Roll_Die(g, 3);
    // The diagonal steps shift the column by the parity of the starting row, for the whole way.
    const bool odd = (y % 2) != 0;
    int nx = x, ny = y;
    switch (direction) {
    case 1: nx = x + n; break;
    case 2: nx = odd ? x + n : x; ny = y - n; break;
    case 3: nx = odd ? x : x - n; ny = y - n; break;
    case 4: nx = x - n; break;
    case 5: nx = odd ? x : x - n; ny = y + n; break;
    case 6: nx = odd ? x + n : x; ny = y + n; break;
    }
    // Any landing that Hex_Valid_For_OBA rejects becomes the document's no hex, which
    // Place_OBA_Mission treats as a lost mission.
    if (!Hex_Valid_For_OBA(g.doc, nx, ny)) return HexPair{g.doc.noHexX, g.doc.noHexY};
    return HexPair{nx, ny};
}

} // namespace gh
