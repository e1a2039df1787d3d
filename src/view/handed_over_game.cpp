// A saved game handed over by a second start of the program (the desktop opening a ".sav" while
// the game runs): the running game opens it as the scenario manager's Saved Game would.

#include "view/qarv_view.h"

#include <utility>

#include <QApplication>

#include "dialogs/scenario_manager.h"

namespace gh {

Q_LOGGING_CATEGORY(savedGameLog, "grimhollow.savedgame", QtWarningMsg)

namespace {

// How often a waiting file looks whether the game is free.
constexpr int HAND_OVER_RETRY_MS = 250;

} // namespace

void CQARVView::Open_Handed_Over_Game(const QString& path)
{
    // Of several files handed over while the game was busy, the last one is opened.
    handedOverGame_ = path;
    if (mainWindow_) {
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    Take_Handed_Over_Game();
}

void CQARVView::Take_Handed_Over_Game()
{
    if (handedOverGame_.isEmpty() || closeRequested_) return;
    // The scenario manager gives way: the game start that ran it opens the file in its place.
    if (scenarioManager_) {
        commandLineGame_ = std::exchange(handedOverGame_, QString());
        scenarioManager_->EndDialog(SAVED_GAME_HANDED_OVER);
        return;
    }
    // No game start has run yet (the splash still shows): the first one opens it.
    if (sessionStarts_ == 0 || gameStartHeld_) {
        commandLineGame_ = std::exchange(handedOverGame_, QString());
        return;
    }
    // A dialog or message box is up, or the computer is playing its turn.
    if (QApplication::activeModalWidget() || Computer_Playing()) {
        if (!handOverRetry_.isActive()) {
            handOverRetry_.setSingleShot(true);
            handOverRetry_.setInterval(HAND_OVER_RETRY_MS);
            handOverRetry_.callOnTimeout(this, &CQARVView::Take_Handed_Over_Game, Qt::UniqueConnection);
            handOverRetry_.start();
        }
        return;
    }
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
