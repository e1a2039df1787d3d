// A saved game handed over by a second start of the program (the desktop opening a ".sav" while
// the game runs): the running game opens it as the scenario manager's Saved Game would.

#include "view/qarv_view.h"

#include <utility>

#include <QApplication>

#include "dialogs/scenario_manager.h"
#include "platform/input_gate.h"

namespace gh {

Q_LOGGING_CATEGORY(savedGameLog, "grimhollow.savedgame", QtWarningMsg)

namespace {

// How often a waiting file looks whether the game is free.
constexpr int HAND_OVER_RETRY_MS = 250;

// The game's window comes to the front for the file it is about to open or ask about.
void Bring_Game_Window_Forward(QWidget* window)
{
    if (!window) return;
    window->raise();
    window->activateWindow();
}

} // namespace

void CQARVView::Open_Handed_Over_Game(const QString& path)
{
    // Of several files handed over while the game was busy, the last one is opened.
    handedOverGame_ = path;
    Take_Handed_Over_Game();
}

bool CQARVView::Takes_Player_Input() const
{
    // Not while a dialog or message box of its own is up, nor during a pause.
    if (QApplication::activeModalWidget() || InputGate::Held()) return false;
    // Nor while the computer goes on by itself; waiting for AI Continue, it takes his input.
    return !computerStepRunning_ && (!game_ || game_->ui.pendingContinuation == ComputerContinuation::None);
}

void CQARVView::Take_Handed_Over_Game()
{
    if (handedOverGame_.isEmpty() || closeRequested_) return;
    // The scenario manager gives way: the game start that ran it opens the file in its place.
    if (scenarioManager_) {
        commandLineGame_ = std::exchange(handedOverGame_, QString());
        scenarioManager_->EndDialog(SAVED_GAME_HANDED_OVER);
        Bring_Game_Window_Forward(mainWindow_);
        return;
    }
    // No game start has run yet (the splash still shows): the first one opens it.
    if (sessionStarts_ == 0 || gameStartHeld_) {
        commandLineGame_ = std::exchange(handedOverGame_, QString());
        return;
    }
    // The file waits for the first moment the game takes the player's input, and the window stays
    // where it is meanwhile: raised now, it would cover a message box of its own that the player
    // can then neither see nor answer.
    if (!Takes_Player_Input()) {
        if (!handOverRetry_.isActive()) {
            handOverRetry_.setSingleShot(true);
            handOverRetry_.setInterval(HAND_OVER_RETRY_MS);
            handOverRetry_.callOnTimeout(this, &CQARVView::Take_Handed_Over_Game, Qt::UniqueConnection);
            handOverRetry_.start();
        }
        return;
    }
    Bring_Game_Window_Forward(mainWindow_);
    const QString path = std::exchange(handedOverGame_, QString());
    // The game under way is thrown away only when the player says so, as End Scenario asks.
    if (game_->ui.gameRunning) {
        if (!Ask_Yes_No(END_SCENARIO_QUESTION)) return;
        End_Scenario();
    }
    commandLineGame_ = path;
    Start_Session();
}

} // namespace gh
