#pragma once
// How long the player waits for each action, and where that time goes: from the input (a click
// on the map, a key or a button of the unit panel) to the last frame the window shows for it,
// split into the engine's work, the map painter, the view's paint, the rest of the window's
// paint and its copy to the screen, the panels (log, trees, buttons), the sounds, the pauses
// and animation waits the rules make, the windows the rules open and the computer's timer.
//
// Off unless turned on: the environment variable GRIMHOLLOW_ACTION_TIMES names a file to which
// a line per action is appended ("-" for the standard error), or a benchmark or test hands in
// its own receiver. When off, every hook is one test of a null pointer.
//
// An action ends when the next one begins, when it is closed by hand (End), when the pointer
// moves once the action has shown a frame and waits for nothing (what the pointer draws then,
// the hex information panel, is not the action's), or, with the environment variable, once
// nothing has been drawn or waited for over IDLE_MS.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QObject;
class QTimer;

namespace gh {

enum class ActionPart : uint8_t {
    Engine,        // the game's rules answering the input (the view's calls into them)
    Render,        // the map painter drawing the map window off screen
    Paint,         // the view's paint (background, map picture, header)
    Flush,         // the rest of the window's paint and its copy to the screen
    Panels,        // the action log, the trees and the command buttons
    Sound,         // starting sounds (and decoding one at its first play)
    Pause,         // the rules' pauses and the hit animation's waits between frames
    Window,        // windows the rules open (messages, questions, timed windows)
    ComputerWait,  // the computer's timer between two of its steps
    COUNT
};
constexpr int ACTION_PART_COUNT = int(ActionPart::COUNT);

// The short name of a part in the lines written ("engine", "render", ...).
const char* Action_Part_Name(ActionPart part);

struct ActionTimes {
    std::string action;     // what the player did: a command button's name, "right click" ...
    double totalMs = 0;     // from the input to the last frame shown (0 when none was shown)
    int frames = 0;         // frames the window showed meanwhile
    std::array<double, ACTION_PART_COUNT> partMs{};  // time in each part, nested parts apart
    std::array<int, ACTION_PART_COUNT> partCalls{};

    double Ms(ActionPart part) const { return partMs[size_t(part)]; }
    int Calls(ActionPart part) const { return partCalls[size_t(part)]; }
    // The time no part accounts for: Qt's event handling, and the loop waiting for the next
    // event (a repaint it was asked for, a timer).
    double Other_Ms() const;
    // One line: the action, the total, the frames and every part with its calls.
    std::string Line() const;
};

class ActionTiming {
public:
    using Clock = std::chrono::steady_clock;
    using Receiver = std::function<void(const ActionTimes&)>;
    static constexpr int IDLE_MS = 1000;

    // The timing in force, or null when it is off. The first call reads the environment.
    static ActionTiming* Active();
    // Turns the timing on with a receiver of each finished action (replacing the environment's
    // file), or off with an empty receiver. An action still open is dropped.
    static void Set_Receiver(Receiver receiver);

    // An input starts an action (the open one ends first). Its clock starts when the input
    // event reached the application, if that came since the last action began.
    void Begin(std::string action);
    // Ends the open action now and hands it to the receiver; nothing when none is open.
    void End();
    bool Open() const { return open_; }

    // The window showed a frame.
    void Frame_Shown();

    // Time spent in a part while it lives; a part inside another is taken out of the outer one.
    class Span {
    public:
        explicit Span(ActionPart part);
        ~Span();
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

    private:
        ActionTiming* timing_;
    };

    // A wait that returns to the event loop (the computer's timer): started and stopped apart.
    void Start_Wait(ActionPart part);
    void Stop_Wait();

    ~ActionTiming();

private:
    ActionTiming();
    void Push(ActionPart part);
    void Pop();
    void Note_Input();
    void Note_Pointer_Move();
    void Restart_Idle();
    void On_Idle();
    friend class ActionTimingFilter;

    struct OpenSpan {
        ActionPart part;
        Clock::time_point start;
        Clock::duration nested{};
    };

    Receiver receiver_;
    bool open_ = false;
    ActionTimes times_;
    Clock::time_point start_{};
    Clock::time_point lastFrame_{};
    Clock::time_point lastInput_{};
    bool inputSinceBegin_ = false;
    std::vector<OpenSpan> spans_;
    bool waiting_ = false;
    ActionPart waitPart_ = ActionPart::ComputerWait;
    Clock::time_point waitStart_{};
    QObject* filter_ = nullptr;
    QTimer* idle_ = nullptr;
    bool idleClose_ = false;
};

} // namespace gh
