#pragma once
// Every message box of the program goes through here. The default shows a modal QMessageBox
// captioned "Grimhollow"; tests install a handler that records the box and answers it, so a
// window test never blocks on a box nobody can click.

#include <functional>
#include <string>

namespace gh {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

using MessageBoxHandler = std::function<MessageAnswer(const MessageBoxRequest&)>;

// Shows the box (or hands it to the installed handler) and returns the pressed button.
MessageAnswer Show_Message_Box(const std::string& text, MessageIcon icon = MessageIcon::None,
                               MessageButtons buttons = MessageButtons::Ok);

// Installs a handler in place of the real boxes; an empty handler restores them. Returns the
// handler that was installed before.
MessageBoxHandler Set_Message_Box_Handler(MessageBoxHandler handler);

// The caption of every box, the application's name.
inline constexpr const char* MESSAGE_BOX_CAPTION = "Grimhollow";

} // namespace gh
