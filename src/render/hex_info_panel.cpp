/*
 * Builds the hover panel of one hex from nothing on each call: a 200 x 170 picture and a column of
 * text lines. Hex_Info_Picture paints layers onto a black image in a fixed order: background tile,
 * ground, set-up marks, hex dot, objective flag and artillery marks, then the off-map and shade
 * cells over all of them. Hex_Info_Lines names the same clamped hex through the lookup tables
 * below, each line at its own fixed y. Paint_Hex_Info puts both where Hex_Info_Places says, and
 * narrows any text line too wide for the room left before the screen's right edge.
 */
#include "render/hex_info_panel.h"

#include <algorithm>

#include <QFontMetrics>

#include "board/view_hex_predicates.h"
#include "data/sheet_sprites.h"
#include "data/sprite_sheet.h"
#include "render/sprite_painter.h"
#include "render/wide_screen.h"
#include "state/hex_codes.h"
#include "state/hex_record.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Used for both placements in Hex_Info_Places and for the image Hex_Info_Picture creates, so the
// picture always fills its rect exactly.
const QSize PICTURE_SIZE(200, 170);
// The picture's top on the screen, the same y as LINE_HEX, the first text line.
constexpr int PANEL_TOP = 100;

// Only the coordinate line uses this colour; every other line gets PANEL_TEXT_COLOUR through the
// add lambda in Hex_Info_Lines.
const QColor COORDINATE_COLOUR(255, 247, 223);
const QColor PANEL_TEXT_COLOUR(255, 247, 188);

// Lines of the text column, each at its own height whether or not the lines above it show.
constexpr int LINE_HEX = 100;
// The lines are twelve pixels apart and never move up: a hex with no feature leaves 124 empty, and
// its road still shows at 136.
constexpr int LINE_TERRAIN = 112;
constexpr int LINE_FEATURE = 124;
constexpr int LINE_ROAD = 136;
constexpr int LINE_RESIDUAL_FIRE = 148;
constexpr int LINE_CONTROL = 160;
constexpr int LINE_VICTORY_POINTS = 172;
constexpr int LINE_WRECK = 184;
constexpr int LINE_SMOKE = 196;

// Inclusive at both ends: In(10, 4, 10) is true, In(11, 4, 10) is false.
bool In(int code, int first, int last) { return code >= first && code <= last; }

struct TerrainNameRow {
    int16_t code;
    const char* name;
};
// Searched by exact code. Grain is handled before this table in Terrain_Name because its name
// depends on the month. A code not listed gives an empty name, so its line is left out.
const TerrainNameRow TERRAIN_NAMES[] = {
    {TER_CLEAR, "Clear"},
    {TER_HILL_1, "Level 1, Hill"},
    {TER_HILL_2, "Level 2, Hill"},
    {TER_HILL_3, "Level 3, Hill"},
    {TER_HILL_4, "Level 4, Hill"},
    {TER_BRUSH, "Brush"},
    {TER_WOODS, "Woods"},
    {TER_WOODS_1, "Level 1, Woods"},
    {TER_WOODS_2, "Level 2, Woods"},
    {TER_WOODS_3, "Level 3, Woods"},
    {TER_WOODS_4, "Level 4, Woods"},
    {TER_BRUSH_1, "Level 1, Brush"},
    {TER_BRUSH_2, "Level 2, Brush"},
    {TER_BRUSH_3, "Level 3, Brush"},
    {TER_BRUSH_4, "Level 4, Brush"},
    {TER_WATER, "Water"},
};

struct OverlayNameRow {
    int16_t code;
    const char* name;
};
// Only these four overlays get a name after the feature; a fortified overlay shows only in the
// building's name and in the picture.
const OverlayNameRow OVERLAY_NAMES[] = {
    {OVL_SHELL_HOLES, "Shell Holes"},
    {OVL_TRENCH, "Trench"},
    {OVL_DEBRIS, "Debris"},
    {OVL_CRAG, "Crag"},
};

