#pragma once
// Loading the window pictures and cursors of ui_pictures.h from Graphics/ui beside the
// executable, by resource id.

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "platform/ui_pictures.h"

namespace gh {

// The path of a window picture file.
QString Ui_Picture_Path(const QString& programDir, int id);

// The picture of resource id; a null pixmap when the id is unknown or its file does not load.
QPixmap Load_Ui_Picture(const QString& programDir, int id);

// The window pictures and cursors of the tables that do not load, as paths relative to the
// program's folder ("Graphics/ui/bitmap_318.png"), in table order: pictures, then cursors.
QStringList Missing_Ui_Pictures(const QString& programDir);

// A cursor of the table with its hot spot; the arrow when its file does not load.
QCursor Load_Ui_Cursor(const QString& programDir, const ui::UiCursor& cursor);

} // namespace gh
