/*
 * Keeps, from every key event the application receives, the keys held down and the presses not yet
 * taken, as an application-wide event filter that never consumes an event.
 */
#include "platform/keyboard_state.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/input_gate.h"

namespace gh {

KeyboardState::KeyboardState(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardState::~KeyboardState()
{
    // The application may already be gone when this object is destroyed after it.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void KeyboardState::Note_Press(const QKeyEvent& event)
{
    // A key pressed while a dialog or a pause holds the input is not the map's.
    if (InputGate::Held()) return;
    down_.insert(event.key());
    // An auto-repeat press keeps the key down but is no new press, so holding a key counts as one
    // press.
    if (!event.isAutoRepeat()) pressed_.insert(event.key());
}

bool KeyboardState::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        Note_Press(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        // An auto-repeat release is skipped: the key is still held.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            down_.erase(static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::ApplicationDeactivate:
        Clear();
        break;
    default:
        break;
    }
    return false;  // only watches
}

} // namespace gh
