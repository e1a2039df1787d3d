#pragma once
// The application: decides before any window exists whether the game runs in a window or on
// the whole screen and at which size, refuses sizes the layout has no table for, builds the
// game-state record, the main frame and the main view, and places and shows the frame. While
// the game runs it gives the splash window the first look at every event.
//
// The program's folder and the screen size can be given, so tests start the game from a copy of
// the runtime folder on a screen of their choosing.

#include <memory>
#include <optional>

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include "game/dice.h"
#include "platform/game_folders.h"
#include "state/document.h"

namespace gh {

class CMainFrame;
class CQARVView;

struct AppOptions {
    QString programDir{};              // everything beside this folder; empty: see folders
    std::optional<QSize> screenSize{}; // empty: the primary screen
    QStringList arguments{};           // the command line's arguments that are not options
    // Where the data and the player's files are, when programDir is empty; empty: found from
    // the executable's folder (platform/game_folders.h).
    std::optional<GameFolders> folders{};
};

class CQARVApp : public QObject {
    Q_OBJECT
public:
    explicit CQARVApp(AppOptions options = {});
    ~CQARVApp() override;

    // The start-up: false when the game cannot run (the reason has been shown).
    bool InitInstance();
    // The event loop until the main frame closes, then the shut-down; the exit code.
    int Run();
    // The shut-down; the exit code: 1 when the start-up was refused (a size outside the table,
    // a saved game named on the command line that could not be opened) or a picture or sound
    // failed to load, else 0.
    int ExitInstance();

    CMainFrame* Frame() const { return frame_.get(); }
    CQARVView* View() const;
    CQARVDoc& Document() { return *doc_; }
    // The game's data folder.
    const QString& Program_Dir() const { return folders_.data; }
    const GameFolders& Folders() const { return folders_; }
    QSize Screen_Size() const { return screen_; }

protected:
    // Every event of the program passes here first: the splash window's filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppOptions options_;
    GameFolders folders_;
    QSize screen_;
    std::unique_ptr<CQARVDoc> doc_;
    Dice dice_;
    std::unique_ptr<CMainFrame> frame_;
    int exitCode_ = 0;
};

} // namespace gh
