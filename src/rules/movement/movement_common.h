#pragma once
// Small pieces every movement rule shares: the chosen units of the selection, taking a unit out
// of one stack and into another, the latest-mover marks, the area cells, display names
// (data/piece_names.h), log colours and the footstep sound.

#include <cstdarg>
#include <string>
#include <type_traits>
#include <utility>

#include "data/piece_names.h"
#include "game/codes.h"
#include "game/text_format.h"
#include "game/view_services.h"
#include "state/document.h"

namespace gh {

class Game;

// The unit of selection slot i when the slot holds a unit record and is chosen; else nullptr.
UnitRecord* Chosen_Unit(CQARVDoc& doc, int slot);
// The unit of selection slot i when the slot holds a unit record (chosen or not); else nullptr.
UnitRecord* Slot_Unit(CQARVDoc& doc, int slot);
// The chosen vehicle of the selection, or nullptr.
AfvRecord* Chosen_Vehicle(CQARVDoc& doc);
// Every chosen unit stands in hex `from`: the stack a step would take out of that hex. When the
// selection and the marks of the move area no longer belong together, the step moves nobody.
bool Chosen_Units_Stand_In(CQARVDoc& doc, HexPair from);

// Takes the unit out of the first slot of the stack that holds it. False when none does.
bool Take_From_Stack(uint16_t (&stack)[HEX_UNIT_SLOTS], uint16_t unit);
// Puts the unit into the first free slot of the stack. False when every slot is taken.
bool Put_Into_Stack(uint16_t (&stack)[HEX_UNIT_SLOTS], uint16_t unit);
bool Stack_Has_Free_Slot(const uint16_t (&stack)[HEX_UNIT_SLOTS]);
int Free_Slots(const uint16_t (&stack)[HEX_UNIT_SLOTS]);
// Whether the stack has a free slot for each of `movers` units; else the refusal of a step into
// a hex without room, and false. Every move of a group decides this before anything changes.
bool Room_For_Movers(Game& g, const uint16_t (&stack)[HEX_UNIT_SLOTS], int movers);

// The move marks of the latest mover: every unit's moved, move-kind and move-fire marks, every
// vehicle's moved-this-segment mark and last cost.
void Clear_Unit_Mover_Marks(CQARVDoc& doc);
void Clear_Vehicle_Mover_Marks(CQARVDoc& doc);

// Clears the legal-move, cost and flag cells of every hex.
void Clear_Area_Cells(CQARVDoc& doc);

// The move mark moves from hex (fx, fy) to (tx, ty).
void Swap_Move_Marks(CQARVDoc& doc, int fx, int fy, int tx, int ty);
// The trail dot on a hex the player sees.
void Mark_Trail_If_Seen(CQARVDoc& doc, int x, int y);

// One three-sided die picks one of the three footstep sounds (heard with sound effects on).
void Play_Infantry_Step_Sound(Game& g);

// The acting side is played by the computer.
bool Computer_Side_Phasing(const CQARVDoc& doc);
// Either side is played by the computer.
bool Computer_Plays_A_Side(const CQARVDoc& doc);

// Record words the rules read under these names (whichever name the record gives them).
template <class V>
auto& Firer_Drm_Flag(V& v)
{
    if constexpr (requires { v.firerDrmFlag; }) return v.firerDrmFlag;
    else return v.reserved500;
}
template <class V>
auto& Deployed_Mark(V& v)
{
    if constexpr (requires { v.deployed; }) return v.deployed;
    else return v.reserved488;
}
template <class U>
auto& Portage_Helper_Word(U& u)
{
    if constexpr (requires { u.portageHelpTarget(); }) return u.portageHelpTarget();
    else return u.linkedUnit;
}
// A known-enemy entry: the enemy piece's hex.
template <class E>
auto& Enemy_X(E& e)
{
    if constexpr (requires { e.enemyX; }) return e.enemyX;
    else return e.x;
}
template <class E>
auto& Enemy_Y(E& e)
{
    if constexpr (requires { e.enemyY; }) return e.enemyY;
    else return e.y;
}
using KnownEnemyEntry = std::remove_reference_t<decltype(std::declval<CQARVDoc&>().knownEnemies[0])>;

// A unit's left value of a movement-factor pair equals its max: the pair is untouched.
inline bool Untouched(float max, float left) { return left == max; }

} // namespace gh
