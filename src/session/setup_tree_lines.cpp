/*
 * Builds the set-up tree of the acting side from the record, and turns a picked line back into a
 * piece to place or to take off the map. Setup_Tree_Lines lists units and vehicles in two rounds:
 * first the pieces still waiting off the map, then those already placed in this segment. Each unit
 * line may carry child lines for its support weapon and its gun. A line's item code is decoded in
 * three places: Zones_To_Place, Pick_Setup_Piece and Remove_Setup_Piece. Unit codes are record
 * numbers, and vehicle codes are 5000 and above with the vehicle number in the last three digits.
 * After a removal the selection is cleared and the tree is refilled from the record.
 */
#include "session/setup_tree_lines.h"

#include <algorithm>
#include <cstdio>

#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/selection/selection.h"
#include "session/oob_tree_lines.h"
#include "state/document.h"
#include "state/segment_table.h"

namespace gh {
namespace {

struct ZoneBlock {
    int first;
    const char* prefix;
};
// Blocks are in nationality order (German, Russian, American, British); Setup_Zone_Allowed indexes
// this array by the offset of a nationality from NAT_GERMAN, so the order must stay.
constexpr ZoneBlock kZoneBlocks[] = {{ZONE_GE, "GE"}, {ZONE_RU, "RU"}, {ZONE_US, "US"}, {ZONE_GB, "GB"}};
// Each side owns 30 consecutive zone codes; for example ZONE_RU + 4 reads "RU Zone 5".
constexpr int ZONES_PER_SIDE = 30;

// The vehicle number of an item code, or -1 (89 and above of the British block are not vehicles).
int Vehicle_Of_Code(int32_t code)
{
    // The number is the code's last three digits; for example 6012 gives vehicle 12 when 12 <
    // AFV_RECORDS, while support weapon (2000+) and gun (3000+) codes give -1.
    if (code < 5000 || code > 8088) return -1;
    const int v = code % 1000;
    return v < AFV_RECORDS ? v : -1;
}

// A nationality that is neither scenario side is never human.
bool Human_Side(const CQARVDoc& doc, Nationality side)
{
    return (side == doc.scenario.sideA && doc.controllerA == CTRL_HUMAN) ||
           (side == doc.scenario.sideB && doc.controllerB == CTRL_HUMAN);
}

bool Placed_Now(const CQARVDoc& doc, Segment placedSegment, int placedTurn)
{
    // NONE marks a piece never placed (removal resets it to NONE too), so waiting pieces pass as
    // well as pieces placed in this very segment and turn.
    return placedSegment == NONE || (placedSegment == doc.segment && placedTurn == doc.turn);
}

// Acting side, in play, entry turn reached, and placed in this segment or never.
bool Listable(const CQARVDoc& doc, const UnitRecord& u)
{
    return u.side == doc.phasingSide && !u.eliminated && !u.exitedMap && u.entryTurn <= doc.turn &&
           Placed_Now(doc, u.placedSegment, u.placedTurn);
}
bool Listable(const CQARVDoc& doc, const AfvRecord& a)
{
    return a.side == doc.phasingSide && !a.eliminated && !a.exitedMap && a.entryTurn <= doc.turn &&
           Placed_Now(doc, a.placedSegment, a.placedTurn);
}

std::string Experience_Text(const UnitRecord& u, bool withHex)
{
    // An experience value outside the four known ones drops the EXP tag and shows only ID and
    // zone.
    const char* tag = u.experience == EXP_INEXPERT   ? "Inexpert"
                      : u.experience == EXP_AVERAGE  ? "Average"
                      : u.experience == EXP_SEASONED ? "Seasoned"
                      : u.experience == EXP_VETERAN  ? "Veteran"
                                                     : nullptr;
    const std::string zone = Setup_Zone_Text(u.setupZone);
    std::string text = tag ? Format_Text("   ID#: %d  < EXP: %s >  < %s >", int(u.id), tag, zone.c_str())
                           : Format_Text("   ID#: %d  < %s >", int(u.id), zone.c_str());
    if (withHex) text += Format_Text("  < HEX: %d, %d >", int(u.hexX), int(u.hexY));
    return text;
}

void Add_Unit(const CQARVDoc& doc, const UnitRecord& u, bool placed, std::vector<SetupTreeLine>& lines)
{
    // Bold is simply whether the piece is placed; only placed units show their hex.
    std::string text = std::string(Unit_Type_Name(u.unitType)) + Experience_Text(u, placed);
    if (!placed && !u.mayDeploy) text += "   < Deploy Failed >";
    const int parent = int(lines.size());
    // The unit line's index becomes the parent of its children. Only the first owned support
    // weapon and the first crewed gun are listed, because of the breaks. A child is bold only when
    // the unit is placed and it still holds the piece.
    lines.push_back({0, text, int32_t(u.id), u.side, placed});
    for (const SupportWeaponRecord& w : doc.supportWeapons)
        if (w.owner == int16_t(u.id)) {
            lines.push_back({parent, Support_Weapon_Name(w.type), 2000 + w.id, u.side, placed && w.possessed});
            break;
        }
    for (const OrdnanceRecord& gun : doc.ordnance)
        if (gun.crew == int16_t(u.id)) {
            lines.push_back({parent, Gun_Name(gun.nameIndex), 3000 + gun.id, u.side, placed && gun.possessed});
            break;
        }
}

void Add_Vehicle(const AfvRecord& a, bool placed, std::vector<SetupTreeLine>& lines)
{
    // Vehicles get no child lines; a placed vehicle shows its hex, while a waiting one may show
    // the deploy failure note instead.
    const std::string zone = Setup_Zone_Text(a.setupCode);
    std::string text = std::string(Afv_Name(a.nameIndex)) + Format_Text("  MA: %s ", Afv_Main_Armament(a.nameIndex));
    if (placed) {
        text += Format_Text("    ID#: %d   < %s >  < HEX: %d, %d >", int(a.id), zone.c_str(), int(a.x), int(a.y));
    } else {
        text += Format_Text("    ID#: %d < %s >", int(a.id), zone.c_str());
        if (!a.mayDeploy) text += "   < Deploy Failed >";
    }
    lines.push_back({0, text, Vehicle_Code(a), a.side, placed});
}

// Takes unit u out of the ten slots of its hex's first stack; the others close up at the front
// in their order.
bool Take_Out_Of_Stack(HexRecord& hex, uint16_t u)
{
    uint16_t* const end = hex.units + HEX_UNIT_SLOTS;
    uint16_t* const at = std::find(hex.units, end, u);
    // A unit missing from the slots leaves the hex untouched; Remove_Setup_Piece then stops
    // without changing the unit.
    if (at == end) return false;
    *at = NONE;
    // std::remove shifts the non-empty slots forward in their order, and fill clears the tail; for
    // example [4, 7, 9, NONE…] without 7 becomes [4, 9, NONE, NONE…].
    uint16_t* const kept = std::remove(hex.units, end, uint16_t(NONE));
    std::fill(kept, end, uint16_t(NONE));
    return true;
}

// A hex outside every set-up zone left with no piece is nobody's again.
void Neutral_When_Empty(HexRecord& hex)
{
    for (uint16_t s : hex.units)
        if (s != NONE) return;
    // A hex inside a set-up zone keeps its control even when empty.
    if (hex.afv == NONE && hex.setupZone == int16_t(NONE)) hex.control = NONE;
}

void After_Removal(Game& g)
{
    // The piece goes back among those to place; no line is current until the player picks one.
    g.ui.setupTreeLine = SETUP_TREE_ROOT_CODE;
    // The selection is cleared before the tree refill and redraw, so neither shows a selection
    // left over from before the removal.
    Deselect_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Fill_Setup_Tree();
    g.view.Draw_Map();
}

} // namespace

std::string Setup_Zone_Text(int zone)
{
    // The free zone is tested before the national blocks; each block's range is half-open, first
    // to first + 29.
    if (zone == ZONE_FREE) return "Free Zone";
    for (const ZoneBlock& block : kZoneBlocks)
        if (zone >= block.first && zone < block.first + ZONES_PER_SIDE)
            return Format_Text("%s Zone %d", block.prefix, zone - block.first + 1);
    return "No Zone";
}

bool Setup_Zone_Allowed(Nationality side, int zone)
{
    // The German range is counted from ZONE_FREE, inclusive at both ends. The other three sides
    // accept the free zone or their own block, and any other nationality gets false.
    if (side == NAT_GERMAN) return zone >= ZONE_FREE && zone <= ZONE_FREE + ZONES_PER_SIDE;
    for (int n = 1; n < 4; ++n)
        if (side == Nationality{int16_t(NAT_GERMAN.v + n)}) {
            const int first = kZoneBlocks[n].first;
            return zone == ZONE_FREE || (zone >= first && zone < first + ZONES_PER_SIDE);
        }
    return false;
}

bool Setup_Piece_Due(const CQARVDoc& doc)
{
    // This test ignores the controller and the hidden flags, unlike Setup_Tree_Lines; it only asks
    // whether some piece of the acting side still waits with its entry turn reached.
    for (const UnitRecord& u : doc.units)
        if (u.side == doc.phasingSide && !u.onMap && !u.exitedMap && !u.eliminated && u.entryTurn <= doc.turn)
            return true;
    for (const AfvRecord& a : doc.afvs)
        if (a.side == doc.phasingSide && !a.onMap && !a.exitedMap && !a.eliminated && a.entryTurn <= doc.turn)
            return true;
    return false;
}

bool Setup_Tree_Due(const CQARVDoc& doc)
{
    if (Setup_Piece_Due(doc)) return true;
    // A piece placed in this very segment may still be taken back: a game saved after its side
    // placed everything opens again with those pieces listed, as they were before the save.
    const auto placedNow = [&doc](Segment segment, int turn) { return segment == doc.segment && turn == doc.turn; };
    for (const UnitRecord& u : doc.units)
        if (u.side == doc.phasingSide && u.onMap && !u.exitedMap && !u.eliminated && placedNow(u.placedSegment, u.placedTurn))
            return true;
    for (const AfvRecord& a : doc.afvs)
        if (a.side == doc.phasingSide && a.onMap && !a.exitedMap && !a.eliminated && placedNow(a.placedSegment, a.placedTurn))
            return true;
    return false;
}

std::vector<SetupTreeLine> Setup_Tree_Lines(const CQARVDoc& doc)
{
    bool any = false;
    // Listable restricts the search to the phasing side, so one hit proves the acting side is
    // human; the later loops need not test Human_Side again.
    for (const UnitRecord& u : doc.units)
        if (Listable(doc, u) && Human_Side(doc, u.side) && !u.oobHidden) { any = true; break; }
    if (!any)
        for (const AfvRecord& a : doc.afvs)
            if (Listable(doc, a) && Human_Side(doc, a.side) && !a.oobHidden) { any = true; break; }
    if (!any) return {};

    std::vector<SetupTreeLine> lines;
    // The root shows turn + 1, so turn 0 reads "Turn 1".
    lines.push_back({-1, Format_Text("Turn %d", doc.turn + 1), SETUP_TREE_ROOT_CODE, Nationality(NONE), true});
    // Order is waiting units, waiting vehicles, placed units, then placed vehicles. Waiting pieces
    // skip hidden ones, while placed units are listed even when hidden. Excluded units and
    // vehicles from the scenario never appear.
    for (const UnitRecord& u : doc.units)
        if (Listable(doc, u) && !u.onMap && !u.oobHidden && !u.oobExcluded) Add_Unit(doc, u, false, lines);
    for (const AfvRecord& a : doc.afvs)
        if (Listable(doc, a) && !a.onMap && !a.oobHidden && !a.fromScenario) Add_Vehicle(a, false, lines);
    for (const UnitRecord& u : doc.units)
        if (Listable(doc, u) && u.onMap && !u.oobExcluded) Add_Unit(doc, u, true, lines);
    for (const AfvRecord& a : doc.afvs)
        if (Listable(doc, a) && a.onMap && !a.fromScenario) Add_Vehicle(a, true, lines);
    return lines;
}

std::vector<int> Zones_To_Place(const CQARVDoc& doc)
{
    std::vector<int> zones;
    if (!Is_Placement_Segment(doc.segment)) return zones;
    for (const SetupTreeLine& line : Setup_Tree_Lines(doc)) {
        int zone = NONE;
        // Weapon, gun and root lines fall outside both ranges and add no zone; the same zone met
        // twice is kept once, and the list is then sorted.
        if (line.code >= 0 && line.code < UNIT_RECORDS) {
            if (!doc.units[line.code].onMap) zone = doc.units[line.code].setupZone;
        } else if (line.code >= 5000 && line.code < 9000 && line.code % 1000 < AFV_RECORDS) {
            if (!doc.afvs[line.code % 1000].onMap) zone = doc.afvs[line.code % 1000].setupCode;
        }
        if (zone != NONE && std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.push_back(zone);
    }
    std::sort(zones.begin(), zones.end());
    return zones;
}

bool Pick_Setup_Piece(CQARVDoc& doc, int32_t code)
{
    // Both flags are cleared first, so a failed pick leaves no piece chosen.
    doc.placingUnit = 0;
    doc.placingWeapon = 0;
    if (code >= 0 && code < UNIT_RECORDS) {
        const UnitRecord& u = doc.units[code];
        // A piece already on the map, or one whose zone its side may not use, cannot be picked.
        if (u.onMap || !Setup_Zone_Allowed(u.side, u.setupZone)) return false;
        doc.pickedNumber = int16_t(code);
        doc.pickedSide = u.side;
        doc.pickedClass = u.unitClass.v;
        doc.pickedZone = u.setupZone;
        doc.placingUnit = 1;
        return true;
    }
    const int v = Vehicle_Of_Code(code);
    if (v < 0) return false;
    const AfvRecord& a = doc.afvs[v];
    if (a.onMap || !Setup_Zone_Allowed(a.side, a.setupCode)) return false;
    doc.pickedNumber = int16_t(v);
    doc.pickedSide = a.side;
    doc.pickedClass = a.kindCode;
    doc.pickedZone = a.setupCode;
    // Vehicles set placingWeapon, units set placingUnit; the picked class comes from kindCode for
    // a vehicle and from unitClass for a unit.
    doc.placingWeapon = 1;
    return true;
}

void Remove_Setup_Piece(Game& g, int32_t code)
{
    CQARVDoc& doc = g.doc;
    if (code >= 0 && code < UNIT_RECORDS) {
        UnitRecord& u = doc.units[code];
        if (!u.onMap) {
            g.view.Message_Box("This UNIT is not on the map!");
            return;
        }
        HexRecord& hex = doc.hex(u.hexX, u.hexY);
        if (!Take_Out_Of_Stack(hex, uint16_t(code))) return;
        Neutral_When_Empty(hex);
        u.onMap = 0;
        u.placedSegment = NONE;
        u.placedTurn = NONE;
        // The unit's weapon and gun lose possession only when they still point back to this unit
        // as owner or crew.
        if (u.supportWeapon != NONE && doc.supportWeapons[u.supportWeapon].owner == code)
            doc.supportWeapons[u.supportWeapon].possessed = 0;
        if (u.ordnance != NONE && doc.ordnance[u.ordnance].crew == code) doc.ordnance[u.ordnance].possessed = 0;
        After_Removal(g);
        return;
    }
    const int v = Vehicle_Of_Code(code);
    if (v < 0) return;
    AfvRecord& a = doc.afvs[v];
    if (!a.onMap) {
        g.view.Message_Box("This UNIT is not on the map!");
        return;
    }
    HexRecord& hex = doc.hex(a.x, a.y);
    // The vehicle is taken off only when its hex still names it; otherwise nothing changes.
    if (hex.afv != v) return;
    hex.afv = NONE;
    Neutral_When_Empty(hex);
    a.onMap = 0;
    a.placedSegment = NONE;
    a.placedTurn = NONE;
    After_Removal(g);
}

} // namespace gh
