#include "session/los_check.h"

#include "board/hex_geometry.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "game/text_format.h"

namespace gh {

int Check_LOS_Between(Game& g, int sx, int sy, int dx, int dy)
{
    if (Hex_Distance(sx, sy, dx, dy) < 1) {
        g.view.Message_Box("Source HEX and Destination HEX is the same HEX, no point in checking LOS");
        return 0;
    }
    // A blocked line is told by the test's own message; nothing more is said then.
    if (!Check_LOS(g, 1, sx, sy, dx, dy)) return 0;
    g.view.Message_Box(Format_Text("Line of Sight DOES exist between SOURCE HEX [%d,%d] and DESTINATION HEX [%d,%d]",
                                   sx, sy, dx, dy));
    return 1;
}

} // namespace gh
