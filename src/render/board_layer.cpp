// The board pass and the text pass of the map painter: what belongs to the ground of a hex and
// the marks of the current segment, then the scenario's hex labels.

#include <algorithm>
#include <iterator>

#include "board/exit_hexes.h"
#include "board/hex_geometry.h"
#include "board/view_hex_predicates.h"
#include "data/sheet_sprites.h"
#include "render/map_layers.h"
#include "state/hex_codes.h"
#include "state/hex_record.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The segments that show a move area: movement, rout and advance.
bool Is_Area_Segment(Segment s) { return Is_Movement_Segment(s) || Is_Rout_Segment(s) || Is_Advance_Segment(s); }

// Edge codes drawn from HexRecord.edgeTerrain, and those drawn from HexRecord.edgeCover.
bool Is_Edge_Terrain(int code) { return (code >= TER_CLEAR && code <= TER_HILL_4) || code == TER_WATER; }
bool Is_Edge_Cover(int code)
{
    return code == TER_BRUSH || code == TER_WOODS || (code >= TER_WOODS_1 && code <= TER_BRUSH_4);
}

// Overlays by HexRecord.overlay: the picture and where it goes in the cell.
struct OverlayRow {
    int16_t code;
    SpriteRect sprite;
    QPoint offset;
};
const OverlayRow OVERLAYS[] = {
    {OVL_1103, OVERLAY_1103_SPRITE, {0, 0}},
    {OVL_TRENCH, TRENCH_SPRITE, {0, 0}},
    {OVL_SHELL_HOLES, SHELL_HOLES_SPRITE, {0, 0}},
    {OVL_DEBRIS, DEBRIS_SPRITE, {0, 0}},
    {OVL_CRAG, CRAG_SPRITE, {0, 0}},
    {OVL_FORTIFIED, FORTIFIED_SPRITE, {22, 37}},
};

// Set-up zones of each nationality: the codes, the tint and the colours of the zone's texts.
struct ZoneStyle {
    Nationality side;
    int16_t firstZone;
    SpriteRect tint;
    QColor zoneText;
    QColor rollText;
};
const ZoneStyle ZONE_STYLES[] = {
    {NAT_GERMAN, ZONE_GE, ZONE_TINT_SPRITES[0], QColor(66, 162, 252), QColor(100, 124, 144)},
    {NAT_RUSSIAN, ZONE_RU, ZONE_TINT_SPRITES[1], QColor(255, 0, 0), QColor(204, 8, 8)},
    {NAT_AMERICAN, ZONE_US, ZONE_TINT_SPRITES[2], QColor(86, 253, 53), QColor(65, 140, 4)},
    {NAT_BRITISH, ZONE_GB, ZONE_TINT_SPRITES[3], QColor(0, 0, 255), QColor(0, 0, 255)},
};

const ZoneStyle* Zone_Style(Nationality side)
{
    for (const ZoneStyle& style : ZONE_STYLES)
        if (style.side == side) return &style;
    return nullptr;
}

// The font of the zone numbers and squad limits (the system font of a plain drawing surface)
// and the font of the deployment-roll note.
QFont Zone_Font() { return Cell_Font("Sans Serif", 16, 700); }
QFont Roll_Font() { return Cell_Font("Small Fonts", 10, 500); }

const QColor TRAIL_COLOUR(255, 255, 0);
constexpr int ZONE_OUTLINE_WIDTH = 3;
constexpr int TRAIL_DOT = 10;

// Hex text labels: the font height by style, colour and place by colour code.
struct TextStyleRow {
    int32_t style;
    int height;
};
const TextStyleRow TEXT_STYLES[] = {{8000, 17}, {8001, 21}, {8002, 28}};

struct TextColourRow {
    int32_t code;
    QColor colour;
    QPoint offset;
};
const TextColourRow TEXT_COLOURS[] = {
    {8100, QColor(0, 0, 0), {25, 23}},
    {8101, QColor(255, 180, 23), {24, 22}},
    {8102, QColor(62, 207, 255), {24, 22}},
    {8103, QColor(255, 247, 223), {24, 22}},
};

// A water hex shows a bank along each side where the neighbour is dry land of the map (not
// where the water runs on, nor where the map ends).
void Draw_Banks(SpritePainter& draw, const CQARVDoc& doc, int x, int y, QPoint cell)
{
    for (int side = 0; side < HEX_DIRECTIONS; ++side) {
        const HexPair n = Hex_Neighbour(x, y, side);
        if (!Is_Hex_In_Grid(n.x, n.y)) continue;
        const HexRecord& beyond = doc.hex(n.x, n.y);
        if (beyond.onMap && beyond.terrain != TER_WATER) draw.Draw(RIVER_BANK_SPRITES[side], cell);
    }
}

