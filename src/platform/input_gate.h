#pragma once
// The gate that keeps the player's keys and clicks from acting on the game while the game is not
// listening: while a window is up that shows something for a time (the turn message, the
// computer's completion band) or asks a question (a message box, any modal dialog), and while
// the game pauses to let a sound or an animation play. Input that arrives then is dropped, not
// kept for later: a Space pressed while the turn message shows must not start the next segment
// once the message has gone.
//
// A hold names the window that may still be answered (the dialog itself: its buttons, its
// lists and their pop-ups), or none for a pause. Holds nest; the innermost one decides. Key
// releases always pass, so that a key let go meanwhile is known to be up.

#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

namespace gh {

class InputGate : public QObject {
public:
    // The application's gate, watching every event from its first use on.
    static InputGate& Instance();

    // True while any hold is in force.
    static bool Held();

    // Holds the gate for its lifetime; `answering` (and the windows it opens) still takes input.
    class Hold {
    public:
        explicit Hold(const QWidget* answering = nullptr);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // The number of inputs dropped so far (for tests).
    int Dropped() const { return dropped_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputGate();
    bool Answers(const QObject* receiver) const;

    struct Level {
        QPointer<QWidget> answering;  // null: nothing answers (or the window has gone)
    };
    std::vector<Level> levels_;
    int dropped_ = 0;
};

} // namespace gh
