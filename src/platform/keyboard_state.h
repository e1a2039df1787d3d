#pragma once
// Which keys are held down, kept from the key events the application receives: the view's
// scrolling timer asks whether an arrow key is held at each tick. Auto-repeat releases do not
// count (the key is still held); everything is forgotten when the application loses the
// keyboard, so a key released in another program does not stay down.

#include <QObject>
#include <set>

namespace gh {

class KeyboardState : public QObject {
public:
    // Watches every key event of the application from now on.
    explicit KeyboardState(QObject* parent = nullptr);
    ~KeyboardState() override;

    bool Is_Down(int qtKey) const { return down_.count(qtKey) != 0; }
    void Clear() { down_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<int> down_;
};

} // namespace gh
