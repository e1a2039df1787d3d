// The view's own keys: single letters and the space bar do what a click on the matching visible
// button of the unit control panel would do, and W transfers weapons in the Administrative
// segments. The view looks at every key press before the form and the frame's accelerators, so
// a letter whose button is visible wins over its Ctrl accelerator (modifiers are not looked at).
// The arrow keys scroll the map only (the view's timer reads them): no tree or log of the form
// takes them.

#include "view/qarv_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "dialogs/skin_button.h"
#include "game/awaited_rules.h"
#include "platform/input_gate.h"
#include "rules/turn/weapon_transfer.h"
#include "rules/movement/hull_turret.h"

namespace gh {
namespace {

using Control = CxSkinButton* CQARVView::*;

bool Is_Arrow_Key(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

bool Shown(const CxSkinButton* control) { return control && !control->isHidden(); }

bool Is_Admin_Segment(Segment s)
{
    return s == SEG_ADMIN_1A || s == SEG_ADMIN_1B || s == SEG_ADMIN_2A || s == SEG_ADMIN_2B;
}

enum class When { Shown, NextSegmentAlone, ComputerStepAlone, AdminSegment };

struct KeyRoute {
    int key;
    When when;
    Control control;  // the button or check box that must be shown (When::Shown)
    void (*action)(CQARVView&);
    const char* routine;
};

constexpr KeyRoute KEY_ROUTES[] = {
    {Qt::Key_Space, When::NextSegmentAlone, nullptr, [](CQARVView& v) { v.OnNextSegment(); }, "OnNextSegment"},
    {Qt::Key_Space, When::ComputerStepAlone, nullptr, [](CQARVView& v) { v.OnComputerSegment(); }, "OnComputerSegment"},
    {Qt::Key_M, When::Shown, &CQARVView::checkMoveKindMove, [](CQARVView& v) { v.OnMoveKindMove(); }, "OnMoveKindMove"},
    {Qt::Key_T, When::Shown, &CQARVView::checkMoveKindRun, [](CQARVView& v) { v.OnMoveKindRun(); }, "OnMoveKindRun"},
    {Qt::Key_U, When::Shown, &CQARVView::checkMoveKindAssault, [](CQARVView& v) { v.OnMoveKindAssault(); }, "OnMoveKindAssault"},
    {Qt::Key_C, When::Shown, &CQARVView::checkDemoCharge, [](CQARVView& v) { v.OnDemoChargeBox(); }, "OnDemoChargeBox"},
    {Qt::Key_D, When::Shown, &CQARVView::buttonRotateCaD, [](CQARVView& v) { v.OnRotateCA_D(); }, "OnRotateCA_D"},
    {Qt::Key_A, When::Shown, &CQARVView::buttonRotateCaA, [](CQARVView& v) { v.OnRotateCA_A(); }, "OnRotateCA_A"},
    {Qt::Key_E, When::Shown, &CQARVView::buttonTurretE, [](CQARVView& v) { Rotate_Turret_Key_E(v.game()); }, "Rotate_Turret_Key_E"},
    {Qt::Key_Q, When::Shown, &CQARVView::buttonTurretQ, [](CQARVView& v) { Rotate_Turret_Key_Q(v.game()); }, "Rotate_Turret_Key_Q"},
    {Qt::Key_L, When::Shown, &CQARVView::checkLowCrawl, [](CQARVView& v) { v.checkLowCrawl->SetCheck(1); v.OnLowCrawl(); }, "OnLowCrawl"},
    {Qt::Key_F, When::Shown, &CQARVView::buttonStartForward, [](CQARVView& v) { v.OnStartForward(); }, "OnStartForward"},
    {Qt::Key_B, When::Shown, &CQARVView::buttonStartReverse, [](CQARVView& v) { v.OnStartReverse(); }, "OnStartReverse"},
    {Qt::Key_S, When::Shown, &CQARVView::buttonStopAfv, [](CQARVView& v) { v.OnStopAFV(); }, "OnStopAFV"},
    {Qt::Key_G, When::Shown, &CQARVView::buttonBogRemoval, [](CQARVView& v) { v.OnBogRemoval(); }, "OnBogRemoval"},
    {Qt::Key_P, When::Shown, &CQARVView::buttonExitMap, [](CQARVView& v) { v.OnExitMap(); }, "OnExitMap"},
    {Qt::Key_R, When::Shown, &CQARVView::buttonRemoveUnit, [](CQARVView& v) { v.OnRemoveUnit(); }, "OnRemoveUnit"},
    {Qt::Key_K, When::Shown, &CQARVView::buttonAutoSetup, [](CQARVView& v) { v.OnAutoSetup(); }, "OnAutoSetup"},
    {Qt::Key_X, When::Shown, &CQARVView::buttonCrewExposed, [](CQARVView& v) { v.OnCrewExposedButtonedUp(); }, "OnCrewExposedButtonedUp"},
    {Qt::Key_W, When::AdminSegment, nullptr, [](CQARVView& v) { Transfer_Exchange_Weapons(v.game()); }, "Transfer_Exchange_Weapons"},
};

// Sees the key presses of the view's window before the form's widgets and the frame's
// shortcuts: a key the view takes claims its shortcut override, so no accelerator fires.
class ViewKeyFilter : public QObject {
public:
    explicit ViewKeyFilter(CQARVView* view) : QObject(view), view_(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        // While a dialog or a pause holds the input, the gate drops the key.
        if (InputGate::Held()) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != view_->window()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (Is_Arrow_Key(key->key()) && !qobject_cast<QMenuBar*>(widget)) {
            // An arrow key scrolls the map and does nothing else: the trees keep the lines the
            // player chose with the mouse, the log its place.
            if (event->type() == QEvent::KeyPress) view_->Keyboard().Note_Press(*key);
            event->accept();
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            if (!view_->Key_Routine(key->key())) return false;
            event->accept();
            return true;
        }
        return view_->PreTranslateMessage(key);
    }

private:
    CQARVView* view_;
};

const KeyRoute* Find_Key_Route(const CQARVView& v, int key)
{
    for (const KeyRoute& route : KEY_ROUTES) {
        if (route.key != key) continue;
        bool applies = false;
        switch (route.when) {
        case When::Shown: applies = Shown(v.*route.control); break;
        case When::NextSegmentAlone: applies = Shown(v.buttonNextSegment) && !Shown(v.buttonComputerStep); break;
        case When::ComputerStepAlone: applies = Shown(v.buttonComputerStep) && !Shown(v.buttonNextSegment); break;
        case When::AdminSegment: applies = Is_Admin_Segment(v.Document().segment); break;
        }
        if (applies) return &route;
    }
    return nullptr;
}

} // namespace

const char* CQARVView::Key_Routine(int qtKey) const
{
    const KeyRoute* route = Find_Key_Route(*this, qtKey);
    return route ? route->routine : nullptr;
}

bool CQARVView::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const KeyRoute* route = Find_Key_Route(*this, event->key());
    if (!route) return false;
    // While the computer plays only the resume goes through; the other keys are swallowed.
    if (Computer_Playing() && route->when != When::ComputerStepAlone) return true;
    route->action(*this);
    return true;
}

void CQARVView::Install_Input_Hooks()
{
    setMouseTracking(true);
    if (!keyFilter_) {
        keyFilter_ = new ViewKeyFilter(this);
        qApp->installEventFilter(keyFilter_);
    }
}

} // namespace gh
