// The view's first update (controls dressed and placed for the screen size, timers started)
// and the reading of the display options from "Configuration.ini".

#include "view/qarv_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QMenuBar>
#include <QPointer>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "dialogs/message_windows.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/saved_game_file_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "game/awaited_rules.h"
#include "platform/profile_file.h"
#include "platform/ui_pictures.h"
#include "rules/movement/movement_options.h"
#include "rules/selection/selection.h"
#include "session/game_start.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "view/action_timing.h"
#include "view/info_windows.h"
#include "view/view_layout.h"

namespace gh {
namespace {

constexpr const char* OPTIONS = "Options";
constexpr size_t FLAG_CHARS = 3;  // "Yes" or "No": at most three characters are read

const QColor PANEL_TEXT(255, 255, 255);
const QColor PANEL_BACKGROUND(50, 50, 61);

// "Yes" sets the flag, "No" clears it, anything else leaves it as it is.
template <typename Flag>
void Read_Flag(const ProfileFile& file, const char* key, const char* defaultValue, Flag& flag)
{
    const std::string value = file.Get_String(OPTIONS, key, defaultValue, FLAG_CHARS);
    if (value == PROFILE_YES) flag = 1;
    else if (value == PROFILE_NO) flag = 0;
}

void Dress_Panel_Tree(QTreeWidget* tree)
{
    tree->hide();
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, PANEL_TEXT);
    palette.setColor(QPalette::Base, PANEL_BACKGROUND);
    palette.setColor(QPalette::Window, PANEL_BACKGROUND);
    // The chosen lines look the same when the focus is elsewhere (a dialog, the map).
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tree->setPalette(palette);
    tree->setIconSize(QSize(ui::TREE_ICON_WIDTH, ui::TREE_ICON_HEIGHT));
    tree->clear();
    tree->update();
}

} // namespace

void CQARVView::OnInitialUpdate()
{
    DoDataExchange();
    Load_Options();
    buttonNextSegment->Set_Bitmaps(programDir, BUTTON_PICTURES[0].normal, BUTTON_PICTURES[0].pressed);
    oobTree->hide();
    spareTree->hide();
    timer1_.start(20, this);
    timer2_.start(50, this);

    Dress_Panel_Tree(unitTree);
    Dress_Panel_Tree(setupTree);

    checkMoveKindMove->SetCheck(1);
    checkMoveKindAssault->SetCheck(0);
    checkMoveKindRun->SetCheck(0);
    checkLowCrawl->SetCheck(0);

    for (const ButtonPictures& pictures : BUTTON_PICTURES)
        if (pictures.id != ctl::NEXT_SEGMENT)
            Button(pictures.id)->Set_Bitmaps(programDir, pictures.normal, pictures.pressed);

    logEdit->hide();
    QPalette logPalette = logEdit->palette();
    logPalette.setColor(QPalette::Base, PANEL_BACKGROUND);
    logPalette.setColor(QPalette::Text, PANEL_TEXT);
    logEdit->setPalette(logPalette);

    // The size the panel is laid out for: the screen, or the configured window.
    optWindowed = windowSettings.windowed;
    screenSize = Configured_Screen_Size();
    game_->ui.screenWidth = screenSize.width();
    game_->ui.screenHeight = screenSize.height();

    layoutDone_ = true;
    Lay_Out_Panel();

    for (const ButtonPictures& pictures : BUTTON_PICTURES) Button(pictures.id)->hide();

    doc_.lowCrawlBox = 0;
    doc_.demoChargeBox = 0;

    if (hexDisplayWindow) {
        hexDisplayWindow->hide();
        hexDisplayShown = 0;
    }
    if (targetInfoWindow) {
        targetInfoWindow->hide();
        targetInfoShown = 0;
        game().ui.odds.Clear();
        game().ui.targetFacing = NONE;
    }

    jumpMapWindow = std::make_unique<JumpStart>(this, mapCursor_);
    jumpMapWindow->hide();
    Install_Input_Hooks();
}

void CQARVView::Lay_Out_Panel()
{
    const int w = screenSize.width(), h = screenSize.height();
    const bool wide = w == WIDE_SCREEN_WIDTH && h == WIDE_SCREEN_HEIGHT;
    if (const PanelLayoutRow* row = Find_Panel_Layout(w, h)) {
        const Placement& setup = row->setupTree.width ? row->setupTree : row->logEdit;
        unitTree->setGeometry(row->unitTree.At(w, h));
        logEdit->setGeometry(row->logEdit.At(w, h));
        setupTree->setGeometry(setup.At(w, h));
        buttonRemoveUnit->setGeometry(row->removeX.At(w), row->removeY.At(h), SETUP_BUTTON_WIDTH,
                                      SETUP_BUTTON_HEIGHT);
        buttonAutoSetup->setGeometry(row->autoX.At(w), row->autoY.At(h), SETUP_BUTTON_WIDTH,
                                     SETUP_BUTTON_HEIGHT);
    }
    for (const ButtonColumnRow& row : BUTTON_COLUMN) {
        Placement place = row.place;
        if (wide)
            for (const WideScreenColumn& column : WIDE_SCREEN_COLUMNS)
                if (place.x.fromFar && place.x.value == column.fromRight)
                    place.x = Far(column.wideFromRight);
        Button(row.id)->setGeometry(place.At(w, h));
    }
    Keep_Panel_In_Client();
}