void Draw_Ground(SpritePainter& draw, const CQARVDoc& doc, int x, int y, QPoint cell)
{
    const HexRecord& hex = doc.hex(x, y);
    draw.Draw(Terrain_Sprite(hex.terrain), cell);
    draw.Draw(Terrain_Overlay_Sprite(hex.terrain), cell);
    if (hex.terrain == TER_WATER && hex.onMap) Draw_Banks(draw, doc, x, y, cell);
    for (int side = 0; side < 6; ++side) {
        if (Is_Edge_Terrain(hex.edgeTerrain[side])) draw.Draw(Hexside_Sprite(hex.edgeTerrain[side], side), cell);
        if (Is_Edge_Cover(hex.edgeCover[side])) draw.Draw(Hexside_Sprite(hex.edgeCover[side], side), cell);
    }
    draw.Draw(Road_Sprite(hex.road), cell);
    draw.Draw(Building_Sprite(hex.feature), cell);
    for (const OverlayRow& row : OVERLAYS)
        if (row.code == hex.overlay) draw.Draw(row.sprite, cell + row.offset);
    if (hex.feature == TER_ORCHARD) draw.Draw(ORCHARD_SPRITE, cell);
    draw.Draw(HEX_OUTLINE_SPRITE, cell);
}

// The outline of a hex cell, a little inside its edge: the six corners of the 62 x 70 cell
// joined by lines in the colour.
void Outline_Hex(SpritePainter& draw, QPoint cell, const QColor& colour)
{
    static const QPoint CORNERS[] = {{31, 3}, {58, 19}, {58, 51}, {31, 67}, {4, 51}, {4, 19}};
    for (size_t i = 0; i < std::size(CORNERS); ++i)
        draw.Line(cell + CORNERS[i], cell + CORNERS[(i + 1) % std::size(CORNERS)], ZONE_OUTLINE_WIDTH, colour);
}

// The phasing human's own set-up zone: tint, zone number, squad limit, facing, deployment roll.
void Draw_Setup_Zone(const MapPaintContext& c, const HexRecord& hex, QPoint cell)
{
    const CQARVDoc& doc = c.g.doc;
    if (!Is_Placement_Segment(doc.segment) || doc.scenario.contentsHidden ||
        doc.phasingSide == Get_Computer_Side(doc))
        return;
    const ZoneStyle* style = Zone_Style(doc.phasingSide);
    if (!style || hex.setupZone < style->firstZone ||
        hex.setupZone >= style->firstZone + ZONES_PER_NATIONALITY)
        return;
    // A zone with a piece to place now is outlined in the zone's colour, under its marks: the
    // zones the player may use in this segment stand out from those whose pieces are all placed
    // (in a Reinforcements segment, the reinforcements' zone beside the set-up zone).
    if (std::find(c.zonesToPlace.begin(), c.zonesToPlace.end(), hex.setupZone) != c.zonesToPlace.end())
        Outline_Hex(c.draw, cell, style->zoneText);
    c.draw.Draw(style->tint, cell);
    const int zone = hex.setupZone - style->firstZone + 1;
    c.draw.Halo_Text(QString("<%1>").arg(zone), cell + QPoint(19, 5), Zone_Font(), style->zoneText);
    if (hex.squadLimit == HEX_SQUAD_LIMIT_ONE || hex.squadLimit == HEX_SQUAD_LIMIT_TWO)
        c.draw.Halo_Text(hex.squadLimit == HEX_SQUAD_LIMIT_ONE ? "[1]" : "[2]", cell + QPoint(42, 22),
                         Zone_Font(), style->zoneText);
    if (const auto hexspine = Setup_Facing_Hexspine(hex.setupFacing)) c.draw.Draw(Setup_Facing_Sprite(*hexspine), cell);
    if (hex.entryRoll == HEX_DEPLOY_ROLL) c.draw.Halo_Text("dr <= CT", cell + QPoint(25, 23), Roll_Font(), style->rollText);
}

// The legal destinations of the move being prepared: the exact-cost highlight where the
// mover's remaining factors would be used up, the plain one elsewhere.
void Draw_Legal_Area(const MapPaintContext& c, int x, int y, QPoint cell)
{
    const CQARVDoc& doc = c.g.doc;
    if (doc.demoChargeBox != 0 || doc.phasingSide == Get_Computer_Side(doc)) return;
    const HexWorkRecord& work = doc.work(x, y);
    if (work.legalMove && Is_Area_Segment(doc.segment)) {
        bool exact;
        if (doc.selAfv != NONE && doc.selAfvChosen) exact = doc.afvs[doc.selAfv].mpLeft == work.moveCost;
        else if (Is_Advance_Segment(doc.segment)) exact = true;
        else exact = Is_Hex_Movement_Marked(c.g, x, y);
        c.draw.Draw(exact ? LEGAL_MOVE_EXACT_SPRITE : LEGAL_MOVE_SPRITE, cell);
    }
    if (work.moveFlag) c.draw.Draw(MOVE_FLAG_SPRITE, cell);
}

