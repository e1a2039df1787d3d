#include "art_common.h"
#include "sheet_art.h"

namespace gh::art {

QImage Draw_Sprite_Sheet() {
    Sheet sheet;
    Draw_Terrain(sheet);
    Draw_Overlays(sheet);
    Draw_Roads(sheet);
    Draw_Buildings(sheet);
    Draw_Board_Marks(sheet);
    Draw_Unit_Counters(sheet);
    Draw_Vehicle_Counters(sheet);
    Draw_Markers(sheet);
    Draw_Effect_Frames(sheet);
    // The line-of-sight pictures last: their cells are the ones the tests read exactly.
    Draw_Los_Sprites(sheet);
    return sheet.image();
}

} // namespace gh::art
