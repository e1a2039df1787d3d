#pragma once
// The picture of the target information window: the sheet's background tile, the two hexes'
// flags, the window's two rules and the texts of session/target_info_lines, in the game's
// window font.

#include <QImage>
#include <QPixmap>

#include "session/target_info_lines.h"

namespace gh {

QImage Paint_Target_Info(const TargetInfoPicture& picture, const QPixmap& sheet);

} // namespace gh
