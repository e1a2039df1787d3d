#pragma once
// Painters of the window pictures, one entry point per family. Each returns an image of exactly
// the size the picture table gives.

#include "platform/ui_pictures.h"

#include <QImage>
#include <QString>

namespace gh::pictures {

// Splash, About, turn picture and fire-dialog background.
QImage Draw_Splash(int width, int height);
QImage Draw_About(int width, int height);
QImage Draw_Turn_Picture(int width, int height);
QImage Draw_Fire_Background(int width, int height);

// Skinned button faces, the lamp, sun and moon, the flags. Null image for an id they do not own.
QImage Draw_Control_Picture(const ui::UiPicture& pic);

// Toolbar strip, tree icons and cursors.
QImage Draw_Toolbar(int width, int height);
QImage Draw_Tree_Icon(int id, int width, int height);
QImage Draw_Cursor(const ui::UiCursor& cursor);

// The jump map's cells as a 24-bit Windows bitmap. False when the file cannot be written.
QImage Draw_Jump_Map();
bool Write_Bmp24(const QImage& img, const QString& path);

} // namespace gh::pictures
