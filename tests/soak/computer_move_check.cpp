#include "soak/computer_move_check.h"

#include "board/hex_geometry.h"
#include "board/terrain_effect.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh::test {
namespace {

std::string Unit_Text(const UnitRecord& u) { return "unit " + std::to_string(u.id); }

std::string Hex_Text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool In_Stack(const uint16_t (&stack)[HEX_UNIT_SLOTS], int unit)
{
    for (uint16_t slot : stack)
        if (slot == unit) return true;
    return false;
}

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
    const std::string who = Unit_Text(u) + " routed from " + Hex_Text(was.hexX, was.hexY) + " to " +
                            Hex_Text(u.hexX, u.hexY);
    if (was.closeCombat || was.melee) out.push_back(who + " out of close combat or melee");
    if (was.ordnance != NONE) out.push_back(who + " leaving its gun");
    if (was.outOfCommand) out.push_back(who + " out of command");
    if (!was.broken && u.unitClass != UNIT_LEADER) out.push_back(who + " in good order");
    if (Enemy_In_First_Stack(doc, u.hexX, u.hexY, u.side)) out.push_back(who + ", a hex of the enemy");
    if (Is_Water_Without_Bridge(doc, u.hexX, u.hexY)) out.push_back(who + ", water");
    if (u.broken && u.routLeft < 0.0f) out.push_back(who + " with more than its rout factors");
    if (u.lowCrawl && !was.lowCrawl &&
        (Hex_Distance(was.hexX, was.hexY, u.hexX, u.hexY) != 1 || (sameSegment && was.routLeft != was.routMax)))
        out.push_back(who + " in a low crawl that is not one hex from where it started");
}

void Check_Advance(const CQARVDoc& doc, const UnitRecord& was, const UnitRecord& u, std::vector<std::string>& out)
{
    const std::string who = Unit_Text(u) + " advanced from " + Hex_Text(was.hexX, was.hexY) + " to " +
                            Hex_Text(u.hexX, u.hexY);
    if (was.broken || was.pinned) out.push_back(who + " broken or pinned");
    if (was.outOfCommand) out.push_back(who + " out of command");
    if (was.closeCombat || was.melee) out.push_back(who + " out of close combat or melee");
    if (was.ordnance != NONE) out.push_back(who + " with its gun");
    if (was.movedIntoFbl) out.push_back(who + " out of a fortified building it entered this turn");
    if (was.advanced) out.push_back(who + " a second time");
    if (!u.advanced) out.push_back(who + " without being marked as advanced");
    if (Hex_Distance(was.hexX, was.hexY, u.hexX, u.hexY) != 1) out.push_back(who + ", not the next hex");
    const HexRecord& hex = doc.hex(u.hexX, u.hexY);
    if (Enemy_In_First_Stack(doc, u.hexX, u.hexY, u.side) &&
        !(In_Stack(hex.units2, u.id) && (u.closeCombat || u.melee)))
        out.push_back(who + ", an enemy hex, without close combat");
}

} // namespace

std::string ComputerMoveCheck::Check(const CQARVDoc& doc)
{
    std::vector<std::string> breaches;
    const Nationality computer = Get_Computer_Side(doc);
    const bool acting = computer != NONE && doc.phasingSide == computer;
    const bool rout = acting && Is_Rout_Segment(doc.segment);
    const bool advance = acting && Is_Advance_Segment(doc.segment);
    if ((rout || advance) && before_.size() == UNIT_RECORDS) {
        for (int n = 0; n < UNIT_RECORDS; ++n) {
            const UnitRecord& was = before_[size_t(n)];
            const UnitRecord& u = doc.units[n];
            if (u.id == NONE || u.side != computer || !u.onMap || !was.onMap || u.id != was.id) continue;
            if (u.hexX == was.hexX && u.hexY == was.hexY) continue;
            if (!Is_Hex_In_Grid(u.hexX, u.hexY) || !Is_Hex_In_Grid(was.hexX, was.hexY)) continue;
            if (rout) Check_Rout(doc, was, u, segment_ == doc.segment, breaches);
            else Check_Advance(doc, was, u, breaches);
        }
    }
    before_.assign(std::begin(doc.units), std::end(doc.units));
    segment_ = doc.segment;
    std::string text;
    for (const std::string& b : breaches) text += (text.empty() ? "" : "\n  ") + b;
    return text;
}

} // namespace gh::test
