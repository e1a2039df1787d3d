#pragma once
// The owner-drawn bitmap button of the main form's commands and check boxes and of the scenario
// manager: every state is a picture, and the button keeps its own check state so that a check
// box drawn as a picture still toggles and reports it.
//
// For its parent it is an ordinary button: clicked() is emitted when the left button is
// released over it. A check box or radio button changes its state before clicked() is emitted,
// so the click handler reads the new state with GetCheck().

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace gh {

class CxSkinButton : public QAbstractButton {
    Q_OBJECT
public:
    // The control's kind, from its template style.
    enum Kind { PUSH_BUTTON = 0, CHECK_BOX = 2, RADIO_BUTTON = 4 };

    explicit CxSkinButton(QWidget* parent = nullptr, Kind kind = PUSH_BUTTON);

    // The pictures of the normal look (also the disabled look) and of the pressed or checked
    // look, drawn unscaled from the top-left corner. The button keeps its own size.
    void Set_Bitmaps(const QPixmap& normal, const QPixmap& pressed);
    // The same from the window pictures beside the executable, by resource id.
    void Set_Bitmaps(const QString& programDir, int normalId, int pressedId);

    // The check state: set (0 or 1) and read. A push button always reads 0; setting a radio
    // button to 1 unchecks the other radio buttons of its group.
    void SetCheck(int state);
    int GetCheck() const { return checked; }

    // The dialog group of the control: radio buttons with the same group among the parent's
    // skinned buttons uncheck each other. 0 (the default) is a group of its own.
    void Set_Group(int group) { group_ = group; }
    int Group() const { return group_; }

    Kind ButtonKind() const { return Kind(buttonKind); }
    bool Hover() const { return hover != 0; }
    const QPixmap& Normal_Bitmap() const { return normalBitmap; }
    const QPixmap& Pressed_Bitmap() const { return pressedBitmap; }
    const QPixmap& Disabled_Bitmap() const { return disabledBitmap; }
    // The picture the button shows in its present state (null: the plain button face).
    const QPixmap& Shown_Bitmap() const;

    QSize sizeHint() const override;

public slots:
    // The group's "uncheck" request: clears the check state if it is set.
    void OnUncheck();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int checked = 0;
    int buttonKind;
    uint8_t hover = 0;
    uint8_t down = 0;
    QPixmap normalBitmap;
    QPixmap pressedBitmap;
    QPixmap disabledBitmap;
    QColor textColor;
    int group_ = 0;
};

} // namespace gh
