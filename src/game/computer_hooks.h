#pragma once
// The computer opponent's segment drivers as the segment sequence (rules/turn) calls them. The
// rules sit below the computer opponent and may not include it, so they call through this table
// in Game; the computer opponent fills it when a game starts (Install_Computer_Opponent,
// ai/computer_opponent.h). A driver does nothing visible unless the acting side is
// computer-played. Until the table is filled every entry does nothing.

#include "game/computer_chain.h"

namespace gh {

class Game;

using ComputerDriver = void (*)(Game&);

// A driver that does nothing: the entry of a table not yet filled.
inline void No_Computer_Driver(Game&) {}
// A piece's hook that does nothing.
inline void No_Computer_Piece_Hook(Game&, int) {}
// A hex's hook that does nothing.
inline void No_Computer_Hex_Hook(Game&, int, int) {}

struct ComputerHooks {
    ComputerDriver setupSegment = No_Computer_Driver;
    ComputerDriver reinforcementsSegment = No_Computer_Driver;
    ComputerDriver rallyStep = No_Computer_Driver;
    ComputerDriver administrativeSegment = No_Computer_Driver;
    ComputerDriver obaBlast = No_Computer_Driver;               // its artillery, Fire segment
    ComputerDriver fireSegment = No_Computer_Driver;
    ComputerDriver movementSegment = No_Computer_Driver;
    ComputerDriver obaBlastDefensiveFire = No_Computer_Driver;  // its artillery, Defensive Fire
    ComputerDriver defensiveFireSegment = No_Computer_Driver;
    ComputerDriver advancingFireSegment = No_Computer_Driver;
    ComputerDriver routSegment = No_Computer_Driver;
    ComputerDriver advanceSegment = No_Computer_Driver;
    ComputerDriver closeCombatSegment = No_Computer_Driver;
    // A vehicle that acted in a Movement segment: the computer's open-topped ones open up.
    void (*afvBecomesCrewExposed)(Game&, int afv) = No_Computer_Piece_Hook;
    // A routing stack entered hex (x, y): the computer may interdict it.
    void (*interdictRout)(Game&, int x, int y) = No_Computer_Hex_Hook;
    // The computer's Defensive First Fire at a human piece that has just acted in (x, y) at the
    // given movement cost (Computer_Defensive_First_Fire, game/awaited_rules.h); nullptr: none.
    int (*defensiveFirstFire)(Game&, int, int, float) = nullptr;
    // Watches the computer's shots (the soak checks each one): called with the firer in the
    // selection lists and the firer's and target hexes set, before the fire routine (after =
    // false) and after it (after = true); weapon: the vehicle weapon fired (1043 main armament,
    // 1045, 1047, 1049 machine guns) or NONE. nullptr: nobody watches.
    void (*shotWatch)(Game&, bool after, int weapon, void* context) = nullptr;
    void* shotWatchContext = nullptr;
    // Runs a continuation at once instead of queueing it (game/computer_chain.h): the nested
    // form of the computer's chain, kept for the tests that compare it with the pump.
    void (*continueWith)(Game&, ComputerContinuation) = nullptr;
};

} // namespace gh
