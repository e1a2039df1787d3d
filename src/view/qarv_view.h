#pragma once
// CQARVView: the one main view of the game, the form that holds the map window, the unit
// control panel (skinned command buttons and check boxes, the unit and set-up trees, the action
// log), the order-of-battle panel, the pictures and sounds, the display options and the
// interface state. It is the screen side of the seam: every rule reaches the window through its
// ViewServices calls.
//
// Life: built while the main frame is built (it loads its resources then; a file that does not
// load is reported and closes the main window once the event loop runs; the sprite sheet's
// pixels are decoded on a worker thread meanwhile and taken over when that has finished, at the
// latest by the game start); made a working screen
// by OnInitialUpdate (controls placed for the screen size, options read, timers started);
// painted by paintEvent; scrolled by its 20 ms timer.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QBasicTimer>
#include <QCursor>
#include <QImage>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "board/los_image.h"
#include "game/game.h"
#include "platform/keyboard_state.h"
#include "platform/window_settings.h"
#include "render/map_geometry.h"
#include "render/map_painter.h"
#include "session/command_buttons.h"
#include "state/document.h"
#include "view/map_hit_test.h"
#include "view/view_resources.h"

class QPainter;
class QTextEdit;
class QTreeWidget;
class QKeyEvent;
class QTreeWidgetItem;

namespace gh {

class CxSkinButton;
class CMultiTreeCtrl;
class XHexDisplayWindow;
class XTargetInfo_Window;
class JumpStart;
class XScenarioManager;

// What became of the saved games the game start was given (from the command line or handed over
// by a second start): "opened" or "refused", with the file; off unless the logging rules
// enable grimhollow.savedgame.info.
Q_DECLARE_LOGGING_CATEGORY(savedGameLog)

// What the view takes from the application.
struct ViewEnvironment {
    QString programDir;       // the game's data (pictures, sounds, scenarios), no trailing separator
    QSize primaryScreen;      // the primary screen in pixels
    QWidget* mainWindow = nullptr;  // receives the close request after a failed resource
    // The window settings the game started with; empty: read from Configuration.ini once.
    std::optional<WindowSettings> windowSettings{};
    // The player's Configuration.ini and Save folder; empty: beside the data, as in the build
    // folder (an installed game keeps them per user, platform/game_folders.h).
    QString configurationPath{};
    QString saveDir{};
};

class CQARVView : public QWidget, public ViewServices {
    Q_OBJECT
public:
    CQARVView(CQARVDoc& doc, Dice& dice, const ViewEnvironment& environment,
              QWidget* parent = nullptr);
    ~CQARVView() override;

    CQARVDoc* GetDocument() { return &doc_; }
    Game& game() { return *game_; }
    const QString& Program_Dir() const { return programDir; }
    const QString& Configuration_Path() const { return configurationPath_; }
    const QString& Save_Dir() const { return saveDir_; }

    // --- start-up, options, painting and timers
    void OnInitialUpdate();
    void Load_Options() override;
    void Select_Moving_Stack_Hex();
    // The game start: runs once the splash window has gone (queued after the main window is
    // shown). Until the game start is built it only counts its runs.
    void Start_Session();
    int Session_Starts() const { return sessionStarts_; }
    // A saved game named on the command line: the game start plays it (as the scenario manager's
    // Saved Game would) instead of showing the scenario manager.
    void Set_Command_Line_Game(const QString& path) { commandLineGame_ = path; }
    // While held, a game start that comes (the splash gone, or no splash) waits; letting go
    // queues it. Start-up holds it while it opens the saved game of the command line, so the
    // scenario manager never opens over that file's message, nor when the file ends the run.
    void Hold_Game_Start(bool hold);
    // The main window was asked to close (a resource failed to load, or the player quit).
    bool Close_Requested() const { return closeRequested_; }
    // A picture or sound failed to load: the run ends with a failure status.
    bool Resource_Failed() const { return resourceFailed_; }

