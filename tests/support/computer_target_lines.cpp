/*
 * Writes one transcript line for each target search the computer side's weapons can make. Units
 * come first, then vehicles, each in record order and only when live and on the map. A gun crew
 * gets its gun's three searches; other units get the fire-group searches and, with a support
 * weapon, the weapon searches; vehicles get their main armament and each machine gun they carry.
 * Two lambdas run a search, then read the hex it found and the firer's order and arc fields into a
 * line. Searches run on the live document, so a later line sees what earlier searches left in the
 * records.
 */
#include "support/computer_target_lines.h"

#include <functional>

#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh::test {
namespace {

// "-" stands for no hex; any other hex reads "[x, y]", e.g. "[12, 7]".
std::string Hex_Text(HexPair h) { return h.is_none() ? "-" : "[" + std::to_string(h.x) + ", " + std::to_string(h.y) + "]"; }

// NONE prints as "-", so unset orders and arc changes read alike.
std::string Code_Text(int code) { return code == NONE ? "-" : std::to_string(code); }

} // namespace

std::vector<std::string> Computer_Target_Search_Lines(Game& g)
{
    CQARVDoc& doc = g.doc;
    std::vector<std::string> lines{"targets:"};
    // Both sides come from the document. The computer's pieces are the ones searched, and the
    // human side is handed to the vehicle searches as the target side.
    const Nationality computer = Get_Computer_Side(doc), human = Get_Human_Side(doc);
    // One search: its hex, and the order and arc change it left in the firer's record.
    auto unit_search = [&](const std::string& name, int unit, const std::function<HexPair()>& search) {
        // The search runs before the record is read, so the line shows the order fields as the
        // search left them.
        HexPair h = search();
        const UnitRecord& u = doc.units[unit];
        std::string line = "  unit " + std::to_string(unit) + " " + name + ": " + Hex_Text(h);
        // The order and its target hex are shown only when a hex was found. The arc change is
        // shown for every unit whose ordnance is not NONE, whether or not a hex was found.
        if (!h.is_none()) line += " order " + Code_Text(u.aiOrder) + " at [" + std::to_string(u.aiTargetX) + ", " + std::to_string(u.aiTargetY) + "]";
        if (u.ordnance != NONE) line += " arc change " + Code_Text(u.gunArcChange);
        lines.push_back(line);
    };
    // order points at three int16_t values: the order code, then the target's x and y. They are
    // read only after the search has run.
    auto vehicle_search = [&](const std::string& name, int afv, const int16_t* order, const std::function<HexPair()>& search) {
        HexPair h = search();
        const AfvRecord& a = doc.afvs[afv];
        std::string line = "  vehicle " + std::to_string(afv) + " " + name + ": " + Hex_Text(h);
        if (!h.is_none()) line += " order " + Code_Text(order[0]) + " at [" + std::to_string(order[1]) + ", " + std::to_string(order[2]) + "]";
        // Turret and hull arc changes appear on every vehicle line, found or not.
        line += " turret " + Code_Text(a.turretArcChange) + " hull " + Code_Text(a.hullArcChange);
        lines.push_back(line);
    };

    for (const UnitRecord& u : doc.units) {
        // Skips empty records, the human's pieces, pieces off the map and eliminated ones. The id
        // of a unit that remains is what unit_search uses to index doc.units.
        if (u.id == NONE || u.side != computer || !u.onMap || u.eliminated) continue;
        const int unit = u.id;
        // A unit whose ordnance index is below ORDNANCE_RECORDS is searched as a gun crew only:
        // its three gun searches, then continue past the infantry searches.
        if (const int gun = u.ordnance; gun < ORDNANCE_RECORDS) {
            unit_search("gun " + std::to_string(gun) + " at personnel", unit, [&] { return Find_Gun_Hex_Target(g, unit, gun); });
            unit_search("gun " + std::to_string(gun) + " at vehicles", unit,
                        [&] { return Find_Gun_AFV_Target(g, unit, gun, human, Is_Mortar_Ordnance(doc, gun) ? 1 : 0); });
            unit_search("gun " + std::to_string(gun) + " smoke", unit, [&] { return Find_Gun_Smoke_Target(g, unit, gun); });
            continue;
        }
        unit_search("fire group at personnel", unit, [&] { return Find_Fire_Group_Hex_Target(g, unit); });
        unit_search("fire group at vehicles", unit, [&] { return Find_Fire_Group_AFV_Target(g, unit); });
        const int sw = u.supportWeapon;
        // Without a support weapon a unit gets only the two fire-group searches. With one it gets
        // all seven weapon searches, whatever the weapon is, and sw goes to the hex and
        // light-mortar searches.
        if (sw == NONE) continue;
        unit_search("MG group at personnel", unit, [&] { return Find_MG_Group_Hex_Target(g, unit); });
        unit_search("MG group at vehicles", unit, [&] { return Find_MG_Group_AFV_Target(g, unit); });
        unit_search("weapon " + std::to_string(sw) + " at personnel", unit, [&] { return Find_SW_Hex_Target(g, unit, sw); });
        unit_search("AT rifle at vehicles", unit, [&] { return Find_ATR_AFV_Target(g, unit); });
        unit_search("LATW at vehicles", unit, [&] { return Find_LATW_AFV_Target(g, unit); });
        unit_search("flame thrower at vehicles", unit, [&] { return Find_Flame_Thrower_AFV_Target(g, unit); });
        unit_search("light mortar at open vehicles", unit, [&] { return Find_Light_Mortar_Target(g, unit, sw); });
    }
    // Vehicles follow all the units: each gets its main armament first, then its machine guns in
    // bow, coaxial, AA order.
    for (const AfvRecord& a : doc.afvs) {
        if (a.id == NONE || a.side != computer || !a.onMap || a.eliminated) continue;
        const int afv = a.id;
        // The turret flag picks the main-armament wrappers here and, below, which machine guns use
        // the turret wrappers.
        const bool turret = Is_AFV_Turreted(doc, afv);
        // The main armament's order, x and y are three separate fields, not one array as for the
        // machine guns. main_search therefore copies them into mainOrder after each search, before
        // vehicle_search reads that array.
        const int16_t* main = &doc.afvs[afv].aiOrder;
        int16_t mainOrder[3];
        auto main_search = [&](const std::string& name, const std::function<HexPair()>& search) {
            vehicle_search(name, afv, mainOrder, [&] {
                HexPair h = search();
                mainOrder[0] = main[0];
                mainOrder[1] = doc.afvs[afv].aiTargetX;
                mainOrder[2] = doc.afvs[afv].aiTargetY;
                return h;
            });
        };
        if (turret) {
            main_search("main armament at personnel", [&] { return Find_AFV_MA_Hex_Target_Turret(g, afv); });
            main_search("main armament at vehicles", [&] { return Find_AFV_MA_AFV_Target_Turret(g, afv, human); });
            main_search("main armament smoke", [&] { return Find_AFV_MA_Smoke_Target_Turret(g, afv); });
        } else {
            main_search("main armament at personnel", [&] { return Find_AFV_MA_Hex_Target_Hull(g, afv); });
            main_search("main armament at vehicles", [&] { return Find_AFV_MA_AFV_Target_Hull(g, afv, human); });
            main_search("main armament smoke", [&] { return Find_AFV_MA_Smoke_Target_Hull(g, afv); });
        }
        // Each machine gun pairs its weapon id, its label, its record and its own three-value
        // order array.
        const struct {
            int id;
            const char* name;
            const AfvMgRecord* gun;
            const int16_t* order;
        } machineGuns[] = {{AFV_WEAPON_BOW, "bow MG", &a.bowMg, a.bowMgOrder},
                           {AFV_WEAPON_COAX, "coaxial MG", &a.coaxMg, a.coaxMgOrder},
                           {AFV_WEAPON_AAMG, "AA MG", &a.aaMg, a.aaMgOrder}};
        for (const auto& mg : machineGuns) {
            // A machine gun whose firepower is NONE is treated as absent and is not searched.
            if (mg.gun->firepower == NONE) continue;
            // The bow MG is always searched as hull-mounted. The coaxial and AA guns use the
            // turret wrappers only on a turreted vehicle.
            const bool hull = !turret || mg.id == AFV_WEAPON_BOW;
            vehicle_search(std::string(mg.name) + " at personnel", afv, mg.order, [&] {
                return hull ? Find_AFV_MG_Hex_Target_Hull(g, afv, mg.id) : Find_AFV_MG_Hex_Target_Turret(g, afv, mg.id);
            });
            vehicle_search(std::string(mg.name) + " at vehicles", afv, mg.order, [&] {
                return hull ? Find_AFV_MG_AFV_Target_Hull(g, afv, human, mg.id) : Find_AFV_MG_AFV_Target_Turret(g, afv, human, mg.id);
            });
        }
    }
    return lines;
}

} // namespace gh::test
