#pragma once
// The main frame: a window without caption or border holding the menu, the docked toolbar 128
// and the main form view. Building it builds the view (which loads the game's pictures and
// sounds), the toolbar, and shows the splash window.

#include <map>

#include <QMainWindow>

#include "view/qarv_view.h"

class QAction;
class QToolBar;

namespace gh {

struct FrameEnvironment {
    QString programDir;  // the game's data
    QSize primaryScreen;
    std::optional<WindowSettings> windowSettings;  // as the start-up read them
    QString configurationPath;  // the player's Configuration.ini
    QString saveDir;            // the player's saved games
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CQARVDoc& doc, Dice& dice, const FrameEnvironment& environment);
    ~CMainFrame() override;

    CQARVView* View() const { return view_; }
    QToolBar* Tool_Bar() const { return toolBar_; }
    // The menu action of a command (also its toolbar button), or nullptr.
    QAction* Command_Action(int commandId) const;
    // Sets the check mark of every option command from the view's flags.
    void Refresh_Check_Marks();

    // The toolbar's control id.
    static constexpr int TOOLBAR_ID = 59392;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The form is laid out for one size: a window system that resizes the window anyway (one
    // without a window manager honours no size hints) gets it back at once.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Create_Menu();
    void Create_Tool_Bar(const QString& programDir);
    void Create_Accelerators();
    void Run_Command(int commandId);

    CQARVView* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::map<int, QAction*> actions_;
};

} // namespace gh
