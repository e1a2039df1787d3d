#pragma once
// The random player of the soak: on a shipped scenario it keeps choosing among the inputs a
// player could make (the rows of soak_inputs.cpp), answers questions at random, checks the game
// invariants and the computer's routs and advances (soak/computer_move_check.h) after every
// input and computer step, and every shot of the computer (soak/computer_fire_check.h), and saves and reloads the game every few hundred inputs. When a
// game ends it ends the scenario and starts the next game (the same opening, a configuration
// drawn afresh, the dice going on), so that every input plays. Every input is a script line of
// the headless driver, so the run so far is a script that grimhollow-replay plays again exactly.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "soak/computer_fire_check.h"
#include "soak/computer_move_check.h"
#include "soak/soak_inputs.h"
#include "support/game_driver.h"

namespace gh::test {

struct SoakOptions {
    std::string scenario;           // name of a shipped scenario
    uint32_t seed = 1;              // the player's random stream; the dice start at its low 16 bits
    int reloadEvery = 500;          // inputs between a save and reload (0: never)
    bool checkInvariants = true;    // the quick check after every input, the full one at a reload
    std::string fromScript{};       // when set, a driver script whose lines are played (and
                                    // recorded) first: a position to start the random play from
    char computerSide = 0;          // 'A' or 'B': the computer plays that side from the set-up on
                                    // (the random player the other); 0: the player plays both
    int gameInputs = 0;             // inputs after which a game is ended and the next one started
                                    // (0: each game is played to its end); from a position, where
                                    // the forces meet at the start, the next game meets them again
    int fireInterruption = -1;      // 1 or 0: the Fire Interruption option set on or off when a
                                    // game starts; -1: as the configuration file has it
    bool oneGame = false;           // the game over, Step() makes no more inputs (over() is true)
    bool interdictComputerRouts = false;  // while the computer's move or rout waits for the
                                    // resume, the player sometimes fires at its movers first
    // Called after every input and every computer step, once the checks have passed.
    std::function<void(Game&)> watch = nullptr;
};

class SoakPlayer {
public:
    explicit SoakPlayer(SoakOptions options);

    // Starts the scenario; false with error() when it does not start.
    bool Start();
    // Makes one input (and, when due, a save and reload; when the game is over, the start of
    // the next one); false with error() on a breach.
    bool Step();

    int inputs() const { return inputs_; }
    int games() const { return games_; }
    // The game is over and, with oneGame, no next one was started.
    bool over() const { return over_; }
    // The script line and generator of the last input, and how long the game took to answer it.
    const std::string& last_input() const { return lastInput_; }
    const char* last_kind() const { return lastKind_; }
    std::chrono::nanoseconds last_time() const { return lastTime_; }
    // The script of the run so far (answers given included), ready for grimhollow-replay.
    std::string script() const;
    const std::string& error() const { return error_; }
    GameDriver& driver() { return driver_; }

private:
    bool Run(const std::string& line, bool recorded);
    // One game from the opening: the scenario, or the position's lines. The first game of a
    // position keeps its own configuration; every other game draws one (Config_Line).
    bool Start_Game();
    // Who plays each side, fog of war and the scenario options of the next game.
    std::string Config_Line();

    SoakOptions options_;
    SoakRandom random_;
    GameDriver driver_;
    std::vector<std::string> script_;
    int inputs_ = 0;
    int games_ = 0;
    int gameStart_ = 0;             // inputs_ when the current game started
    bool over_ = false;
    std::string lastInput_;
    const char* lastKind_ = "";
    std::chrono::nanoseconds lastTime_{0};
    std::string error_;
    ComputerMoveCheck computerMoves_;
    ComputerFireCheck computerFire_;
};

} // namespace gh::test
