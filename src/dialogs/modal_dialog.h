#pragma once
// The game's modal dialogs: built on the stack of the handler that needs them, initialised when
// their modal run begins (OnInitDialog, which may already end the dialog), run once and
// discarded.
//
// Every modal run goes through Run_Modal, so a test can install a handler that drives the
// dialog (reads and sets its controls, presses its buttons) and returns its result instead of
// entering a modal loop that nobody could end.

#include <functional>

#include <QDialog>

namespace gh {

using ModalHandler = std::function<int(QDialog& dialog)>;

// Runs the dialog modally (or hands it to the installed handler); its result. Input meant for
// other windows while it runs is dropped (platform/input_gate.h).
int Run_Modal(QDialog& dialog);

// Installs a handler in place of the modal loops; an empty handler restores them. Returns the
// handler that was installed before.
ModalHandler Set_Modal_Handler(ModalHandler handler);

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModalDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Initialises the dialog (once) and runs it modally; the result it ended with.
    int DoModal();
    // Ends the dialog with the result; during initialisation the modal run does not start.
    void EndDialog(int result);
    bool Initialised() const { return initialised_; }

protected:
    // Fills the controls. Called once, at the start of the modal run (or by Init_Dialog).
    virtual void OnInitDialog() {}

public:
    // Runs the initialisation without the modal run (tests look at the filled dialog).
    void Init_Dialog();

private:
    bool initialised_ = false;
    bool endedInInit_ = false;
    bool initialising_ = false;
    int initResult_ = 0;
};

} // namespace gh
