/*
 * Builds the paths of the window pictures and cursors under the picture folder beside the program
 * and loads them, falling back to a null pixmap or the arrow cursor.
 */
#include "platform/ui_picture_files.h"

#include "platform/picture_file.h"

namespace gh {

QString Ui_Picture_Path(const QString& programDir, int id)
{
    const ui::UiPicture* picture = ui::Find_Ui_Picture(id);
    // An id missing from UI_PICTURES gives an empty path, which Load_Ui_Picture turns into a null
    // pixmap without reading a file.
    if (!picture) return {};
    return programDir + "/" + ui::UI_PICTURE_DIR + "/" + picture->file;
}

QPixmap Load_Ui_Picture(const QString& programDir, int id)
{
    const QString path = Ui_Picture_Path(programDir, id);
    return path.isEmpty() ? QPixmap() : Read_Pixmap_File(path);
}

QStringList Missing_Ui_Pictures(const QString& programDir)
{
    QStringList missing;
    auto look = [&](const char* file) {
        const QString relative = QString(ui::UI_PICTURE_DIR) + "/" + file;
        if (Read_Picture_File(programDir + "/" + relative).isNull()) missing.push_back(relative);
    };
    for (const ui::UiPicture& picture : ui::UI_PICTURES) look(picture.file);
    for (const ui::UiCursor& cursor : ui::UI_CURSORS) look(cursor.file);
    return missing;
}

QCursor Load_Ui_Cursor(const QString& programDir, const ui::UiCursor& cursor)
{
    const QPixmap picture = Read_Pixmap_File(programDir + "/" + ui::UI_PICTURE_DIR + "/" + cursor.file);
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(picture, cursor.hotX, cursor.hotY);
}

} // namespace gh
