#pragma once
// The splash window: a black screen-sized pop-up with the title picture in its middle. It goes
// after 4 seconds or at the first key or mouse button anywhere in the program (that key or click
// does nothing else), and its going is what starts the game.

#include <functional>

#include <QPixmap>
#include <QWidget>

#include "dialogs/first_frame_pause.h"

class QEventLoop;

namespace gh {

class CSplashWnd : public QWidget {
public:
    // Whether the splash may be shown at all (the command line may switch it off).
    static inline bool splashSwitch = true;

    // The one splash window, or nullptr.
    static CSplashWnd* Instance() { return instance_; }

    // Shows the splash over the given screen size, owned by `parent`, and returns when its first
    // frame, picture and all, is on the screen. `onGone` runs when the splash has gone (it starts
    // the game): after Hide_Splash, once the event loop has deleted the window. A splash
    // destroyed with its owner (the program ending while it shows) drops it, as the owner it
    // would call into is being destroyed. Returns false when no splash was shown: the switch
    // is off, a splash already exists, or the picture does not load; `onGone` is then dropped.
    static bool CSplashWnd_Show(QWidget* parent, const QString& programDir, QSize screen,
                                std::function<void()> onGone);

    // The filter every event of the program passes first: while the splash shows, a key press
    // or a mouse button press hides it and is consumed (true).
    static bool PreTranslateAppMessage(QEvent* event);

    // Takes the splash away (the timer and the filter use it) and repaints the main window.
    static void Hide_Splash();

    ~CSplashWnd() override;

    // Whether its four seconds have begun (they begin with its first painted frame).
    bool Pause_Started() const { return pause_.Started(); }

    static constexpr int SPLASH_MILLISECONDS = 4000;
    // How long the start-up waits for the splash's first frame: a window the system does not
    // expose (and so never paints) holds it up no longer.
    static constexpr int FIRST_FRAME_WAIT_MILLISECONDS = 1500;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CSplashWnd(QWidget* parent, const QPixmap& picture, QSize screen, std::function<void()> onGone);
    // Runs the events but the player's input until the splash has painted its first frame.
    void Wait_For_First_Frame();

    static inline CSplashWnd* instance_ = nullptr;

    QPixmap picture_;
    int screenHeight_;
    int screenWidth_;
    // Its four seconds count from its first painted frame.
    FirstFramePause pause_{SPLASH_MILLISECONDS};
    std::function<void()> onGone_;
    QEventLoop* firstFrame_ = nullptr;  // the start-up's wait for the first frame
};

} // namespace gh
