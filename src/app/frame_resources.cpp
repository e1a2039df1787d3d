/*
 * The main frame's menu, keyboard shortcuts and toolbar as plain tables, which the frame reads in
 * order when it builds them. MAIN_MENU is flat: each popup row opens a menu that the items and
 * separators after it fill until the next popup, so the first row must be a popup. Each toolbar
 * button reuses the QAction its menu item made, so every toolbar id must also appear as a menu
 * item.
 */
#include "app/frame_resources.h"

#include "view/command_ids.h"

namespace gh {

namespace {
// Popup rows carry id 0, and their text becomes the menu's title.
constexpr MenuEntry Popup(const char* title) { return {MenuRow::Popup, 0, title}; }
constexpr MenuEntry Item(int id, const char* text) { return {MenuRow::Item, id, text}; }
// A separator has no text; the frame only adds a separator line to the current popup.
constexpr MenuEntry SEPARATOR{MenuRow::Separator, 0, nullptr};
// Kept as plain ints in Accelerator.modifiers; the frame turns them back into
// Qt::KeyboardModifiers when it builds each QShortcut.
constexpr int CTRL = Qt::ControlModifier;
constexpr int SHIFT = Qt::ShiftModifier;
constexpr int ALT = Qt::AltModifier;
} // namespace

// The text after a tab only shows a key in the menu. The keys that actually run commands come from
// ACCELERATORS, and a menu item is checkable only when the view reports a check state of 0 or more
// for its id.
constexpr MenuEntry MAIN_MENU[] = {
    Popup("&Game"),
    Item(cmd::END_SCENARIO, "&End Scenario\tCtrl+E"),
    Item(cmd::FILE_SAVE_AS, "&Save Game...\tCtrl+S"),
    SEPARATOR,
    Item(cmd::APP_EXIT, "Exit\tCtrl+Q"),
    Popup("&Scenario"),
    Item(cmd::SCENARIO_DESCRIPTION, "Scenario &Description\tCtrl+D"),
    Item(cmd::SCENARIO_ATTRIBUTES, "Scenario A&ttributes\tCtrl+T"),
    Item(cmd::SCENARIO_VICTORY, "Scenario Victor&y\tCtrl+Y"),
    SEPARATOR,
    Item(cmd::ORDER_OF_BATTLE, "Order of the &Battle\tCtrl+B"),
    Popup("&View"),
    Item(cmd::JUMP_MAP, "&Jump Map...\tCtrl+J"),
    Item(cmd::UNITS_ON, "&UNITs On\tCtrl+U"),
    SEPARATOR,
    Item(cmd::OBJECTIVES, "Scenario &Objectives\tCtrl+O"),
    Item(cmd::EXIT_HEXES, "Exit &Hexes\tCtrl+H"),
    SEPARATOR,
    Item(cmd::COVERED_ARC, "Covered &Arc\tCtrl+A"),
    Item(cmd::FIRE_RANGE, "&Fire Range\tCtrl+F"),
    Item(cmd::LOS_TOOL, "&LOS Tool\tCtrl+L"),
    Item(cmd::ROUT_TOOL, "&Rout Tool\tCtrl+R"),
    Item(cmd::MARKERS, "&Markers\tCtrl+M"),
    SEPARATOR,
    Item(cmd::HEX_DOT, "Hex Dot"),
    Item(cmd::HEX_TEXT, "Hex Text"),
    Item(cmd::COLOR_UNIT_PANEL, "Color Unit Control Panel"),
    Item(cmd::COLOR_LOG_WINDOW, "Color Action Log Window"),
    Popup("&Options"),
    Item(cmd::FIRE_INTERRUPTION, "Fire &Interruption\tCtrl+I"),
    SEPARATOR,
    Item(cmd::BACKGROUND_SOUND, "Back&ground Sound\tCtrl+G"),
    Item(cmd::SOUND_FX, "Sou&nd FX\tCtrl+N"),
    Popup("&Tools"),
    Item(cmd::LOS_CHECK, "&Line of Sight Check"),
    Popup("&Help"),
    Item(cmd::TERRAIN_EFFECT_CHART, "Terrain Effect Chart"),
    SEPARATOR,
    Item(cmd::APP_ABOUT, "About Grimhollow..."),
};
// Counted from the array itself, so adding or removing rows needs no change here.
const int MAIN_MENU_SIZE = int(sizeof(MAIN_MENU) / sizeof(MAIN_MENU[0]));

// Fire Interruption shows Ctrl+I in its menu text but has no key.
constexpr Accelerator ACCELERATORS[26] = {
    {CTRL, Qt::Key_Q, cmd::APP_EXIT},
    {CTRL, Qt::Key_A, cmd::COVERED_ARC},
    {CTRL, Qt::Key_H, cmd::EXIT_HEXES},
    {CTRL, Qt::Key_F, cmd::FIRE_RANGE},
    {CTRL, Qt::Key_J, cmd::JUMP_MAP},
    {CTRL, Qt::Key_L, cmd::LOS_TOOL},
    {CTRL, Qt::Key_M, cmd::MARKERS},
    {CTRL, Qt::Key_O, cmd::OBJECTIVES},
    {CTRL, Qt::Key_B, cmd::ORDER_OF_BATTLE},
    {CTRL, Qt::Key_R, cmd::ROUT_TOOL},
    {CTRL, Qt::Key_U, cmd::UNITS_ON},
    {CTRL, Qt::Key_C, cmd::EDIT_COPY},
    {CTRL, Qt::Key_Insert, cmd::EDIT_COPY},
    {SHIFT, Qt::Key_Delete, cmd::EDIT_CUT},
    {CTRL, Qt::Key_X, cmd::EDIT_CUT},
    {CTRL, Qt::Key_V, cmd::EDIT_PASTE},
    {SHIFT, Qt::Key_Insert, cmd::EDIT_PASTE},
    {ALT, Qt::Key_Backspace, cmd::EDIT_UNDO},
    {CTRL, Qt::Key_Z, cmd::EDIT_UNDO},
    {CTRL, Qt::Key_E, cmd::END_SCENARIO},
    {CTRL, Qt::Key_S, cmd::FILE_SAVE},
    {CTRL, Qt::Key_G, cmd::BACKGROUND_SOUND},
    {CTRL, Qt::Key_N, cmd::SOUND_FX},
    {CTRL, Qt::Key_D, cmd::SCENARIO_DESCRIPTION},
    {CTRL, Qt::Key_T, cmd::SCENARIO_ATTRIBUTES},
    {CTRL, Qt::Key_Y, cmd::SCENARIO_VICTORY},
};

// There are 27 rows: 20 buttons and 7 separators (id 0). Only buttons use up a picture of the
// strip, in order. The image index advances per button, so the last button, Check LOS, takes the
// 20th picture at x = 19 * 17 = 323. Reordering the rows without reordering the strip gives
// buttons the wrong pictures.
constexpr ToolbarButton TOOLBAR_BUTTONS[27] = {
    {cmd::END_SCENARIO, "End Scenario"},
    {cmd::FILE_SAVE_AS, "Save As"},
    {0, nullptr},
    {cmd::JUMP_MAP, "Jump Map"},
    {cmd::UNITS_ON, "Units On"},
    {cmd::ORDER_OF_BATTLE, "Order of the Battle"},
    {0, nullptr},
    {cmd::OBJECTIVES, "Scenario Objectives"},
    {cmd::EXIT_HEXES, "Display Exit Hexes"},
    {0, nullptr},
    {cmd::COVERED_ARC, "Display Covered Arc"},
    {cmd::FIRE_RANGE, "Fire Range"},
    {cmd::LOS_TOOL, "LOS Tool"},
    {cmd::ROUT_TOOL, "Rout Tool"},
    {cmd::MARKERS, "Markers"},
    {0, nullptr},
    {cmd::FIRE_INTERRUPTION, "Fire Interruption"},
    {0, nullptr},
    {cmd::HEX_DOT, "Hex Dot"},
    {cmd::HEX_TEXT, "Hex Text"},
    {cmd::COLOR_UNIT_PANEL, "Color Unit Panel"},
    {cmd::COLOR_LOG_WINDOW, "Color Log Window"},
    {0, nullptr},
    {cmd::SOUND_FX, "Sound FX"},
    {cmd::BACKGROUND_SOUND, "Background Sound"},
    {0, nullptr},
    {cmd::LOS_CHECK, "Check LOS"},
};

} // namespace gh
