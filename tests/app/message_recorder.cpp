/*
 * Swaps in a message-box handler that records each request in boxes and answers it: Ok-only boxes
 * get Ok, others take yesNoAnswers' front (No once the script is empty). The destructor reinstalls
 * the handler it replaced.
 */
#include "app/message_recorder.h"

namespace gh::test {

MessageRecorder::MessageRecorder()
{
    previous_ = Set_Message_Box_Handler([this](const MessageBoxRequest& request) {
        boxes.push_back(request);
        if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        bool yes = false;
        if (!yesNoAnswers.empty()) {
            yes = yesNoAnswers.front();
            // Each question consumes one scripted answer, in order.
            yesNoAnswers.pop_front();
        }
        return yes ? MessageAnswer::Yes : MessageAnswer::No;
    });
}

MessageRecorder::~MessageRecorder() { Set_Message_Box_Handler(std::move(previous_)); }

std::vector<std::string> MessageRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes) texts.push_back(box.text);
    return texts;
}

} // namespace gh::test
