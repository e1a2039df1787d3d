#include "platform/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace gh {
namespace {

// The player's input: what could act on the game. Key releases are not among them.
bool Is_Player_Input(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// The widget a widget belongs to: its parent; for a pop-up window without one, the widget it
// hands its focus to. A line edit's list of completions is such a pop-up: it belongs to no window,
// and while it shows every key and click of the program goes to it first.
const QWidget* Owning_Widget(const QWidget* widget)
{
    if (const QWidget* parent = widget->parentWidget()) return parent;
    if (widget->windowType() != Qt::Popup) return nullptr;
    const QWidget* proxy = widget->focusProxy();
    return proxy && !widget->isAncestorOf(proxy) ? proxy : nullptr;
}

} // namespace

InputGate::InputGate() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputGate& InputGate::Instance()
{
    static QPointer<InputGate> gate;
    if (!gate) gate = new InputGate();
    return *gate;
}

bool InputGate::Held() { return !Instance().levels_.empty(); }

InputGate::Hold::Hold(const QWidget* answering)
{
    InputGate& gate = Instance();
    // The gate looks at each event before every other watcher of the application (the filter
    // installed last is asked first), whatever was installed since its first use.
    QCoreApplication::instance()->removeEventFilter(&gate);
    QCoreApplication::instance()->installEventFilter(&gate);
    gate.levels_.push_back({const_cast<QWidget*>(answering)});
}

InputGate::Hold::~Hold()
{
    InputGate& gate = Instance();
    if (!gate.levels_.empty()) gate.levels_.pop_back();
}

bool InputGate::Answers(const QObject* receiver) const
{
    const QWidget* answering = levels_.back().answering;
    if (!answering) return false;
    // The answering window and everything it opens (a drop-down list's pop-up is a window of its
    // own, but a child of the list; a completer's list belongs to its line edit).
    for (auto* w = qobject_cast<const QWidget*>(receiver); w; w = Owning_Widget(w))
        if (w == answering) return true;
    return false;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    if (levels_.empty() || !Is_Player_Input(event->type())) return false;
    // Only widgets are judged: the window-system windows hand their input on to them.
    if (!watched->isWidgetType() || Answers(watched)) return false;
    // A claimed shortcut override keeps the key from working any shortcut; the key press that
    // follows is dropped here too.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    else ++dropped_;
    return true;
}

} // namespace gh
