#include "app/qarv_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include "app/main_frame.h"
#include "app/screen_sizes.h"
#include "app/splash_window.h"
#include "dialogs/window_fit.h"
#include "game/text_format.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/window_settings.h"
#include "state/byte_stream.h"
#include "state/saved_game.h"
#include "view/qarv_view.h"

namespace gh {

CQARVApp::CQARVApp(AppOptions options) : options_(std::move(options))
{
    QCoreApplication::instance()->installEventFilter(this);
}

CQARVApp::~CQARVApp()
{
    QCoreApplication::instance()->removeEventFilter(this);
    frame_.reset();
}

CQARVView* CQARVApp::View() const { return frame_ ? frame_->View() : nullptr; }

bool CQARVApp::InitInstance()
{
    screen_ = options_.screenSize ? *options_.screenSize
                                  : QGuiApplication::primaryScreen()->size();
    folders_ = !options_.programDir.isEmpty() ? Folders_Beside(options_.programDir)
               : options_.folders             ? *options_.folders
                                              : Find_Game_Folders(QCoreApplication::applicationDirPath());
    // An installed game keeps the player's settings and saves in his own folders; the first
    // start gives him a copy of the default settings. Without a folder of his own the game still
    // runs, on the installed default settings.
    if (const QString fault = Prepare_Player_Folders(folders_); !fault.isEmpty())
        qWarning("Grimhollow: %s", qPrintable(fault));

    // Saves and option writes that a kill cut short left their new files behind.
    Remove_Stale_Temporary_Files(folders_.save.toStdString());
    Remove_Stale_Temporary_Files(QFileInfo(folders_.configuration).absolutePath().toStdString());

    // Windowed only for exactly "Yes"; then the window has the configured size.
    const ProfileFile configuration(Configuration_To_Read(folders_.configuration, folders_.data).toStdString());
    const WindowSettings settings = Read_Window_Settings(configuration);
    const bool windowed = settings.windowed;
    const QSize size = settings.Game_Size(screen_);

    if (!Is_Supported_Screen_Size(size.width(), size.height())) {
        // The list of sizes, then why this size: a file that cannot be read reads as one
        // without a size.
        std::string reason;
        if (const std::string unreadable = configuration.Unreadable_Reason(); !unreadable.empty())
            reason = Format_Text(UNREADABLE_CONFIGURATION_REASON, configuration.path().c_str(), unreadable.c_str());
        else if (windowed && !settings.outOfRange.empty())
            reason = Format_Text(OUT_OF_RANGE_WINDOW_REASON, configuration.path().c_str(), settings.outOfRange.c_str());
        else if (windowed)
            reason = Format_Text(CONFIGURED_WINDOW_REASON, configuration.path().c_str(), size.width(), size.height());
        else
            reason = Format_Text(SCREEN_SIZE_REASON, size.width(), size.height());
        Show_Message_Box(UNSUPPORTED_SIZE_MESSAGE + reason, MessageIcon::Information);
        exitCode_ = 1;
        return false;
    }

    // The dialogs open on this screen and fit on it.
    Set_Dialog_Screen(screen_);

    // A new game-state record, the frame and its view; a saved game named on the command line
    // is opened into the record.
    doc_ = std::make_unique<CQARVDoc>();
    doc_->OnNewDocument();
    frame_ = std::make_unique<CMainFrame>(*doc_, dice_, FrameEnvironment{folders_.data, screen_, settings, folders_.configuration, folders_.save});
    connect(frame_.get(), &CMainFrame::closed, this, [] { QCoreApplication::quit(); });
    frame_->View()->OnInitialUpdate();
    frame_->Refresh_Check_Marks();
    for (const QString& argument : options_.arguments) {
        if (!argument.endsWith(".sav", Qt::CaseInsensitive)) continue;
        // The game start waits for the file (its message box runs an event loop, in which the
        // splash may go). A file that cannot be opened ends the run with a failure status: the
        // shell command failed.
        CQARVView* view = frame_->View();
        view->Hold_Game_Start(true);
        if (!Open_Saved_Game_File(view->game(), argument.toStdString())) {
            exitCode_ = 1;
            return false;
        }
        // Opened, it is also played: the game start that follows the splash starts it.
        view->Set_Command_Line_Game(argument);
        view->Hold_Game_Start(false);
        break;
    }

    // The form is laid out for this one size (the panel tables of the view): the window keeps
    // it, and tells the window system so, rather than cut its controls off or leave them where
    // they were when resized.
    frame_->setFixedSize(size);
    if (windowed) {
        // Centred, in whole pixels; a window larger than the screen gets negative coordinates.
        frame_->setGeometry(screen_.width() / 2 - size.width() / 2,
                            screen_.height() / 2 - size.height() / 2, size.width(), size.height());
        frame_->show();
        frame_->raise();
    } else {
        frame_->setGeometry(0, 0, size.width(), size.height());
        frame_->showFullScreen();
    }
    // The splash belongs above its frame, also where no window manager keeps it there.
    if (CSplashWnd* splash = CSplashWnd::Instance()) splash->raise();
    frame_->update();
    return true;
}

int CQARVApp::Run()
{
    const int code = QApplication::exec();
    return ExitInstance() == 0 ? code : 1;
}

int CQARVApp::ExitInstance()
{
    if (const CQARVView* view = View(); view && view->Resource_Failed()) return 1;
    return exitCode_;
}

bool CQARVApp::eventFilter(QObject*, QEvent* event)
{
    return CSplashWnd::PreTranslateAppMessage(event);
}

} // namespace gh
