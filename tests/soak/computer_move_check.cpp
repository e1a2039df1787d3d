/*
 * Checks the computer side's moves by comparing the unit and vehicle records saved at the previous
 * call with the game as it is now. Check picks the units and vehicles of the computer that changed
 * hex and sends each one to the rout, advance or movement rules of the current segment. Each
 * helper adds one line of text per broken rule to a shared list. Check then saves a new copy of
 * the records and the segment, so each call only judges what changed since the call before it; the
 * very first call only takes the copy.
 */
#include "soak/computer_move_check.h"

#include "board/hex_geometry.h"
#include "board/legal_moves.h"
#include "board/terrain_effect.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"
#include "state/vehicle_points.h"

namespace gh::test {
namespace {

std::string Unit_Text(const UnitRecord& u) { return "unit " + std::to_string(u.id); }

std::string Moved_Hex_Text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Linear search over every slot of one hex stack; any slot that holds `unit` counts as a match.
bool In_Stack(const uint16_t (&stack)[HEX_UNIT_SLOTS], int unit)
{
    for (uint16_t slot : stack)
        if (slot == unit) return true;
    return false;
}

// Looks only at the first unit stack and the hex's first vehicle slot, never at units2 or afv2; an
// index at or past the record count is treated as an empty slot.
bool Enemy_In_First_Stack(const CQARVDoc& doc, int x, int y, Nationality side)
{
    for (uint16_t slot : doc.hex(x, y).units)
        if (slot < UNIT_RECORDS && doc.units[slot].side != side) return true;
    const uint16_t afv = doc.hex(x, y).afv;
    return afv < AFV_RECORDS && doc.afvs[afv].side != side;
}

// `sameSegment`: the noted record is of this segment (the rout factors were not renewed since).
void Check_Rout(const CQARVDoc& doc, const UnitRecord& was, const UnitRecord& u, bool sameSegment,
                std::vector<std::string>& out)
{
    const std::string who = Unit_Text(u) + " routed from " + Moved_Hex_Text(was.hexX, was.hexY) + " to " +
                            Moved_Hex_Text(u.hexX, u.hexY);
    if (was.closeCombat || was.melee) out.push_back(who + " out of close combat or melee");
    if (was.ordnance != NONE) out.push_back(who + " leaving its gun");
    if (was.outOfCommand) out.push_back(who + " out of command");
    if (!was.broken && u.unitClass != UNIT_LEADER) out.push_back(who + " in good order");
    if (Enemy_In_First_Stack(doc, u.hexX, u.hexY, u.side)) out.push_back(who + ", a hex of the enemy");
    if (Is_Water_Without_Bridge(doc, u.hexX, u.hexY)) out.push_back(who + ", water");
    // A negative routLeft means rout factors were spent beyond what the unit had; it is only
    // judged while the unit is still broken.
    if (u.broken && u.routLeft < 0.0f) out.push_back(who + " with more than its rout factors");
    // A low crawl that has just started must cover exactly one hex. When the saved record is from
    // this same segment, routLeft must still equal routMax, meaning no rout factor was spent
    // before the crawl.
    if (u.lowCrawl && !was.lowCrawl &&
        (Hex_Distance(was.hexX, was.hexY, u.hexX, u.hexY) != 1 || (sameSegment && was.routLeft != was.routMax)))
        out.push_back(who + " in a low crawl that is not one hex from where it started");
}

void Check_Advance(const CQARVDoc& doc, const UnitRecord& was, const UnitRecord& u, std::vector<std::string>& out)
{
    const std::string who = Unit_Text(u) + " advanced from " + Moved_Hex_Text(was.hexX, was.hexY) + " to " +
                            Moved_Hex_Text(u.hexX, u.hexY);
    if (was.broken || was.pinned) out.push_back(who + " broken or pinned");
    if (was.outOfCommand) out.push_back(who + " out of command");
    if (was.closeCombat || was.melee) out.push_back(who + " out of close combat or melee");
    if (was.ordnance != NONE) out.push_back(who + " with its gun");
    if (was.movedIntoFbl) out.push_back(who + " out of a fortified building it entered this turn");
    if (was.advanced) out.push_back(who + " a second time");
    if (!u.advanced) out.push_back(who + " without being marked as advanced");
    if (Hex_Distance(was.hexX, was.hexY, u.hexX, u.hexY) != 1) out.push_back(who + ", not the next hex");
    const HexRecord& hex = doc.hex(u.hexX, u.hexY);
    // An advance into a hex whose first stack holds the enemy is accepted only when the unit now
    // sits in the hex's second stack (units2) and is marked as in close combat or melee.
    if (Enemy_In_First_Stack(doc, u.hexX, u.hexY, u.side) &&
        !(In_Stack(hex.units2, u.id) && (u.closeCombat || u.melee)))
        out.push_back(who + ", an enemy hex, without close combat");
}

// The stack the unit entered keeps the stacking limits: weight 6 (a squad 2, a crew manning a
// gun 2, another half-squad 1), four leaders and one gun crew.
void Check_Stacking(const CQARVDoc& doc, int x, int y, const std::string& who, std::vector<std::string>& out)
{
    // Example: a squad (2), a gun crew (2) and two other units (1 each) weigh 6, which is allowed;
    // one more half-squad makes 7, which is overstacked. Leaders add no weight. A squad counts 2
    // even if it mans a gun, because the squad test comes first.
    int weight = 0, leaders = 0, gunCrews = 0;
    for (uint16_t slot : doc.hex(x, y).units) {
        if (slot >= UNIT_RECORDS) continue;
        const UnitRecord& s = doc.units[slot];
        if (s.unitClass == UNIT_SQUAD) weight += 2;
        else if (s.unitClass == UNIT_LEADER) ++leaders;
        else if (s.ordnance != NONE) { weight += 2; ++gunCrews; }
        else weight += 1;
    }
    if (weight > 6 || leaders > 4 || gunCrews > 1) out.push_back(who + " into an overstacked hex");
}

// Under fog of war a step into a hex the human does not see goes on at once with the next one, so
// a stack may be several hexes on between two checks; without it every step waits for the
// resume, and is checked alone.
bool One_Step_Per_Check(const CQARVDoc& doc) { return doc.scenario.fogOfWar != FOW_ON; }

void Check_Movement_Unit(const CQARVDoc& doc, const UnitRecord& was, const UnitRecord& u, std::vector<std::string>& out)
{
    const std::string who = Unit_Text(u) + " moved from " + Moved_Hex_Text(was.hexX, was.hexY) + " to " +
                            Moved_Hex_Text(u.hexX, u.hexY);
    if (was.broken || was.pinned) out.push_back(who + " broken or pinned");
    if (was.closeCombat || was.melee) out.push_back(who + " out of close combat or melee");
    if (u.moveFactorsLeft < 0.0f || u.moveWithLeaderLeft < 0.0f || u.runLeft < 0.0f || u.runWithLeaderLeft < 0.0f ||
        u.woundedMoveLeft < 0.0f)
        out.push_back(who + " with more than its movement factors");
    // Under fog of war a stack may cover several hexes between two calls, so the one-hex test is
    // skipped.
    if (One_Step_Per_Check(doc) && Hex_Distance(was.hexX, was.hexY, u.hexX, u.hexY) != 1)
        out.push_back(who + ", not the next hex");
    if (Enemy_In_First_Stack(doc, u.hexX, u.hexY, u.side)) out.push_back(who + ", a hex of the enemy");
    if (Is_Water_Without_Bridge(doc, u.hexX, u.hexY)) out.push_back(who + ", water");
    Check_Stacking(doc, u.hexX, u.hexY, who, out);
}

// Whether the vehicle's terrain lets it in. The legal-move test also asks whether the vehicle is
// free to move, and a vehicle that bogs in the hex it has just entered is not: that test is made
// for it as it was before the bog check.
bool Terrain_Open_To(const CQARVDoc& doc, const AfvRecord& a)
{
    if (AFV_May_Enter_Hex_Terrain(doc, a.id, a.x, a.y)) return true;
    if (!a.bogged && !a.mired && !a.immobilized) return false;
    // Asked once more with the bog undone, and the record put back as it was.
    AfvRecord& v = const_cast<CQARVDoc&>(doc).afvs[a.id];
    const AfvRecord kept = v;
    v.bogged = v.mired = v.immobilized = 0;
    const bool open = AFV_May_Enter_Hex_Terrain(doc, a.id, a.x, a.y);
    v = kept;
    return open;
}

void Check_Movement_Vehicle(const CQARVDoc& doc, const AfvRecord& was, const AfvRecord& a, std::vector<std::string>& out)
{
    const std::string who = "vehicle " + std::to_string(a.id) + " moved from " + Moved_Hex_Text(was.x, was.y) + " to " +
                            Moved_Hex_Text(a.x, a.y);
    // A stop after the move may spend the last half point and overdraw the rest.
    if (!Afv_Points_Within_Overdraft(a.mpLeft)) out.push_back(who + " with more than its movement points");
    if (One_Step_Per_Check(doc) && Hex_Distance(was.x, was.y, a.x, a.y) != 1) out.push_back(who + ", not the next hex");
    if (doc.hex(a.x, a.y).afv != a.id) out.push_back(who + " outside the hex's vehicle slot");
    // A vehicle that was already bogged before this step gets no terrain test.
    if (!was.bogged && !Terrain_Open_To(doc, a)) out.push_back(who + ", terrain the vehicle may not enter");
    if (Enemy_In_First_Stack(doc, a.x, a.y, a.side)) out.push_back(who + ", a hex of the enemy");
}

} // namespace

std::string ComputerMoveCheck::Check(const CQARVDoc& doc)
{
    std::vector<std::string> breaches;
    const Nationality computer = Get_Computer_Side(doc);
    // The checks apply only while the computer is the phasing side; with no computer side (NONE)
    // nothing is checked, but the copy is still taken.
    const bool acting = computer != NONE && doc.phasingSide == computer;
    const bool rout = acting && Is_Rout_Segment(doc.segment);
    const bool advance = acting && Is_Advance_Segment(doc.segment);
    // Movement is only compared against a copy taken in the same segment, so changes made between
    // segments are not judged as moves.
    const bool movement = acting && Is_Movement_Segment(doc.segment) && segment_ == doc.segment;
    // The size tests are false until a first copy exists, so the first call compares nothing.
    if (movement && before_.size() == UNIT_RECORDS && vehiclesBefore_.size() == AFV_RECORDS) {
        for (int n = 0; n < UNIT_RECORDS; ++n) {
            const UnitRecord& was = before_[size_t(n)];
            const UnitRecord& u = doc.units[n];
            // A slot is skipped if its id changed since the copy (the record now holds a different
            // piece), or if the piece was off the map at either time.
            if (u.id == NONE || u.side != computer || !u.onMap || !was.onMap || u.id != was.id) continue;
            if (u.hexX == was.hexX && u.hexY == was.hexY) continue;
            // Coordinates outside the grid are skipped so the hex lookups below stay within the
            // map.
            if (!Is_Hex_In_Grid(u.hexX, u.hexY) || !Is_Hex_In_Grid(was.hexX, was.hexY)) continue;
            Check_Movement_Unit(doc, was, u, breaches);
        }
        for (int n = 0; n < AFV_RECORDS; ++n) {
            const AfvRecord& was = vehiclesBefore_[size_t(n)];
            const AfvRecord& a = doc.afvs[n];
            if (a.id == NONE || a.side != computer || !a.onMap || !was.onMap || a.id != was.id) continue;
            if (a.x == was.x && a.y == was.y) continue;
            if (!Is_Hex_In_Grid(a.x, a.y) || !Is_Hex_In_Grid(was.x, was.y)) continue;
            Check_Movement_Vehicle(doc, was, a, breaches);
        }
    }
    if ((rout || advance) && before_.size() == UNIT_RECORDS) {
        for (int n = 0; n < UNIT_RECORDS; ++n) {
            const UnitRecord& was = before_[size_t(n)];
            const UnitRecord& u = doc.units[n];
            if (u.id == NONE || u.side != computer || !u.onMap || !was.onMap || u.id != was.id) continue;
            if (u.hexX == was.hexX && u.hexY == was.hexY) continue;
            if (!Is_Hex_In_Grid(u.hexX, u.hexY) || !Is_Hex_In_Grid(was.hexX, was.hexY)) continue;
            // Rout compares against the copy even across a segment change, but tells Check_Rout
            // whether the routLeft and routMax values can be compared.
            if (rout) Check_Rout(doc, was, u, segment_ == doc.segment, breaches);
            else Check_Advance(doc, was, u, breaches);
        }
    }
    // The copy is taken after every call, whatever the segment, so the next call judges only one
    // step.
    before_.assign(std::begin(doc.units), std::end(doc.units));
    vehiclesBefore_.assign(std::begin(doc.afvs), std::end(doc.afvs));
    segment_ = doc.segment;
    std::string text;
    // Lines are joined with a newline and two spaces, so two breaches "a" and "b" read "a\n  b";
    // no breaches give an empty string.
    for (const std::string& b : breaches) text += (text.empty() ? "" : "\n  ") + b;
    return text;
}

} // namespace gh::test
