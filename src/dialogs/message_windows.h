#pragma once
// The two self-closing message windows that let a game run on without a click:
// - MessageDlg, the turn message: the turn picture on the background tile and "TURN   %d"
//   below it; it closes itself after 1,500 ms.
// - XProcessingDlg, the band that ends each computer-played segment: one line of text on
//   black, the band as wide as the line; it closes after 2,000 ms or at the first left click.
// Both draw their face, text included, before they are shown, and count their time from the
// first frame they paint (dialogs/first_frame_pause.h).

#include <string>

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "dialogs/first_frame_pause.h"
#include "dialogs/modal_dialog.h"

class QLabel;

namespace gh {

class MessageDlg : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int CLOSE_AFTER_MS = 1500;

    // turn: the record's turn (shown as turn + 1); backgroundTile: the sprite sheet's tile.
    MessageDlg(int turn, const QPixmap& backgroundTile, const QString& programDir,
               const QCursor& cursor);

    // The line the window shows.
    QString Turn_Text() const;
    QLabel* picture = nullptr;
    // Whether its 1,500 ms have begun (they begin with its first painted frame).
    bool Pause_Started() const { return pause_.Started(); }

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void reject() override {}

private:
    int turn_;
    QPixmap backgroundTile_;
    QImage face_;  // the paper and the line, drawn before the window shows
    FirstFramePause pause_{CLOSE_AFTER_MS};
};

class XProcessingDlg : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int CLOSE_AFTER_MS = 2000;

    explicit XProcessingDlg(const std::string& text, const QCursor& cursor = QCursor());

    void Set_Text(const std::string& text) { this->text = text; }
    std::string text;
    // The band's width for a line: the template's, wider where the line needs it (up to the
    // painted band's 956 pixels).
    static int Band_Width(const std::string& text);
    // Whether its 2,000 ms have begun (they begin with its first painted frame).
    bool Pause_Started() const { return pause_.Started(); }

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage face_;  // the band and its line, drawn before the window shows
    FirstFramePause pause_{CLOSE_AFTER_MS};
};

} // namespace gh
