#pragma once
// The file dialog of Saved Game, Save and Save As: Qt's own (not the desktop's), listing
// "Dwyk Files (*.sav)" of the save folder, a name without an extension given ".sav". Saving, it
// takes the name typed as it stands, double quotes included (Qt's dialog reads quotes as a list
// of names: "my "quoted" game" would be saved as "quoted.sav"), and a name longer than a file
// name may be (255 bytes with its ".sav") is not taken: a note under the name says why, where Qt
// only greys Save out.

#include <QFileDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace gh {

class SavedGameFileDialog : public QFileDialog {
public:
    SavedGameFileDialog(const QString& folder, bool forSaving);

    // The file chosen, once the dialog has been accepted.
    QString Chosen_File() const;
    // The note under File name; shown while the name typed is too long.
    QLabel* Name_Note() const { return nameNote_; }

    // The note's text for a file name of `bytes` bytes.
    static QString Too_Long_Note(qsizetype bytes);

protected:
    void accept() override;

private:
    // The path of the name typed, taken as it stands, with ".sav" when its name has no dot.
    QString Typed_Path() const;
    // Whether the name typed fits in a file name; the note says so when it does not.
    bool Name_Fits();

    QLineEdit* fileName_ = nullptr;
    QLabel* nameNote_ = nullptr;
    QString chosen_;
};

} // namespace gh