SpriteRect Exit_Hex_Sprite(int16_t exitCode)
{
    const int index = exitCode - EXIT_HEX_GE;
    return index >= 0 && index < 4 ? EXIT_HEX_SPRITES[index] : NO_SPRITE;
}

// Fire missions under way on the hex whose owner is not computer-played.
void Draw_Artillery_Marks(const CQARVDoc& doc, int x, int y, QPoint cell, SpritePainter& draw)
{
    for (int module = 0; module < OBA_MODULES; ++module) {
        const ObaRecord& oba = doc.scenario.oba[module];
        const Controller owner = module < 2 ? doc.controllerA : doc.controllerB;
        if (oba.available != 0 || oba.ffeCounter == 0 || oba.accessFailures >= 2 || oba.targetX != x ||
            oba.targetY != y || owner == CTRL_COMPUTER)
            continue;
        if (oba.ffeCounter == 1) draw.Draw(ARTILLERY_FFE1_MARKER, cell + QPoint(7, 12));
        else if (oba.ffeCounter == 2) draw.Draw(ARTILLERY_FFE2_MARKER, cell + QPoint(7, 12));
    }
}

// The dots of a stack's path and the marks of the hexes it moved into; the computer's marks
// only where the viewer can see.
void Draw_Movement_Trail(const MapPaintContext& c, int x, int y, const HexRecord& hex, QPoint cell)
{
    const CQARVDoc& doc = c.g.doc;
    const bool humanMoves = (doc.controllerA == CTRL_HUMAN && doc.controllerB == CTRL_HUMAN) ||
                            doc.phasingSide == Get_Human_Side(doc);
    if (doc.work(x, y).moveTrail) c.draw.Dot(Dot_Centre(cell), TRAIL_DOT, TRAIL_COLOUR);
    if (hex.moveMark && (humanMoves || Is_Hex_Visible(doc, x, y))) c.draw.Draw(MOVED_INTO_SPRITE, cell);
}

} // namespace

void Draw_Board_Hex(const MapPaintContext& c, int x, int y, QPoint cell)
{
    const CQARVDoc& doc = c.g.doc;
    const InterfaceState& ui = c.g.ui;
    const HexRecord& hex = doc.hex(x, y);
    const int index = x * MAP_ROWS + y;

    Draw_Ground(c.draw, doc, x, y, cell);
    if (ui.unitsOn && hex.wreck == WRECK) c.draw.Draw(WRECK_SPRITE, cell + QPoint(5, 10));
    Draw_Setup_Zone(c, hex, cell);
    if (ui.optHexDot) c.draw.Draw(HEX_DOT_SPRITE, cell + QPoint(30, 34));
    if (hex.onMap == 0) c.draw.Draw(OFF_MAP_SHADING_SPRITE, cell);
    Draw_Legal_Area(c, x, y, cell);
    if (doc.demoChargeBox == 1 && doc.work(x, y).adjacentMark) c.draw.Draw(ADJACENT_SPRITE, cell);
    if (ui.optExitHexes && hex.exitCode != NONE && !doc.scenario.contentsHidden)
        c.draw.Draw(Exit_Hex_Sprite(hex.exitCode), cell);
    Draw_Artillery_Marks(doc, x, y, cell, c.draw);
    Draw_Movement_Trail(c, x, y, hex, cell);
    if (ui.optLosTool && doc.losToolMarks[index]) c.draw.Draw(LOS_TOOL_SPRITE, cell);
    if (ui.optRoutTool && doc.routToolMarks[index] && Is_Rout_Segment(doc.segment))
        c.draw.Draw(ROUT_TOOL_SPRITE, cell);
    if (hex.noShade == 0) c.draw.Draw(SHADE_SPRITE, cell);
}

void Draw_Hex_Text(const MapPaintContext& c, int x, int y, QPoint cell)
{
    const HexRecord& hex = c.g.doc.hex(x, y);
    if (hex.textStyle == NONE || hex.textColour == NONE) return;
    for (const TextStyleRow& style : TEXT_STYLES) {
        if (style.style != hex.textStyle) continue;
        for (const TextColourRow& colour : TEXT_COLOURS)
            if (colour.code == hex.textColour) {
                const QString text = QString::fromLatin1(hex.text, int(qstrnlen(hex.text, sizeof hex.text)));
                c.draw.Halo_Text(text, cell + colour.offset, Cell_Font("Arial", style.height, 700), colour.colour);
            }
    }
}

} // namespace gh
