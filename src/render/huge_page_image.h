#pragma once
// Pictures of many megabytes (the sprite sheet, the map window's layers) whose pixels live in
// huge pages (data/huge_pages.h): a fresh one costs a few page faults rather than thousands.

#include <QImage>

namespace gh {

// A premultiplied ARGB picture of the given size, its pixels not yet set; the memory goes back
// to the system with the last copy of the picture.
QImage Huge_Page_Image(int width, int height);

} // namespace gh