    // One tick of the view's timers (1: scrolling every 20 ms; 2: every 50 ms, no effect).
    void OnTimer(int timerId);
    // The band along each edge of the screen (the window when windowed) in which the pointer
    // scrolls the map, and the ticks of timer 1 between two of its steps (the first step comes
    // after as many ticks in the band): 10 steps a second.
    static constexpr int EDGE_SCROLL_BAND = 8;
    static constexpr int EDGE_SCROLL_TICKS = 5;
    // One scroll step of the origin: a column (dx = -1 or 1) or a row (dy = -1 or 1).
    void Scroll_Step(int dx, int dy);
    // The cursor position the scrolling timer reads (screen pixels); tests may fix it.
    void Set_Cursor_Source(std::function<QPoint()> source) { cursorSource_ = std::move(source); }
    KeyboardState& Keyboard() { return keyboard_; }

    // --- menu and toolbar commands (ids of menu 128) and their check marks
    void OnCommand(int commandId);
    // The check mark of an option command, or -1 for a command without one.
    int Command_Check_State(int commandId) const;

    // The control of the main form with the given id (nullptr when there is none).
    QWidget* Control(int id) const;
    CxSkinButton* Button(int id) const;

    // --- ViewServices
    void Message_Box(const std::string& text) override;
    bool Ask_Yes_No(const std::string& question) override;
    int Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons) override;
    void Log_Write(const std::string& line) override;
    void Log_Write_Color(const std::string& line, LogColour colour) override;
    void Log_Clear() override;
    void Draw_Map() override;
    void Draw_View_Background() override;
    void Draw_Turn_Segment_Header(Nationality side, Segment segment) override;
    void Display_Hex_Units() override;
    void Hide_Unit_Panel() override;
    void Update_Command_Buttons() override;
    void Hide_Command_Controls() override;
    void Build_OOB_Tree(int clearOnly) override;
    void Refresh_Setup_Tree() override;
    void Fill_Setup_Tree() override;
    void Show_Turn_Message() override;
    void Show_Processing_Message(const std::string& text) override;
    void Show_Victory_Dialog() override;
    void Show_Hex_Display_Window() override;
    void Show_Target_Info_Window() override;
    void Center_Map_On_Hex(int x, int y) override;
    void Play_Sound(const std::string& name) override;
    void Play_Hit_Animation(int x, int y, int kind, int frames) override;
    static constexpr int HIT_FRAME_HOLD_MS = 12;  // how long each frame of a hit shows
    // Where a shot's effect, target highlight and fire line are drawn (empty when neither hex
    // is on screen).
    QRect Fire_Effect_Rect() const;
    void Pause(int milliseconds) override;

    // --- game start (scenario manager, player configuration, saved-game dialog; view_startup.cpp)
    void Ask_Player_Configuration(PlayerConfiguration& choices) override;
    void Set_Document_Title(const std::string& title) override;
    void Show_Turn_Message_Window() override;
    void Show_Next_Segment_Button() override;
    void Hide_Next_Segment_Button() override;
    void Hide_Computer_Step_Button() override;
    // The saved-game file dialog, for opening or saving; the chosen path, or empty on Cancel.
    QString Ask_Saved_Game_Path(bool forSaving);
    void OnEndScenario();
    // End Scenario's reset of the game and the panel, without its question and game start.
    void End_Scenario();
    static constexpr const char* END_SCENARIO_QUESTION = "Are you sure you want to end this scenario ?";
    // A saved game handed over by a second start of the program: opened as Saved Game opens
    // one, in place of the scenario manager, or after End Scenario's question when a game runs;
    // while the game takes no input (a dialog of its own, a pause, the computer going on by
    // itself) it waits, the window staying where it is, and is asked about when the game next
    // takes the player's input.
    void Open_Handed_Over_Game(const QString& path);
    void OnFileSave();
    void OnFileSaveAs();
    const QString& Document_Title() const { return documentTitle_; }
    // The sprite sheet's pixels the line-of-sight image is painted from (the resources' copy).
    const Raster* Session_Sheet();
    // Takes over the sprite sheet once its decode (started with the view) has finished, waiting
    // for it while it runs: the background tile is cut from it and the map is drawn with it at
    // the next paint. A sheet whose pixels cannot be decoded is reported and ends the run.
    // False when there is no sheet.
    bool Finish_Terrain_Sheet();
    void Start_Scenario_Session(const QString& path);
    void Start_Saved_Session();
    // Starts the saved game at path; false (and no game running) when it cannot be started.
    bool Start_Saved_Game_File(const QString& path);
    QString documentTitle_;
    QString commandLineGame_;
    QString handedOverGame_;              // waiting for the game to be free
    QTimer handOverRetry_;                // looks again whether it is
    XScenarioManager* scenarioManager_ = nullptr;  // while the game start shows it
    // The scenario manager's result when a handed-over saved game took its place.
    static constexpr int SAVED_GAME_HANDED_OVER = 0x4848;
    void Take_Handed_Over_Game();
    // The game takes the player's input: no dialog or message box of its own is up, no pause
    // runs, and the computer does not go on by itself (waiting for AI Continue, it takes it).
    bool Takes_Player_Input() const;
    // --- end of game start