void CQARVView::Keep_Panel_In_Client()
{
    // The tables measure from the window's size, but the menu and the toolbar take the top of
    // the window: a control that would reach below the view's client area moves up until it
    // shows whole (at some sizes the tables' panels end below the window's foot).
    if (!layoutDone_) return;
    const int bottom = Client_Height() - PANEL_FOOT_MARGIN;
    int raised = 0;  // how far the set-up tree went up
    for (const FormControl& control : FORM_TEMPLATE) {
        QWidget* w = Control(control.id);
        if (!w || w == oobTree || w == spareTree) continue;
        const QRect g = w->geometry();
        if (g.bottom() + 1 > bottom) {
            w->move(g.x(), std::max(0, bottom - g.height()));
            if (w == setupTree) raised = g.y() - w->y();
        }
    }
    // The set-up buttons stand above the set-up tree: they go up with it.
    for (QWidget* w : {static_cast<QWidget*>(buttonRemoveUnit), static_cast<QWidget*>(buttonAutoSetup)})
        if (w && raised > 0) w->move(w->x(), std::max(0, w->y() - raised));
}

int CQARVView::Client_Height() const
{
    // Inside the frame the view is what the frame leaves it; on its own (tests) the layout's size.
    if (parentWidget() && height() > 0 && height() <= screenSize.height()) return height();
    return screenSize.height();
}

void CQARVView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The frame has laid the view out (it keeps one size): the panel goes where it shows whole.
    if (layoutDone_) Lay_Out_Panel();
}

void CQARVView::Load_Options()
{
    InterfaceState& ui = game_->ui;
    ui.unitsOn = true;
    firstRowEven = 1;
    oobPanelShown = 0;
    ui.gameRunning = false;
    ui.optExitHexes = true;
    ui.optCoveredArc = false;
    ui.optFireRange = false;
    ui.optLosTool = false;
    ui.optRoutTool = false;
    ui.optMarkers = false;
    ui.optHexDot = false;
    ui.optTextLabels = true;
    optColorUnitPanel = 1;
    optColorLog = 1;
    ui.optFireInterruption = true;

    const ProfileFile file(Options_To_Read());
    Read_Flag(file, "Objectives", PROFILE_YES, ui.optObjectives);
    Read_Flag(file, "SoundBackground", PROFILE_NO, optSoundBackground);
    if (optSoundBackground) Play_Slot(sounds::SOUND_SLOT_BACKGROUND);
    const std::string level = file.Get_String(OPTIONS, "ScenarioDifficulty", "1", FLAG_CHARS);
    if (level.size() == 1 && level[0] >= '0' && level[0] <= '3') ui.difficulty = int16_t(level[0] - '0');
    Read_Flag(file, "CoveredArc", PROFILE_YES, ui.optCoveredArc);
    Read_Flag(file, "ExitHex", PROFILE_YES, ui.optExitHexes);
    Read_Flag(file, "FireRange", PROFILE_YES, ui.optFireRange);
    Read_Flag(file, "LOSTool", PROFILE_YES, ui.optLosTool);
    Read_Flag(file, "FireInterruption", PROFILE_YES, ui.optFireInterruption);
    Read_Flag(file, "DisplayRoutTool", PROFILE_YES, ui.optRoutTool);
    Read_Flag(file, "DisplayMarkers", PROFILE_YES, ui.optMarkers);
    Read_Flag(file, "SoundFX", PROFILE_NO, ui.optSoundFx);
    Read_Flag(file, "HexDot", PROFILE_NO, ui.optHexDot);
    Read_Flag(file, "TextLabels", PROFILE_YES, ui.optTextLabels);
    Read_Flag(file, "ColorUnitControlPanel", PROFILE_YES, optColorUnitPanel);
    Read_Flag(file, "ColorLogWindow", PROFILE_YES, optColorLog);

    ui.selectedHex = {0, 0};
    const QSize size = Configured_Screen_Size();
    screenSize = size;
    ui.screenWidth = size.width();
    ui.screenHeight = size.height();
    Set_Map_Geometry(hexMetrics, size.width(), size.height(), doc_.scenario.boardRows,
                     doc_.scenario.boardColumns);
    Draw_Map();
}

