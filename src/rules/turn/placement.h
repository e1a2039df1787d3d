#pragma once
// Placement of the piece picked in the set-up tree on the clicked hex, in the set-up and
// Reinforcements segments. Infantry goes into the hex's first stack with the support weapon it
// carries and, for a crew, its gun; a vehicle goes alone into the hex's vehicle slot. Each
// refusal is a message box with the rule's text; a hex with a deployment roll lets the piece in
// only when a die is not above the turn as the players count it.
//
// Each placement decides first (the refusal functions below change nothing) and only then acts:
// a refused click leaves the game as it was, and the deployment die is rolled only for a piece
// that every other check lets in.

#include <optional>
#include <string>

#include "state/hex_codes.h"

namespace gh {

class Game;
class CQARVDoc;

// Infantry: the two entry points share one rule.
void Place_Unit_Setup(Game& g, int x, int y);
void Place_Unit_Reinforcement(Game& g, int x, int y);

// Vehicles: the three entry points share one rule.
void Place_AFV_Setup(Game& g, int x, int y);
void Place_AFV_Setup_Second(Game& g, int x, int y);
void Place_AFV_Reinforcement(Game& g, int x, int y);

// The hex's own squad limit for the picked unit (the unit itself not counted). Shows its own
// refusal; true lets the placement go on.
bool Check_Hex_Squad_Limit(Game& g, int x, int y, int16_t squadLimit);

// Why a placement is refused: the message to show (empty: refused without one) and whether the
// pick is dropped (otherwise the player may click another hex).
struct PlacementRefusal {
    std::string message;
    bool dropsPick = false;
};

// A piece is picked and still off the map (otherwise a click places nothing and shows nothing).
bool Unit_Placement_Pending(const CQARVDoc& doc);
bool AFV_Placement_Pending(const CQARVDoc& doc);

// Every check of a placement in its order, before any die: none when the piece may go in.
std::optional<PlacementRefusal> Unit_Placement_Refusal(const CQARVDoc& doc, int x, int y);
std::optional<PlacementRefusal> AFV_Placement_Refusal(const CQARVDoc& doc, int x, int y);

// The squad-limit check alone: none when it passes, else its message (empty for an unknown code).
std::optional<std::string> Hex_Squad_Limit_Refusal(const CQARVDoc& doc, int x, int y, int16_t squadLimit);

} // namespace gh
