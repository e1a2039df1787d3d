/*
 * Places the piece picked in the set-up tree on a clicked hex. The five public entry points
 * forward to Place_Unit or Place_AFV. These read the pick from the document (pickedNumber,
 * pickedClass, pickedZone, pickedSide and the placingUnit or placingWeapon flag) and run the
 * read-only refusal chain. They then roll for deployment and call Enter_Unit_Into_Hex or
 * Enter_AFV_Into_Hex, which write the hex and the piece's records. The stacking helpers weigh only
 * the hex's first stack.
 */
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

// The word each of the four nationalities takes in the refusal text; any other control value gives
// null, which Nationality_Refusal turns into a refusal without a message.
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
    // An uncontrolled hex, one of the picker's own side, or an empty hex never refuses. Example:
    // the Germans clicking a Russian-held hex with units get the RUSSIAN/GERMAN message and keep
    // the pick, since dropsPick stays false.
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
    // A zoned piece needs its exact zone and a free-zone piece needs a hex with no zone (NONE); so
    // a hex in zone 3 takes only a piece picked for zone 3.
    if ((zone == picked && picked != ZONE_FREE) || (zone == int16_t(NONE) && picked == ZONE_FREE))
        return std::nullopt;
    return PlacementRefusal{"Sorry, Invalid Setup Zone."};
}

bool Playable(const CQARVDoc& doc, int x, int y)
{
    return doc.hex(x, y).onMap && !Is_Water_Without_Bridge(doc, x, y);
}

