#include "rules/combat/close_combat_segment.h"

#include "board/hex_adjacency.h"
#include "board/hex_stack_queries.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/step_result.h"
#include "game/text_format.h"
#include "rules/combat/close_combat_hex.h"
#include "rules/combat/stack_compaction.h"
#include "rules/combat/vehicle_close_combat.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/document.h"

namespace gh {
namespace {

// The computer entry marks a hex it has resolved in this segment in the last element of the
// hex's handled marks (saved with the game, so a game saved between two steps goes on).
constexpr int CLOSE_COMBAT_DONE_MARK = 12;

enum class Pass { Melee, CloseCombat };

void Reset_Segment_Marks(Game& g, bool human)
{
    if (human) g.view.Log_Clear();
    for (UnitRecord& u : g.doc.units) {
        u.advanced = 0;
        if (human) u.movedIntoFbl = 0;
    }
    Mark_Broken_Units_Adjacent_To_Enemy(g.doc);
    for (HexWorkRecord& w : g.doc.hexWork) w.moveTrail = 0;
}

// A lone second stack becomes the first before the hex is judged; then the hex qualifies when
// both stacks hold a piece and it is in melee (pass 1) or in close combat but not melee (pass 2).
bool Hex_Qualifies(Game& g, Pass pass, int x, int y)
{
    if (Hex_Second_Stack_Empty(g.doc, x, y) || Hex_Is_Empty_Unchecked(g.doc, x, y)) Compact_Hex_Stacks(g, x, y);
    if (Hex_Second_Stack_Empty(g.doc, x, y) || Hex_Is_Empty_Unchecked(g.doc, x, y)) return false;
    const bool melee = Hex_In_Melee(g.doc, x, y);
    return pass == Pass::Melee ? melee : (!melee && Hex_In_Close_Combat(g.doc, x, y));
}

void Resolve_Hex(Game& g, Pass pass, Nationality side, int x, int y)
{
    g.view.Log_Write(" ");
    g.view.Log_Write(Format_Text(pass == Pass::Melee ? "Processing MELEE in HEX: [ %d, %d ]"
                                                     : "Processing CLOSE COMBAT in HEX: [ %d, %d ]",
                                 x, y));
    g.view.Log_Write(" ");
    if (!g.doc.hex(x, y).onScreen) g.view.Center_Map_On_Hex(x, y);
    const HexRecord& hex = g.doc.hex(x, y);
    const bool vehicle = hex.afv != NONE || hex.afv2 != NONE;
    if (pass == Pass::Melee) {
        if (vehicle)
            Melee_With_AFV(g, Nationality{NONE}, x, y);
        else
            Resolve_Melee(g, side, x, y);
    } else {
        if (vehicle)
            Close_Combat_With_AFV(g, side, x, y);
        else
            Resolve_Close_Combat(g, side, x, y);
    }
}

// The sound of the fighting: the die is rolled whether or not sound is on, so a game plays the
// same with and without sound.
void Play_Close_Combat_Sound(Game& g)
{
    static constexpr const char* kSounds[] = {"CR", "NE", "CC"};
    const int r = Roll_Die(g, 3);
    if (g.ui.optSoundFx) g.view.Play_Sound(kSounds[r - 1]);
}

} // namespace

void Resolve_Close_Combat_Segment(Game& g, Nationality side)
{
    Reset_Segment_Marks(g, true);
    bool resolved = false;
    for (Pass pass : {Pass::Melee, Pass::CloseCombat})
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x)
                if (Hex_Qualifies(g, pass, x, y)) {
                    Resolve_Hex(g, pass, side, x, y);
                    resolved = true;
                }
    if (!resolved) return;
    Play_Close_Combat_Sound(g);
    g.view.Draw_Map();
}

int Resolve_Close_Combat_Segment_Computer(Game& g, Nationality side)
{
    Reset_Segment_Marks(g, false);
    for (Pass pass : {Pass::Melee, Pass::CloseCombat})
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (g.doc.hex(x, y).aiHandled[CLOSE_COMBAT_DONE_MARK]) continue;
                if (!Hex_Qualifies(g, pass, x, y)) continue;
                Resolve_Hex(g, pass, side, x, y);
                g.doc.hex(x, y).aiHandled[CLOSE_COMBAT_DONE_MARK] = 1;
                Play_Close_Combat_Sound(g);
                g.view.Draw_Map();
                // The player follows the computer's close combats hex by hex.
                return Computer_Wait_For_Resume(g);
            }
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) g.doc.hex(x, y).aiHandled[CLOSE_COMBAT_DONE_MARK] = 0;
    return STEP_DONE;
}

} // namespace gh
