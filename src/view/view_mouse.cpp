// The clicks on the map window. Left: the hex under the cursor becomes the target hex, then the
// engine does the segment's placement and selects the hex. Right: with nothing chosen the hex
// contents window of the hex under the pointer; otherwise the engine's dispatch acts on the
// clicked hex. Middle: the odds of the selection against the hex in the target information window.

#include "view/qarv_view.h"

#include <QMouseEvent>

#include "dialogs/skin_button.h"
#include "rules/selection/selection.h"
#include "session/map_left_click.h"
#include "session/middle_click_odds.h"
#include "session/player_inputs.h"
#include "session/right_click.h"
#include "view/action_timing.h"

namespace gh {

void CQARVView::Map_Left_Button_Down(int x, int y)
{
    if (ActionTiming* timing = ActionTiming::Active()) timing->Begin("left click");
    Point_To_Hex(x, y);
    const ActionTiming::Span engine(ActionPart::Engine);
    Map_Left_Click(*game_, oobPanelShown != 0);
}

void CQARVView::OnRButtonDown(int x, int y)
{
    if (ActionTiming* timing = ActionTiming::Active()) timing->Begin("right click");
    switch (Right_Click_Start(doc_, game_->ui.targetHex, oobPanelShown != 0, targetInfoShown != 0)) {
    case RightClickStart::Nothing: return;
    case RightClickStart::HexContents: Show_Hex_Display_Window(); return;
    case RightClickStart::Dispatch: break;
    }
    Point_To_Hex(x, y);
    {
        const ActionTiming::Span engine(ActionPart::Engine);
        Right_Click_Dispatch(*game_, checkDemoCharge && checkDemoCharge->GetCheck());
    }
    Update_Own_Region();
    Schedule_Computer_Step();
}

// The middle button: the odds of the selection against the hex under the pointer, in the target
// information window; nothing is fired.
void CQARVView::OnMButtonDown(int x, int y)
{
    if (ActionTiming* timing = ActionTiming::Active()) timing->Begin("middle click");
    Point_To_Hex(x, y);
    if (Middle_Click_Odds(*game_, oobPanelShown != 0, hexDisplayShown != 0)) Show_Target_Info_Window();
}

void CQARVView::mousePressEvent(QMouseEvent* event)
{
    // A control of the panel (the action log, a tree, a command button) leaves the presses it
    // has no use for (the log the right and middle buttons, a button all but the left one), and
    // Qt hands them on to the view. They are the control's, not a click on the map under it: a
    // hex contents window shown for the log's right press would never see the release, which
    // the log's Copy / Select All menu takes, and would stay up over the map. Only a control on
    // screen can have taken the press.
    const QPoint at = event->position().toPoint();
    const QWidget* control = childAt(at);
    if (control && control->isVisible()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The part of the panel the view paints itself (the flag, the turn header, the hex
    // information panel, the segment's title, the gaps between the command buttons) holds no
    // hex. The target hex there is still the one the pointer last passed over, which the player
    // did not click: a press there selects, places, moves, fires and shows nothing.
    if (Map_Cell_At(at.x(), at.y()).column == NO_CELL) {
        QWidget::mousePressEvent(event);
        return;
    }
    // While the computer plays a click is dropped, not kept for afterwards (but for the human's
    // fire at the computer's movers and routers, session/player_inputs.h).
    if (game_->ui.gameRunning) {
        const bool choose = !Input_Ignored_While_Computer_Plays(*game_, GatedInput::Choose);
        if (event->button() == Qt::LeftButton && choose) Map_Left_Button_Down(at.x(), at.y());
        if (event->button() == Qt::RightButton && !Input_Ignored_While_Computer_Plays(*game_, GatedInput::Act))
            OnRButtonDown(at.x(), at.y());
        if (event->button() == Qt::MiddleButton && choose) OnMButtonDown(at.x(), at.y());
        // A placement, or a refusal that drops the pick, ends the wait under the pointer.
        OnSetCursor();
    }
    QWidget::mousePressEvent(event);
}

} // namespace gh