// The deployment roll of a hex that asks for one. False: the piece failed to deploy (logged and
// shown).
bool Deployment_Roll(Game& g, int x, int y, const char* name, int number)
{
    const DeploymentRoll d = Roll_For_Deployment(g, x, y);
    if (!d.rolled) return true;
    // The document's turn counts from 0, so the die is compared with turn + 1: on record turn 2
    // the shown turn is 3, and a roll of 3 deploys while a 4 fails.
    const int shownTurn = g.doc.turn + 1;
    if (!d.deployed) {
        const std::string line = Deploy_Failed_Text(name, number, d.roll, shownTurn);
        g.view.Log_Write(line);
        g.view.Message_Box(line);
        return false;
    }
    g.view.Log_Write(Format_Text("%s ID#: %d deployed, dr Roll [ Red %d] <= Current Turn %d", name, number, d.roll,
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
    // Clearing the flag (placingUnit or placingWeapon) makes the next click's Pending check fail,
    // so the piece must be picked again; an empty message refuses silently.
    if (r.dropsPick) pick = 0;
}

void Place_Unit(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // This check also keeps pickedNumber in range for the doc.units index below.
    if (!Unit_Placement_Pending(doc)) return;
    if (const std::optional<PlacementRefusal> r = Unit_Placement_Refusal(doc, x, y)) {
        Refuse(g, *r, doc.placingUnit);
        return;
    }
    const int u = doc.pickedNumber;
    UnitRecord& unit = doc.units[u];
    // A failed die clears mayDeploy, so a later click with this unit is refused with the
    // already-failed message; the pick is dropped and the tree refreshed.
    if (!Deployment_Roll(g, x, y, Unit_Type_Name(unit.unitType), u)) {
        unit.mayDeploy = 0;
        g.view.Fill_Setup_Tree();
        doc.placingUnit = 0;
        return;
    }

    // The refusal chain has already found a free slot, so the result is not checked here; the
    // human's gun keeps its facing where the hex has no set-up facing.
    Enter_Unit_Into_Hex(g, u, x, y, doc.pickedClass, GunFacingRule::KeptWithoutSetupFacing);
    g.view.Draw_Map();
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
    Enter_AFV_Into_Hex(g, v, x, y);
    g.view.Draw_Map();
    Show_Placed_Hex(g, x, y);
}

} // namespace

// Counts only occupied slots; other classes add nothing. Example: a squad, a gun crew, a plain
// half-squad and a leader give weight 1 + 2 × (1 + 1) = 5 and leaders 1.
PlacementStack Count_Placement_Stack(const CQARVDoc& doc, int x, int y)
{
    PlacementStack c;
    for (uint16_t u : doc.hex(x, y).units) {
        if (u == NONE) continue;
        const UnitRecord& unit = doc.units[u];
        if (unit.unitClass == UNIT_SQUAD) ++c.squads;
        else if (unit.unitClass == UNIT_LEADER) ++c.leaders;
        else if (unit.unitClass == UNIT_HALF_SQUAD) {
            if (Is_Gun_Crew(doc, u)) ++c.gunCrews;
            else ++c.halfSquads;
        }
    }
    return c;
}

bool Is_Gun_Crew(const CQARVDoc& doc, int unit) { return Is_Crew_Unit(doc, unit) && doc.units[unit].ordnance != NONE; }

// The weight is the stack's before entry, without the new unit. Example: limit TWO with a squad
// and a half-squad (weight 3) admits; with two squads (weight 4) it refuses.
bool Squad_Limit_Allows(int16_t unitClass, int weight, int16_t squadLimit)
{
    if (unitClass == UNIT_LEADER.v) return true;
    switch (squadLimit) {
    case HEX_SQUAD_LIMIT_NONE: return true;
    case HEX_SQUAD_LIMIT_ONE: return weight < 2;
    case HEX_SQUAD_LIMIT_TWO: return weight < 4;
    default: return false;
    }
}

bool Class_Stacking_Allows(int16_t unitClass, const PlacementStack& stack)
{
    // Each test is on the stack before the unit joins, which yields the messages' limits: a squad
    // joining weight 4 makes 6 (three squads), a half-squad joining 5 makes 6, a leader joining 3
    // leaders makes 4.
    if (unitClass == UNIT_SQUAD.v) return stack.Weight() <= 4;
    if (unitClass == UNIT_HALF_SQUAD.v) return stack.Weight() <= 5;
    if (unitClass == UNIT_LEADER.v) return stack.leaders <= 3;
    return false;
}

int First_Free_Unit_Slot(const HexRecord& hex)
{
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
        if (hex.units[i] == NONE) return i;
    return -1;
}

DeploymentRoll Roll_For_Deployment(Game& g, int x, int y)
{
    if (g.doc.hex(x, y).entryRoll != HEX_DEPLOY_ROLL) return {};
    const int roll = Roll_Die(g, 6);
    // Example: on record turn 0 only a roll of 1 deploys; from record turn 5 on, every roll does.
    return {true, roll, roll <= g.doc.turn + 1};
}

std::string Deploy_Failed_Text(const char* name, int number, int roll, int shownTurn)
{
    return Format_Text("%s ID#: %d cannot deploy, dr Roll [ Red %d] > Current Turn %d ", name, number, roll,
                       shownTurn);
}

bool Enter_Unit_Into_Hex(Game& g, int u, int x, int y, int16_t placingClass, GunFacingRule facingRule)
{
    CQARVDoc& doc = g.doc;
    HexRecord& hex = doc.hex(x, y);
    // The slot is looked up before anything is written, so a full stack returns false with the
    // document untouched.
    const int slot = First_Free_Unit_Slot(hex);
    if (slot < 0) return false;
    UnitRecord& unit = doc.units[u];
    hex.units[slot] = uint16_t(u);
    hex.control = unit.side;
    doc.placingUnit = 0;

    unit.onMap = 1;
    unit.hexX = uint16_t(x);
    unit.hexY = uint16_t(y);
    unit.placedSegment = doc.segment;
    unit.placedTurn = uint16_t(doc.turn);

    // The carried support weapon moves only when its record names this unit as owner; otherwise it
    // is left where it is.
    if (unit.supportWeapon != NONE && doc.supportWeapons[unit.supportWeapon].owner == u) {
        SupportWeaponRecord& w = doc.supportWeapons[unit.supportWeapon];
        w.possessed = 1;
        w.x = int16_t(x);
        w.y = int16_t(y);
        w.setupSegment = doc.segment;
        w.setupTurn = doc.turn;
    }
    // Squads and leaders never bring a gun along.
    if (placingClass == UNIT_HALF_SQUAD.v && unit.ordnance != NONE && doc.ordnance[unit.ordnance].crew == u) {
        OrdnanceRecord& gun = doc.ordnance[unit.ordnance];
        gun.possessed = 1;
        gun.x = int16_t(x);
        gun.y = int16_t(y);
        gun.setupSegment = doc.segment;
        gun.setupTurn = doc.turn;
        // A set-up facing that gives a hexspine turns the gun to it; without one,
        // KeptWithoutSetupFacing leaves the stored facing and ZeroWithoutSetupFacing sets 0.
        if (const std::optional<int> d = Setup_Facing_Hexspine(hex.setupFacing)) gun.facing = int16_t(*d);
        else if (facingRule == GunFacingRule::ZeroWithoutSetupFacing) gun.facing = 0;
        // This only ever sets emplaced, never clears it.
        if (!Is_Paved_Road_Or_Bridge_Hex(doc, x, y) && !Is_Building_Or_Rubble_Hex(doc, x, y)) gun.emplaced = 1;
    }
    return true;
}

void Enter_AFV_Into_Hex(Game& g, int v, int x, int y)
{
    CQARVDoc& doc = g.doc;
    HexRecord& hex = doc.hex(x, y);
    AfvRecord& afv = doc.afvs[v];
    hex.afv = uint16_t(v);
    hex.control = afv.side;
    doc.placingWeapon = 0;

    afv.onMap = 1;
    afv.x = int16_t(x);
    afv.y = int16_t(y);
    afv.placedSegment = doc.segment;
    afv.placedTurn = doc.turn;
    if (const std::optional<int> d = Setup_Facing_Hexspine(hex.setupFacing)) {
        // The hull facing is stored as 10 plus the hexspine, while the turret takes the hexspine
        // itself; a turret facing of NONE stays NONE.
        afv.hullFacing = int16_t(10 + *d);
        if (afv.turretFacing != int16_t(NONE)) afv.turretFacing = int16_t(*d);
    }
}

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
    // The first refusal wins. The checks run in this order: an already-failed unit (dropping the
    // pick), then gun terrain for a crew with ordnance, playability, nationality, zone, the hex's
    // squad limit, one gun per hex, class stacking, and last the free slot.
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
    // An unknown limit code yields an empty message, so the click is refused silently.
    if (std::optional<std::string> m = Hex_Squad_Limit_Refusal(doc, x, y, hex.squadLimit)) return PlacementRefusal{*m};

    const PlacementStack c = Count_Placement_Stack(doc, x, y);
    const int16_t cls = doc.pickedClass;
    // Only a crew entering as a half-squad with its gun is held to one gun per hex; other pieces
    // may join a stack that holds a gun crew.
    if (c.gunCrews > 0 && cls == UNIT_HALF_SQUAD.v && unit.ordnance != NONE)
        return PlacementRefusal{"Only 1 ORDNANCE allowed per HEX"};
    if (!Class_Stacking_Allows(cls, c)) {
        if (cls == UNIT_SQUAD.v || cls == UNIT_HALF_SQUAD.v)
            return PlacementRefusal{"Stacking limit reached, a HEX can only have 3 x SQUADs or 6 x HALF-SQUAD/CREW. Note: 1 SQUAD = 2 HALF-SQUAD/CREW"};
        if (cls == UNIT_LEADER.v) return PlacementRefusal{"Stacking limit reached, a HEX can only have 4 LEADERs"};
        return PlacementRefusal{};  // a class that neither squads nor leaders: never placed
    }
    // A full first stack takes nothing; it is found before the deployment die is rolled.
    if (First_Free_Unit_Slot(hex) < 0) return PlacementRefusal{};
    return std::nullopt;
}

std::optional<PlacementRefusal> AFV_Placement_Refusal(const CQARVDoc& doc, int x, int y)
{
    const AfvRecord& afv = doc.afvs[doc.pickedNumber];
    // The occupied vehicle slot is tested first and drops the pick; terrain comes before
    // playability, so an off-map crag or building hex gets the terrain message.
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
    const int weight = Count_Placement_Stack(doc, x, y).Weight();
    if (Squad_Limit_Allows(doc.pickedClass, weight, squadLimit)) return std::nullopt;
    switch (squadLimit) {
    case HEX_SQUAD_LIMIT_ONE: return "Stacking Limit reached, only one SQUAD UNIT allowed for this HEX.";
    case HEX_SQUAD_LIMIT_TWO: return "Stacking Limit reached, only two SQUAD UNITs allowed for this HEX.";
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
