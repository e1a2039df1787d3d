#pragma once
// The window pictures the program shows outside the sprite sheet: splash, About and turn
// pictures, the fire-dialog background, the skinned button faces, the next-segment lamp, sun and
// moon, the nationality flags, the toolbar strip, the tree icons and the two cursors. Each is a
// PNG file under Graphics/ui beside the executable, named after its resource id
// ("bitmap_318.png", "cursor_235.png"). The generator in tools/window_pictures draws every entry
// of these tables at exactly the size given here; the app loads them by id.
//
// Plain data, no Qt: the asset test of the engine suite reads it too.

#include <cstdint>

namespace gh::ui {

struct UiPicture {
    int id;            // resource id the windows ask for
    const char* file;  // file name inside UI_PICTURE_DIR
    int width;
    int height;
};

struct UiCursor {
    int id;
    const char* file;
    int width;
    int height;
    int hotX;  // hot spot, pixels from the top-left corner
    int hotY;
};

// Folder of the pictures, relative to the executable's folder.
inline constexpr const char* UI_PICTURE_DIR = "Graphics/ui";

// Pictures named by the windows.
inline constexpr UiPicture PIC_TOOLBAR{128, "bitmap_128.png", 340, 17};  // 20 images of 17 x 17
inline constexpr UiPicture PIC_FIRE_BACKGROUND{175, "bitmap_175.png", 256, 128};
inline constexpr UiPicture PIC_ABOUT{317, "bitmap_317.png", 400, 288};
inline constexpr UiPicture PIC_SPLASH{318, "bitmap_318.png", 900, 648};
inline constexpr UiPicture PIC_TURN{320, "bitmap_320.png", 400, 216};
inline constexpr UiPicture PIC_FLAG_GERMAN{217, "bitmap_217.png", 38, 25};
inline constexpr UiPicture PIC_FLAG_SOVIET{218, "bitmap_218.png", 38, 25};
inline constexpr UiPicture PIC_FLAG_AMERICAN{222, "bitmap_222.png", 38, 25};
inline constexpr UiPicture PIC_FLAG_BRITISH{224, "bitmap_224.png", 38, 25};
inline constexpr UiPicture PIC_SUN{294, "bitmap_294.png", 50, 50};
inline constexpr UiPicture PIC_MOON{296, "bitmap_296.png", 50, 50};
inline constexpr UiPicture PIC_LAMP{219, "bitmap_219.png", 50, 50};          // red
inline constexpr UiPicture PIC_LAMP_PRESSED{220, "bitmap_220.png", 50, 50};  // yellow

inline constexpr int TOOLBAR_IMAGE_SIZE = 17;
inline constexpr int TOOLBAR_IMAGE_COUNT = 20;
inline constexpr int TREE_ICON_WIDTH = 15;
inline constexpr int TREE_ICON_HEIGHT = 14;
inline constexpr int BUTTON_WIDTH = 90;
inline constexpr int BUTTON_HEIGHT = 30;
inline constexpr int SMALL_BUTTON_WIDTH = 45;

// Every picture, one row each: the named ones above, the skinned button faces (normal, then
// pressed: light text, the pressed face in yellow) and the tree icons.
inline constexpr UiPicture UI_PICTURES[] = {
    PIC_TOOLBAR, PIC_FIRE_BACKGROUND, PIC_ABOUT, PIC_SPLASH, PIC_TURN,
    PIC_FLAG_GERMAN, PIC_FLAG_SOVIET, PIC_FLAG_AMERICAN, PIC_FLAG_BRITISH,
    PIC_SUN, PIC_MOON, PIC_LAMP, PIC_LAMP_PRESSED,
    {270, "bitmap_270.png", 90, 30},  // Move
    {271, "bitmap_271.png", 90, 30},
    {272, "bitmap_272.png", 90, 30},  // Assault
    {223, "bitmap_223.png", 90, 30},
    {275, "bitmap_275.png", 90, 30},  // Double Time
    {276, "bitmap_276.png", 90, 30},
    {256, "bitmap_256.png", 90, 30},  // Low Crawl
    {257, "bitmap_257.png", 90, 30},
    {132, "bitmap_132.png", 90, 30},  // D. Charge
    {130, "bitmap_130.png", 90, 30},
    {162, "bitmap_162.png", 90, 30},  // Recover WP
    {163, "bitmap_163.png", 90, 30},
    {213, "bitmap_213.png", 90, 30},  // AI Continue
    {215, "bitmap_215.png", 90, 30},
    {308, "bitmap_308.png", 90, 30},  // Remove Unit
    {307, "bitmap_307.png", 90, 30},
    {201, "bitmap_201.png", 90, 30},  // Quick Setup
    {200, "bitmap_200.png", 90, 30},
    {134, "bitmap_134.png", 90, 30},  // Exit Units
    {133, "bitmap_133.png", 90, 30},
    {155, "bitmap_155.png", 45, 30},  // CA, arrow counter-clockwise
    {156, "bitmap_156.png", 45, 30},
    {159, "bitmap_159.png", 45, 30},  // CA, arrow clockwise
    {306, "bitmap_306.png", 45, 30},
    {232, "bitmap_232.png", 45, 30},  // TCA, arrow counter-clockwise
    {231, "bitmap_231.png", 45, 30},
    {234, "bitmap_234.png", 45, 30},  // TCA, arrow clockwise
    {233, "bitmap_233.png", 45, 30},
    {240, "bitmap_240.png", 90, 30},  // Bog/Mired
    {239, "bitmap_239.png", 90, 30},
    {242, "bitmap_242.png", 90, 30},  // green arrow right, Start
    {241, "bitmap_241.png", 90, 30},
    {244, "bitmap_244.png", 90, 30},  // orange arrow left, Start
    {243, "bitmap_243.png", 90, 30},
    {247, "bitmap_247.png", 90, 30},  // stop sign, Stop
    {246, "bitmap_246.png", 90, 30},
    {248, "bitmap_248.png", 90, 30},  // CE / BU
    {250, "bitmap_250.png", 90, 30},
    {283, "bitmap_283.png", 90, 30},  // OBA
    {281, "bitmap_281.png", 90, 30},
    {204, "bitmap_204.png", 90, 30},  // New Game
    {203, "bitmap_203.png", 90, 30},
    {206, "bitmap_206.png", 90, 30},  // Saved Game
    {205, "bitmap_205.png", 90, 30},
    {209, "bitmap_209.png", 90, 30},  // EXIT GAME
    {208, "bitmap_208.png", 90, 30},
    {279, "bitmap_279.png", 15, 14},  // tree icons, in image-list order below
    {284, "bitmap_284.png", 15, 14},
    {286, "bitmap_286.png", 15, 14},
    {312, "bitmap_312.png", 15, 14},
    {314, "bitmap_314.png", 15, 14},
    {315, "bitmap_315.png", 15, 14},
    {141, "bitmap_141.png", 15, 14},
    {146, "bitmap_146.png", 15, 14},
    {140, "bitmap_140.png", 15, 14},
    {143, "bitmap_143.png", 15, 14},
    {142, "bitmap_142.png", 15, 14},
    {147, "bitmap_147.png", 15, 14},
    {145, "bitmap_145.png", 15, 14},
    {253, "bitmap_253.png", 15, 14},
    {207, "bitmap_207.png", 15, 14},
    {158, "bitmap_158.png", 15, 14},
    {157, "bitmap_157.png", 15, 14},
    {135, "bitmap_135.png", 15, 14},
    {258, "bitmap_258.png", 15, 14},
    {259, "bitmap_259.png", 15, 14},
    {262, "bitmap_262.png", 15, 14},
};

// The tree controls' image list, by icon index. The icons carry their mask as alpha: what the
// image list would make transparent (the black ground) is transparent in the files.
inline constexpr int TREE_ICON_BITMAPS[] = {
    279, 284, 286, 312, 314, 315, 141, 146, 140, 143, 142,
    147, 145, 253, 207, 158, 157, 135, 258, 259, 262,
};

inline constexpr UiCursor CURSOR_MAP{235, "cursor_235.png", 32, 32, 2, 2};
inline constexpr UiCursor CURSOR_PLACE{194, "cursor_194.png", 32, 32, 15, 15};
inline constexpr UiCursor UI_CURSORS[] = {CURSOR_MAP, CURSOR_PLACE};

// The picture with the given resource id, or nullptr.
constexpr const UiPicture* Find_Ui_Picture(int id) {
    for (const UiPicture& p : UI_PICTURES) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// The jump map's miniature cells: a 24-bit Windows bitmap beside the executable. Every cell is
// 4 x 4 pixels and is drawn by OR with the mask cell, then AND with the cell itself, so the mask
// is white over the whole cell and a cell's colours show unchanged.
inline constexpr const char* JUMP_MAP_FILE = "Graphics/JumpMap.bmp";
inline constexpr int JUMP_MAP_WIDTH = 80;
inline constexpr int JUMP_MAP_HEIGHT = 20;
inline constexpr int JUMP_CELL_SIZE = 4;
// Terrain codes 100.. sit along row 0 at x = 4 * (code - 100); these cells share that row.
inline constexpr int JUMP_WATER_X = 32, JUMP_WATER_Y = 0;
inline constexpr int JUMP_MASK_X = 48, JUMP_MASK_Y = 0;
inline constexpr int JUMP_SHADE_X = 52, JUMP_SHADE_Y = 0;
// Level 4 brush (116) continues the terrain row; 112 and 113 coincide with the mask and the
// shade cells, so clean pictures of those two terrains sit after it for a painter that wants them.
inline constexpr int JUMP_LEVEL4_BRUSH_X = 64, JUMP_LEVEL4_BRUSH_Y = 0;
inline constexpr int JUMP_LEVEL4_WOODS_X = 68, JUMP_LEVEL4_WOODS_Y = 0;
inline constexpr int JUMP_LEVEL1_BRUSH_X = 72, JUMP_LEVEL1_BRUSH_Y = 0;
inline constexpr int JUMP_STONE_BUILDING_X = 0, JUMP_STONE_BUILDING_Y = 9;
inline constexpr int JUMP_WOOD_BUILDING_X = 4, JUMP_WOOD_BUILDING_Y = 9;  // and rubble
inline constexpr int JUMP_PAVED_ROAD_X = 0, JUMP_PAVED_ROAD_Y = 15;      // and bridges
inline constexpr int JUMP_DIRT_ROAD_X = 4, JUMP_DIRT_ROAD_Y = 15;
inline constexpr int JUMP_DOT_SIZE = 2;
inline constexpr int JUMP_DOT_ALLIED_X = 0, JUMP_DOT_ALLIED_Y = 6;
inline constexpr int JUMP_DOT_GERMAN_X = 2, JUMP_DOT_GERMAN_Y = 6;

} // namespace gh::ui
