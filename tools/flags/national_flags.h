#pragma once
// The flags of the four nations as they flew in 1939-45, drawn to fill any rectangle: the one
// drawing behind the header's flag, the dialogs' flags and the objective flags of the map, so
// they all agree.
//
//   German    the straight-armed cross of the armed forces, black edged in white, on field grey
//   Russian   the Soviet red banner: gold hammer and sickle under a gold-edged star at the hoist
//   American  thirteen stripes and the canton of 48 stars (six rows of eight)
//   British   the Union Flag, St Patrick's saltire counterchanged within St Andrew's

#include <QPainter>
#include <QRectF>

namespace gh::flags {

// Nationality index 0 German, 1 Russian, 2 American, 3 British; the whole rectangle is painted
// opaque, with a thin dark edge.
void Draw_National_Flag(QPainter& p, const QRectF& r, int nation);

} // namespace gh::flags
