// What the rules ask of the screen (the ViewServices seam), as the main view answers it. Calls
// whose windows belong to later work (trees, dialogs, message bands, the painter's animation)
// are quiet until those windows exist.

#include "view/qarv_view.h"

#include <algorithm>
#include <chrono>

#include <QEventLoop>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/fire_choice_dialog.h"
#include "dialogs/skin_button.h"
#include "dialogs/message_windows.h"
#include "platform/input_gate.h"
#include "platform/ui_picture_files.h"
#include "render/hex_contents.h"
#include "render/target_info_painter.h"
#include "session/target_info_lines.h"
#include "platform/sound_slots.h"
#include "view/action_timing.h"
#include "view/info_windows.h"
#include "session/command_panel.h"
#include "view/view_layout.h"

namespace gh {

// --- messages and questions

// After every box and dialog the keys work the main window again at once (Space, the command
// letters, Ctrl+S ...), without a click on it first.
void CQARVView::Message_Box(const std::string& text)
{
    const ActionTiming::Span window(ActionPart::Window);
    Show_Message_Box(text);
    Return_Focus();
}

bool CQARVView::Ask_Yes_No(const std::string& question)
{
    const ActionTiming::Span window(ActionPart::Window);
    const bool yes = Show_Message_Box(question, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
    Return_Focus();
    return yes;
}

int CQARVView::Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons)
{
    const ActionTiming::Span window(ActionPart::Window);
    const int answer = Run_Fire_Choice_Dialog(dialog, buttons, Load_Ui_Picture(programDir, ui::PIC_FIRE_BACKGROUND.id),
                                              this);
    // The keys work the main window again at once (Space, the command letters, Ctrl+S ...).
    Return_Focus();
    return answer;
}

// The action log is in action_log.cpp; the unit tree in unit_tree.cpp.

// --- panels and windows of later work

void CQARVView::Hide_Unit_Panel()
{
    // The vehicle and gun buttons, the movement kind boxes, the demolition charge box, exit and
    // recover: the controls that act on a selection.
    static constexpr int SELECTION_CONTROLS[] = {
        ctl::ROTATE_CA_A,   ctl::ROTATE_CA_D,    ctl::TURRET_Q,         ctl::TURRET_E,
        ctl::BOG_REMOVAL,   ctl::START_FORWARD,  ctl::START_REVERSE,    ctl::STOP_AFV,
        ctl::CREW_EXPOSED,  ctl::MOVE_KIND_MOVE, ctl::MOVE_KIND_ASSAULT, ctl::MOVE_KIND_RUN,
        ctl::LOW_CRAWL,     ctl::DEMO_CHARGE,    ctl::EXIT_MAP,         ctl::RECOVER,
    };
    for (int id : SELECTION_CONTROLS)
        if (QWidget* control = Control(id)) control->hide();
    if (!unitTree) return;
    unitTree->hide();
    unitTree->clear();
    unitTreeRoot = nullptr;
}

// The game's side of the refresh has run already (Refresh_Command_Buttons); the window shows
// the controls.
void CQARVView::Update_Command_Buttons() { Apply_Command_Panel(); }

void CQARVView::Apply_Command_Panel()
{
    if (!game_->ui.gameRunning) return;
    const ActionTiming::Span panels(ActionPart::Panels);
    const CommandPanel panel = Command_Panel(*game_);
    for (int id : PANEL_CONTROLS)
        if (QWidget* control = Control(id)) control->setVisible(panel.Shown(id));
    if (checkMoveKindMove) checkMoveKindMove->SetCheck(doc_.moveKindMove != 0);
    if (checkMoveKindAssault) checkMoveKindAssault->SetCheck(doc_.moveKindAssault != 0);
    if (checkMoveKindRun) checkMoveKindRun->SetCheck(doc_.moveKindRun != 0);
    if (checkDemoCharge) checkDemoCharge->SetCheck(doc_.demoChargeBox != 0);
    if (checkLowCrawl) checkLowCrawl->SetCheck(doc_.lowCrawlBox != 0);
}

// The controls a segment passed through hides, in their order: the vehicle and gun buttons, the
// movement kind boxes, exit and recover, the set-up tree, the log, and the last two buttons.
void CQARVView::Hide_Command_Controls()
{
    static constexpr int CONTROLS[] = {
        ctl::ROTATE_CA_A,    ctl::ROTATE_CA_D,       ctl::TURRET_Q,      ctl::TURRET_E,
        ctl::BOG_REMOVAL,    ctl::START_FORWARD,     ctl::START_REVERSE, ctl::STOP_AFV,
        ctl::CREW_EXPOSED,   ctl::MOVE_KIND_MOVE,    ctl::MOVE_KIND_ASSAULT, ctl::MOVE_KIND_RUN,
        ctl::LOW_CRAWL,      ctl::DEMO_CHARGE,       ctl::EXIT_MAP,      ctl::RECOVER,
        ctl::SETUP_TREE,     ctl::LOG_EDIT,          ctl::REMOVE_UNIT,   ctl::AUTO_SETUP,
    };
    for (int id : CONTROLS)
        if (QWidget* control = Control(id)) control->hide();
}
// The turn message shows from turn 1 on; the game start shows its own at turn 0.
void CQARVView::Show_Turn_Message()
{
    if (doc_.turn != 0) Show_Turn_Message_Window();
}

void CQARVView::Show_Processing_Message(const std::string& text)
{
    const ActionTiming::Span window(ActionPart::Window);
    XProcessingDlg band(text, mapCursor_);
    band.DoModal();
    Return_Focus();
}
// The contents of the target hex beside the pointer, topmost, until the right button is let go over
// the view or the window is clicked with the left button.
void CQARVView::Show_Hex_Display_Window()
{
    if (!hexDisplayWindow) return;
    hexDisplayWindow->Set_Picture_Source([this] {
        const HexPair hex = game_->ui.targetHex;
        return Paint_Hex_Contents(doc_, resources.terrainBitmap, hex.x, hex.y, game_->ui.optMarkers);
    });
    QPoint at = Hex_Contents_Position(screenSize, mousePoint);
    if (optWindowed) at += window()->frameGeometry().topLeft();
    hexDisplayWindow->setGeometry(QRect(at, QSize(HEX_CONTENTS_WIDTH, HEX_CONTENTS_HEIGHT)));
    hexDisplayWindow->show();
    hexDisplayWindow->raise();
    hexDisplayWindow->update();
    hexDisplayShown = 1;
}
// The odds of the last middle click, centred across the screen with its top 50 pixels above the
// middle, topmost, until the right button is let go over the view or the window is clicked with the
// left button.
void CQARVView::Show_Target_Info_Window()
{
    if (!targetInfoWindow) return;
    targetInfoWindow->Set_Picture_Source(
        [this] { return Paint_Target_Info(Target_Info_Picture(*game_), resources.terrainBitmap); });
    QPoint at(screenSize.width() / 2 - 300, screenSize.height() / 2 - 50);
    if (optWindowed) at += window()->frameGeometry().topLeft();
    targetInfoWindow->setGeometry(QRect(at, QSize(TARGET_INFO_WIDTH, TARGET_INFO_HEIGHT)));
    targetInfoWindow->show();
    targetInfoWindow->raise();
    targetInfoWindow->update();
    targetInfoShown = 1;
}
void CQARVView::Play_Hit_Animation(int, int, int kind, int frames)
{
    // Each frame is shown with the map and held 12 ms; the last is taken off again. The 3840 x
    // 2160 screen draws slowly enough to need no wait. The next picture (the next frame, or the
    // map without the effect after the last) is drawn while a frame is held, so the frames
    // follow 12 ms apart however long the map takes to draw; the map without the effect between
    // two frames would never be seen and is not drawn.
    using Clock = std::chrono::steady_clock;
    const bool wait = !(screenSize.width() == 3840 && screenSize.height() == 2160);
    // Drawn off screen only: the picture waits for its moment to be shown.
    const auto draw = [this, kind](int frame) {
        fireAnimationOn = frame < 0 ? 0 : 1;
        fireAnimationKind = int16_t(kind);
        if (frame >= 0) fireAnimationFrame = int16_t(frame);
        hexInfoShown = 0;
        Render_Map();
    };
    if (frames > 0) draw(0);
    // The first frame shows whatever the rules changed before it; from then on only the fire's
    // hexes change.
    const QRect fire = Fire_Effect_Rect();
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == 0) Repaint_Own_Region();
        else if (!fire.isEmpty()) repaint(fire);
        const Clock::time_point shown = Clock::now();
        draw(frame + 1 < frames ? frame + 1 : -1);
        if (!wait) continue;
        // The player's input is dropped meanwhile, as in any pause, even when drawing took the
        // whole 12 ms.
        const auto left = std::chrono::milliseconds(HIT_FRAME_HOLD_MS) - (Clock::now() - shown);
        Pause(int(std::max<Clock::rep>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count())));
    }
    if (frames > 0 && !fire.isEmpty()) repaint(fire);
    else Repaint_Own_Region();
}

