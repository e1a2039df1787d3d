#pragma once
// Records every message box instead of showing it, and answers questions from a script (an
// empty script answers No). Restores the real boxes when it goes.

#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace gh::test {

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<MessageBoxRequest> boxes;
    std::deque<bool> yesNoAnswers;

    std::vector<std::string> Texts() const;

private:
    MessageBoxHandler previous_;
};

} // namespace gh::test
