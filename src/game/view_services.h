#pragma once
// The seam between the rules and the screen. Everything a rule asks of the window goes through
// this one interface: message boxes with the rule's text, questions, the action log, redraws of
// the map and panels, sounds, the hit animation and pauses. The app's main view implements it;
// tests use a fake that records every call and answers questions from a script.
//
// Plain types only: no window-system type crosses the seam.

#include <cstdint>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/player_configuration.h"

namespace gh {

struct LogColour {
    uint8_t r, g, b;
    constexpr bool operator==(const LogColour&) const = default;
};

// The question dialogs a rule may put to the player. Each is a row of push buttons; the answer is
// the id of the pressed button, or NONE (9000) when the player closes it with Escape.
enum class ChoiceDialog {
    VehicleWeapon,     // which weapon of the selected vehicle fires: MA, BOW, COAX, AAMG
    FireTargetType,    // kind of target: INFANTRY, AFV, SMOKE, WP
    MortarTargetType,  // kind of target of a mortar: AREA, SMOKE, WP
    Ammunition,        // ammunition against a vehicle: AP, APCR, APDS, HEAT
    ObaModule,         // which of the side's two artillery modules a radio serves
};

// One button of a choice dialog: its id (the answer when pressed), its caption, and whether the
// player may press it now. The engine decides all three (rules/fire/fire_choice.h); the view shows them.
struct ChoiceButton {
    int id;
    std::string caption;
    bool enabled;
    bool operator==(const ChoiceButton&) const = default;
};

class ViewServices {
public:
    virtual ~ViewServices() = default;

    // --- messages and questions
    // A message box with the rule's text and an OK button.
    virtual void Message_Box(const std::string& text) = 0;
    // A Yes/No question ("Target the AFV ?"); true for Yes.
    virtual bool Ask_Yes_No(const std::string& question) = 0;
    // A choice dialog with the given buttons, in order; returns the id of the pressed (enabled)
    // button, or NONE (9000) when the player cancels.
    virtual int Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons) = 0;

    // --- the action log
    virtual void Log_Write(const std::string& line) = 0;
    virtual void Log_Write_Color(const std::string& line, LogColour colour) = 0;
    virtual void Log_Clear() = 0;

    // --- redraws
    // Repaint the visible map window from the game state (applies a pending jump first).
    virtual void Draw_Map() = 0;
    // Fill the whole view with the background tile (the end of a scenario, before the next).
    virtual void Draw_View_Background() = 0;
    // The side's flag, the turn counter and the segment's name in the top-right corner.
    virtual void Draw_Turn_Segment_Header(Nationality side, Segment segment) = 0;
    // Rebuild the unit tree of the selected hex.
    virtual void Display_Hex_Units() = 0;
    // Hide the unit tree and the panel controls of the selection, and empty the tree.
    virtual void Hide_Unit_Panel() = 0;
    // Show the unit tree (after a hex was selected and the tree rebuilt).
    virtual void Show_Unit_Tree() = 0;
    // Delete every line of the unit tree (it stays shown or hidden as it is).
    virtual void Clear_Unit_Tree() = 0;
    // Show or hide the command buttons of the unit control panel for the selection.
    virtual void Update_Command_Buttons() = 0;
    // Hide the command controls of the unit control panel (the vehicle, movement and set-up
    // buttons, the set-up tree and the log) when a segment is passed through; the next
    // segment's Update_Command_Buttons shows again those it uses.
    virtual void Hide_Command_Controls() = 0;
    // Clear the order-of-battle tree; with clearOnly 0 fill it again.
    virtual void Build_OOB_Tree(int clearOnly) = 0;
    // Refresh the set-up tree of the side placing its units.
    virtual void Refresh_Setup_Tree() = 0;
    virtual void Fill_Setup_Tree() = 0;

    // --- windows that rules open
    // The self-closing turn message ("Turn %d" band, 1.5 s).
    virtual void Show_Turn_Message() = 0;
    // The self-closing message band that ends each computer-played segment (2 s or a click).
    virtual void Show_Processing_Message(const std::string& text) = 0;
    // The victory dialog at the end of the scenario.
    virtual void Show_Victory_Dialog() = 0;
    // The hex contents window for the target hex, and the target information window.
    virtual void Show_Hex_Display_Window() = 0;
    virtual void Show_Target_Info_Window() = 0;

    // --- the game start
    // The player configuration dialog on the loaded scenario, run modally until OK: `choices`
    // arrives with the activation dice and the preselections and leaves with what was confirmed.
    virtual void Ask_Player_Configuration(PlayerConfiguration& choices) = 0;
    // Reads the display options of Configuration.ini again (which also clears gameRunning).
    virtual void Load_Options() = 0;
    // The title of the game in play (the scenario's title); the window caption follows it.
    virtual void Set_Document_Title(const std::string& title) = 0;
    // The turn message window whatever the turn (a new game shows it at turn 0, as turn 1).
    virtual void Show_Turn_Message_Window() = 0;
    // Shows the next-segment button of the unit control panel.
    virtual void Show_Next_Segment_Button() = 0;
    // Hides the next-segment button (the computer moves where the human cannot see).
    virtual void Hide_Next_Segment_Button() = 0;
    // Hides the computer-step button (the computer goes on when the player presses it).
    virtual void Hide_Computer_Step_Button() = 0;

    // --- map position
    // Scroll so that hex (x, y) is in the middle of the map window (through the pending origin).
    virtual void Center_Map_On_Hex(int x, int y) = 0;

    // --- sound, animation, pauses
    // Play the sound of the given file name in the Sound folder (without ".ogg").
    virtual void Play_Sound(const std::string& name) = 0;
    // The hit effect `kind` (FIRE_ANIM_*) over hex (x, y), `frames` frame steps: each frame is
    // drawn with the map, held 12 ms (no wait at 3840 x 2160), and taken off again; the fire line
    // runs from g.ui.fireSource to g.ui.fireTarget while it plays.
    virtual void Play_Hit_Animation(int x, int y, int kind, int frames) = 0;
    // Wait so that the player can follow (the rules' Sleep); the screen stays painted.
    virtual void Pause(int milliseconds) = 0;
};

} // namespace gh
