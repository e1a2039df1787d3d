#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "app/frame_resources.h"
#include "app/splash_window.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {

CMainFrame::CMainFrame(CQARVDoc& doc, Dice& dice, const FrameEnvironment& environment)
    : QMainWindow(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("CMainFrame");
    setWindowTitle("Grimhollow");

    // The game starts when the splash has gone, from the event loop and never inside the
    // frame's construction. Without a splash it starts as soon as the loop runs.
    QPointer<CMainFrame> frame = this;
    auto startGame = [frame] {
        if (frame && frame->view_)
            QMetaObject::invokeMethod(frame->view_, &CQARVView::Start_Session, Qt::QueuedConnection);
    };
    // The splash shows first: the rest of the start-up (the frame's cursor, the view with its
    // pictures and sounds, the menu and the toolbar, and the sprite sheet's decode) is done while
    // it shows, so the game starts when its time is up.
    const bool splashShown =
        CSplashWnd::CSplashWnd_Show(this, environment.programDir, environment.primaryScreen, startGame);
    setCursor(Load_Ui_Cursor(environment.programDir, ui::CURSOR_MAP));

    // The frame's client: the main form view, built with its resources.
    view_ = new CQARVView(doc, dice,
                          {environment.programDir, environment.primaryScreen, this, environment.windowSettings,
                           environment.configurationPath, environment.saveDir},
                          this);
    setCentralWidget(view_);

    Create_Menu();
    Create_Tool_Bar(environment.programDir);
    Create_Accelerators();

    if (!splashShown && CSplashWnd::splashSwitch) startGame();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::Create_Menu()
{
    QMenu* popup = nullptr;
    for (int i = 0; i < MAIN_MENU_SIZE; ++i) {
        const MenuEntry& entry = MAIN_MENU[i];
        switch (entry.row) {
        case MenuRow::Popup:
            popup = menuBar()->addMenu(entry.text);
            connect(popup, &QMenu::aboutToShow, this, &CMainFrame::Refresh_Check_Marks);
            break;
        case MenuRow::Separator:
            popup->addSeparator();
            break;
        case MenuRow::Item: {
            QAction* action = popup->addAction(entry.text);
            action->setObjectName(QString::number(entry.id));
            action->setIconVisibleInMenu(false);
            action->setCheckable(view_->Command_Check_State(entry.id) >= 0);
            const int id = entry.id;
            connect(action, &QAction::triggered, this, [this, id] { Run_Command(id); });
            actions_[entry.id] = action;
            break;
        }
        }
    }
}

void CMainFrame::Create_Tool_Bar(const QString& programDir)
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QString::number(TOOLBAR_ID));
    toolBar_->setIconSize(QSize(ui::TOOLBAR_IMAGE_SIZE, ui::TOOLBAR_IMAGE_SIZE));
    toolBar_->setMovable(true);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    const QPixmap strip = Load_Ui_Picture(programDir, ui::PIC_TOOLBAR.id);
    int image = 0;
    for (const ToolbarButton& button : TOOLBAR_BUTTONS) {
        if (button.id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = Command_Action(button.id);
        action->setIcon(QIcon(strip.copy(image * ui::TOOLBAR_IMAGE_SIZE, 0, ui::TOOLBAR_IMAGE_SIZE,
                                         ui::TOOLBAR_IMAGE_SIZE)));
        action->setToolTip(button.tooltip);
        toolBar_->addAction(action);
        ++image;
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

void CMainFrame::Create_Accelerators()
{
    for (const Accelerator& accelerator : ACCELERATORS) {
        const QKeyCombination keys(Qt::KeyboardModifiers(accelerator.modifiers),
                                   Qt::Key(accelerator.key));
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        const int id = accelerator.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { Run_Command(id); });
    }
}

QAction* CMainFrame::Command_Action(int commandId) const
{
    auto found = actions_.find(commandId);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::Run_Command(int commandId)
{
    view_->OnCommand(commandId);
    Refresh_Check_Marks();
}

void CMainFrame::Refresh_Check_Marks()
{
    for (auto& [id, action] : actions_) {
        const int state = view_->Command_Check_State(id);
        if (state >= 0) action->setChecked(state != 0);
    }
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The form is laid out for its one size. A window system that resizes the window anyway (no
    // window manager honours the fixed size) gets it back at once, inside this event: the window
    // paints when the event has been handled, and would otherwise show its controls laid out
    // for the refused size until the size came back.
    const QSize fixed = minimumSize();
    if (fixed == maximumSize() && !fixed.isEmpty() && size() != fixed) resize(fixed);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

} // namespace gh
