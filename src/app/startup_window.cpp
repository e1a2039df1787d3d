/*
 * Builds a plain main window: a dark panel holding a large bold title and a subtitle between two
 * stretches, which keep both in the vertical middle. The window starts at 1024 x 768 but is not
 * held to that size. Escape closes the window; every other key goes on to QMainWindow's own
 * handling.
 */
#include "app/startup_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace gh {

StartupWindow::StartupWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Grimhollow");
    auto* central = new QWidget(this);
    central->setObjectName("startupPanel");
    central->setStyleSheet("background-color: rgb(50,50,61); color: white;");
    auto* layout = new QVBoxLayout(central);
    auto* title = new QLabel("Grimhollow", central);
    title->setObjectName("title");
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(36);
    font.setBold(true);
    title->setFont(font);
    auto* subtitle = new QLabel(
        "Tactical combat of the Second World War\n\nThe battlefield is being prepared.\n"
        "Press Escape to leave.",
        central);
    subtitle->setObjectName("subtitle");
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addStretch();
    setCentralWidget(central);
    resize(1024, 768);
}

void StartupWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace gh
