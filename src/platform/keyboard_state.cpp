#include "platform/keyboard_state.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace gh {

KeyboardState::KeyboardState(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardState::~KeyboardState()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyboardState::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        down_.insert(static_cast<QKeyEvent*>(event)->key());
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) pressed_.insert(static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::KeyRelease:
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