struct SmokeNameRow {
    int16_t code;
    const char* name;
};
// The hex's smoke code is matched against each row; a code not listed adds no smoke line.
const SmokeNameRow SMOKE_NAMES[] = {
    {SMOKE, "SMOKE"},
    {SMOKE_DISPERSED, "SMOKE DISPERSED"},
    {WP, "WHITE PHOSPHORUS"},
    {WP_DISPERSED, "WHITE PHOSPHORUS DISPERSED"},
};

// The overlays the picture shows: the sprite and where it goes in the cell.
struct OverlayPictureRow {
    int16_t code;
    SpriteRect sprite;
    QPoint at;
    Blit blit;
};
// Walked in order, drawing every row whose code equals the hex's overlay; a code not listed draws
// nothing.
const OverlayPictureRow OVERLAY_PICTURES[] = {
    {OVL_1103, OVERLAY_1103_SPRITE, {0, 0}, Blit::Blend},
    {OVL_TRENCH, TRENCH_SPRITE, {0, 0}, Blit::Blend},
    {OVL_SHELL_HOLES, SHELL_HOLES_SPRITE, {0, 0}, Blit::Blend},
    {OVL_DEBRIS, DEBRIS_SPRITE, {0, 0}, Blit::Blend},
    {OVL_CRAG, CRAG_SPRITE, {0, 0}, Blit::Blend},
    {OVL_FORTIFIED, FORTIFIED_SPRITE, {22, 37}, Blit::Copy},
};

// A nationality's set-up zones and the colour of its zone labels and deployment-roll note.
struct SideStyle {
    Nationality side;
    // The nationality's first set-up zone code. Its zones run from here for ZONES_PER_NATIONALITY
    // codes, and a zone's label counts from 1 at this code.
    int16_t firstZone;
    SpriteRect tint;
    SpriteRect flag;
    QColor colour;
    // The whole control line exactly as Hex_Info_Lines shows it.
    const char* controlText;
};
// The tint and flag sprites are taken from their arrays in row order: German uses index 0 and
// British uses index 3.
const SideStyle SIDE_STYLES[] = {
    {NAT_GERMAN, ZONE_GE, ZONE_TINT_SPRITES[0], OBJECTIVE_FLAG_SPRITES[0], QColor(100, 124, 144), "Control: GERMAN"},
    {NAT_RUSSIAN, ZONE_RU, ZONE_TINT_SPRITES[1], OBJECTIVE_FLAG_SPRITES[1], QColor(204, 8, 8), "Control: RUSSIAN"},
    {NAT_AMERICAN, ZONE_US, ZONE_TINT_SPRITES[2], OBJECTIVE_FLAG_SPRITES[2], QColor(65, 140, 4), "Control: AMERICAN"},
    {NAT_BRITISH, ZONE_GB, ZONE_TINT_SPRITES[3], OBJECTIVE_FLAG_SPRITES[3], QColor(0, 0, 255), "Control: BRITISH"},
};

// A linear search that answers nullptr for a nationality not listed, such as NONE. Each caller
// then falls back: no control line, no flag, or the note coloured from the zone mark.
const SideStyle* Side_Style(Nationality side)
{
    for (const SideStyle& style : SIDE_STYLES)
        if (style.side == side) return &style;
    return nullptr;
}

// Stops out-of-range coordinates from reading past the map: x = -3 reads column 0. The coordinate
// line still shows the raw values.
int Clamp_Column(int x) { return std::clamp(x, 0, MAP_COLUMNS - 1); }
int Clamp_Row(int y) { return std::clamp(y, 0, MAP_ROWS - 1); }

