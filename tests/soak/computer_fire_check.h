#pragma once
// Whether every shot of the computer keeps to the rules a human's shot keeps to. The check
// watches the computer's fire (Game::computer.shotWatch): before each shot it notes the firer in
// the selection lists, and after a shot that the fire routine resolved (the dice rolled) it names,
// in words, a shot
//   at a hex the firer cannot see (no line of sight from the firer's hex to the target);
//   of a weapon the segment forbids: fire outside the fire segments, by the side that may not
//   fire in the segment, with a weapon that is not in order, or, in Advancing Fire, with a gun,
//   light mortar or machine gun (other than a light one) that moved this turn;
//   twice where once is allowed: by a unit, weapon, gun, main armament or vehicle machine gun
//   that had already used the segment's fire before the shot.

#include <string>
#include <vector>

#include "game/hex_pair.h"

namespace gh {
class Game;
}

namespace gh::test {

class ComputerFireCheck {
public:
    // Watches the game's computer shots from now on (again after the game was started afresh).
    void Watch(Game& g);
    // The breaches since the previous call, one line each (empty when none).
    std::string Take();

    static void On_Shot(Game& g, bool after, int weapon, void* self);

private:
    void Before(Game& g, int weapon);
    void After(Game& g);

    std::vector<std::string> breaches_;
    std::vector<std::string> pending_;  // found before the shot, reported when it resolves
    bool seen_ = true;
    uint16_t dice_ = 0;
    bool seed_ = false;
};

} // namespace gh::test