void CQARVView::Select_Moving_Stack_Hex() { gh::Select_Moving_Stack_Hex(*game_); }

// --- the game start

namespace {

// No command of the menu or the toolbar acts while the scenario manager is up (it is modal, and
// there is no game behind it): they are greyed for that time, as desktop programs show it.
class FrameCommandsOff {
public:
    explicit FrameCommandsOff(QWidget* window)
    {
        if (!window) return;
        for (QWidget* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) Switch_Off(bar);
        for (QWidget* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) Switch_Off(bar);
    }
    ~FrameCommandsOff()
    {
        for (const QPointer<QWidget>& bar : switchedOff_)
            if (bar) bar->setEnabled(true);
    }
    FrameCommandsOff(const FrameCommandsOff&) = delete;
    FrameCommandsOff& operator=(const FrameCommandsOff&) = delete;

private:
    void Switch_Off(QWidget* bar)
    {
        if (!bar->isEnabled()) return;  // a game start run inside another leaves it to that one
        bar->setEnabled(false);
        switchedOff_.push_back(bar);
    }
    std::vector<QPointer<QWidget>> switchedOff_;
};

} // namespace

void CQARVView::Hold_Game_Start(bool hold)
{
    gameStartHeld_ = hold;
    if (hold || !std::exchange(gameStartWaiting_, false)) return;
    QMetaObject::invokeMethod(this, &CQARVView::Start_Session, Qt::QueuedConnection);
}

void CQARVView::Start_Session()
{
    if (gameStartHeld_) {
        gameStartWaiting_ = true;
        return;
    }
    // The run is ending (a resource failed, or the player quit): no game starts.
    if (closeRequested_) return;
    ++sessionStarts_;
    // The sprite sheet's decode ran while the splash showed; the manager and the game need it.
    // A sheet whose decode failed has been reported and ends the run: no manager opens.
    Finish_Terrain_Sheet();
    if (closeRequested_) return;
    if (!commandLineGame_.isEmpty()) {
        const QString path = std::exchange(commandLineGame_, QString());
        const bool opened = Start_Saved_Game_File(path);
        qCInfo(savedGameLog, "%s the saved game %s", opened ? "opened" : "refused", qPrintable(path));
        if (opened) {
            Return_Focus();
            return;
        }
    }
    XScenarioManager manager(programDir, backgroundTile_, mapCursor_);
    scenarioManager_ = &manager;
    int choice = 0;
    {
        const FrameCommandsOff commandsOff(mainWindow_);
        choice = manager.DoModal();
    }
    scenarioManager_ = nullptr;
    switch (choice) {
    case XScenarioManager::IDC_START_SCENARIO:
    case XScenarioManager::IDOK:
        Start_Scenario_Session(manager.selectedPath);
        break;
    case XScenarioManager::IDC_LOAD_GAME:
        Start_Saved_Session();
        break;
    case XScenarioManager::IDCANCEL:
        // Exit Game: the line-of-sight surfaces go, and the program ends.
        game_->los = LosImage();
        Post_Close_Request();
        break;
    case SAVED_GAME_HANDED_OVER:
        // A saved game opened from the desktop took the manager's place.
        Start_Session();
        return;
    default:
        break;
    }
    Return_Focus();
}

void CQARVView::Start_Scenario_Session(const QString& path)
{
    const Raster* sheet = Session_Sheet();
    if (!sheet) return;
    if (Start_New_Game(*game_, path.toStdString(), *sheet) == SessionStart::StartAgain)
        Start_Session();
    OnSetCursor();
    Schedule_Computer_Step();
}

void CQARVView::Start_Saved_Session()
{
    const QString path = Ask_Saved_Game_Path(false);
    if (path.isEmpty()) {
        Start_Session();
        return;
    }
    const Raster* sheet = Session_Sheet();
    if (!sheet) return;
    // A file that cannot be opened was reported by the reader; the game it would have replaced
    // is gone already, so the player chooses again rather than facing an empty board.
    if (!Start_Saved_Game_File(path)) Start_Session();
}

bool CQARVView::Start_Saved_Game_File(const QString& path)
{
    const Raster* sheet = Session_Sheet();
    if (!sheet) return false;
    const SessionStart start = Start_Saved_Game(*game_, path.toStdString(), *sheet);
    OnSetCursor();
    if (start == SessionStart::StartAgain || start == SessionStart::NoGame) {
        game_->ui.gameRunning = false;
        Draw_View_Background();
        Draw_Map();
        return false;
    }
    return true;
}

const Raster* CQARVView::Session_Sheet()
{
    if (Finish_Terrain_Sheet() && !resources.terrainSheet.empty()) return &resources.terrainSheet;
    // A sheet that failed was reported when it failed, once.
    if (!resourceFailed_) Report_Resource_Failure(Terrain_Sheet_Failure(programDir), MessageIcon::Error);
    return nullptr;
}

