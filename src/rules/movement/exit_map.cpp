/*
 * Takes chosen pieces off the map at an exit hex of the phasing side and tallies them in the
 * exitedA/exitedB counters. Unit_Exit_Map counts the chosen units and vehicle, and moves the
 * selected hex to the vehicle's hex when a vehicle is chosen. It then requires that hex's exit
 * code to equal Exit_Code_Of_Side for the phasing side. Each qualifying unit leaves the hex stack
 * together with its support weapon and gun, and is counted in the slot Exit_Index picks. Log lines
 * are written only when the hex is visible, and the hex's selection is rebuilt at the end.
 */
#include "rules/movement/exit_map.h"

#include "board/hex_geometry.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "game/game.h"
#include "rules/movement/movement_common.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Slots of the exitedA and exitedB counter arrays.
enum ExitIndex { EXIT_SQUADS = 0, EXIT_HALF_SQUADS = 1, EXIT_LEADERS = 2, EXIT_CREWS = 3, EXIT_VEHICLES = 4 };

int Exit_Index(const CQARVDoc& doc, const UnitRecord& u)
{
    if (u.unitClass == UNIT_SQUAD) return EXIT_SQUADS;
    if (u.unitClass == UNIT_LEADER) return EXIT_LEADERS;
    // Any class other than squad or leader lands in crews or half-squads according to Is_Crew_Unit
    // alone.
    return Is_Crew_Unit(doc, u.id) ? EXIT_CREWS : EXIT_HALF_SQUADS;
}

void Count_Exit(CQARVDoc& doc, int index)
{
    // The count goes to whichever scenario side is phasing; a phasing side matching neither side
    // counts nothing.
    if (doc.phasingSide == doc.scenario.sideA) ++doc.exitedA[index];
    else if (doc.phasingSide == doc.scenario.sideB) ++doc.exitedB[index];
}

void Centre_If_Off_Screen(Game& g, int x, int y)
{
    // Recentres only when the hex is off screen, so later calls for more pieces leave the view
    // where it is.
    if (!g.doc.hex(x, y).onScreen) g.view.Center_Map_On_Hex(x, y);
}

} // namespace

int16_t Exit_Code_Of_Side(Nationality side)
{
    if (side == NAT_GERMAN) return EXIT_HEX_GE;
    if (side == NAT_RUSSIAN) return EXIT_HEX_RU;
    if (side == NAT_AMERICAN) return EXIT_HEX_US;
    if (side == NAT_BRITISH) return EXIT_HEX_GB;
    // Any nationality other than the four named gives NONE.
    return NONE;
}

void Unit_Exit_Map(Game& g)
{
    CQARVDoc& doc = g.doc;
    int chosen = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) chosen += Chosen_Unit(doc, i) != nullptr;
    AfvRecord* vehicle = Chosen_Vehicle(doc);
    if (vehicle) {
        ++chosen;
        // The vehicle's hex replaces whatever hex was selected, so units chosen elsewhere are
        // judged against the vehicle's hex.
        g.ui.selectedHex = {vehicle->x, vehicle->y};
    }
    const HexPair at = g.ui.selectedHex;
    if (chosen == 0 || !Is_Hex_In_Grid(at.x, at.y)) return;
    // The hex must carry the exit code of the phasing side; otherwise nothing leaves.
    if (doc.hex(at.x, at.y).exitCode != Exit_Code_Of_Side(doc.phasingSide)) return;

    const Nationality computer = Get_Computer_Side(doc);
    HexRecord& hex = doc.hex(at.x, at.y);
    const bool visible = Is_Hex_Visible(doc, at.x, at.y);
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = Chosen_Unit(doc, i);
        // Only chosen units of the side Get_Computer_Side returns are removed; all others stay on
        // the map.
        if (!u || u->side != computer) continue;
        Take_From_Stack(hex.units, u->id);
        Count_Exit(doc, Exit_Index(doc, *u));
        u->onMap = 0;
        u->exitedMap = 1;
        const std::string unitLine =
            Format_Text("%s ID#: %d Has Exited Map from HEX: [ %d, %d ]", Unit_Display_Name(*u), int(u->id), at.x, at.y);
        // Set by either weapon block, so the bare unit line is not written a second time. With the
        // hex hidden, nothing is written at all.
        bool logged = false;
        if (u->supportWeapon != NONE && u->supportWeapon < SUPPORT_WEAPON_RECORDS) {
            SupportWeaponRecord& sw = doc.supportWeapons[u->supportWeapon];
            sw.possessed = 0;
            sw.exitedMap = 1;
            if (visible) {
                Centre_If_Off_Screen(g, at.x, at.y);
                g.view.Log_Write(unitLine);
                g.view.Log_Write(Format_Text("%s ID#: %d Has Exited Map from HEX: [ %d, %d ]", Weapon_Display_Name(sw),
                                             int(sw.id), at.x, at.y));
                g.view.Log_Write("");
            }
            logged = true;
        }
        if (u->ordnance != NONE && u->ordnance < ORDNANCE_RECORDS) {
            OrdnanceRecord& gun = doc.ordnance[u->ordnance];
            gun.possessed = 0;
            gun.exitedMap = 1;
            if (visible) {
                Centre_If_Off_Screen(g, at.x, at.y);
                g.view.Log_Write(unitLine);
                g.view.Log_Write(Format_Text("%s ID#: %d Has Exited Map from HEX: [ %d, %d ]", Gun_Display_Name(gun),
                                             int(gun.id), at.x, at.y));
                g.view.Log_Write("");
            }
            logged = true;
        }
        if (!logged && visible) {
            Centre_If_Off_Screen(g, at.x, at.y);
            g.view.Log_Write(unitLine);
            g.view.Log_Write("");
        }
    }
    if (vehicle && vehicle->side == computer) {
        // The hex's vehicle slot is cleared only if it holds this vehicle.
        if (hex.afv == uint16_t(vehicle->id)) hex.afv = NONE;
        Count_Exit(doc, EXIT_VEHICLES);
        vehicle->onMap = 0;
        vehicle->exitedMap = 1;
        if (visible) {
            Centre_If_Off_Screen(g, at.x, at.y);
            g.view.Log_Write(Format_Text("%s ID#: %d   Has Exited Map from HEX: [ %d, %d ]", Afv_Display_Name(*vehicle),
                                         int(vehicle->id), at.x, at.y));
            g.view.Log_Write("");
        }
    }
    // Deselecting and then reselecting rebuilds the hex's selection now that some pieces have left
    // it.
    Deselect_Hex(g, at.x, at.y);
    Select_Hex(g, at.x, at.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

} // namespace gh
