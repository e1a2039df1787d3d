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
struct HexRecord;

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

// --- what the human's clicks and the automatic set-up share

// The first stack of a hex as placement counts it: squads and crews with a gun weigh two
// half-squads, other half-squads and crews one; leaders are counted apart.
struct PlacementStack {
    int squads = 0, gunCrews = 0, halfSquads = 0, leaders = 0;
    int Weight() const { return halfSquads + 2 * (squads + gunCrews); }
};
PlacementStack Count_Placement_Stack(const CQARVDoc& doc, int x, int y);
// A crew that mans a gun.
bool Is_Gun_Crew(const CQARVDoc& doc, int unit);
// The hex's squad limit lets a unit of the class into a stack of the weight (a LEADER always;
// an unknown limit code nobody).
bool Squad_Limit_Allows(int16_t unitClass, int weight, int16_t squadLimit);
// The stacking limit of the class: a SQUAD joins a stack of weight 4 at most, a half-squad or
// crew one of 5 at most, a LEADER one of 3 leaders at most; any other class never.
bool Class_Stacking_Allows(int16_t unitClass, const PlacementStack& stack);
// The first free slot of the hex's first stack, -1 when all ten are taken.
int First_Free_Unit_Slot(const HexRecord& hex);
// A hex marked for a deployment roll lets a piece in only when one die is not above the turn as
// the players count it (the record's turn + 1); any other hex lets it in without a roll.
struct DeploymentRoll {
    bool rolled = false;
    int roll = 0;
    bool deployed = true;
};
DeploymentRoll Roll_For_Deployment(Game& g, int x, int y);
// The failed deployment roll's text.
std::string Deploy_Failed_Text(const char* name, int number, int roll, int shownTurn);

// What a gun placed on a hex without a set-up facing faces: the human's gun keeps its facing,
// the automatic set-up turns it to hexspine 0.
enum class GunFacingRule { KeptWithoutSetupFacing, ZeroWithoutSetupFacing };

// The placement proper, once every check has passed: the unit takes the first free slot of the
// hex's first stack with the support weapon it carries and, placed as a half-squad, the gun it
// mans; the hex becomes its side's and the pick is dropped. False, with nothing changed, when
// the stack has no free slot. Nothing is shown: each caller refreshes the screen its own way.
bool Enter_Unit_Into_Hex(Game& g, int unit, int x, int y, int16_t placingClass, GunFacingRule facingRule);
// The same for a vehicle, whose hex's vehicle slot the caller has found free; a set-up facing
// turns hull and turret.
void Enter_AFV_Into_Hex(Game& g, int afv, int x, int y);

} // namespace gh