// The feature's name (building, rubble, orchard), then an overlay's name after it.
QString Feature_Text(const HexRecord& hex, int month)
{
    QString text;
    // Fortification changes only the building names below; it has no row in OVERLAY_NAMES.
    const bool fortified = hex.overlay == OVL_FORTIFIED;
    // In season for months 4 to 10 inclusive, so month 10 reads "Orchard in Season" and month 11
    // reads "Orchard".
    if (hex.feature == TER_ORCHARD) text = In(month, 4, 10) ? "Orchard in Season" : "Orchard";
    else if (hex.feature == FEAT_WOOD_RUBBLE) text = "Wood Rubble";
    else if (hex.feature == FEAT_STONE_RUBBLE) text = "Stone Rubble";
    // A lumberyard is a wood building by its code; it is named as what it is.
    else if (In(hex.feature, FEAT_LUMBERYARD, FEAT_LUMBERYARD_LAST)) text = "Lumberyard";
    else if (In(hex.feature, FEAT_WOOD_BUILDING, FEAT_WOOD_BUILDING_LAST))
        text = fortified ? "Fortified Wood Building" : "Wood Building";
    else if (In(hex.feature, FEAT_STONE_BUILDING, FEAT_STONE_BUILDING_LAST))
        text = fortified ? "Fortified Stone Building" : "Stone Building";
    // An overlay name joins the feature after a comma: a stone building with a trench reads "Stone
    // Building, Trench". With no feature the name stands alone, as "Debris".
    for (const OverlayNameRow& row : OVERLAY_NAMES)
        if (row.code == hex.overlay) text = text.isEmpty() ? QString(row.name) : text + ", " + row.name;
    // Empty when nothing matched; the add lambda then drops the line.
    return text;
}

// Empty for a code in none of the three ranges, which leaves out the road line.
QString Road_Text(int road)
{
    if (In(road, ROAD_DIRT, ROAD_DIRT_LAST)) return "Dirt Road";
    if (In(road, ROAD_PAVED, ROAD_PAVED_LAST)) return "Paved Road";
    if (In(road, BRIDGE, BRIDGE_LAST)) return "Bridge";
    return {};
}

// Later sprites cover earlier ones. The order terrain, hexsides, road, building, overlay, orchard,
// wreck therefore decides what shows on top.
void Draw_Panel_Ground(SpritePainter& draw, const HexRecord& hex)
{
    const QPoint origin(0, 0);
    draw.Draw(Terrain_Sprite(hex.terrain), origin);
    draw.Draw(Terrain_Overlay_Sprite(hex.terrain), origin);
    // Each of the six hexsides draws its edge terrain, then its edge cover, each only for the
    // codes tested below.
    for (int side = 0; side < 6; ++side) {
        const int edge = hex.edgeTerrain[side];
        const int cover = hex.edgeCover[side];
        if (In(edge, TER_CLEAR, TER_HILL_4) || edge == TER_WATER) draw.Draw(Hexside_Sprite(edge, side), origin);
        if (cover == TER_BRUSH || cover == TER_WOODS || In(cover, TER_WOODS_1, TER_BRUSH_4))
            draw.Draw(Hexside_Sprite(cover, side), origin);
    }
    draw.Draw(Road_Sprite(hex.road), origin);
    draw.Draw(Building_Sprite(hex.feature), origin);
    for (const OverlayPictureRow& row : OVERLAY_PICTURES)
        if (row.code == hex.overlay) draw.Draw(row.sprite, row.at, row.blit);
    if (hex.feature == TER_ORCHARD) draw.Draw(ORCHARD_SPRITE, origin);
    if (hex.wreck == WRECK) draw.Draw(WRECK_SPRITE, QPoint(5, 10));
}

// The acting player's own set-up zone (never the computer's), and the deployment-roll note of
// any hex; the note of a neutral hex takes the colour of the zone label drawn before it, else
// black.
void Draw_Setup_Marks(SpritePainter& draw, const CQARVDoc& doc, const HexRecord& hex)
{
    // Outside a placement segment nothing here is drawn, not even the deployment-roll note.
    if (!Is_Placement_Segment(doc.segment)) return;
    // Stays black unless a zone label is drawn below; a neutral hex's note then takes that label's
    // colour.
    QColor current(0, 0, 0);
    const SideStyle* style = Side_Style(doc.phasingSide);
    // The zone marks need all four conditions: the contents shown, a listed phasing side, that
    // side not played by the computer, and the hex's zone code inside that side's range.
    if (!doc.scenario.contentsHidden && style && doc.phasingSide != Get_Computer_Side(doc) &&
        In(hex.setupZone, style->firstZone, style->firstZone + ZONES_PER_NATIONALITY - 1)) {
        if (const auto hexspine = Setup_Facing_Hexspine(hex.setupFacing))
            draw.Draw(Setup_Facing_Sprite(*hexspine), QPoint(0, 0));
        draw.Draw(style->tint, QPoint(0, 0));
        const QFont font = Cell_Font("Sans Serif", 16, 700);
        // A setupZone two past firstZone is labelled "<3>".
        const int zone = hex.setupZone - style->firstZone + 1;
        draw.Text(QString("<%1>").arg(zone), QPoint(19, 8), font, style->colour);
        // Any other squad-limit value draws no bracket.
        if (hex.squadLimit == HEX_SQUAD_LIMIT_ONE || hex.squadLimit == HEX_SQUAD_LIMIT_TWO)
            draw.Text(hex.squadLimit == HEX_SQUAD_LIMIT_ONE ? "[1]" : "[2]", QPoint(40, 25), font, style->colour);
        current = style->colour;
    }
    if (hex.entryRoll == HEX_DEPLOY_ROLL) {
        // A controlled hex's note takes its holder's colour. A hex whose controller has no style
        // falls back to current.
        const SideStyle* holder = Side_Style(hex.control);
        draw.Text("dr <= CT", QPoint(25, 23), Cell_Font("Small Fonts", 10, 500), holder ? holder->colour : current);
    }
}

