#pragma once
// The computer opponent in every scenario, both ways: the soak's random player against the
// computer, the computer on side A and then on side B, Fire Interruption on and then off, each
// game from the set-up to its end. The game invariants and the computer's moves and shots are
// checked after every computer step and every input (soak_player.h). A game that does not end
// within its cap of inputs, an input the computer does not finish within the pump's cap of
// steps, or a step that does not return within the watchdog's time is a stall: it fails, with
// where the game stood and the input that stalled.
//
// The report: a table per scenario and side over the games played, with what the computer did
// per game turn (computer_activity.h), its victory points and who won.

#include <cstdint>
#include <string>
#include <vector>

namespace gh::test {

struct BothWaysOptions {
    std::vector<std::string> scenarios;  // shipped scenario names
    uint32_t seed = 1;                   // the first seed; each game of a scenario, side and
    int seeds = 1;                       // option setting takes the next of `seeds` seeds
    std::string sides = "AB";            // the sides the computer plays, in turn
    std::string fireInterruption = "10"; // '1' on, '0' off, in turn
    int gameCap = 30000;                 // inputs of the random player (resumes included) a game may take
    int stallSeconds = 300;              // a step that has not returned by then is a stall
    bool report = true;                  // the activity table at the end
    bool perTurn = false;                // and each turn's row under its scenario and side
    std::string scriptFile;              // where a failed game's script is written, when set
    bool keepGoing = false;              // a failed game is counted and the next one played
};

// Plays them all; 0 when every game ended without a breach or a stall, else 1 (the first
// failure is printed with the command that plays it again).
int Run_Both_Ways(const BothWaysOptions& options);

} // namespace gh::test
