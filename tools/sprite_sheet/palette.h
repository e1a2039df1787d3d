#pragma once
// Colours and measures the pictures of the sheet share.

#include <QColor>

namespace gh::art {

// Line-of-sight pictures: the colours the tests read are fixed by the game (data/los_sprites.h);
// clear ground, grain and the background only need to differ from all of those.
inline const QColor LOS_CLEAR_GROUND(150, 186, 112);
inline const QColor LOS_GRAIN_GROUND(224, 204, 96);
inline const QColor LOS_BACKGROUND(0, 0, 0);

// Width of a hexside strip (edge terrain or edge cover), measured inwards from the hexside.
inline constexpr double HEXSIDE_STRIP_WIDTH = 9.0;

// Visible ground.
inline const QColor CLEAR_GROUND(182, 196, 128);
inline const QColor GRAIN_GROUND(228, 204, 112);
inline const QColor HILL_GROUND[5] = {
    QColor(182, 196, 128),  // level 0 is clear ground
    QColor(214, 194, 136),
    QColor(196, 166, 110),
    QColor(176, 138, 88),
    QColor(152, 110, 68),
};
inline const QColor CREST_LINE(92, 62, 34);
inline const QColor WATER(104, 158, 204);
inline const QColor WATER_LIGHT(150, 194, 228);
inline const QColor WOODS_DARK(46, 84, 40);
inline const QColor WOODS_MID(70, 116, 52);
inline const QColor WOODS_LIGHT(112, 154, 76);
inline const QColor BRUSH_DARK(96, 124, 58);
inline const QColor BRUSH_LIGHT(140, 164, 86);

// Roads.
inline const QColor DIRT_ROAD(202, 170, 116);
inline const QColor DIRT_ROAD_EDGE(128, 96, 60);
inline const QColor PAVED_ROAD(168, 168, 164);
inline const QColor PAVED_ROAD_EDGE(70, 70, 70);

// Buildings.
inline const QColor WOOD_ROOF(168, 98, 52);
inline const QColor STONE_ROOF(112, 122, 140);
inline const QColor BUILDING_OUTLINE(34, 30, 28);

// Nationalities in the order German, Russian, American, British: counter face, its text and
// lines, and the stronger colour of marks (zone borders, exit hexes, flags' accents).
inline const QColor COUNTER_FACE[4] = {
    QColor(150, 168, 186),  // blue-grey
    QColor(176, 124, 78),   // brown
    QColor(112, 128, 60),   // olive green
    QColor(210, 194, 144),  // khaki
};
inline const QColor COUNTER_INK[4] = {
    QColor(18, 24, 32),
    QColor(28, 16, 8),
    QColor(250, 246, 226),
    QColor(30, 26, 16),
};
inline const QColor NATION_MARK[4] = {
    QColor(66, 162, 252),
    QColor(230, 30, 30),
    QColor(86, 230, 53),
    QColor(40, 60, 255),
};

} // namespace gh::art
