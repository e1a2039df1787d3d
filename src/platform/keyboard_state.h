#pragma once
// Which keys are held down, kept from the key events the application receives: the view's
// scrolling timer asks whether an arrow key is held at each tick. Auto-repeat releases do not
// count (the key is still held); everything is forgotten when the application loses the
// keyboard, so a key released in another program does not stay down. A press is also kept until
// it is taken, so a tap shorter than the timer's period still counts once. A key pressed while
// the input gate is held (a dialog or a pause, platform/input_gate.h) is not kept.

#include <QObject>

class QKeyEvent;
#include <set>

namespace gh {

class KeyboardState : public QObject {
public:
    // Watches every key event of the application from now on.
    explicit KeyboardState(QObject* parent = nullptr);
    ~KeyboardState() override;

    bool Is_Down(int qtKey) const { return down_.count(qtKey) != 0; }
    // Held now, or pressed since the last time this was asked for the key (which forgets the press).
    bool Take_Held_Or_Pressed(int qtKey)
    {
        const bool pressed = pressed_.erase(qtKey) != 0;
        return pressed || Is_Down(qtKey);
    }
    // Notes a key press that a watcher before this one took for itself (the view's arrow keys).
    void Note_Press(const QKeyEvent& event);
    void Clear()
    {
        down_.clear();
        pressed_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<int> down_;
    std::set<int> pressed_;
};

} // namespace gh
