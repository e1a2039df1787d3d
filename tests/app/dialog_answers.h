#pragma once
// The answers of an app test to the dialogs and message boxes of the real windows, given from a
// timer while their own event loops run.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace gh::test {

// Answers the modal dialogs and message boxes as they come up, in the order the test expects
// them: each answer is keys or clicks on the dialog's own controls. The turn message is waved
// away with Escape whenever it shows. A dialog nobody expected is noted and closed, so the game
// never hangs on it.
class DialogAnswers : public QObject {
public:
    struct Answer {
        std::string what;
        std::function<bool(QWidget&)> is;
        std::function<void(QWidget&)> act;
    };

    DialogAnswers() { Schedule(); }

    void Expect(std::string what, std::function<bool(QWidget&)> is, std::function<void(QWidget&)> act)
    {
        expected.push_back({std::move(what), std::move(is), std::move(act)});
    }

    std::deque<Answer> expected;
    std::vector<std::string> answered;
    std::vector<std::string> unexpected;
    int turnMessages = 0;
    // Runs at each tick with no dialog up (the hit animation's picture).
    std::function<void()> watch;

private:
    void Schedule() { QTimer::singleShot(4, this, [this] { Tick(); }); }

    void Tick()
    {
        // The next tick first: the answer below may run a dialog's modal loop, in which the
        // next dialog must be answered too.
        Schedule();
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (watch) watch();
            return;
        }
        if (dialog == last_ && dialog->isVisible()) return;  // answered, still closing
        last_ = dialog;
        if (dialog->objectName() == "MessageDlg") {
            ++turnMessages;
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (!expected.empty() && expected.front().is(*dialog)) {
            Answer answer = std::move(expected.front());
            expected.pop_front();
            answered.push_back(answer.what);
            answer.act(*dialog);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(dialog);
        unexpected.push_back(box ? "box: " + box->text().toStdString()
                                 : std::string(dialog->metaObject()->className()));
        if (box) QTest::keyClick(box, Qt::Key_Escape);
        else if (auto* d = qobject_cast<QDialog*>(dialog)) d->done(0);
    }

    QPointer<QWidget> last_;
};

inline bool Is_Box(QWidget& w, const std::string& text)
{
    auto* box = qobject_cast<QMessageBox*>(&w);
    return box && box->text().toStdString() == text;
}

// Clicks the box's own OK button with the mouse.
inline void Click_OK(QWidget& w)
{
    auto& box = static_cast<QMessageBox&>(w);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok) QTest::mouseClick(ok, Qt::LeftButton);
    else QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace gh::test