void CQARVView::Ask_Player_Configuration(PlayerConfiguration& choices)
{
    int16_t& difficulty = game().ui.difficulty;
    XAI_Config dialog(doc_, difficulty, programDir, mapCursor_);
    dialog.Set_Scenario(doc_, choices.rollA, choices.rollB);
    const int before = difficulty;
    dialog.DoModal();
    Return_Focus();
    // The map under the dialog is drawn again at once, not left as the dialog was.
    Draw_Map();
    Repaint_Own_Region();
    choices = dialog.Choices();
    difficulty = int16_t(dialog.View_Difficulty());
    if (difficulty != before) Keep_Option("ScenarioDifficulty", std::to_string(difficulty));
}

void CQARVView::Set_Document_Title(const std::string& title)
{
    documentTitle_ = QString::fromLocal8Bit(title.c_str());
    if (mainWindow_) mainWindow_->setWindowTitle(documentTitle_ + " - Grimhollow");
}

void CQARVView::Show_Turn_Message_Window()
{
    const ActionTiming::Span window(ActionPart::Window);
    MessageDlg message(doc_.turn, backgroundTile_, programDir, mapCursor_);
    message.DoModal();
    Return_Focus();
}

void CQARVView::Show_Next_Segment_Button() { buttonNextSegment->show(); }
void CQARVView::Hide_Next_Segment_Button() { buttonNextSegment->hide(); }
void CQARVView::Hide_Computer_Step_Button() { buttonComputerStep->hide(); }

QString CQARVView::Ask_Saved_Game_Path(bool forSaving)
{
    SavedGameFileDialog dialog(saveDir_ + "/", forSaving);
    dialog.setCursor(mapCursor_);
    if (Run_Modal(dialog) != QDialog::Accepted) return QString();
    return dialog.Chosen_File();
}

// --- end, save

void CQARVView::OnEndScenario()
{
    if (!Ask_Yes_No(END_SCENARIO_QUESTION)) return;
    End_Scenario();
    Start_Session();
}

void CQARVView::End_Scenario()
{
    doc_.OnNewDocument();
    oobPanelShown = 0;

    Log_Clear();
    Clear_Selected_Hex_Mark(*game_, game_->ui.targetHex.x, game_->ui.targetHex.y);
    Release_Unmoved_Leader_Links(*game_);
    game_->ui.selectionShown = false;
    game_->ui.selectionPanelUp = false;
    game_->ui.selectionControlsDown = true;
    // No game runs until the next one starts: the turn header of the old one goes with it.
    game_->ui.gameRunning = false;

    checkMoveKindMove->SetCheck(1);
    checkMoveKindAssault->SetCheck(0);
    checkMoveKindRun->SetCheck(0);
    checkDemoCharge->SetCheck(0);
    checkLowCrawl->SetCheck(0);
    doc_.moveKindMove = 1;
    doc_.moveKindAssault = 0;
    doc_.moveKindRun = 0;
    doc_.lowCrawlBox = 0;
    doc_.demoChargeBox = 0;
    doc_.afvChosen = 0;
    doc_.afvFires = 0;

    // Every control of the panel but the radio button goes, and the jump map with them.
    static constexpr int HIDDEN_CONTROLS[] = {
        1208, 1210, 1209, 1216, 1196, 1199, 1202, 1203, 1206, 1211, 1212, 1213, 1197, 1200,
        1223, 1214, 1221, 1225, 1183, 1158, 1162, 1159, 1181, 1219, 1144,
    };
    for (int id : HIDDEN_CONTROLS)
        if (QWidget* control = Control(id)) control->hide();
    if (jumpMapWindow) jumpMapWindow->hide();

    for (int i = 0; i < SELECTED_UNITS; ++i) {
        doc_.selUnits[i] = NONE;
        doc_.selUnitChosen[i] = 0;
    }
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        doc_.selSupportWeapons[i] = NONE;
        doc_.selSupportWeaponChosen[i] = 0;
    }
    doc_.selAfv = NONE;
    doc_.selAfvChosen = 0;
    // A piece picked in the set-up tree went with the game: no click of the next game places it.
    doc_.placingUnit = 0;
    doc_.placingWeapon = 0;
    OnSetCursor();

    Draw_View_Background();
    Draw_Map();
}

void CQARVView::OnFileSaveAs()
{
    const QString path = Ask_Saved_Game_Path(true);
    if (path.isEmpty()) return;
    doc_.savePath = path.toStdString();
    Save_Game_File(*game_, doc_.savePath);
}

void CQARVView::OnFileSave()
{
    if (doc_.savePath.empty()) {
        OnFileSaveAs();
        return;
    }
    Save_Game_File(*game_, doc_.savePath);
}

} // namespace gh
