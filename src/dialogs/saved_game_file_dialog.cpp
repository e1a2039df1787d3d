/*
 * Adapts Qt's widget-based file dialog for saved games. When saving, the constructor finds Qt's
 * file name field and grid layout and adds a hidden note row, which Name_Fits updates on each
 * edit. accept() refuses a name too long for one file name, and takes a name containing double
 * quotes as typed, storing the path that Chosen_File then returns.
 */
#include "dialogs/saved_game_file_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/message_box.h"

namespace gh {
namespace {

constexpr qsizetype kFileNameBytes = 255;  // bytes of one file name (NAME_MAX)

} // namespace

SavedGameFileDialog::SavedGameFileDialog(const QString& folder, bool forSaving)
    : QFileDialog(nullptr, QString(), folder, "Dwyk Files (*.sav)")
{
    // Needed because the native dialog has no fileNameEdit child or grid layout to extend.
    setOption(QFileDialog::DontUseNativeDialog);
    setDefaultSuffix("sav");
    setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    fileName_ = findChild<QLineEdit*>("fileNameEdit");
    auto* grid = qobject_cast<QGridLayout*>(layout());
    // When opening, or when Qt's widgets are not found, nameNote_ stays null and accept() hands
    // everything to Qt.
    if (!forSaving || !fileName_ || !grid) return;
    nameNote_ = new QLabel(this);
    nameNote_->setObjectName("nameNote");
    nameNote_->hide();
    grid->addWidget(nameNote_, grid->rowCount(), 0, 1, grid->columnCount());
    connect(fileName_, &QLineEdit::textChanged, this, [this] { Name_Fits(); });
}

QString SavedGameFileDialog::Too_Long_Note(qsizetype bytes)
{
    return QString("File name too long: %1 bytes, at most %2.").arg(bytes).arg(kFileNameBytes);
}

QString SavedGameFileDialog::Chosen_File() const
{
    // chosen_ is set only for a quoted name accepted here; otherwise this returns Qt's first
    // selected file, or an empty string when there is none.
    return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_;
}

QString SavedGameFileDialog::Typed_Path() const
{
    const QString text = fileName_->text();
    QString path = QFileInfo(text).isAbsolute() ? text : directory().absolutePath() + "/" + text;
    // For example, "my game" in /saves becomes /saves/my game.sav, while "game.v2" is kept as
    // typed because it has a dot.
    if (!QFileInfo(path).fileName().contains('.')) path += "." + defaultSuffix();
    return path;
}

bool SavedGameFileDialog::Name_Fits()
{
    // Counts bytes in the local 8-bit encoding, not characters: 252 ASCII letters plus ".sav" make
    // 256 bytes and do not fit.
    const qsizetype bytes = QFileInfo(Typed_Path()).fileName().toLocal8Bit().size();
    const bool fits = bytes <= kFileNameBytes;
    if (!fits) nameNote_->setText(Too_Long_Note(bytes));
    nameNote_->setVisible(!fits);
    return fits;
}

void SavedGameFileDialog::accept()
{
    if (!nameNote_) {
        QFileDialog::accept();
        return;
    }
    if (!Name_Fits()) return;
    // A name without double quotes goes to Qt unchanged; Qt would read quotes as separating
    // several names.
    if (!fileName_->text().contains('"')) {
        QFileDialog::accept();
        return;
    }
    // Taken as typed, with the question Qt asks before a file is replaced.
    const QString path = Typed_Path();
    const QFileInfo file(path);
    if (file.exists() &&
        Show_Message_Box((file.fileName() + " already exists.\nDo you want to replace it?").toStdString(),
                         MessageIcon::Warning, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    chosen_ = path;
    // QDialog::accept skips QFileDialog's own handling, which would split the quoted name; for the
    // same reason the replace question is asked above.
    QDialog::accept();
}

} // namespace gh
