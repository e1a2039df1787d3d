// The main view's construction, destruction and the binding of its form's controls.

#include "view/qarv_view.h"

#include <QHeaderView>
#include <QTextEdit>
#include <QTreeWidget>

#include "dialogs/skin_button.h"
#include "platform/dialog_units.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"
#include "data/sheet_sprites.h"
#include "view/info_windows.h"
#include "view/kept_line_tree.h"
#include "view/multi_tree_ctrl.h"
#include "view/view_layout.h"
#include "session/command_panel.h"

namespace gh {

CQARVView::CQARVView(CQARVDoc& doc, Dice& dice, const ViewEnvironment& environment,
                     QWidget* parent)
    : QWidget(parent),
      programDir(environment.programDir),
      doc_(doc),
      los_(std::make_unique<LosImage>()),
      game_(std::make_unique<Game>(doc, *this, dice, *los_)),
      primaryScreen_(environment.primaryScreen),
      mainWindow_(environment.mainWindow),
      configurationPath_(environment.configurationPath.isEmpty()
                             ? environment.programDir + "/Configuration.ini"
                             : environment.configurationPath),
      saveDir_(environment.saveDir.isEmpty() ? environment.programDir + "/Save" : environment.saveDir),
      keyboard_()
{
    setObjectName("CQARVView");
    // A saved game opened from the command line starts without the session's game start.
    game_->commandPanelRefresh = gh::Update_Command_Buttons;
    windowSettings = environment.windowSettings
                         ? *environment.windowSettings
                         : Read_Window_Settings(ProfileFile(Options_To_Read()));
    // The form template's controls exist with the view's window; DoDataExchange binds them.
    Create_Form_Controls();
    Connect_Buttons();

    // Interface state before the options are read. The hexes read (0, 0) until a game sets
    // the selection it needs.
    InterfaceState& ui = game_->ui;
    ui.selectedHex = {0, 0};
    ui.targetHex = {0, 0};
    ui.optSoundFx = false;
    ui.optObjectives = true;

    // The sprite sheet's decode goes on while the splash shows; its end is taken on this thread.
    Load_View_Resources(
        resources, programDir,
        [this](const std::string& message, MessageIcon icon) { Report_Resource_Failure(message, icon); },
        [this] { QMetaObject::invokeMethod(this, [this] { Finish_Terrain_Sheet(); }, Qt::QueuedConnection); });
    mapCursor_ = Load_Ui_Cursor(programDir, ui::CURSOR_MAP);
    placeCursor_ = Load_Ui_Cursor(programDir, ui::CURSOR_PLACE);
    OnSetCursor();

    ui.selectionShown = false;
    ui.selectionPanelUp = false;
    fireAnimationOn = 0;
    fireAnimationKind = 7770;
    fireAnimationFrame = 0;
    memDcsPending = 1;
    ui.losCheckCount = 0;
    game_->closeCombatWork.reset();
    game_->ui.computerOBAFlags = {0, 0};

    hexDisplayWindow = std::make_unique<XHexDisplayWindow>(mapCursor_);
    hexDisplayShown = 0;
    targetInfoWindow = std::make_unique<XTargetInfo_Window>(mapCursor_);
    targetInfoShown = 0;

    mousePoint = {0, 0};
    optWindowed = 0;
    game_->ui.odds.Clear();
    game_->ui.targetFacing = NONE;
}

CQARVView::~CQARVView()
{
    // The decode's worker must be done before the view goes: it posts its end to the view.
    resources.terrainLoad.Wait();
    resources.treeImages.clear();
    resources.jumpMapBitmap = QPixmap();
    hexDisplayWindow.reset();
    targetInfoWindow.reset();
    jumpMapWindow.reset();
    resources.Release_Sounds();
}

bool CQARVView::Finish_Terrain_Sheet()
{
    if (!resources.terrainLoad.Pending()) return !resources.terrainBitmap.isNull();
    if (!Take_Terrain_Sheet(resources)) {
        Report_Resource_Failure(Terrain_Sheet_Failure(programDir), MessageIcon::Error);
        return false;
    }
    const SpriteRect tile = BACKGROUND_TILE;
    backgroundTile_ = resources.terrainBitmap.copy(tile.x, tile.y, tile.w, tile.h);
    // A map drawn before the sheet came is drawn again with it.
    mapPictureFresh = false;
    update();
    return true;
}

void CQARVView::Report_Resource_Failure(const std::string& message, MessageIcon icon)
{
    resourceFailed_ = true;
    // The run ends from the moment of the failure: while the box is up its event loop runs, and
    // the game start that comes in it (the splash's time ending) must see that nothing starts.
    closeRequested_ = true;
    Show_Message_Box(message, icon);
    Post_Close_Request();
}

void CQARVView::Post_Close_Request()
{
    closeRequested_ = true;
    if (!mainWindow_) return;
    // Taken by the event loop: the run ends once start-up has finished.
    QPointer<QWidget> window = mainWindow_;
    QMetaObject::invokeMethod(
        mainWindow_, [window] { if (window) window->close(); }, Qt::QueuedConnection);
}

void CQARVView::Create_Form_Controls()
{
    for (const FormControl& c : FORM_TEMPLATE) {
        QWidget* control = nullptr;
        switch (c.kind) {
        case ControlKind::PushButton:
            control = new CxSkinButton(this, CxSkinButton::PUSH_BUTTON);
            break;
        case ControlKind::CheckBox:
            control = new CxSkinButton(this, CxSkinButton::CHECK_BOX);
            break;
        case ControlKind::RadioButton:
            control = new CxSkinButton(this, CxSkinButton::RADIO_BUTTON);
            break;
        case ControlKind::Tree: {
            QTreeWidget* tree = nullptr;
            if (c.id == ctl::UNIT_TREE) {
                auto* multi = new CMultiTreeCtrl(this);
                Bind_Unit_Tree(multi);
                tree = multi;
            } else if (c.id == ctl::SETUP_TREE) {
                tree = new KeptLineTree(this);
            } else {
                tree = new QTreeWidget(this);
            }
            tree->setHeaderHidden(true);
            // A line keeps its whole text: a placed piece's line ends with its hex, which a
            // column cut to the panel's width would hide behind "...". The column is as wide as
            // its longest line and the tree scrolls sideways when that is wider than the panel.
            tree->header()->setStretchLastSection(false);
            tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
            tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            tree->setFrameShape(QFrame::NoFrame);
            control = tree;
            break;
        }
        case ControlKind::RichEdit: {
            auto* edit = new QTextEdit(this);
            edit->setReadOnly(true);
            edit->setUndoRedoEnabled(false);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            edit->setFrameShape(QFrame::NoFrame);
            control = edit;
            break;
        }
        }
        control->setObjectName(QString::number(c.id));
        control->setGeometry(Dlu_To_Pixels(c.x, c.y, c.width, c.height));
        control->setVisible(c.visible);
    }
}

QWidget* CQARVView::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

CxSkinButton* CQARVView::Button(int id) const { return qobject_cast<CxSkinButton*>(Control(id)); }

void CQARVView::DoDataExchange()
{
    buttonRotateCaD = Button(ctl::ROTATE_CA_D);
    buttonRotateCaA = Button(ctl::ROTATE_CA_A);
    buttonExitMap = Button(ctl::EXIT_MAP);
    checkDemoCharge = Button(ctl::DEMO_CHARGE);
    buttonNextSegment = Button(ctl::NEXT_SEGMENT);
    buttonRemoveUnit = Button(ctl::REMOVE_UNIT);
    setupTree = qobject_cast<QTreeWidget*>(Control(ctl::SETUP_TREE));
    logEdit = qobject_cast<QTextEdit*>(Control(ctl::LOG_EDIT));
    buttonRecover = Button(ctl::RECOVER);
    checkMoveKindMove = Button(ctl::MOVE_KIND_MOVE);
    checkMoveKindRun = Button(ctl::MOVE_KIND_RUN);
    checkMoveKindAssault = Button(ctl::MOVE_KIND_ASSAULT);
    checkLowCrawl = Button(ctl::LOW_CRAWL);
    unitTree = qobject_cast<QTreeWidget*>(Control(ctl::UNIT_TREE));
    oobTree = qobject_cast<QTreeWidget*>(Control(ctl::OOB_TREE));
    buttonAutoSetup = Button(ctl::AUTO_SETUP);
    spareTree = qobject_cast<QTreeWidget*>(Control(ctl::SPARE_TREE));
    buttonComputerStep = Button(ctl::COMPUTER_STEP);
    buttonTurretE = Button(ctl::TURRET_E);
    buttonTurretQ = Button(ctl::TURRET_Q);
    buttonBogRemoval = Button(ctl::BOG_REMOVAL);
    buttonStartForward = Button(ctl::START_FORWARD);
    buttonStartReverse = Button(ctl::START_REVERSE);
    buttonStopAfv = Button(ctl::STOP_AFV);
    buttonCrewExposed = Button(ctl::CREW_EXPOSED);
    buttonRadioOba = Button(ctl::RADIO_OBA);
}

void CQARVView::Connect_Buttons()
{
    using Handler = void (CQARVView::*)();
    struct Binding {
        int id;
        Handler handler;
    };
    static constexpr Binding BINDINGS[] = {
        {ctl::NEXT_SEGMENT, &CQARVView::OnNextSegment},
        {ctl::MOVE_KIND_MOVE, &CQARVView::OnMoveKindMove},
        {ctl::MOVE_KIND_ASSAULT, &CQARVView::OnMoveKindAssault},
        {ctl::MOVE_KIND_RUN, &CQARVView::OnMoveKindRun},
        {ctl::LOW_CRAWL, &CQARVView::OnLowCrawl},
        {ctl::RECOVER, &CQARVView::OnRecover},
        {ctl::REMOVE_UNIT, &CQARVView::OnRemoveUnit},
        {ctl::DEMO_CHARGE, &CQARVView::OnDemoChargeBox},
        {ctl::EXIT_MAP, &CQARVView::OnExitMap},
        {ctl::ROTATE_CA_A, &CQARVView::OnRotateCA_A},
        {ctl::ROTATE_CA_D, &CQARVView::OnRotateCA_D},
        {ctl::COMPUTER_STEP, &CQARVView::OnComputerSegment},
        {ctl::AUTO_SETUP, &CQARVView::OnAutoSetup},
        {ctl::TURRET_Q, &CQARVView::OnTurretQ},
        {ctl::TURRET_E, &CQARVView::OnTurretE},
        {ctl::BOG_REMOVAL, &CQARVView::OnBogRemoval},
        {ctl::START_FORWARD, &CQARVView::OnStartForward},
        {ctl::START_REVERSE, &CQARVView::OnStartReverse},
        {ctl::STOP_AFV, &CQARVView::OnStopAFV},
        {ctl::CREW_EXPOSED, &CQARVView::OnCrewExposedButtonedUp},
        {ctl::RADIO_OBA, &CQARVView::OnCallOBA},
    };
    for (const Binding& b : BINDINGS)
        connect(Button(b.id), &QAbstractButton::clicked, this, b.handler);
}

} // namespace gh
