#include "rules/turn/placement.h"

#include <optional>
#include <string>

#include "board/hex_occupancy.h"
#include "board/hex_terrain_queries.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "data/afv_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/selection/selection.h"
#include "state/document.h"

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
// A hex held by another nationality takes the piece only while it is empty. A refusal carries
// the pair's message, or none for a control that is no nationality.
std::optional<PlacementRefusal> Nationality_Refusal(const CQARVDoc& doc, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    const Nationality side = doc.pickedSide;
    if (hex.control == NONE || hex.control == side || Hex_Is_Empty(doc, x, y)) return std::nullopt;
    const char* holder = Nationality_Word(hex.control);
    const char* placer = Nationality_Word(side);
    if (holder == nullptr || placer == nullptr) return PlacementRefusal{};
    return PlacementRefusal{std::string(holder) + " UNIT is already placed in this HEX, " + placer +
                   " UNIT cannot be placed here."};
}

// The piece's own zone, or a zoneless hex for a piece of the free zone.
std::optional<PlacementRefusal> Zone_Refusal(const CQARVDoc& doc, int x, int y)
{
    const int16_t zone = doc.hex(x, y).setupZone;
    const int32_t picked = doc.pickedZone;
    if ((zone == picked && picked != ZONE_FREE) || (zone == int16_t(NONE) && picked == ZONE_FREE))
        return std::nullopt;
    return PlacementRefusal{"Sorry, Invalid Setup Zone."};
}

bool Playable(const CQARVDoc& doc, int x, int y)
{
    return doc.hex(x, y).onMap && !Is_Water_Without_Bridge(doc, x, y);
}

int First_Free_Slot(const HexRecord& hex)
{
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
        if (hex.units[i] == NONE) return i;
    return -1;
}

// The deployment roll of a hex that asks for one. False: the piece failed to deploy (logged and
// shown).
bool Deployment_Roll(Game& g, int x, int y, const char* name, int number)
{
    if (g.doc.hex(x, y).entryRoll != HEX_DEPLOY_ROLL) return true;
    const int roll = Roll_Die(g, 6);
    const int shownTurn = g.doc.turn + 1;
    if (roll > shownTurn) {
        const std::string line = Format_Text("%s ID#: %d cannot deploy, dr Roll [ Red %d] > Current Turn %d ",
                                             name, number, roll, shownTurn);
        g.view.Log_Write(line);
        g.view.Message_Box(line);
        return false;
    }
    g.view.Log_Write(Format_Text("%s ID#: %d deployed, dr Roll [ Red %d] <= Current Turn %d", name, number, roll,
                                 shownTurn));
    return true;
}

void Show_Placed_Hex(Game& g, int x, int y)
{
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    g.view.Fill_Setup_Tree();
    g.view.Draw_Map();
}

// Shows a refusal and drops the pick where the refusal says so.
void Refuse(Game& g, const PlacementRefusal& r, int32_t& pick)
{
    if (!r.message.empty()) g.view.Message_Box(r.message);
    if (r.dropsPick) pick = 0;
}

void Place_Unit(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Unit_Placement_Pending(doc)) return;
    if (const std::optional<PlacementRefusal> r = Unit_Placement_Refusal(doc, x, y)) {
        Refuse(g, *r, doc.placingUnit);
        return;
    }
    const int u = doc.pickedNumber;
    UnitRecord& unit = doc.units[u];
    if (!Deployment_Roll(g, x, y, Unit_Type_Name(unit.unitType), u)) {
        unit.mayDeploy = 0;
        g.view.Fill_Setup_Tree();
        doc.placingUnit = 0;
        return;
    }

    HexRecord& hex = doc.hex(x, y);
    hex.units[First_Free_Slot(hex)] = uint16_t(u);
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
    if (doc.pickedClass == UNIT_HALF_SQUAD.v && unit.ordnance != NONE && doc.ordnance[unit.ordnance].crew == u) {
        OrdnanceRecord& gun = doc.ordnance[unit.ordnance];
        gun.possessed = 1;
        gun.x = int16_t(x);
        gun.y = int16_t(y);
        gun.setupSegment = doc.segment;
        gun.setupTurn = doc.turn;
        if (const std::optional<int> d = Setup_Facing_Hexspine(hex.setupFacing)) gun.facing = int16_t(*d);
        if (!Is_Paved_Road_Or_Bridge_Hex(doc, x, y) && !Is_Building_Or_Rubble_Hex(doc, x, y)) gun.emplaced = 1;
    }
    Show_Placed_Hex(g, x, y);
}

