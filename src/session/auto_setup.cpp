/*
 * Runs the automatic unit placement only in the two set-up segments and the two reinforcement
 * segments.
 */
#include "session/auto_setup.h"

#include "ai/setup/auto_placement.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {

void OnAutoSetup(Game& g)
{
    const Segment s = g.doc.segment;
    if (s == SEG_SETUP_A || s == SEG_SETUP_B || s == SEG_REINFORCEMENTS_1 || s == SEG_REINFORCEMENTS_2)
        Auto_Place_Units(g);
}

} // namespace gh
