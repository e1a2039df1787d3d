/*
 * Counts the computer opponent's actions per game turn in two ways. The first compares each
 * computer piece's hex, broken and advanced state, and each artillery entry's target, with the
 * previous look. The second scans new transcript lines for turn headers, fire reports and
 * close-combat lines. Start takes a baseline and discards what it counted, Look_At_Game compares
 * the game with the stored state and replaces it, and Read_Transcript keeps its place so each line
 * is read once. Every count goes through Add into one row per turn.
 */
#include "soak/computer_activity.h"

#include <algorithm>
#include <map>
#include <utility>

#include "board/hex_geometry.h"
#include "game/game.h"
#include "rules/artillery/oba_modules.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh::test {

// Must keep the order of ActivityKind, because the report prints the names by index.
const char* const ACTIVITY_NAMES[ACTIVITY_KINDS] = {"shots", "moves", "routs", "advances", "cc", "arty", "rallies"};

namespace {

// Gives the side name that turn lines are matched against; any other nationality gives "?".
const char* Side_Name(Nationality side)
{
    if (side == NAT_GERMAN) return "German";
    if (side == NAT_RUSSIAN) return "Russian";
    if (side == NAT_AMERICAN) return "American";
    if (side == NAT_BRITISH) return "British";
    return "?";
}

// rfind with a start position of 0 can match only at the beginning of the text.
bool Starts(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The segment names of the transcript's turn lines ("== Turn 2, Defensive Fire 1, German acting").
bool Segment_Named(const std::string& name, const char* kind) { return Starts(name, kind); }

// A fire report in this segment is the computer's: its own fire segments, and the human's
// Movement and Rout segments, where only the computer fires (Defensive First Fire, interdiction).
bool Computer_Fires_Here(const std::string& segment, bool computerActs)
{
    if (computerActs)
        return Segment_Named(segment, "Fire ") || Segment_Named(segment, "Advancing Fire") ||
               Segment_Named(segment, "Defensive Fire");
    return Segment_Named(segment, "Movement") || Segment_Named(segment, "Rout");
}

// Only pieces on the map and still in play are tracked. Any other piece is stored with x = -1, so
// its next appearance becomes a baseline and not a move.
bool On_Board(const UnitRecord& u) { return u.id != NONE && u.onMap && !u.eliminated && !u.exitedMap; }

} // namespace

void ComputerActivity::Start(const Game& g)
{
    // Every slot starts at x = -1, meaning not seen yet.
    units_.assign(UNIT_RECORDS, PieceAt{});
    afvs_.assign(AFV_RECORDS, PieceAt{});
    missions_.assign(std::size(g.doc.scenario.oba), {NONE, NONE});
    turns_.clear();
    transcriptTurn_ = 1;
    segmentName_.clear();
    computerActs_ = false;
    computerName_ = Side_Name(Get_Computer_Side(g.doc));
    // The first look can still count artillery, because every mission starts as {NONE, NONE} and
    // any target already set differs from that; the clear below drops it.
    Look_At_Game(g);
    // Nothing of the start counts.
    turns_.clear();
}

void ComputerActivity::Add(ActivityKind kind, int turn, int64_t n)
{
    if (n == 0) return;
    // A turn below 1 counts with turn 1. The vector grows as needed, so turn 3 lands at index 2.
    turn = std::max(turn, 1);
    if (int(turns_.size()) < turn) turns_.resize(size_t(turn), ActivityCounts{});
    turns_[size_t(turn - 1)][kind] += n;
}

void ComputerActivity::Look_At_Game(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const int turn = doc.turn + 1;
    // A stack's step is one (from, to) pair of its units; its length counts in hexes.
    std::map<std::pair<int, int>, std::pair<ActivityKind, int>> steps;
    auto step = [&](const PieceAt& was, int x, int y, ActivityKind kind) {
        // A hex is keyed as x * MAP_ROWS + y.
        const int from = was.x * MAP_ROWS + was.y, to = x * MAP_ROWS + y;
        steps[{from, to}] = {kind, Hex_Distance(was.x, was.y, x, y)};
    };
    for (int i = 0; i < UNIT_RECORDS; ++i) {
        const UnitRecord& u = doc.units[i];
        PieceAt now;
        if (On_Board(u) && u.side == computer) {
            now = {int16_t(u.hexX), int16_t(u.hexY), u.broken != 0, u.advanced != 0};
            const PieceAt& was = units_[size_t(i)];
            // A piece seen for the first time (x = -1) is only recorded.
            if (was.x >= 0 && (was.x != now.x || was.y != now.y)) {
                // A unit that was not broken before the step and is broken now was broken where
                // it ended; one that routs was broken already.
                const ActivityKind kind = now.advanced && !was.advanced ? ADVANCES : was.broken ? ROUTS : MOVES;
                step(was, now.x, now.y, kind);
            }
            // A unit that was broken at the last look and is not broken now counts one rally.
            if (was.x >= 0 && was.broken && !now.broken) Add(RALLIES, turn);
        }
        // Stored for every slot, so a piece that left play or is not the computer's goes back to x
        // = -1.
        units_[size_t(i)] = now;
    }
    for (int i = 0; i < AFV_RECORDS; ++i) {
        const AfvRecord& a = doc.afvs[i];
        PieceAt now;
        if (a.id != NONE && a.onMap && !a.eliminated && !a.exitedMap && a.side == computer) {
            now = {a.x, a.y, false, false};
            const PieceAt& was = afvs_[size_t(i)];
            if (was.x >= 0 && (was.x != now.x || was.y != now.y)) step(was, now.x, now.y, MOVES);
        }
        afvs_[size_t(i)] = now;
    }
    // For example, a stack that moved to an adjacent hex adds 1 to its kind for this turn.
    for (const auto& [pair, what] : steps) Add(what.first, turn, what.second);

    for (size_t i = 0; i < missions_.size(); ++i) {
        const ObaRecord& entry = doc.scenario.oba[i];
        const std::pair<int16_t, int16_t> target{entry.targetX, entry.targetY};
        const bool computers = entry.moduleType != NONE && OBA_Module_Nationality(entry.moduleType) == computer;
        // A mission counts whenever a computer module's target changes to a set hex. A target
        // cleared to NONE is only recorded.
        if (computers && target.first != NONE && target != missions_[i]) Add(ARTILLERY, turn);
        missions_[i] = target;
    }
}

void ComputerActivity::Read_Transcript(const Game&, const std::vector<std::string>& transcript)
{
    for (; transcriptRead_ < transcript.size(); ++transcriptRead_) {
        const std::string& line = transcript[transcriptRead_];
        if (Starts(line, "== Turn ")) {
            // "== Turn N, <segment>, <side> acting"
            const size_t comma = line.find(", ");
            const size_t second = line.find(", ", comma + 2);
            if (comma == std::string::npos || second == std::string::npos) continue;
            // "== Turn 2, Defensive Fire 1, German acting" gives turn 2 (the number starts at
            // offset 8) and the segment "Defensive Fire 1". computerActs_ is then true only if the
            // computer's side name is "German".
            transcriptTurn_ = std::atoi(line.c_str() + 8);
            segmentName_ = line.substr(comma + 2, second - comma - 2);
            computerActs_ = line.compare(second + 2, computerName_.size(), computerName_) == 0;
            continue;
        }
        // A fire report counts as a shot only in a segment where Computer_Fires_Here says the
        // computer is the firer.
        if (Starts(line, "Log_Write: ====") && Has(line, " FIRE ") && Computer_Fires_Here(segmentName_, computerActs_))
            Add(SHOTS, transcriptTurn_);
        // A close combat counts for each hex processed while the computer acts in a Close Combat
        // segment.
        if (Starts(line, "Log_Write: Processing ") && Has(line, " in HEX:") && computerActs_ &&
            Segment_Named(segmentName_, "Close Combat"))
            Add(CLOSE_COMBATS, transcriptTurn_);
    }
}

ActivityCounts ComputerActivity::total() const
{
    ActivityCounts sum{};
    for (const ActivityCounts& t : turns_)
        for (int k = 0; k < ACTIVITY_KINDS; ++k) sum[size_t(k)] += t[size_t(k)];
    return sum;
}

} // namespace gh::test