    // --- form buttons (handlers of the control panel's commands)
    // Runs the engine's command of the button and shows the panel as the record now stands.
    void Press_Command(CommandButton button);
    // Shows and hides the panel's controls and sets the check boxes as the engine's panel says.
    void Apply_Command_Panel();
    void OnNextSegment();
    void OnComputerSegment();
    // --- the computer opponent's pace (computer_pacing.cpp)
    // Starts the timer of the computer's pending continuation, if it has one.
    void Schedule_Computer_Step();
    // Runs the pending continuation, shows the result and schedules the next one.
    void Run_Computer_Step();
    // The computer is playing: the player's inputs but the resume are ignored.
    bool Computer_Playing() const;
    // The id of the timer events that run the computer's next step (for tests).
    int Computer_Timer_Id() const { return computerTimer_.timerId(); }
    void OnAutoSetup();
    void OnMoveKindMove();
    void OnMoveKindAssault();
    void OnMoveKindRun();
    void OnLowCrawl();
    void OnRecover();
    void OnRemoveUnit();
    void OnDemoChargeBox();
    void OnExitMap();
    void OnRotateCA_A();
    void OnRotateCA_D();
    void OnTurretQ();
    void OnTurretE();
    void OnBogRemoval();
    void OnStartForward();
    void OnStartReverse();
    void OnStopAFV();
    void OnCrewExposedButtonedUp();
    void OnCallOBA();

    // --- windows on the game from the menu (view_dialogs.cpp)
    void OnOrderOfBattle();
    void OnScenarioVictory();
    void OnScenarioAttributes();
    void OnScenarioDescription();
    void OnAppAbout();
    void OnTerrainEffectChart();
    void OnLOSCheck();

    // --- the form's controls, bound by DoDataExchange
    CxSkinButton* buttonRotateCaD = nullptr;
    CxSkinButton* buttonRotateCaA = nullptr;
    CxSkinButton* buttonExitMap = nullptr;
    CxSkinButton* checkDemoCharge = nullptr;
    CxSkinButton* buttonNextSegment = nullptr;
    CxSkinButton* buttonRemoveUnit = nullptr;
    CxSkinButton* buttonAutoSetup = nullptr;
    QTreeWidget* setupTree = nullptr;
    CxSkinButton* buttonRecover = nullptr;
    CxSkinButton* checkMoveKindMove = nullptr;
    CxSkinButton* checkMoveKindRun = nullptr;
    CxSkinButton* checkMoveKindAssault = nullptr;
    CxSkinButton* checkLowCrawl = nullptr;
    QTreeWidget* unitTree = nullptr;
    QTreeWidget* oobTree = nullptr;
    QTreeWidget* spareTree = nullptr;
    CxSkinButton* buttonComputerStep = nullptr;
    CxSkinButton* buttonTurretE = nullptr;
    CxSkinButton* buttonTurretQ = nullptr;
    CxSkinButton* buttonBogRemoval = nullptr;
    CxSkinButton* buttonStartForward = nullptr;
    CxSkinButton* buttonStartReverse = nullptr;
    CxSkinButton* buttonStopAfv = nullptr;
    CxSkinButton* buttonCrewExposed = nullptr;
    CxSkinButton* buttonRadioOba = nullptr;
    QTextEdit* logEdit = nullptr;