// Fire missions under way on the hex, shown unless side A is computer-played.
void Draw_Panel_Artillery_Marks(SpritePainter& draw, const CQARVDoc& doc, int x, int y)
{
    // Only side A's controller is tested; side B's is not read here.
    if (doc.controllerA == CTRL_COMPUTER) return;
    for (const ObaRecord& oba : doc.scenario.oba) {
        // A mission marks this hex only when all hold: available is 0, ffeCounter is not 0, fewer
        // than two access failures, and the target is exactly (x, y).
        if (oba.available != 0 || oba.ffeCounter == 0 || oba.accessFailures >= 2 || oba.targetX != x ||
            oba.targetY != y)
            continue;
        // Counter values other than 1 and 2 draw nothing. Several missions on one hex draw at the
        // same point, one over another.
        if (oba.ffeCounter == 1) draw.Draw(ARTILLERY_FFE1_MARKER, QPoint(7, 12));
        else if (oba.ffeCounter == 2) draw.Draw(PANEL_ARTILLERY_FFE2_MARKER, QPoint(7, 12));
    }
}

} // namespace

// Other sizes hang from the right edge. On a screen 1024 wide the picture starts at x 838 and the
// text at 909, 71 pixels to its right, as on the wide screen.
HexInfoPlaces Hex_Info_Places(QSize screen)
{
    if (screen == QSize(WIDE_SCREEN_WIDTH, WIDE_SCREEN_HEIGHT)) return {QRect(QPoint(2570, PANEL_TOP), PICTURE_SIZE), 2641};
    const int w = screen.width();
    return {QRect(QPoint(w - 186, PANEL_TOP), PICTURE_SIZE), w - 115};
}

// Grain is in season for months 6 to 9; any other code is looked up in TERRAIN_NAMES.
QString Terrain_Name(int terrain, int month)
{
    if (terrain == TER_GRAIN) return In(month, 6, 9) ? "Grain in Season" : "Grain";
    for (const TerrainNameRow& row : TERRAIN_NAMES)
        if (row.code == terrain) return row.name;
    return {};
}

std::vector<HexInfoLine> Hex_Info_Lines(const CQARVDoc& doc, int x, int y)
{
    const int cx = Clamp_Column(x);
    const int cy = Clamp_Row(y);
    const HexRecord& hex = doc.hex(cx, cy);
    const int month = doc.scenario.month;
    std::vector<HexInfoLine> lines;
    auto add = [&](int lineY, const QString& text) {
        if (!text.isEmpty()) lines.push_back({lineY, text, PANEL_TEXT_COLOUR});
    };
    // Always first and never clamped: (-1, 5) shows "[ -1, 5 ]" while the other lines describe
    // column 0.
    lines.push_back({LINE_HEX, QString::asprintf("HEX: [ %d, %d ]", x, y), COORDINATE_COLOUR});
    add(LINE_TERRAIN, Terrain_Name(hex.terrain, month));
    add(LINE_FEATURE, Feature_Text(hex, month));
    add(LINE_ROAD, Road_Text(hex.road));
    if (hex.residualFire != NONE) add(LINE_RESIDUAL_FIRE, "Residual Fire");
    // Control is named only for a hex the viewer may see; a holder with no style adds nothing.
    if (Is_Hex_Visible(doc, cx, cy)) {
        const SideStyle* holder = Side_Style(hex.control);
        if (hex.control == NONE) add(LINE_CONTROL, "Control: Neutral");
        else if (holder) add(LINE_CONTROL, holder->controlText);
    }
    // Any non-zero value is shown as stored, including a negative one.
    if (hex.victoryPoints != 0) add(LINE_VICTORY_POINTS, QString::asprintf("Victory Points: %d", hex.victoryPoints));
    if (hex.wreck == WRECK) add(LINE_WRECK, "Wreck");
    for (const SmokeNameRow& row : SMOKE_NAMES)
        if (row.code == hex.smoke) add(LINE_SMOKE, row.name);
    return lines;
}

