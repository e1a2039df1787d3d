#pragma once
// Windows that show what they hold. Every text of a window in full: the windows are laid out in dialog units for the 8-point font
// of the templates, and the desktop's font may be wider, which would cut a caption ("If a SIDE
// loses all units, a Scenario/CG e..."). Text_Room says how wide a control must be for its text.
// Fit_Texts widens a window whose texts do not all fit as the window system widens a template
// for a wider dialog font: every left edge and width by the same factor (the pictures keep their
// size), so the template's rows, columns and frames stay as they were, only wider.

#include <QSize>
#include <QString>

class QWidget;

namespace gh {

// The text a control shows and the width it needs to show it whole, or an empty text when the
// control shows none of its own (a picture, an edit box the player types into, a list).
struct TextRoom {
    QString text;
    int needed = 0;     // pixels of the control's width the text needs
    int available = 0;  // pixels the control has now
};
TextRoom Text_Room(const QWidget& control);

// Widens the window and its controls by the least factor that gives every shown text its room
// (nothing changes when all fit).
void Fit_Texts(QWidget& window);

// A window taller than the screen (with room for a title bar when it has one) draws its rows
// closer together, each control keeping its height, until it fits; the OK button at its foot
// would otherwise be off the screen (the scenario attributes on a screen 768 pixels high).
void Fit_Screen(QWidget& window, QSize screen);

// The screen the game's dialogs open on, which Fit_Screen measures them against when they start
// (the application sets it at start-up; empty: the dialogs keep their template's height).
void Set_Dialog_Screen(QSize screen);
QSize Dialog_Screen();

} // namespace gh
