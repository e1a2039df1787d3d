// The commands of the main form's buttons and of the menu, toolbar and accelerators.

#include "view/qarv_view.h"

#include "session/command_buttons.h"
#include "session/player_inputs.h"
#include "view/action_timing.h"
#include "view/command_ids.h"

namespace gh {

// --- form buttons: each is the player's command-button input (the one the replay driver and
// the random player make too), then the panel shows the record's state again (the check boxes
// mirror the movement kind, demolition and low crawl flags).
void CQARVView::Press_Command(CommandButton button)
{
    // When a timing session is active, the action is named after the button's row before the
    // engine span starts.
    if (ActionTiming* timing = ActionTiming::Active()) timing->Begin(Command_Button_Row(button).name);
    {
        // The span is scoped to this block, so panel refresh, redraw and cursor work fall outside
        // engine time.
        const ActionTiming::Span engine(ActionPart::Engine);
        Input_Command_Button(*game_, button);
    }
    // The panel is refreshed from the record after the input, then the region is redrawn and the
    // cursor set; the computer's step is scheduled last, after the view shows the player's input.
    Apply_Command_Panel();
    Update_Own_Region();
    OnSetCursor();
    Schedule_Computer_Step();
}

// Each handler only picks a CommandButton; all of them share the sequence in Press_Command.
void CQARVView::OnNextSegment() { Press_Command(CommandButton::NextSegment); }
void CQARVView::OnComputerSegment() { Press_Command(CommandButton::ComputerStep); }
void CQARVView::OnAutoSetup() { Press_Command(CommandButton::AutoSetup); }
void CQARVView::OnMoveKindMove() { Press_Command(CommandButton::MoveKindMove); }
void CQARVView::OnMoveKindAssault() { Press_Command(CommandButton::MoveKindAssault); }
void CQARVView::OnMoveKindRun() { Press_Command(CommandButton::MoveKindRun); }
void CQARVView::OnLowCrawl() { Press_Command(CommandButton::LowCrawl); }
void CQARVView::OnRecover() { Press_Command(CommandButton::Recover); }
void CQARVView::OnDemoChargeBox() { Press_Command(CommandButton::DemoCharge); }
void CQARVView::OnExitMap() { Press_Command(CommandButton::ExitMap); }
void CQARVView::OnRotateCA_A() { Press_Command(CommandButton::RotateArcA); }
void CQARVView::OnRotateCA_D() { Press_Command(CommandButton::RotateArcD); }
void CQARVView::OnTurretQ() { Press_Command(CommandButton::TurretQ); }
void CQARVView::OnTurretE() { Press_Command(CommandButton::TurretE); }
void CQARVView::OnBogRemoval() { Press_Command(CommandButton::BogRemoval); }
void CQARVView::OnStartForward() { Press_Command(CommandButton::StartForward); }
void CQARVView::OnStartReverse() { Press_Command(CommandButton::StartReverse); }
void CQARVView::OnStopAFV() { Press_Command(CommandButton::StopAfv); }
void CQARVView::OnCrewExposedButtonedUp() { Press_Command(CommandButton::CrewExposed); }
void CQARVView::OnCallOBA() { Press_Command(CommandButton::CallOba); }

// --- menu commands

void CQARVView::OnAppExit()
{
    // Answering no leaves the game untouched; yes only posts a close request instead of closing
    // here.
    if (!Ask_Yes_No("Are you sure you want to exit ?")) return;
    Post_Close_Request();
}

// Maps a menu, toolbar or accelerator id to its handler; ids not listed go to the option commands.
void CQARVView::OnCommand(int commandId)
{
    switch (commandId) {
    case cmd::APP_EXIT:
        OnAppExit();
        break;
    case cmd::END_SCENARIO:
        OnEndScenario();
        break;
    case cmd::FILE_SAVE:
        OnFileSave();
        break;
    case cmd::FILE_SAVE_AS:
        OnFileSaveAs();
        break;
    case cmd::JUMP_MAP:
        OnJumpMap();
        break;
    case cmd::ORDER_OF_BATTLE:
        OnOrderOfBattle();
        break;
    case cmd::SCENARIO_VICTORY:
        OnScenarioVictory();
        break;
    case cmd::SCENARIO_ATTRIBUTES:
        OnScenarioAttributes();
        break;
    case cmd::SCENARIO_DESCRIPTION:
        OnScenarioDescription();
        break;
    case cmd::APP_ABOUT:
        OnAppAbout();
        break;
    case cmd::TERRAIN_EFFECT_CHART:
        OnTerrainEffectChart();
        break;
    case cmd::LOS_CHECK:
        OnLOSCheck();
        break;
    default:
        // Ids that the option commands do not handle fall through without any effect.
        if (On_Option_Command(commandId)) break;
        // The other commands arrive with the work that owns them.
        break;
    }
}

// Returns the check state as 0 or non-zero, or -1 for ids that carry no check mark. Option ids are
// answered first, so any id that is both an option and a case below gets the option's state.
int CQARVView::Command_Check_State(int commandId) const
{
    if (Is_Option_Command(commandId)) return Option_Check_State(commandId);
    const InterfaceState& ui = game_->ui;
    switch (commandId) {
    // Most states come from the game's interface state, which the engine side also holds.
    case cmd::UNITS_ON: return ui.unitsOn;
    // The order-of-battle entry is checked while the panel is shown.
    case cmd::ORDER_OF_BATTLE: return oobPanelShown;
    case cmd::OBJECTIVES: return ui.optObjectives;
    case cmd::EXIT_HEXES: return ui.optExitHexes;
    case cmd::COVERED_ARC: return ui.optCoveredArc;
    case cmd::FIRE_RANGE: return ui.optFireRange;
    case cmd::LOS_TOOL: return ui.optLosTool;
    case cmd::ROUT_TOOL: return ui.optRoutTool;
    case cmd::MARKERS: return ui.optMarkers;
    case cmd::HEX_DOT: return ui.optHexDot;
    case cmd::HEX_TEXT: return ui.optTextLabels;
    // These three flags are fields of the view itself, not of the game's interface state.
    case cmd::COLOR_UNIT_PANEL: return optColorUnitPanel;
    case cmd::COLOR_LOG_WINDOW: return optColorLog;
    case cmd::BACKGROUND_SOUND: return optSoundBackground;
    case cmd::SOUND_FX: return ui.optSoundFx;
    case cmd::FIRE_INTERRUPTION: return ui.optFireInterruption;
    default: return -1;
    }
}

} // namespace gh