void Place_AFV(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!AFV_Placement_Pending(doc)) return;
    if (const std::optional<PlacementRefusal> r = AFV_Placement_Refusal(doc, x, y)) {
        Refuse(g, *r, doc.placingWeapon);
        return;
    }
    const int v = doc.pickedNumber;
    AfvRecord& afv = doc.afvs[v];
    if (!Deployment_Roll(g, x, y, Afv_Name(afv.nameIndex), v)) {
        afv.mayDeploy = 0;
        g.view.Fill_Setup_Tree();
        doc.placingWeapon = 0;
        return;
    }
    HexRecord& hex = doc.hex(x, y);
    hex.afv = uint16_t(v);
    hex.control = afv.side;
    doc.placingWeapon = 0;
    g.view.Draw_Map();

    afv.onMap = 1;
    afv.x = int16_t(x);
    afv.y = int16_t(y);
    afv.placedSegment = doc.segment;
    afv.placedTurn = doc.turn;
    if (const std::optional<int> d = Setup_Facing_Hexspine(hex.setupFacing)) {
        afv.hullFacing = int16_t(10 + *d);
        if (afv.turretFacing != int16_t(NONE)) afv.turretFacing = int16_t(*d);
    }
    Show_Placed_Hex(g, x, y);
}

} // namespace

bool Unit_Placement_Pending(const CQARVDoc& doc)
{
    const int u = doc.pickedNumber;
    return doc.placingUnit && u >= 0 && u < UNIT_RECORDS && !doc.units[u].onMap;
}

bool AFV_Placement_Pending(const CQARVDoc& doc)
{
    const int v = doc.pickedNumber;
    return doc.placingWeapon && v >= 0 && v < AFV_RECORDS && !doc.afvs[v].onMap;
}

std::optional<PlacementRefusal> Unit_Placement_Refusal(const CQARVDoc& doc, int x, int y)
{
    const int u = doc.pickedNumber;
    const UnitRecord& unit = doc.units[u];
    if (!unit.mayDeploy)
        return PlacementRefusal{"This UNIT failed to deploy already in the current turn and will have to try again next turn",
                       true};
    if (Is_Crew_Unit(doc, u) && unit.ordnance != NONE) {
        if (Is_Crag_Hex(doc, x, y)) return PlacementRefusal{"ORDNANCE cannot be placed into CRAG HEX"};
        if (Is_Building_Barred_Gun(doc, unit.ordnance) && Is_Building_Or_Rubble_Hex(doc, x, y))
            return PlacementRefusal{"Only Small-Target-Size ORDNANCE and AT/INF ORDNANCE that are not large targets may ever occupy a building"};
    }
    if (!Playable(doc, x, y)) return PlacementRefusal{"Sorry, a UNIT can only be placed on Scenario Playable Hexes."};
    if (std::optional<PlacementRefusal> r = Nationality_Refusal(doc, x, y)) return r;
    if (std::optional<PlacementRefusal> r = Zone_Refusal(doc, x, y)) return r;
    const HexRecord& hex = doc.hex(x, y);
    if (std::optional<std::string> m = Hex_Squad_Limit_Refusal(doc, x, y, hex.squadLimit)) return PlacementRefusal{*m};

    const StackCount c = Count_Stack(doc, x, y);
    const int16_t cls = doc.pickedClass;
    if (c.gunCrews > 0 && cls == UNIT_HALF_SQUAD.v && unit.ordnance != NONE)
        return PlacementRefusal{"Only 1 ORDNANCE allowed per HEX"};
    const int e = c.Equivalents();
    if (cls == UNIT_SQUAD.v || cls == UNIT_HALF_SQUAD.v) {
        if (e > (cls == UNIT_SQUAD.v ? 4 : 5))
            return PlacementRefusal{"Stacking limit reached, a HEX can only have 3 x SQUADs or 6 x HALF-SQUAD/CREW. Note: 1 SQUAD = 2 HALF-SQUAD/CREW"};
    } else if (cls == UNIT_LEADER.v) {
        if (c.leaders > 3) return PlacementRefusal{"Stacking limit reached, a HEX can only have 4 LEADERs"};
    } else {
        return PlacementRefusal{};  // a class that neither squads nor leaders: never placed
    }
    // A full first stack takes nothing; it is found before the deployment die is rolled.
    if (First_Free_Slot(hex) < 0) return PlacementRefusal{};
    return std::nullopt;
}

