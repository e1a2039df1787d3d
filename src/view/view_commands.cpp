// The commands of the main form's buttons and of the menu, toolbar and accelerators. Most of
// them belong to later work (the segment sequence, movement, options, dialogs); they are named
// here so the window routes every command to its handler, and do nothing until then.

#include "view/qarv_view.h"

#include "rules/artillery/oba_request.h"
#include "rules/turn/computer_step.h"
#include "rules/turn/segment_sequence.h"
#include "session/unit_commands.h"
#include "view/command_ids.h"

namespace gh {

// --- form buttons
void CQARVView::OnNextSegment()
{
    gh::OnNextSegment(*game_);
    update();
}
void CQARVView::OnComputerSegment() { gh::OnComputerSegment(*game_); }
void CQARVView::OnAutoSetup() { gh::OnAutoSetup(*game_); }
void CQARVView::OnMoveKindMove() {}
void CQARVView::OnMoveKindAssault() {}
void CQARVView::OnMoveKindRun() {}
void CQARVView::OnLowCrawl() {}
void CQARVView::OnRecover()
{
    gh::OnRecover(*game_);
    update();
}
void CQARVView::OnDemoChargeBox() {}
void CQARVView::OnExitMap()
{
    gh::OnExitMap(*game_);
    update();
}
void CQARVView::OnRotateCA_A() {}
void CQARVView::OnRotateCA_D() {}
void CQARVView::OnTurretQ() {}
void CQARVView::OnTurretE() {}
void CQARVView::OnBogRemoval() {}
void CQARVView::OnStartForward() {}
void CQARVView::OnStartReverse() {}
void CQARVView::OnStopAFV() {}
void CQARVView::OnCrewExposedButtonedUp() {}
void CQARVView::OnCallOBA() { gh::OnCallOBA(*game_); }

// --- menu commands

void CQARVView::OnAppExit()
{
    if (!Ask_Yes_No("Are you sure you want to exit ?")) return;
    Post_Close_Request();
}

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
        if (On_Option_Command(commandId)) break;
        // The other commands arrive with the work that owns them.
        break;
    }
}

int CQARVView::Command_Check_State(int commandId) const
{
    if (Is_Option_Command(commandId)) return Option_Check_State(commandId);
    const InterfaceState& ui = game_->ui;
    switch (commandId) {
    case cmd::UNITS_ON: return ui.unitsOn;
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
    case cmd::COLOR_UNIT_PANEL: return optColorUnitPanel;
    case cmd::COLOR_LOG_WINDOW: return optColorLog;
    case cmd::BACKGROUND_SOUND: return optSoundBackground;
    case cmd::SOUND_FX: return ui.optSoundFx;
    case cmd::FIRE_INTERRUPTION: return ui.optFireInterruption;
    default: return -1;
    }
}

} // namespace gh
