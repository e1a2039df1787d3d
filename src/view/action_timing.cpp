#include "view/action_timing.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace gh {
namespace {

constexpr const char* PART_NAMES[ACTION_PART_COUNT] = {
    "engine", "render", "paint", "flush", "panels", "sound", "pause", "window", "computer wait",
};

double Ms(ActionTiming::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::unique_ptr<ActionTiming>& Instance()
{
    static std::unique_ptr<ActionTiming> instance;
    return instance;
}

bool& Environment_Read()
{
    static bool read = false;
    return read;
}

// Appends each action's line to the file the environment names, or to the standard error.
ActionTiming::Receiver Environment_Receiver(const QString& target)
{
    return [path = target.toStdString()](const ActionTimes& times) {
        const std::string line = times.Line();
        if (path == "-") {
            std::fprintf(stderr, "%s\n", line.c_str());
            return;
        }
        if (FILE* file = std::fopen(path.c_str(), "a")) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
    };
}

} // namespace

// Notes when each input reaches the application, and times each paint of a whole window with
// its copy to the screen (the window system's update request, posted by update() and sent at
// once by repaint()).
class ActionTimingFilter : public QObject {
public:
    explicit ActionTimingFilter(ActionTiming& timing) : timing_(timing) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            // An input passes the filter once for every widget it propagates to: the first counts.
            if (event != lastInput_) {
                lastInput_ = event;
                timing_.Note_Input();
            }
            return false;
        case QEvent::MouseMove:
            if (event != lastMove_) {
                lastMove_ = event;
                timing_.Note_Pointer_Move();
            }
            return false;
        case QEvent::UpdateRequest: {
            auto* widget = qobject_cast<QWidget*>(watched);
            const bool window = (widget && widget->isWindow()) || qobject_cast<QWindow*>(watched);
            if (!window || flushing_) return false;
            flushing_ = true;
            {
                const ActionTiming::Span flush(ActionPart::Flush);
                watched->event(event);
            }
            flushing_ = false;
            timing_.Frame_Shown();
            return true;
        }
        default:
            return false;
        }
    }

private:
    ActionTiming& timing_;
    const QEvent* lastInput_ = nullptr;
    const QEvent* lastMove_ = nullptr;
    bool flushing_ = false;
};

const char* Action_Part_Name(ActionPart part) { return PART_NAMES[size_t(part)]; }

double ActionTimes::Other_Ms() const
{
    double parts = 0;
    for (double ms : partMs) parts += ms;
    return totalMs - parts;
}

std::string ActionTimes::Line() const
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "action %s: %.1f ms to the last frame, %d frames;", action.c_str(), totalMs,
                  frames);
    std::string line = buffer;
    for (int part = 0; part < ACTION_PART_COUNT; ++part) {
        if (partCalls[size_t(part)] == 0) continue;
        std::snprintf(buffer, sizeof buffer, " %s %.1f (%d),", PART_NAMES[part], partMs[size_t(part)],
                      partCalls[size_t(part)]);
        line += buffer;
    }
    std::snprintf(buffer, sizeof buffer, " other %.1f", Other_Ms());
    return line + buffer;
}

ActionTiming* ActionTiming::Active()
{
    if (!Environment_Read()) {
        Environment_Read() = true;
        const QString target = qEnvironmentVariable("GRIMHOLLOW_ACTION_TIMES");
        if (!target.isEmpty() && !Instance()) {
            Set_Receiver(Environment_Receiver(target));
            Instance()->idleClose_ = true;
        }
    }
    return Instance().get();
}

void ActionTiming::Set_Receiver(Receiver receiver)
{
    Environment_Read() = true;
    if (!receiver) {
        Instance().reset();
        return;
    }
    if (!Instance()) Instance().reset(new ActionTiming());
    Instance()->receiver_ = std::move(receiver);
    Instance()->open_ = false;
    Instance()->idleClose_ = false;
}

ActionTiming::ActionTiming()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        filter_ = new ActionTimingFilter(*this);
        app->installEventFilter(filter_);
        idle_ = new QTimer();
        idle_->setSingleShot(true);
        idle_->setTimerType(Qt::PreciseTimer);
        QObject::connect(idle_, &QTimer::timeout, [this] { On_Idle(); });
    }
}

ActionTiming::~ActionTiming()
{
    delete filter_;
    delete idle_;
}

void ActionTiming::Note_Input()
{
    // Input while a window, a pause or a paint holds the game is the window's (or dropped), not
    // the start of an action.
    if (!spans_.empty()) return;
    lastInput_ = Clock::now();
    inputSinceBegin_ = true;
}

void ActionTiming::Note_Pointer_Move()
{
    // The pointer moving on after the input has shown its frame is the player's next doing: what
    // it draws (the hex information panel of the hex under it) is not the input's.
    if (open_ && times_.frames > 0 && spans_.empty() && !waiting_) End();
}

void ActionTiming::Begin(std::string action)
{
    End();
    open_ = true;
    times_ = ActionTimes{};
    times_.action = std::move(action);
    start_ = inputSinceBegin_ ? lastInput_ : Clock::now();
    lastFrame_ = start_;
    inputSinceBegin_ = false;
    Restart_Idle();
}

void ActionTiming::End()
{
    if (!open_) return;
    open_ = false;
    if (idle_) idle_->stop();
    times_.totalMs = times_.frames > 0 ? Ms(lastFrame_ - start_) : 0.0;
    if (receiver_) receiver_(times_);
}

void ActionTiming::Frame_Shown()
{
    if (!open_) return;
    lastFrame_ = Clock::now();
    ++times_.frames;
    Restart_Idle();
}

void ActionTiming::Push(ActionPart part) { spans_.push_back({part, Clock::now()}); }

void ActionTiming::Pop()
{
    if (spans_.empty()) return;
    const OpenSpan span = spans_.back();
    spans_.pop_back();
    const Clock::duration elapsed = Clock::now() - span.start;
    if (!spans_.empty()) spans_.back().nested += elapsed;
    // A part begun before the action is not the action's.
    if (!open_ || span.start < start_) return;
    times_.partMs[size_t(span.part)] += Ms(elapsed - span.nested);
    ++times_.partCalls[size_t(span.part)];
    Restart_Idle();
}

void ActionTiming::Start_Wait(ActionPart part)
{
    waiting_ = true;
    waitPart_ = part;
    waitStart_ = Clock::now();
}

void ActionTiming::Stop_Wait()
{
    if (!waiting_) return;
    waiting_ = false;
    if (!open_ || waitStart_ < start_) return;
    times_.partMs[size_t(waitPart_)] += Ms(Clock::now() - waitStart_);
    ++times_.partCalls[size_t(waitPart_)];
    Restart_Idle();
}

void ActionTiming::Restart_Idle()
{
    if (idleClose_ && idle_) idle_->start(IDLE_MS);
}

void ActionTiming::On_Idle()
{
    // Inside a window, a pause or the computer's wait the action goes on.
    if (!spans_.empty() || waiting_) {
        Restart_Idle();
        return;
    }
    End();
}

ActionTiming::Span::Span(ActionPart part) : timing_(Active())
{
    if (timing_) timing_->Push(part);
}

ActionTiming::Span::~Span()
{
    if (timing_) timing_->Pop();
}

} // namespace gh