QImage Hex_Info_Picture(const CQARVDoc& doc, const QPixmap& sheet, int x, int y, bool hexDot)
{
    const int cx = Clamp_Column(x);
    const int cy = Clamp_Row(y);
    const HexRecord& hex = doc.hex(cx, cy);
    QImage picture(PICTURE_SIZE, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    SpritePainter draw(painter, sheet);
    // Copied rather than blended, so the cell starts from the tile alone.
    draw.Draw(BACKGROUND_TILE, QPoint(0, 0), Blit::Copy);
    Draw_Panel_Ground(draw, hex);
    Draw_Setup_Marks(draw, doc, hex);
    if (hexDot) draw.Draw(HEX_DOT_SPRITE, QPoint(30, 34));
    // The flag appears only on hexes with victory points. A neutral hex gets the neutral flag, a
    // listed side gets its own flag, and any other controller gets none.
    if (hex.victoryPoints != 0) {
        const SideStyle* holder = Side_Style(hex.control);
        if (hex.control == NONE) draw.Draw(PANEL_NEUTRAL_FLAG_SPRITE, QPoint(19, 15));
        else if (holder) draw.Draw(holder->flag, QPoint(19, 15));
    }
    Draw_Panel_Artillery_Marks(draw, doc, cx, cy);
    // Off-map shading and the shade come last so they cover every layer beneath. The shade is
    // drawn when noShade is 0.
    if (hex.onMap == 0) draw.Draw(OFF_MAP_SHADING_SPRITE, QPoint(0, 0));
    if (hex.noShade == 0) draw.Draw(SHADE_SPRITE, QPoint(0, 0));
    return picture;
}

void Paint_Hex_Info(QPainter& target, const CQARVDoc& doc, const QPixmap& sheet, QSize screen, int x, int y,
                    bool hexDot)
{
    const HexInfoPlaces at = Hex_Info_Places(screen);
    // The picture is built whole and then drawn; the text goes straight onto the target.
    target.drawImage(at.picture.topLeft(), Hex_Info_Picture(doc, sheet, x, y, hexDot));
    SpritePainter draw(target, sheet);
    const QFont font = Cell_Font("Arial", 14, 400);
    const QFontMetrics metrics(font);
    // The column starts 115 pixels from the screen's right edge; a longer line ("WHITE
    // PHOSPHORUS DISPERSED") is narrowed to end at the edge rather than be cut off there.
    const int room = screen.width() - at.textX - 2;
    for (const HexInfoLine& line : Hex_Info_Lines(doc, x, y)) {
        const int width = metrics.horizontalAdvance(line.text);
        // When room is 0 or less the line is drawn unscaled, so the scale below is never zero or
        // negative.
        if (width <= room || room <= 0) {
            draw.Text(line.text, QPoint(at.textX, line.y), font, line.colour);
            continue;
        }
        // save and restore keep the narrowing from reaching later lines or the caller's painter.
        target.save();
        target.translate(at.textX, 0);
        // Only the width is scaled. A 226-pixel line in 113 pixels of room is drawn at half width,
        // from textX to textX + 113.
        target.scale(double(room) / width, 1.0);
        draw.Text(line.text, QPoint(0, line.y), font, line.colour);
        target.restore();
    }
}

} // namespace gh
