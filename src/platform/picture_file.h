#pragma once
// The game's pictures (window pictures, cursors, the jump map, the program's icon) read as every
// file of the game is read: a pipe, a folder or a device of the picture's name is neither waited
// on nor read, nor a file longer than any picture of the game; a bitmap shorter than its header
// says is damaged.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace gh {

// The picture in the file at path; a null image when it is refused or does not decode.
QImage Read_Picture_File(const QString& path);
QPixmap Read_Pixmap_File(const QString& path);

} // namespace gh
