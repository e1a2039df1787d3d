// Grimhollow: the program's entry point.
//
// The command line (app/command_line.h, the manual page docs/grimhollow.6): FILE.sav opens that
// saved game. The other options help to check the look of the game on a machine without a
// screen (QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./grimhollow ..., or under xvfb-run):
// --grab saves a picture of the main window, --grab-splash one of the splash window and
// --grab-screen one of the whole screen, MS milliseconds after start-up (500 by default), and
// the program exits. --show-controls shows every control of the unit panel at its place (they
// normally appear with the game's segments; of those sharing a place, the one of the movement
// segment), to check the panel's layout. --scenario puts that scenario's map and forces on the
// screen at start-up, side A setting up and nothing hidden, to look at the map; with --deploy
// the first turn's forces stand spread over their set-up zones; --at shows the map from that
// column and row (top left) rather than from the forces, and --jump-map opens the jump map over
// it (--grab then takes the jump map's window alone). --command runs the menu command ID (the
// order of battle 32778, the outcome 32806, ...) once the event loop runs (or MS milliseconds
// after start-up, when a game has started), so a grab shows its window (--grab-screen for a
// dialog). --help, --version and a faulty command line are answered before the window system
// is reached, and so is a start without a display; a display or a platform that Qt's window
// system cannot start on is answered in the game's words too, not by Qt's abort.
//
// Installed, the game runs once per player: a start naming a saved game while the game runs
// hands the file to it and ends (app/saved_game_hand_over.h).

#include <cstdio>
#include <optional>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTimer>

#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/qarv_app.h"
#include "app/saved_game_hand_over.h"
#include "app/splash_window.h"
#include "app/termination_signals.h"
#include "app/window_system_start.h"
#include "platform/picture_file.h"
#include "view/jump_map_window.h"
#include "view/qarv_view.h"
#include "view/scenario_preview.h"
#include "view/view_layout.h"

namespace {

QPixmap Grab(const gh::CommandLine& line, gh::CQARVApp& game)
{
    // A picture of the map needs the sprite sheet, whose decode may still be running.
    if (game.View()) game.View()->Finish_Terrain_Sheet();
    if (line.grabWindow == gh::GrabWindow::Screen) return QGuiApplication::primaryScreen()->grabWindow(0);
    if (line.jumpMap && game.View() && game.View()->jumpMapWindow)
        return game.View()->jumpMapWindow->grab();
    QWidget* window = line.grabWindow == gh::GrabWindow::Splash ? static_cast<QWidget*>(gh::CSplashWnd::Instance())
                                                                 : game.Frame();
    return window ? window->grab() : QPixmap();
}

} // namespace

int main(int argc, char** argv)
{
    const gh::CommandLine line = gh::Read_Command_Line([argc, argv] {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
        return arguments;
    }());
    // Answered without the window system: --help, --version, a faulty command line, and a start
    // with no display to show the game on (where Qt would abort with its own words).
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const std::optional<gh::CommandLineReply> reply =
            line.reply ? line.reply : gh::Missing_Display_Reply(line, environment)) {
        std::fputs(reply->standardOutput.c_str(), stdout);
        std::fputs(reply->standardError.c_str(), stderr);
        return reply->status;
    }

    // Qt reads -platform and -display as the command line does (-platform=NAME handed apart).
    QByteArrayList qtArguments = gh::Qt_Arguments([argc, argv] {
        QByteArrayList arguments;
        for (int i = 0; i < argc; ++i) arguments.append(argv[i]);
        return arguments;
    }());
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments) qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    // A display or a platform the window system cannot start on ends the start in the game's
    // words, with status 1.
    gh::WindowSystemStartWatch windowSystemStart(gh::Window_System_Failure_Reply(line, environment));
    QApplication app(qtArgc, qtArgv.data());
    windowSystemStart.End();
    QApplication::setApplicationName("Grimhollow");
    // The desktop entry the window belongs to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName("grimhollow");

    const gh::GameFolders folders = gh::Find_Game_Folders(QCoreApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(gh::Read_Pixmap_File(folders.data + "/Graphics/grimhollow.png")));

    // A saved game opened from the desktop while the player's game runs goes to that game. Only
    // an installed game does this: copies run from build folders stay apart, as always.
    const QString handOverSocket = folders.installed ? gh::Hand_Over_Socket_Name() : QString();
    if (!handOverSocket.isEmpty() && !line.savedGame.isEmpty() &&
        gh::Hand_Over_Saved_Game(handOverSocket, QFileInfo(line.savedGame).absoluteFilePath()))
        return 0;

    gh::CQARVApp game(gh::AppOptions{{}, std::nullopt, line.files, folders});
    gh::Quit_On_Termination_Signals([&game] {
        if (QWidget* frame = game.Frame()) frame->close();
    });
    // A signal during start-up ended its message boxes and dialogs; the game ends as by Exit.
    if (!game.InitInstance()) return gh::Termination_Requested() ? 0 : game.ExitInstance();

    gh::SavedGameReceiver receiver([&game](const QString& path) {
        if (gh::CQARVView* view = game.View()) view->Open_Handed_Over_Game(path);
    });
    if (!handOverSocket.isEmpty() && !receiver.Listen(handOverSocket))
        qWarning("Grimhollow: another game listens at %s; saved games opened from the desktop go there",
                 qPrintable(handOverSocket));

    if (line.showControls) {
        // Of the controls that share a place, the one of the movement segment shows.
        using namespace gh::ctl;
        for (const gh::FormControl& control : gh::FORM_TEMPLATE)
            if (!QList<int>{OOB_TREE, SPARE_TREE, SETUP_TREE, LOW_CRAWL, RADIO_OBA, STOP_AFV}
                     .contains(control.id))
                game.View()->Control(control.id)->show();
    }

    if (!line.scenario.isEmpty()) {
        gh::PreviewOptions preview{true, line.deploy};
        if (line.at) {
            preview.originColumn = line.at->x();
            preview.originRow = line.at->y();
        }
        if (!gh::Preview_Scenario(*game.View(), line.scenario, preview))
            return game.ExitInstance();
        if (line.jumpMap) game.View()->OnJumpMap();
    }

    if (!line.command.isEmpty())
        QTimer::singleShot(line.commandDelay, [&game, id = line.command.toInt()] { game.View()->OnCommand(id); });

    if (!line.grabFile.isEmpty()) {
        QTimer::singleShot(line.grabDelay, [&] {
            const QPixmap shot = Grab(line, game);
            QApplication::exit(!shot.isNull() && shot.save(line.grabFile) ? 0 : 1);
        });
    }
    if (gh::Termination_Requested()) return game.ExitInstance();
    return game.Run();
}
