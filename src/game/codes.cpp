#include "game/codes.h"

namespace gh {

const char* Segment_Header_Name(Segment segment)
{
    // Both player turns run the same eleven segments; the two steps of the
    // Administrative and Rout segments share one name.
    static constexpr const char* kPlayerTurnNames[11] = {
        "Reinforcements Segment", "Administrative Segment", "Administrative Segment",
        "Fire Segment",           "Movement Segment",       "Defensive Fire Segment",
        "Advancing Fire Segment", "Rout Segment",           "Rout Segment",
        "Advance Segment",        "Close Combat Segment",
    };
    if (segment == SEG_SETUP_A || segment == SEG_SETUP_B) return "Pre-Game Setup Segment";
    int offset = segment - SEG_REINFORCEMENTS_1;
    if (offset < 0 || offset >= 22) return nullptr;
    return kPlayerTurnNames[offset % 11];
}

} // namespace gh
