#pragma once
// Where the controls of the main form stand: the form template (dialog units), the layout of
// the panel by screen size and the button column (pixels of the view's client area, some
// measured from its right or bottom edge), and the pictures of every skinned button.

#include <cstdint>

#include <QRect>

#include "render/wide_screen.h"

namespace gh {

// Control ids of the main form.
namespace ctl {
inline constexpr int ROTATE_CA_D = 1210;
inline constexpr int ROTATE_CA_A = 1208;
inline constexpr int EXIT_MAP = 1223;
inline constexpr int DEMO_CHARGE = 1200;
inline constexpr int NEXT_SEGMENT = 1144;
inline constexpr int REMOVE_UNIT = 1221;
inline constexpr int AUTO_SETUP = 1225;
inline constexpr int SETUP_TREE = 1181;
inline constexpr int LOG_EDIT = 1159;
inline constexpr int RECOVER = 1214;
inline constexpr int MOVE_KIND_MOVE = 1211;
inline constexpr int MOVE_KIND_RUN = 1213;
inline constexpr int MOVE_KIND_ASSAULT = 1212;
inline constexpr int LOW_CRAWL = 1197;
inline constexpr int UNIT_TREE = 1183;
inline constexpr int OOB_TREE = 1158;
inline constexpr int SPARE_TREE = 1162;
inline constexpr int COMPUTER_STEP = 1219;
inline constexpr int TURRET_E = 1216;
inline constexpr int TURRET_Q = 1209;
inline constexpr int BOG_REMOVAL = 1196;
inline constexpr int START_FORWARD = 1199;
inline constexpr int START_REVERSE = 1202;
inline constexpr int STOP_AFV = 1203;
inline constexpr int CREW_EXPOSED = 1206;
inline constexpr int RADIO_OBA = 1227;
} // namespace ctl

enum class ControlKind : uint8_t { PushButton, CheckBox, RadioButton, Tree, RichEdit };

// One control of form template 101: id, kind, place in dialog units, shown at creation.
struct FormControl {
    int id;
    ControlKind kind;
    int16_t x, y, width, height;
    bool visible;
};

extern const FormControl FORM_TEMPLATE[26];

// A coordinate of the layout tables: pixels from the left or top edge, or from the width W or
// height H of the screen size (W - value, H - value).
struct Edge {
    int16_t value;
    bool fromFar;
    constexpr int At(int extent) const { return fromFar ? extent - value : value; }
};
constexpr Edge Px(int value) { return Edge{int16_t(value), false}; }
constexpr Edge Far(int value) { return Edge{int16_t(value), true}; }

struct Placement {
    Edge x, y;
    int16_t width, height;
    constexpr QRect At(int w, int h) const { return QRect(x.At(w), y.At(h), width, height); }
};

// The panel's five controls for one screen size. The set-up tree shares the log's place unless
// it has one of its own (width 0: as the log).
struct PanelLayoutRow {
    int16_t screenWidth, screenHeight;
    Placement unitTree, logEdit, setupTree;
    Edge removeX, removeY, autoX, autoY;
};

inline constexpr int SETUP_BUTTON_WIDTH = 90;
inline constexpr int SETUP_BUTTON_HEIGHT = 30;

extern const PanelLayoutRow PANEL_LAYOUT[16];

// The row of a screen size, or nothing for a size without one.
const PanelLayoutRow* Find_Panel_Layout(int width, int height);

// The button column: the same for every size.
struct ButtonColumnRow {
    int id;
    Placement place;
};
extern const ButtonColumnRow BUTTON_COLUMN[19];

// At the largest size the column stands about 1084 pixels further left: each x measured from
// the right edge is replaced by its wide-screen value.
struct WideScreenColumn {
    int16_t fromRight;
    int16_t wideFromRight;
};
inline constexpr WideScreenColumn WIDE_SCREEN_COLUMNS[] = {{186, 1270}, {141, 1221}, {94, 1176}};

// The pictures of a skinned button: the normal (and disabled) look, the pressed or checked look.
struct ButtonPictures {
    int id;
    int normal;
    int pressed;
};
// In the order the view dresses the buttons: the next-segment lamp first, then the others.
extern const ButtonPictures BUTTON_PICTURES[21];

} // namespace gh
