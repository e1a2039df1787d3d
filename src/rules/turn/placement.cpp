#include "rules/turn/placement.h"

#include <cstdio>
#include <string>

#include "board/hex_occupancy.h"
#include "board/hex_terrain_queries.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "data/afv_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/selection.h"

namespace gh {
namespace {

// Half-squad equivalents of the hex's first stack: squads and crews with a gun count two,
// other half-squads and crews one, leaders nothing (counted apart).
struct StackCount {
    int squads = 0, gunCrews = 0, halfSquads = 0, leaders = 0;
    int Equivalents() const { return halfSquads + 2 * (squads + gunCrews); }
};

StackCount Count_Stack(const CQARVDoc& doc, int x, int y)
{
    StackCount c;
    for (uint16_t u : doc.hex(x, y).units) {
        if (u == NONE) continue;
        const UnitRecord& unit = doc.units[u];
        if (unit.unitClass == UNIT_SQUAD) ++c.squads;
        else if (unit.unitClass == UNIT_LEADER) ++c.leaders;
        else if (unit.unitClass == UNIT_HALF_SQUAD) {
            if (Is_Crew_Unit(doc, u) && unit.ordnance != NONE) ++c.gunCrews;
            else ++c.halfSquads;
        }
    }
    return c;
}

const char* Nationality_Word(Nationality side)
{
    if (side == NAT_GERMAN) return "GERMAN";
    if (side == NAT_RUSSIAN) return "RUSSIAN";
    if (side == NAT_AMERICAN) return "AMERICAN";
    if (side == NAT_BRITISH) return "BRITISH";
    return nullptr;
}

// A hex held by another nationality takes the piece only while it is empty. False ends the
// placement (with the pair's message, or silently for a control that is no nationality).
bool Nationality_Allows(Game& g, int x, int y)
{
    const HexRecord& hex = g.doc.hex(x, y);
    const Nationality side = g.doc.pickedSide;
    if (hex.control == NONE || hex.control == side || Hex_Is_Empty(g.doc, x, y)) return true;
    const char* holder = Nationality_Word(hex.control);
    const char* placer = Nationality_Word(side);
    if (holder == nullptr || placer == nullptr) return false;
    g.view.Message_Box(std::string(holder) + " UNIT is already placed in this HEX, " + placer +
                       " UNIT cannot be placed here.");
    return false;
}

// The piece's own zone, or a zoneless hex for a piece of the free zone.
bool Zone_Allows(Game& g, int x, int y)
{
    const int16_t zone = g.doc.hex(x, y).setupZone;
    const int32_t picked = g.doc.pickedZone;
    if ((zone == picked && picked != ZONE_FREE) || (zone == int16_t(NONE) && picked == ZONE_FREE))
        return true;
    g.view.Message_Box("Sorry, Invalid Setup Zone.");
    return false;
}

bool Playable(const CQARVDoc& doc, int x, int y)
{
    return doc.hex(x, y).onMap && !Is_Water_Without_Bridge(doc, x, y);
}

// The deployment roll of a hex that asks for one. False: the piece failed to deploy (logged,
// shown, the set-up tree refilled).
bool Deployment_Roll(Game& g, int x, int y, const char* name, int number)
{
    if (g.doc.hex(x, y).entryRoll != HEX_DEPLOY_ROLL) return true;
    const int roll = Roll_Die(g, 6);
    const int shownTurn = g.doc.turn + 1;
    char line[400];
    if (roll > shownTurn) {
        std::snprintf(line, sizeof line, "%s ID#: %d cannot deploy, dr Roll [ Red %d] > Current Turn %d ",
                      name, number, roll, shownTurn);
        g.view.Log_Write(line);
        g.view.Message_Box(line);
        return false;
    }
    std::snprintf(line, sizeof line, "%s ID#: %d deployed, dr Roll [ Red %d] <= Current Turn %d", name,
                  number, roll, shownTurn);
    g.view.Log_Write(line);
    return true;
}

void Show_Placed_Hex(Game& g, int x, int y)
{
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    g.view.Fill_Setup_Tree();
    g.view.Draw_Map();
}

void Place_Unit(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const int u = doc.pickedNumber;
    if (!doc.placingUnit || u < 0 || u >= UNIT_RECORDS || doc.units[u].onMap) return;
    UnitRecord& unit = doc.units[u];
    if (!unit.mayDeploy) {
        g.view.Message_Box("This UNIT failed to deploy already in the current turn and will have to try again next turn");
        doc.placingUnit = 0;
        return;
    }
    const bool mansGun = Is_Crew_Unit(doc, u) && unit.ordnance != NONE;
    if (mansGun) {
        if (Is_Crag_Hex(doc, x, y)) {
            g.view.Message_Box("ORDNANCE cannot be placed into CRAG HEX");
            return;
        }
        if (Is_Building_Barred_Gun(doc, unit.ordnance) && Is_Building_Or_Rubble_Hex(doc, x, y)) {
            g.view.Message_Box("Only Small-Target-Size ORDNANCE and AT/INF ORDNANCE that are not large targets may ever occupy a building");
            return;
        }
    }
    if (!Playable(doc, x, y)) {
        g.view.Message_Box("Sorry, a UNIT can only be placed on Scenario Playable Hexes.");
        return;
    }
    if (!Nationality_Allows(g, x, y) || !Zone_Allows(g, x, y)) return;
    HexRecord& hex = doc.hex(x, y);
    if (!Check_Hex_Squad_Limit(g, x, y, hex.squadLimit)) return;
    hex.control = doc.pickedSide;

    const StackCount c = Count_Stack(doc, x, y);
    const int16_t cls = doc.pickedClass;
    if (c.gunCrews > 0 && cls == UNIT_HALF_SQUAD.v && unit.ordnance != NONE) {
        g.view.Message_Box("Only 1 ORDNANCE allowed per HEX");
        return;
    }
    const int e = c.Equivalents();
    if (cls == UNIT_SQUAD.v || cls == UNIT_HALF_SQUAD.v) {
        if (e > (cls == UNIT_SQUAD.v ? 4 : 5)) {
            g.view.Message_Box("Stacking limit reached, a HEX can only have 3 x SQUADs or 6 x HALF-SQUAD/CREW. Note: 1 SQUAD = 2 HALF-SQUAD/CREW");
            return;
        }
    } else if (cls == UNIT_LEADER.v) {
        if (c.leaders > 3) {
            g.view.Message_Box("Stacking limit reached, a HEX can only have 4 LEADERs");
            return;
        }
    } else {
        return;
    }

    if (!Deployment_Roll(g, x, y, Unit_Type_Name(unit.unitType), u)) {
        unit.mayDeploy = 0;
        g.view.Fill_Setup_Tree();
        doc.placingUnit = 0;
        return;
    }

    uint16_t* slot = nullptr;
    for (uint16_t& s : hex.units)
        if (s == NONE) { slot = &s; break; }
    if (slot == nullptr) return;
    *slot = uint16_t(u);
    hex.control = unit.side;
    doc.placingUnit = 0;
    g.view.Draw_Map();

    unit.onMap = 1;
    unit.hexX = uint16_t(x);
    unit.hexY = uint16_t(y);
    unit.placedSegment = doc.segment;
    unit.placedTurn = uint16_t(doc.turn);

    if (unit.supportWeapon != NONE && doc.supportWeapons[unit.supportWeapon].owner == u) {
        SupportWeaponRecord& w = doc.supportWeapons[unit.supportWeapon];
        w.possessed = 1;
        w.x = int16_t(x);
        w.y = int16_t(y);
        w.setupSegment = doc.segment;
        w.setupTurn = doc.turn;
    }
    if (cls == UNIT_HALF_SQUAD.v && unit.ordnance != NONE && doc.ordnance[unit.ordnance].crew == u) {
        OrdnanceRecord& gun = doc.ordnance[unit.ordnance];
        gun.possessed = 1;
        gun.x = int16_t(x);
        gun.y = int16_t(y);
        gun.setupSegment = doc.segment;
        gun.setupTurn = doc.turn;
        if (hex.setupFacing >= 100 && hex.setupFacing <= 105) gun.facing = int16_t(hex.setupFacing - 100);
        if (!Is_Paved_Road_Or_Bridge_Hex(doc, x, y) && !Is_Building_Or_Rubble_Hex(doc, x, y)) gun.emplaced = 1;
    }
    Show_Placed_Hex(g, x, y);
}

void Place_AFV(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const int v = doc.pickedNumber;
    if (!doc.placingWeapon || v < 0 || v >= AFV_RECORDS || doc.afvs[v].onMap) return;
    AfvRecord& afv = doc.afvs[v];
    HexRecord& hex = doc.hex(x, y);
    if (hex.afv != NONE) {
        g.view.Message_Box("Stacking limit reached, a HEX can only have one AFV at a time");
        doc.placingWeapon = 0;
        return;
    }
    if (!afv.mayDeploy) {
        g.view.Message_Box("This AFV failed to deploy already in the current turn and will have to try again next turn");
        doc.placingWeapon = 0;
        return;
    }
    if (Is_Crag_Hex(doc, x, y)) {
        g.view.Message_Box("An AFV cannot be placed into CRAG HEX");
        return;
    }
    if (Is_Building_Or_Rubble_Hex(doc, x, y)) {
        g.view.Message_Box("An AFV cannot be placed into a Building/Lumberyard HEX");
        return;
    }
    if (!Playable(doc, x, y)) {
        g.view.Message_Box("Sorry, AFVs can only be placed on Scenario Playable Hexes.");
        return;
    }
    if (!Nationality_Allows(g, x, y) || !Zone_Allows(g, x, y)) return;
    hex.control = doc.pickedSide;
    if (!Deployment_Roll(g, x, y, Afv_Name(afv.nameIndex), v)) {
        afv.mayDeploy = 0;
        g.view.Fill_Setup_Tree();
        doc.placingWeapon = 0;
        return;
    }
    if (hex.afv != NONE) return;
    hex.afv = uint16_t(v);
    hex.control = afv.side;
    doc.placingWeapon = 0;
    g.view.Draw_Map();

    afv.onMap = 1;
    afv.x = int16_t(x);
    afv.y = int16_t(y);
    afv.placedSegment = doc.segment;
    afv.placedTurn = doc.turn;
    if (hex.setupFacing >= 100 && hex.setupFacing <= 105) {
        const int16_t d = int16_t(hex.setupFacing - 100);
        afv.hullFacing = int16_t(10 + d);
        if (afv.turretFacing != int16_t(NONE)) afv.turretFacing = d;
    }
    Show_Placed_Hex(g, x, y);
}

} // namespace

bool Check_Hex_Squad_Limit(Game& g, int x, int y, int16_t squadLimit)
{
    if (g.doc.pickedClass == UNIT_LEADER.v) return true;
    const int e = Count_Stack(g.doc, x, y).Equivalents();
    switch (squadLimit) {
    case HEX_SQUAD_LIMIT_NONE: return true;
    case HEX_SQUAD_LIMIT_ONE:
        if (e < 2) return true;
        g.view.Message_Box("Stacking Limit reached, only one SQUAD UNIT allowed for this HEX.");
        return false;
    case HEX_SQUAD_LIMIT_TWO:
        if (e < 4) return true;
        g.view.Message_Box("Stacking Limit reached, only two SQUAD UNITs allowed for this HEX.");
        return false;
    default: return false;
    }
}

void Place_Unit_Setup(Game& g, int x, int y) { Place_Unit(g, x, y); }
void Place_Unit_Reinforcement(Game& g, int x, int y) { Place_Unit(g, x, y); }
void Place_AFV_Setup(Game& g, int x, int y) { Place_AFV(g, x, y); }
void Place_AFV_Setup_Second(Game& g, int x, int y) { Place_AFV(g, x, y); }
void Place_AFV_Reinforcement(Game& g, int x, int y) { Place_AFV(g, x, y); }

} // namespace gh
