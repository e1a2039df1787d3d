#pragma once
// Which command controls of the unit control panel are up: by the segment, by whether the
// selected hex is held by the acting side, by whether a person or the computer acts, and by
// what the hex holds. The panel is worked out from the game each time, so the window, the
// keys, the headless driver and the random player all see the same buttons; a control the
// panel does not show cannot be pressed.

#include <cstdint>

#include "session/command_buttons.h"

namespace gh {

class Game;

// The managed controls, by their ids on the main form.
namespace panel {
inline constexpr int NEXT_SEGMENT = 1144;
inline constexpr int COMPUTER_STEP = 1219;
inline constexpr int ROTATE_CA_A = 1208;
inline constexpr int ROTATE_CA_D = 1210;
inline constexpr int TURRET_Q = 1209;
inline constexpr int TURRET_E = 1216;
inline constexpr int BOG_REMOVAL = 1196;
inline constexpr int START_FORWARD = 1199;
inline constexpr int START_REVERSE = 1202;
inline constexpr int STOP_AFV = 1203;
inline constexpr int CREW_EXPOSED = 1206;
inline constexpr int MOVE_KIND_MOVE = 1211;
inline constexpr int MOVE_KIND_ASSAULT = 1212;
inline constexpr int MOVE_KIND_RUN = 1213;
inline constexpr int DEMO_CHARGE = 1200;
inline constexpr int LOW_CRAWL = 1197;
inline constexpr int RECOVER = 1214;
inline constexpr int EXIT_MAP = 1223;
inline constexpr int REMOVE_UNIT = 1221;
inline constexpr int AUTO_SETUP = 1225;
inline constexpr int SETUP_TREE = 1181;
inline constexpr int LOG = 1159;
inline constexpr int RADIO_OBA = 1227;
} // namespace panel

inline constexpr int PANEL_CONTROLS[] = {
    panel::NEXT_SEGMENT, panel::COMPUTER_STEP, panel::ROTATE_CA_A,   panel::ROTATE_CA_D,  panel::TURRET_Q,
    panel::TURRET_E,     panel::BOG_REMOVAL,   panel::START_FORWARD, panel::START_REVERSE, panel::STOP_AFV,
    panel::CREW_EXPOSED, panel::MOVE_KIND_MOVE, panel::MOVE_KIND_ASSAULT, panel::MOVE_KIND_RUN,
    panel::DEMO_CHARGE,  panel::LOW_CRAWL,     panel::RECOVER,       panel::EXIT_MAP,     panel::REMOVE_UNIT,
    panel::AUTO_SETUP,   panel::SETUP_TREE,    panel::LOG,           panel::RADIO_OBA,
};

// The control of the main form that stands for a command button (0 for one without a control).
int Command_Button_Control(CommandButton button);

struct CommandPanel {
    uint32_t shownBits = 0;
    bool Shown(int controlId) const;
    void Set(int controlId, bool shown);
};

// The panel for the game as it stands, for the selected hex. The controls that act on a
// selection are down from a deselection, which takes them away, to the next refresh.
CommandPanel Command_Panel(const Game& g);

// What the panel's refresh changes in the game besides the controls: the controls that act on a
// selection may show again, for the selected hex (a deselection leaves it); a selected hex the
// acting side does not hold (outside the placement segments) resets the movement kind to Move
// and switches the demolition-charge mode off; an own hex in a person's Movement segment where
// most units ran chooses Run for the player.
void Update_Command_Buttons(Game& g);

// The demolition-charge box: while it is checked the Movement segment's right click places the
// selected unit's charge in an adjacent hex; checking it clears the movement kind, unchecking it
// clears the adjacent-hex marks. The box's state is the record's flag.
void OnDemoChargeBox(Game& g, bool checked);

} // namespace gh
