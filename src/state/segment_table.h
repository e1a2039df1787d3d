#pragma once
// The segments of a game as data: for each segment code entered by the next-segment command,
// the code entered after it, which side acts, what kind of segment it is (which picks its entry
// routine and the computer's driver) and how the screen is refreshed after its entry routine.
//
// Set-up runs once (side A, then side B); each game turn then runs the eleven segments of side
// B's player turn and the eleven of side A's and comes back to side B's Reinforcements.

#include <cstdint>
#include <iterator>
#include <optional>

#include "game/codes.h"

namespace gh {

enum class ActingSide : uint8_t { A, B };

enum class SegmentKind : uint8_t {
    Setup,
    Reinforcements,
    Administrative1,   // first Administrative step: rally and repairs of the acting side
    Administrative2,   // second Administrative step: the other side
    Fire,
    Movement,
    DefensiveFire,
    AdvancingFire,
    Rout1,
    Rout2,
    Advance,
    CloseCombat,
};

// Redraw after the entry routine: the header, the map, the command buttons, the end of the
// action selection, fog of war (not while forces are being placed), the map again; with
// setupTree the set-up tree is refreshed first.
struct SegmentRefresh {
    bool setupTree;
    bool fogOfWar;
};

inline constexpr SegmentRefresh REFRESH_R{false, true};
inline constexpr SegmentRefresh REFRESH_TREE_R{true, true};
inline constexpr SegmentRefresh REFRESH_TREE_R0{true, false};

struct SegmentRow {
    Segment code;
    Segment next;
    ActingSide acting;
    SegmentKind kind;
    SegmentRefresh refresh;
};

inline constexpr SegmentRow SEGMENT_ROWS[] = {
    {SEG_SETUP_B, SEG_REINFORCEMENTS_1, ActingSide::B, SegmentKind::Setup, REFRESH_TREE_R0},
    {SEG_REINFORCEMENTS_1, SEG_ADMIN_1A, ActingSide::B, SegmentKind::Reinforcements, REFRESH_TREE_R0},
    {SEG_ADMIN_1A, SEG_ADMIN_1B, ActingSide::B, SegmentKind::Administrative1, REFRESH_TREE_R},
    {SEG_ADMIN_1B, SEG_FIRE_1, ActingSide::A, SegmentKind::Administrative2, REFRESH_TREE_R},
    {SEG_FIRE_1, SEG_MOVEMENT_1, ActingSide::B, SegmentKind::Fire, REFRESH_TREE_R},
    {SEG_MOVEMENT_1, SEG_DEFENSIVE_FIRE_1, ActingSide::B, SegmentKind::Movement, REFRESH_R},
    {SEG_DEFENSIVE_FIRE_1, SEG_ADVANCING_FIRE_1, ActingSide::A, SegmentKind::DefensiveFire, REFRESH_R},
    {SEG_ADVANCING_FIRE_1, SEG_ROUT_1A, ActingSide::B, SegmentKind::AdvancingFire, REFRESH_R},
    {SEG_ROUT_1A, SEG_ROUT_1B, ActingSide::B, SegmentKind::Rout1, REFRESH_R},
    {SEG_ROUT_1B, SEG_ADVANCE_1, ActingSide::A, SegmentKind::Rout2, REFRESH_R},
    {SEG_ADVANCE_1, SEG_CLOSE_COMBAT_1, ActingSide::B, SegmentKind::Advance, REFRESH_R},
    {SEG_CLOSE_COMBAT_1, SEG_REINFORCEMENTS_2, ActingSide::B, SegmentKind::CloseCombat, REFRESH_R},
    {SEG_REINFORCEMENTS_2, SEG_ADMIN_2A, ActingSide::A, SegmentKind::Reinforcements, REFRESH_TREE_R0},
    {SEG_ADMIN_2A, SEG_ADMIN_2B, ActingSide::A, SegmentKind::Administrative1, REFRESH_TREE_R},
    {SEG_ADMIN_2B, SEG_FIRE_2, ActingSide::B, SegmentKind::Administrative2, REFRESH_TREE_R},
    {SEG_FIRE_2, SEG_MOVEMENT_2, ActingSide::A, SegmentKind::Fire, REFRESH_TREE_R},
    {SEG_MOVEMENT_2, SEG_DEFENSIVE_FIRE_2, ActingSide::A, SegmentKind::Movement, REFRESH_R},
    {SEG_DEFENSIVE_FIRE_2, SEG_ADVANCING_FIRE_2, ActingSide::B, SegmentKind::DefensiveFire, REFRESH_R},
    {SEG_ADVANCING_FIRE_2, SEG_ROUT_2A, ActingSide::A, SegmentKind::AdvancingFire, REFRESH_R},
    {SEG_ROUT_2A, SEG_ROUT_2B, ActingSide::A, SegmentKind::Rout1, REFRESH_R},
    {SEG_ROUT_2B, SEG_ADVANCE_2, ActingSide::B, SegmentKind::Rout2, REFRESH_R},
    {SEG_ADVANCE_2, SEG_CLOSE_COMBAT_2, ActingSide::A, SegmentKind::Advance, REFRESH_R},
    {SEG_CLOSE_COMBAT_2, SEG_REINFORCEMENTS_1, ActingSide::A, SegmentKind::CloseCombat, REFRESH_R},
};

// The row of a segment the next-segment command can enter (SEG_SETUP_B to SEG_CLOSE_COMBAT_2);
// nullptr for any other code, SEG_SETUP_A included (a new game starts there).
constexpr const SegmentRow* Segment_Row(Segment code)
{
    const int index = code - SEG_SETUP_B;
    if (index < 0 || index >= int(std::size(SEGMENT_ROWS))) return nullptr;
    return &SEGMENT_ROWS[index];
}

// Every row sits at its code's place, and the rows link up into one cycle of the game turn.
constexpr bool Segment_Rows_Are_In_Code_Order()
{
    const int rows = int(std::size(SEGMENT_ROWS));
    for (int i = 0; i < rows; ++i) {
        if (SEGMENT_ROWS[i].code != SEG_SETUP_B + i) return false;
        const Segment follows = i + 1 < rows ? SEGMENT_ROWS[i + 1].code : SEG_REINFORCEMENTS_1;
        if (SEGMENT_ROWS[i].next != follows) return false;
    }
    return true;
}
static_assert(std::size(SEGMENT_ROWS) == 23);
static_assert(Segment_Rows_Are_In_Code_Order());

// The kind of any segment code; SEG_SETUP_A, which no row holds, is set-up too. It reads the
// row by its index rather than through Segment_Row: GCC 12 cannot evaluate a comparison of a
// table address with nullptr at compile time under -fsanitize=undefined, and the static
// assertions below need this at compile time.
constexpr std::optional<SegmentKind> Segment_Kind(Segment code)
{
    if (code == SEG_SETUP_A) return SegmentKind::Setup;
    const int index = code - SEG_SETUP_B;
    if (index < 0 || index >= int(std::size(SEGMENT_ROWS))) return std::nullopt;
    return SEGMENT_ROWS[index].kind;
}

// Forces are placed: the two set-up segments and both Reinforcements segments.
constexpr bool Is_Placement_Segment(Segment code)
{
    const std::optional<SegmentKind> kind = Segment_Kind(code);
    return kind == SegmentKind::Setup || kind == SegmentKind::Reinforcements;
}

// Either Rout segment of a player turn.
constexpr bool Is_Rout_Segment(Segment code)
{
    const std::optional<SegmentKind> kind = Segment_Kind(code);
    return kind == SegmentKind::Rout1 || kind == SegmentKind::Rout2;
}

// Either Administrative step of either player turn.
constexpr bool Is_Administrative_Segment(Segment code)
{
    const std::optional<SegmentKind> kind = Segment_Kind(code);
    return kind == SegmentKind::Administrative1 || kind == SegmentKind::Administrative2;
}

constexpr bool Is_Movement_Segment(Segment code) { return Segment_Kind(code) == SegmentKind::Movement; }
constexpr bool Is_Advance_Segment(Segment code) { return Segment_Kind(code) == SegmentKind::Advance; }

static_assert(Is_Placement_Segment(SEG_SETUP_A) && Is_Placement_Segment(SEG_REINFORCEMENTS_2) &&
              !Is_Placement_Segment(SEG_ADMIN_1A));
static_assert(Is_Rout_Segment(SEG_ROUT_1A) && Is_Rout_Segment(SEG_ROUT_2B) && !Is_Rout_Segment(SEG_ADVANCE_1));
static_assert(Is_Administrative_Segment(SEG_ADMIN_1A) && Is_Administrative_Segment(SEG_ADMIN_2B) &&
              !Is_Administrative_Segment(SEG_FIRE_1));
static_assert(Is_Movement_Segment(SEG_MOVEMENT_2) && !Is_Movement_Segment(SEG_ADVANCE_2) &&
              Is_Advance_Segment(SEG_ADVANCE_2) && !Is_Advance_Segment(SEG_ROUT_2B));

} // namespace gh
