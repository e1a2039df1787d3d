#pragma once
// Menu, accelerator table and toolbar 128 of the main frame: plain tables of command ids (see
// view/command_ids.h), texts and keys.

#include <Qt>

namespace gh {

enum class MenuRow : unsigned char { Popup, Item, Separator };

struct MenuEntry {
    MenuRow row;
    int id;            // the command of an item
    const char* text;  // item text with its key after a tab, or the popup's title
};

extern const MenuEntry MAIN_MENU[];
extern const int MAIN_MENU_SIZE;

struct Accelerator {
    int modifiers;  // Qt::KeyboardModifier bits
    int key;        // Qt::Key
    int id;
};

extern const Accelerator ACCELERATORS[26];

// A toolbar button (its image is the next 17 x 17 picture of the strip) or a separator (id 0).
struct ToolbarButton {
    int id;
    const char* tooltip;
};

extern const ToolbarButton TOOLBAR_BUTTONS[27];

} // namespace gh
