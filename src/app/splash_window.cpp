#include "app/splash_window.h"

#include <utility>

#include <QEvent>
#include <QEventLoop>
#include <QShowEvent>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>

#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {

bool CSplashWnd::CSplashWnd_Show(QWidget* parent, const QString& programDir, QSize screen,
                                 std::function<void()> onGone)
{
    if (!splashSwitch || instance_) return false;
    const QPixmap picture = Load_Ui_Picture(programDir, ui::PIC_SPLASH.id);
    if (picture.isNull()) return false;
    instance_ = new CSplashWnd(parent, picture, screen, std::move(onGone));
    instance_->setCursor(Load_Ui_Cursor(programDir, ui::CURSOR_MAP));
    instance_->show();
    instance_->Wait_For_First_Frame();
    return true;
}

void CSplashWnd::Wait_For_First_Frame()
{
    // The window system maps the window at once but has it painted only when the program next
    // takes its events; the rest of the start-up (the view with its pictures and sounds) would
    // keep it black until then, for part of a second on a loaded machine. Keys and clicks wait
    // for the event loop, where the first of them takes the splash away.
    QEventLoop loop;
    firstFrame_ = &loop;
    QTimer::singleShot(FIRST_FRAME_WAIT_MILLISECONDS, &loop, &QEventLoop::quit);
    if (!pause_.Started()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    firstFrame_ = nullptr;
}

CSplashWnd::CSplashWnd(QWidget* parent, const QPixmap& picture, QSize screen,
                       std::function<void()> onGone)
    // It takes no focus: its key comes through the program's filter wherever the focus is, and a
    // message box of the start-up must not take it for its owner (it would go with it).
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      picture_(picture),
      screenHeight_(screen.height()),
      screenWidth_(screen.width()),
      onGone_(std::move(onGone))
{
    setObjectName("CSplashWnd");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, screenWidth_, screenHeight_);
}

CSplashWnd::~CSplashWnd()
{
    if (instance_ == this) instance_ = nullptr;
}

bool CSplashWnd::event(QEvent* event)
{
    // The deletion Hide_Splash asked for is the splash's going, and the game starts once the
    // window is gone. The destructor starts nothing: a splash destroyed any other way goes with
    // its owner (the frame, as the program ends), whose own destructor has run by then; a call
    // into it would read a destroyed object, which its QPointers, cleared later, do not show.
    if (event->type() != QEvent::DeferredDelete) return QWidget::event(event);
    const std::function<void()> onGone = std::exchange(onGone_, nullptr);
    QWidget::event(event);  // deletes this window
    if (onGone) onGone();
    return true;
}

void CSplashWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    pause_.Shown(this);
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, screenWidth_, screenHeight_, Qt::black);
    painter.drawPixmap(screenWidth_ / 2 - picture_.width() / 2,
                       screenHeight_ / 2 - picture_.height() / 2, picture_);
    pause_.Painted(this);
    // The frame reaches the screen as this paint ends, before the waiting start-up goes on.
    if (firstFrame_) firstFrame_->quit();
}

void CSplashWnd::timerEvent(QTimerEvent* event)
{
    if (pause_.Ends(event, this)) Hide_Splash();
}

void CSplashWnd::Hide_Splash()
{
    CSplashWnd* splash = instance_;
    if (!splash) return;
    // The pointer goes at once, so the next key already reaches the game; the window object
    // itself goes when the event loop next runs, and its going starts the game.
    instance_ = nullptr;
    splash->pause_.Stop();
    splash->hide();
    splash->deleteLater();
    if (QWidget* mainWindow = splash->parentWidget()) mainWindow->update();
}

bool CSplashWnd::PreTranslateAppMessage(QEvent* event)
{
    if (!instance_) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed for the key press that follows, so no accelerator runs while the splash
        // shows; that key press then hides it.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        Hide_Splash();
        return true;
    default:
        return false;
    }
}

} // namespace gh
