#pragma once
// The checks of the pieces the player chooses in the unit tree. After every click in the tree
// Validate_Selection rebuilds the chosen flags, sums them up, and runs the check of the current
// segment. A check either refuses in a message box naming the rule, or leaves the action flags
// (acting leader, overlay on, vehicle to move or fire, fire group or interdiction group ready)
// and the weapon-kind flags that the next right click on the map reads.
//
// Per-weapon checks answer 0 when they refused (having shown their message, or none when the
// only objection is an extra weapon of another kind) and 1 when the kind may act or is not
// chosen. A segment check calls them in a fixed order and stops at the first 0.

#include <cstdint>
#include <vector>

namespace gh {

class Game;
class CQARVDoc;

// What the chosen pieces of the selection are, each 0 or 1.
struct SelectionSummary {
    int32_t unitChosen = 0;
    int32_t weaponChosen = 0;
    int32_t ordnanceChosen = 0;
    int32_t afvChosen = 0;
    int32_t fired = 0;
    int32_t pinned = 0;
    int32_t broken = 0;
    int32_t closeCombat = 0;
    int32_t melee = 0;
    int32_t otherSide = 0;
    int32_t tired = 0;
    int32_t ranLastTurn = 0;
    int32_t moveKindUsed = 0;
    // The item codes of the tree lines selected at this click: the group checks that end the
    // Defensive First Fire and interdiction checks read the chosen pieces again from them.
    std::vector<int32_t> selectedCodes;
};

// --- the click in the unit tree
// `selectedCodes` are the item codes of the selected tree lines.
void Validate_Selection(Game& g, const std::vector<int32_t>& selectedCodes);
// The summary of the chosen pieces, and the wounded-leader flag of the record.
SelectionSummary Summarize_Selection(Game& g, const std::vector<int32_t>& selectedCodes);

// --- the segment checks
void Validate_Movement_Segment(Game& g, const SelectionSummary& s);
void Validate_Advance_Segment(Game& g, const SelectionSummary& s);
void Validate_Fire_Segment(Game& g, const SelectionSummary& s);
void Validate_Defensive_Fire(Game& g, const SelectionSummary& s);
void Validate_Advancing_Fire(Game& g, const SelectionSummary& s);
void Validate_Rout_Segment(Game& g, const SelectionSummary& s);
// The other side's Defensive First Fire group, at the end of the Movement segment's check.
void Validate_Defensive_First_Fire(Game& g, const SelectionSummary& s);
// The end of the Defensive First Fire checks: the group is ready, or refused.
void Check_Fire_Group(Game& g, const SelectionSummary& s);
// The end of the rout checks for the other side's interdiction group.
void Check_Interdiction_Selection(Game& g, const SelectionSummary& s);

// 1 when either every chosen unit or none carries a heavy support weapon (portage above 3).
int Selection_Portage_Uniform_Global(const CQARVDoc& doc);
// Whether the leader may direct the chosen weapons that kept their rate of fire.
int Leader_Can_Direct_Group(Game& g, int leader);
int Leader_Can_Direct_Group_Defensive(Game& g, int leader);

// --- class tests of a support weapon or gun number (0 for NONE)
int Is_Machine_Gun_Global(const CQARVDoc& doc, int sw);
int Is_ATR_Global(const CQARVDoc& doc, int sw);
int Is_Flame_Thrower_Global(const CQARVDoc& doc, int sw);
int Is_Radio_Global(const CQARVDoc& doc, int sw);
int Is_AT_Projector_Global(const CQARVDoc& doc, int sw);
int Is_Molotov_Projector_Global(const CQARVDoc& doc, int sw);
int Is_Light_Mortar_Global(const CQARVDoc& doc, int sw);
int Is_Mortar_Ordnance_Global(const CQARVDoc& doc, int gun);
int Is_AA_Gun_Global(const CQARVDoc& doc, int gun);
int Is_AT_Gun_Global(const CQARVDoc& doc, int gun);
int Is_Artillery_Gun_Global(const CQARVDoc& doc, int gun);

// --- support weapons
int Check_Flame_Thrower_Fire(Game& g);
int Check_Flame_Thrower_Defensive_Fire(Game& g);
int Check_Radio_Fire(Game& g);
int Check_Radio_Defensive_Fire(Game& g);
int Check_Demolition_Charge(Game& g);
int Check_Bazooka_Fire(Game& g);
int Check_Bazooka_Defensive_Fire(Game& g);
int Check_PIAT_Fire(Game& g);
int Check_PIAT_Defensive_Fire(Game& g);
int Check_MOLP_Fire(Game& g);
int Check_MOLP_Defensive_Fire(Game& g);
int Check_Light_Mortar_Fire(Game& g);
int Check_Light_Mortar_Advancing_Fire(Game& g);
int Check_Light_Mortar_Defensive_Fire(Game& g);

// --- guns
int Check_Mortar_Ordnance_Fire(Game& g);
int Check_Mortar_Ordnance_Advancing_Fire(Game& g);
int Check_Mortar_Ordnance_Defensive_Fire(Game& g);
int Check_Mortar_Ordnance_Movement(Game& g);
int Check_AA_Ordnance_Fire(Game& g);
int Check_AA_Ordnance_Advancing_Fire(Game& g);
int Check_AA_Ordnance_Defensive_Fire(Game& g);
int Check_AA_Ordnance_Movement(Game& g);
int Check_AT_Ordnance_Fire(Game& g);
int Check_AT_Ordnance_Advancing_Fire(Game& g);
int Check_AT_Ordnance_Defensive_Fire(Game& g);
int Check_AT_Ordnance_Movement(Game& g);
int Check_Artillery_Ordnance_Fire(Game& g);
int Check_Artillery_Ordnance_Advancing_Fire(Game& g);
int Check_Artillery_Ordnance_Defensive_Fire(Game& g);
int Check_Artillery_Ordnance_Movement(Game& g);

// --- the vehicle
int Check_AFV_Fire(Game& g);
int Check_AFV_Defensive_Fire(Game& g);
int Check_AFV_Movement(Game& g, int otherSide);

} // namespace gh