QRect CQARVView::Fire_Effect_Rect() const
{
    // The cells of the firer's and the target's hexes where the map was last drawn, with room
    // for the effect drawn up the target's stack.
    constexpr int STACK_ROOM = 40;
    QRect area;
    for (const HexPair hex : {game_->ui.fireSource, game_->ui.fireTarget}) {
        if (hex.x < 0 || hex.x >= MAP_COLUMNS || hex.y < 0 || hex.y >= MAP_ROWS) continue;
        const HexRecord& record = doc_.hex(hex.x, hex.y);
        if (!record.onScreen) continue;
        area |= QRect(record.screenX, record.screenY, HEX_CELL_WIDTH, HEX_CELL_HEIGHT)
                    .adjusted(-STACK_ROOM, -STACK_ROOM, STACK_ROOM, STACK_ROOM);
    }
    return area & Own_Region().boundingRect();
}

void CQARVView::Return_Focus()
{
    if (QWidget* top = window()) top->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// --- sound and pauses

void CQARVView::Play_Slot(int slot)
{
    if (slot < 0 || slot >= sounds::SOUND_SLOT_COUNT || !resources.sounds[slot]) return;
    const ActionTiming::Span sound(ActionPart::Sound);
    resources.sounds[slot]->Play();
}

void CQARVView::Play_Sound(const std::string& name)
{
    if (!game_->ui.optSoundFx) return;
    const std::string file = name + ".ogg";
    for (int slot = 0; slot < sounds::SOUND_SLOT_COUNT; ++slot)
        if (file == sounds::SOUND_SLOT_FILES[slot]) {
            Play_Slot(slot);
            return;
        }
}

void CQARVView::Pause(int milliseconds)
{
    // The window keeps painting; the player's input during the pause is dropped, not kept and
    // played once the pause is over.
    const InputGate::Hold hold;
    const ActionTiming::Span pause(ActionPart::Pause);
    QEventLoop loop;
    // To the millisecond: a coarse timer (Qt's choice for two seconds and more) may end the
    // pause a twentieth later.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace gh
