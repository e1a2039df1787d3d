#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/input_gate.h"

namespace gh {
namespace {

MessageBoxHandler& Installed_Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon Qt_Icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The box belongs to the window the player works in. A window that takes no focus (the splash,
// which goes by itself after its time) owns none: the box on the stack would go with it.
QWidget* Box_Owner()
{
    QWidget* active = QApplication::activeWindow();
    return active && !active->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ? active : nullptr;
}

MessageAnswer Show_Qt_Box(const MessageBoxRequest& request)
{
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(Qt_Icon(request.icon), MESSAGE_BOX_CAPTION,
                    QString::fromStdString(request.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, Box_Owner());
    const InputGate::Hold hold(&box);
    const int pressed = box.exec();
    if (!yesNo) return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

MessageAnswer Show_Message_Box(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const MessageBoxRequest request{text, icon, buttons};
    if (const MessageBoxHandler& handler = Installed_Handler()) return handler(request);
    return Show_Qt_Box(request);
}

MessageBoxHandler Set_Message_Box_Handler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(Installed_Handler());
    Installed_Handler() = std::move(handler);
    return previous;
}

} // namespace gh
