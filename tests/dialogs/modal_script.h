#pragma once
// Drives the modal dialogs of a test: while it lives, every modal run is handed to `answer`,
// which may read and set the dialog's controls and press its buttons, and returns the result
// the run ends with. Every dialog that was run is named in `runs`, in order.

#include <functional>
#include <string>
#include <vector>

#include "dialogs/modal_dialog.h"

namespace gh::test {

class ModalScript {
public:
    explicit ModalScript(std::function<int(QDialog&)> answer) : answer_(std::move(answer))
    {
        previous_ = Set_Modal_Handler([this](QDialog& dialog) {
            runs.push_back(dialog.objectName().isEmpty() ? dialog.metaObject()->className()
                                                         : dialog.objectName().toStdString());
            return answer_(dialog);
        });
    }
    ~ModalScript() { Set_Modal_Handler(std::move(previous_)); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    std::vector<std::string> runs;

private:
    std::function<int(QDialog&)> answer_;
    ModalHandler previous_;
};

} // namespace gh::test
