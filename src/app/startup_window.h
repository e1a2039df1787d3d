#pragma once
// The first window of the program until the application shell takes over: it opens a game
// record, shows the title and what the game holds, and closes with Escape.

#include <QMainWindow>

namespace gh {

class StartupWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit StartupWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace gh
