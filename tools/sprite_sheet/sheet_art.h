#pragma once
// The parts of the sprite sheet, each drawn by its own file.

#include <QImage>
#include <QRect>

namespace gh::art {

class Sheet;

void Draw_Los_Sprites(Sheet& sheet);          // line-of-sight pictures and the hex shape
void Draw_Terrain(Sheet& sheet);              // ground, woods, brush, water, orchard, hexsides
void Draw_Overlays(Sheet& sheet);             // shell holes, trench, debris, crag, wire, wreck
void Draw_Roads(Sheet& sheet);                // visible roads and bridges
void Draw_Buildings(Sheet& sheet);            // buildings, rubble, lumberyards and their shapes
void Draw_Board_Marks(Sheet& sheet);          // highlights, tints, exits, smoke, shade, tiles
void Draw_Unit_Counters(Sheet& sheet);        // infantry and support weapons
void Draw_Vehicle_Counters(Sheet& sheet);     // guns and vehicles
void Draw_Markers(Sheet& sheet);              // state markers, pips, facing marks, flags
void Draw_Effect_Frames(Sheet& sheet);        // hit-animation frames

// The line-of-sight shape of a visible picture: white where it is opaque, black elsewhere.
QImage Los_Silhouette(const QImage& picture);

// Draws the whole sheet.
QImage Draw_Sprite_Sheet();

// The contact sheet: the sheet scaled down, regions at full size and a sample board.
QImage Draw_Contact_Sheet(const QImage& sheet);
// Parts of it: a sample board painted from the sheet, and one region of the sheet enlarged.
QImage Draw_Sample_Board(const QImage& sheet);
QImage Draw_Sample_Los(const QImage& sheet);
QImage Draw_Region(const QImage& sheet, QRect source, int scale);
// Every counter of the sheet, enlarged twice, by nationality: infantry (good order above the
// broken side), support weapons, guns and vehicles, each with its type code.
QImage Draw_Counter_Sheet(const QImage& sheet);

} // namespace gh::art