    // --- interface state of the view (what the rules read is in game().ui)
    QPoint mousePoint{0, 0};
    ViewResources resources;
    QString programDir;  // the game's data
    QSize screenSize{0, 0};
    QPoint cursorPos{0, 0};
    QPoint mapOrigin{0, 0};
    int32_t firstRowEven = 1;
    int32_t oobPanelShown = 0;
    int32_t optWindowed = 0;
    WindowSettings windowSettings;  // Windowed, Sizex, Sizey: read once, used everywhere
    int32_t optColorUnitPanel = 1;
    int32_t optColorLog = 1;
    int32_t optSoundBackground = 0;
    int32_t memDcsPending = 1;
    HexMetrics hexMetrics;
    int32_t fireAnimationOn = 0;
    int16_t fireAnimationKind = 7770;
    int16_t fireAnimationFrame = 0;
    std::unique_ptr<XHexDisplayWindow> hexDisplayWindow;
    int32_t hexDisplayShown = 0;
    std::unique_ptr<XTargetInfo_Window> targetInfoWindow;
    int32_t targetInfoShown = 0;
    std::unique_ptr<JumpStart> jumpMapWindow;

    // The map window: the client area less the control strips right of and below it.
    QRect Map_Window_Rect() const;
    // The view's own pixels (background, map, header, hover panel): its area less the controls
    // shown over it, which paint themselves. Updated or repainted at once.
    QRegion Own_Region() const;
    void Update_Own_Region();
    void Repaint_Own_Region();

    // --- map painter (src/render; view_paint.cpp)
    int32_t fireLineHidden = 0;   // the fire line and target highlight are never drawn
    int32_t fireLineReady = 0;    // set by the first animated drawing; the line waits for it
    // Paints the map window off screen (the bookkeeping in the hexes and the origin is done at
    // once) into mapPicture, which the next paint shows.
    void Render_Map();
    // The bookkeeping alone: the origin and where the visible hexes lie.
    void Place_Map_Window();
    QSize Map_Picture_Size() const;
    QImage mapPicture;
    bool mapPictureFresh = false;  // drawn since the last paint: the paint shows it as it is
    MapLayers mapLayers;  // what the map painter keeps between drawings
    // --- end of map painter

    // --- selection, unit tree and log (view_mouse.cpp, unit_tree.cpp, action_log.cpp)
    void Show_Unit_Tree() override;
    void Clear_Unit_Tree() override;
    // The left click on the map window at client pixel (x, y): the hex under it becomes the
    // target hex, then the segment's placement and the selection of the hex.
    void Map_Left_Button_Down(int x, int y);
    // The right button on the map (client pixels): the hex contents window or the dispatch.
    void OnRButtonDown(int x, int y);
    void OnMButtonDown(int x, int y);
    // Gives the keyboard back to the main window after a dialog or window of its own.
    void Return_Focus();
    CMultiTreeCtrl* Unit_Tree() const;
    // Makes every release over the unit tree run the segment's selection check.
    void Bind_Unit_Tree(CMultiTreeCtrl* tree);
    QString Log_Get_Text() const;
    QTreeWidgetItem* unitTreeRoot = nullptr;
    void mousePressEvent(QMouseEvent* event) override;
    // --- end of selection, unit tree and log

    // --- set-up tree and placement (setup_tree.cpp)
    // Picks the piece of the set-up tree's selected line for the next placement click.
    void OnSelchangedSetupTree();
    void Bind_Setup_Tree();
    void Clear_Setup_Tree();
    // Shows the tree and the Remove Unit button while a person places pieces, hides them otherwise.
    void Show_Setup_Panel();
    bool setupTreeBound_ = false;
    // --- end of set-up tree and placement

