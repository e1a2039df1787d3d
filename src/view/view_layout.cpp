/*
 * Defines the tables that view_layout.h declares: the form template in dialog units, the panel's
 * placements for each screen size, the button column shared by every size, and the picture numbers
 * of the skinned buttons. A coordinate written Far(v) stays unresolved until Placement::At or
 * Edge::At is given the screen's width or height, and then it becomes extent minus v.
 * Find_Panel_Layout chooses a panel row only by exact screen size. Each array's length must match
 * its extern declaration in the header.
 */
#include "view/view_layout.h"

namespace gh {

using K = ControlKind;

// The form as designed for the smallest screen; the view moves the panel and the buttons to
// their places for the screen size as soon as it starts.
constexpr FormControl FORM_TEMPLATE[26] = {
    {ctl::ROTATE_CA_D, K::PushButton, 589, 313, 30, 18, true},
    {ctl::ROTATE_CA_A, K::PushButton, 559, 313, 30, 18, true},
    {ctl::EXIT_MAP, K::PushButton, 559, 271, 60, 18, true},
    {ctl::DEMO_CHARGE, K::CheckBox, 559, 229, 60, 18, true},
    {ctl::NEXT_SEGMENT, K::PushButton, 559, 4, 34, 31, true},
    {ctl::REMOVE_UNIT, K::PushButton, 620, 313, 60, 18, true},
    {ctl::AUTO_SETUP, K::PushButton, 620, 334, 60, 18, true},
    {ctl::SETUP_TREE, K::Tree, 367, 338, 191, 102, true},
    {ctl::LOG_EDIT, K::RichEdit, 367, 338, 191, 102, true},
    {ctl::RECOVER, K::PushButton, 559, 250, 60, 18, true},
    {ctl::MOVE_KIND_MOVE, K::CheckBox, 559, 166, 60, 18, true},
    {ctl::MOVE_KIND_RUN, K::CheckBox, 559, 208, 60, 18, true},
    {ctl::MOVE_KIND_ASSAULT, K::CheckBox, 559, 187, 60, 18, true},
    {ctl::LOW_CRAWL, K::CheckBox, 559, 166, 60, 18, true},
    {ctl::UNIT_TREE, K::Tree, 0, 338, 360, 102, true},
    {ctl::OOB_TREE, K::Tree, 0, 0, 561, 366, true},
    {ctl::SPARE_TREE, K::Tree, 0, 0, 100, 60, true},
    {ctl::COMPUTER_STEP, K::PushButton, 559, 292, 60, 18, true},
    {ctl::TURRET_E, K::PushButton, 589, 334, 30, 18, true},
    {ctl::TURRET_Q, K::PushButton, 559, 334, 30, 18, true},
    {ctl::BOG_REMOVAL, K::PushButton, 620, 396, 60, 18, true},
    {ctl::START_FORWARD, K::PushButton, 559, 375, 60, 18, true},
    {ctl::START_REVERSE, K::PushButton, 559, 396, 60, 18, true},
    {ctl::STOP_AFV, K::PushButton, 559, 375, 60, 18, true},
    {ctl::CREW_EXPOSED, K::PushButton, 620, 375, 60, 18, true},
    {ctl::RADIO_OBA, K::RadioButton, 559, 271, 60, 18, false},
};

namespace {
// Narrows width and height to int16_t, so every size written through P must fit that range.
constexpr Placement P(Edge x, Edge y, int w, int h) { return {x, y, int16_t(w), int16_t(h)}; }
// A width of 0 tells the set-up tree to use the log's place. For example, at 1024x768 it takes the
// log's rectangle at x 550, y 768 - 218 = 550, 286 by 166.
constexpr Placement AS_LOG{Px(0), Px(0), 0, 0};
} // namespace

// Each row holds the screen size, the unit tree, the log and the set-up tree, then the remove
// button's x and y and the auto set-up button's x and y. For example, at 1920x1080 the remove
// button stands at 1920 - 186 = 1734, 1080 - 246 = 834. Only the three largest sizes give the
// set-up tree a place of its own. At 3840x2160 the unit tree's y is measured from the bottom (2160
// - 220 = 1940), and the remove x of Far(1270) matches the wide-screen column value.
constexpr PanelLayoutRow PANEL_LAYOUT[16] = {
    // size        unit tree                            log                                    set-up tree                              remove              auto set-up
    {1024, 768, P(Px(0), Px(550), 540, 166), P(Px(550), Far(218), 286, 166), AS_LOG, Far(94), Far(260), Far(94), Far(226)},
    {1280, 800, P(Px(0), Px(582), 600, 166), P(Px(610), Far(218), 468, 166), AS_LOG, Far(186), Far(250), Far(94), Far(250)},
    {1360, 768, P(Px(2), Px(570), 700, 148), P(Px(710), Far(198), 468, 148), AS_LOG, Far(186), Far(250), Far(94), Far(250)},
    {1366, 768, P(Px(2), Px(570), 700, 148), P(Px(710), Far(198), 464, 148), AS_LOG, Far(186), Far(250), Far(94), Far(250)},
    {1536, 864, P(Px(2), Px(666), 700, 148), P(Px(710), Far(198), 464, 148), AS_LOG, Far(186), Far(250), Far(94), Far(250)},
    {1280, 960, P(Px(2), Px(762), 700, 148), P(Px(710), Far(198), 564, 148), AS_LOG, Far(186), Far(232), Far(94), Far(232)},
    {1440, 900, P(Px(2), Px(702), 700, 148), P(Px(710), Far(198), 720, 148), AS_LOG, Far(186), Far(234), Far(94), Far(234)},
    {1280, 1024, P(Px(2), Px(824), 800, 148), P(Px(810), Far(200), 462, 148), AS_LOG, Far(186), Far(236), Far(94), Far(236)},
    {1680, 1050, P(Px(2), Px(850), 800, 148), P(Px(810), Far(200), 860, 148), AS_LOG, Far(186), Far(236), Far(94), Far(236)},
    {1600, 900, P(Px(2), Px(702), 800, 168), P(Px(810), Far(198), 782, 168), AS_LOG, Far(186), Far(234), Far(94), Far(234)},
    {1600, 1200, P(Px(2), Px(980), 800, 168), P(Px(810), Far(220), 782, 168), AS_LOG, Far(186), Far(256), Far(94), Far(256)},
    {1920, 1080, P(Px(2), Px(870), 800, 154), P(Px(810), Far(210), 1102, 154), AS_LOG, Far(186), Far(246), Far(94), Far(246)},
    {1920, 1200, P(Px(2), Px(980), 800, 168), P(Px(810), Far(220), 1102, 168), AS_LOG, Far(186), Far(256), Far(94), Far(256)},
    {2560, 1440, P(Px(2), Px(1220), 800, 168), P(Px(810), Far(220), 1102, 168), P(Px(1450), Far(220), 1102, 168), Far(186), Far(256), Far(94), Far(256)},
    {2560, 1600, P(Px(2), Px(1380), 800, 168), P(Px(810), Far(220), 1102, 168), P(Px(1450), Far(220), 1102, 168), Far(186), Far(256), Far(94), Far(256)},
    {3840, 2160, P(Px(2), Far(220), 800, 168), P(Px(810), Far(220), 1102, 168), P(Px(1450), Far(220), 1102, 168), Far(1270), Far(256), Far(1176), Far(256)},
};

// A linear scan that returns the first row whose width and height both match. No nearest size is
// chosen, so an unlisted size such as 1600x1024 gets nullptr. Each size appears only once in the
// table.
const PanelLayoutRow* Find_Panel_Layout(int width, int height)
{
    for (const PanelLayoutRow& row : PANEL_LAYOUT)
        if (row.screenWidth == width && row.screenHeight == height) return &row;
    return nullptr;
}

// x is measured from the right edge and y from the top, and the button sizes are given in pixels.
// For example, at 1280x800 the next-segment button is 51 by 51 at x 1280 - 186 = 1094, y 6. Some
// controls share a rectangle: move kind move and low crawl, the OBA radio and exit map, start
// forward and stop. The Far values 186, 141 and 94 are the ones WIDE_SCREEN_COLUMNS replaces at
// the largest size.
constexpr ButtonColumnRow BUTTON_COLUMN[19] = {
    {ctl::NEXT_SEGMENT, P(Far(186), Px(6), 51, 51)},
    {ctl::MOVE_KIND_MOVE, P(Far(186), Px(270), 90, 30)},
    {ctl::MOVE_KIND_ASSAULT, P(Far(186), Px(304), 90, 30)},
    {ctl::MOVE_KIND_RUN, P(Far(186), Px(338), 90, 30)},
    {ctl::DEMO_CHARGE, P(Far(186), Px(372), 90, 30)},
    {ctl::RADIO_OBA, P(Far(186), Px(440), 90, 30)},
    {ctl::EXIT_MAP, P(Far(186), Px(440), 90, 30)},
    {ctl::COMPUTER_STEP, P(Far(186), Px(474), 90, 30)},
    {ctl::ROTATE_CA_A, P(Far(186), Px(508), 45, 30)},
    {ctl::ROTATE_CA_D, P(Far(141), Px(508), 45, 30)},
    {ctl::TURRET_Q, P(Far(186), Px(542), 45, 30)},
    {ctl::TURRET_E, P(Far(141), Px(542), 45, 30)},
    {ctl::BOG_REMOVAL, P(Far(94), Px(644), 90, 30)},
    {ctl::START_FORWARD, P(Far(186), Px(610), 90, 30)},
    {ctl::START_REVERSE, P(Far(186), Px(644), 90, 30)},
    {ctl::STOP_AFV, P(Far(186), Px(610), 90, 30)},
    {ctl::CREW_EXPOSED, P(Far(94), Px(610), 90, 30)},
    {ctl::LOW_CRAWL, P(Far(186), Px(270), 90, 30)},
    {ctl::RECOVER, P(Far(186), Px(406), 90, 30)},
};

// Remove unit and auto set-up have pictures here but no row in BUTTON_COLUMN, because their places
// come from the remove and auto set-up edges of the panel rows.
constexpr ButtonPictures BUTTON_PICTURES[21] = {
    {ctl::NEXT_SEGMENT, 219, 220},
    {ctl::MOVE_KIND_MOVE, 270, 271},
    {ctl::MOVE_KIND_ASSAULT, 272, 223},
    {ctl::MOVE_KIND_RUN, 275, 276},
    {ctl::LOW_CRAWL, 256, 257},
    {ctl::DEMO_CHARGE, 132, 130},
    {ctl::RECOVER, 162, 163},
    {ctl::COMPUTER_STEP, 213, 215},
    {ctl::REMOVE_UNIT, 308, 307},
    {ctl::AUTO_SETUP, 201, 200},
    {ctl::EXIT_MAP, 134, 133},
    {ctl::ROTATE_CA_A, 155, 156},
    {ctl::ROTATE_CA_D, 159, 306},
    {ctl::TURRET_Q, 232, 231},
    {ctl::TURRET_E, 234, 233},
    {ctl::BOG_REMOVAL, 240, 239},
    {ctl::START_FORWARD, 242, 241},
    {ctl::START_REVERSE, 244, 243},
    {ctl::STOP_AFV, 247, 246},
    {ctl::CREW_EXPOSED, 248, 250},
    {ctl::RADIO_OBA, 283, 281},
};

} // namespace gh
