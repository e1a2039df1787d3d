#include "dialogs/modal_dialog.h"

#include "dialogs/window_fit.h"
#include "platform/input_gate.h"

namespace gh {
namespace {

ModalHandler& Installed_Handler()
{
    static ModalHandler handler;
    return handler;
}

} // namespace

int Run_Modal(QDialog& dialog)
{
    // While the dialog is up only the dialog takes the player's input; what is meant for the
    // windows behind it is dropped, not played once it has gone.
    const InputGate::Hold hold(&dialog);
    if (const ModalHandler& handler = Installed_Handler()) return handler(dialog);
    return dialog.exec();
}

ModalHandler Set_Modal_Handler(ModalHandler handler)
{
    ModalHandler previous = std::move(Installed_Handler());
    Installed_Handler() = std::move(handler);
    return previous;
}

ModalDialog::ModalDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setModal(true);
}

void ModalDialog::Init_Dialog()
{
    if (initialised_) return;
    initialised_ = true;
    initialising_ = true;
    OnInitDialog();
    // Filled: every caption in full, whatever the desktop's font, and the whole window on the
    // screen.
    Fit_Texts(*this);
    Fit_Screen(*this, Dialog_Screen());
    initialising_ = false;
}

void ModalDialog::EndDialog(int result)
{
    if (initialising_) {
        endedInInit_ = true;
        initResult_ = result;
        setResult(result);
        return;
    }
    done(result);
}

int ModalDialog::DoModal()
{
    Init_Dialog();
    if (endedInInit_) return initResult_;
    return Run_Modal(*this);
}

} // namespace gh
