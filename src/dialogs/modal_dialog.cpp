#include "dialogs/modal_dialog.h"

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
