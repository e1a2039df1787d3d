#pragma once
// What the computer opponent does in a game of the soak, counted per game turn: its shots, the
// hexes its stacks and vehicles move, rout and advance, the close combats it resolves, the
// artillery missions it calls and the units it rallies. The counts come from the game itself
// (pieces that changed hex, advanced or rallied, missions placed) and from what the rules wrote
// to the player (a fire report in a segment where only the computer fires, a close-combat hex
// resolved in the computer's Close Combat segment), read as the soak plays.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/codes.h"

namespace gh {
class Game;
class CQARVDoc;
}

namespace gh::test {

enum ActivityKind : uint8_t { SHOTS, MOVES, ROUTS, ADVANCES, CLOSE_COMBATS, ARTILLERY, RALLIES, ACTIVITY_KINDS };

// The column heads of the kinds, in their order.
extern const char* const ACTIVITY_NAMES[ACTIVITY_KINDS];

using ActivityCounts = std::array<int64_t, ACTIVITY_KINDS>;

class ComputerActivity {
public:
    // Forgets what was counted: a new game starts.
    void Start(const Game& g);
    // After every computer step and every input: the pieces that moved, advanced or rallied
    // and the missions placed since the last look.
    void Look_At_Game(const Game& g);
    // After every input: the driver's transcript lines from `from` on (turn and segment lines,
    // log lines), in order.
    void Read_Transcript(const Game& g, const std::vector<std::string>& transcript);

    // Counts per game turn (index 0: turn 1; the set-up counts with turn 1).
    const std::vector<ActivityCounts>& turns() const { return turns_; }
    ActivityCounts total() const;

private:
    void Add(ActivityKind kind, int turn, int64_t n = 1);

    struct PieceAt {
        int16_t x = -1, y = -1;
        bool broken = false;
        bool advanced = false;
    };
    std::vector<PieceAt> units_, afvs_;
    std::vector<std::pair<int16_t, int16_t>> missions_;
    std::vector<ActivityCounts> turns_;
    size_t transcriptRead_ = 0;
    // Where the transcript stands: the turn as the players count it, the segment's name and
    // whether the computer acts in it.
    int transcriptTurn_ = 1;
    std::string segmentName_;
    bool computerActs_ = false;
    std::string computerName_;
};

} // namespace gh::test