std::optional<PlacementRefusal> AFV_Placement_Refusal(const CQARVDoc& doc, int x, int y)
{
    const AfvRecord& afv = doc.afvs[doc.pickedNumber];
    if (doc.hex(x, y).afv != NONE) return PlacementRefusal{"Stacking limit reached, a HEX can only have one AFV at a time", true};
    if (!afv.mayDeploy)
        return PlacementRefusal{"This AFV failed to deploy already in the current turn and will have to try again next turn",
                       true};
    if (Is_Crag_Hex(doc, x, y)) return PlacementRefusal{"An AFV cannot be placed into CRAG HEX"};
    if (Is_Building_Or_Rubble_Hex(doc, x, y)) return PlacementRefusal{"An AFV cannot be placed into a Building/Lumberyard HEX"};
    if (!Playable(doc, x, y)) return PlacementRefusal{"Sorry, AFVs can only be placed on Scenario Playable Hexes."};
    if (std::optional<PlacementRefusal> r = Nationality_Refusal(doc, x, y)) return r;
    return Zone_Refusal(doc, x, y);
}

std::optional<std::string> Hex_Squad_Limit_Refusal(const CQARVDoc& doc, int x, int y, int16_t squadLimit)
{
    if (doc.pickedClass == UNIT_LEADER.v) return std::nullopt;
    const int e = Count_Stack(doc, x, y).Equivalents();
    switch (squadLimit) {
    case HEX_SQUAD_LIMIT_NONE: return std::nullopt;
    case HEX_SQUAD_LIMIT_ONE:
        if (e < 2) return std::nullopt;
        return "Stacking Limit reached, only one SQUAD UNIT allowed for this HEX.";
    case HEX_SQUAD_LIMIT_TWO:
        if (e < 4) return std::nullopt;
        return "Stacking Limit reached, only two SQUAD UNITs allowed for this HEX.";
    default: return std::string();
    }
}

bool Check_Hex_Squad_Limit(Game& g, int x, int y, int16_t squadLimit)
{
    const std::optional<std::string> m = Hex_Squad_Limit_Refusal(g.doc, x, y, squadLimit);
    if (!m) return true;
    if (!m->empty()) g.view.Message_Box(*m);
    return false;
}

void Place_Unit_Setup(Game& g, int x, int y) { Place_Unit(g, x, y); }
void Place_Unit_Reinforcement(Game& g, int x, int y) { Place_Unit(g, x, y); }
void Place_AFV_Setup(Game& g, int x, int y) { Place_AFV(g, x, y); }
void Place_AFV_Setup_Second(Game& g, int x, int y) { Place_AFV(g, x, y); }
void Place_AFV_Reinforcement(Game& g, int x, int y) { Place_AFV(g, x, y); }

} // namespace gh
