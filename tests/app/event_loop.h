#pragma once
// Lets the event loop run a few rounds: posted events delivered and windows closed with
// deleteLater() deleted, as after a return to the running program.

#include <QCoreApplication>
#include <QEvent>

namespace gh::test {

inline void Let_The_Loop_Run()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace gh::test