    // --- options, keys and jump map (view_options.cpp, view_keys.cpp, view_map_pointer.cpp)
    // The display and sound option commands: flip, write to Configuration.ini, redraw.
    static bool Is_Option_Command(int commandId);
    bool On_Option_Command(int commandId);  // false: not an option command
    // Writes an option's key to Configuration.ini; a write that fails says so, and why (the
    // option then holds only until the game ends). Where the file is not there it is written
    // whole (Settings_Entries), so that the next start runs as this game does.
    void Keep_Option(const std::string& key, const std::string& value);
    // Every key of Configuration.ini that a start reads, with the value this game runs on (the
    // window's as the start read them), in the order of the installed file.
    std::vector<ProfileEntry> Settings_Entries() const;
    // The file the options are read from: the player's Configuration.ini, or while he has none
    // the default settings among the game's data.
    std::string Options_To_Read() const;
    // The check mark of an option command's menu item and toolbar button; -1 to leave it.
    int Option_Check_State(int commandId) const;
    bool Option_Flag(int commandId) const;
    void Set_Option_Flag(int commandId, bool on);
    void Show_Covered_Arc();
    void Show_Fire_Range();
    void Show_LOS_Tool();
    void OnRButtonUp();
    // The hex under the client pixel becomes the target hex (unchanged when there is none).
    void Point_To_Hex(int x, int y);
    // The cell of the map under the client pixel, a cell of none where no hex of the map lies
    // (the painted part of the panel: the flag, the turn header, the hex information panel, the
    // segment's title, the gaps between the command buttons).
    MapCell Map_Cell_At(int x, int y) const;
    void Draw_Hex_Info();
    // The screen size, or the configured window size when "Windowed" says so.
    QSize Configured_Screen_Size() const { return windowSettings.Game_Size(primaryScreen_); }
    void OnJumpMap();
    // The routine a key press runs now, or nullptr when the key goes on to the form and frame.
    const char* Key_Routine(int qtKey) const;
    bool PreTranslateMessage(QKeyEvent* event);
    void Install_Input_Hooks();
    const CQARVDoc& Document() const { return doc_; }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The pointer's shape over the view and the controls on it: the place cursor while a piece
    // picked in the set-up tree waits to be placed in a set-up or reinforcement segment, the
    // map cursor otherwise. Asked on every pointer move, and after every input that may change
    // the pick or the segment without one.
    void OnSetCursor();
    QObject* keyFilter_ = nullptr;
    // --- end of options, keys and jump map

    // --- hex information (src/render/hex_info_panel.*; view_paint.cpp, view_map_pointer.cpp)
    // Set by Draw_Hex_Info and cleared by the next drawing of the map: while it is set the
    // paint shows the hover panel of game().ui.targetHex over everything else.
    int32_t hexInfoShown = 0;
    // Paints the panel when it is shown and `dirty` is null or lies inside the panel (a paint
    // the pointer asked for, which needs nothing else); answers whether it painted.
    bool Paint_Hex_Info_Panel(QPainter& painter, const QRect& dirty);
    // --- end of hex information

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DoDataExchange();
    void Connect_Buttons();
    void Post_Close_Request();
    void Report_Resource_Failure(const std::string& message, MessageIcon icon);
    void Lay_Out_Panel();
    // Moves up a control of the panel that would reach below the view's client area.
    void Keep_Panel_In_Client();
    int Client_Height() const;
    static constexpr int PANEL_FOOT_MARGIN = 2;  // pixels left below the lowest control
    bool layoutDone_ = false;
    void Create_Form_Controls();
    void Paint_View_Background(QPainter& painter);
    void Paint_Turn_Segment_Header(QPainter& painter, Nationality side, Segment segment);
    void Play_Slot(int slot);
    void OnAppExit();

    CQARVDoc& doc_;
    std::unique_ptr<LosImage> los_;  // the line-of-sight image of the game in play
    std::unique_ptr<Game> game_;
    QSize primaryScreen_;
    QPointer<QWidget> mainWindow_;
    QString configurationPath_;  // the player's Configuration.ini
    QString saveDir_;            // the player's saved games
    QPixmap backgroundTile_;
    QImage backgroundPicture_;   // the view's background as last painted, and its sheet
    qint64 backgroundSheet_ = 0;
    QCursor mapCursor_;
    QCursor placeCursor_;
    KeyboardState keyboard_;
    std::function<QPoint()> cursorSource_;
    QBasicTimer timer1_;
    int edgeTicks_ = 0;  // ticks of timer 1 the pointer has rested in an edge band
    QBasicTimer timer2_;
    QBasicTimer computerTimer_;        // runs the computer's next step
    bool computerStepRunning_ = false;
    int sessionStarts_ = 0;
    bool closeRequested_ = false;
    bool resourceFailed_ = false;
    bool gameStartHeld_ = false;
    bool gameStartWaiting_ = false;
};

} // namespace gh
