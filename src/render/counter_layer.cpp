// The counters pass of the map painter: the stack of each hex, then what lies over every hex
// whether counters are shown or not (smoke, residual fire, arc and range dots, objective flags,
// the hit-animation frame).

#include "data/sheet_sprites.h"
#include "render/counter_stack.h"
#include "render/map_layers.h"

namespace gh {
namespace {

struct SmokeRow {
    int16_t code;
    SpriteRect sprite;
};
const SmokeRow SMOKES[] = {
    {SMOKE, SMOKE_SPRITE},
    {SMOKE_DISPERSED, SMOKE_DISPERSED_SPRITE},
    {WP, WP_SPRITE},
    {WP_DISPERSED, WP_DISPERSED_SPRITE},
};

const QPoint RESIDUAL_FIRE_AT(13, 24);
const QPoint OBJECTIVE_FLAG_AT(19, 15);
// On a stack the control flag is drawn two-thirds its size on the top counter's upper right
// corner, most of it beyond the counter, so that the name, picture and factors of the counter
// stay readable however high the stack. The place is relative to (cx + d, cy + d), d the
// offset the stack has reached (the top counter lies one step lower).
const QRect OBJECTIVE_FLAG_ON_STACK(48, 6, 16, 12);
const QColor OBJECTIVE_FLAG_EDGE(20, 18, 14);
const QPoint ANIMATION_FRAME_AT(8, 12);

// Covered-arc rings, drawn widest first so that a hex in several arcs shows them all: hull arc
// (mark 2), turret arc (mark 1), gun arc (mark 0).
struct ArcDot {
    int mark;
    int diameter;
    QColor colour;
};
const ArcDot ARC_DOTS[] = {
    {2, 17, QColor(255, 255, 0)},
    {1, 14, QColor(255, 0, 0)},
    {0, 11, QColor(0, 255, 0)},
};

const QColor RANGE_DOT_COLOUR(255, 255, 255);
constexpr int RANGE_DOT_NEAR = 7;
constexpr int RANGE_DOT_FAR = 4;

SpriteRect Objective_Flag(Nationality control)
{
    if (control == NONE) return NEUTRAL_OBJECTIVE_FLAG_SPRITE;
    const int index = control - NAT_GERMAN;
    return index >= 0 && index < NATIONALITY_COUNT ? OBJECTIVE_FLAG_SPRITES[index] : NO_SPRITE;
}

// The legal-move highlights again, over the smoke of the board pass.
void Highlights_Under_Smoke(const MapPaintContext& c, int x, int y, QPoint cell)
{
    const CQARVDoc& doc = c.g.doc;
    if (doc.hex(x, y).smoke == NONE) return;
    const HexWorkRecord& work = doc.work(x, y);
    if (work.legalMove) c.draw.Draw(LEGAL_MOVE_SPRITE, cell);
    if (work.moveFlag) c.draw.Draw(MOVE_FLAG_SPRITE, cell);
}

void Draw_Hex_Marks(const MapPaintContext& c, int x, int y, QPoint cell, int d)
{
    const CQARVDoc& doc = c.g.doc;
    const InterfaceState& ui = c.g.ui;
    const HexRecord& hex = doc.hex(x, y);
    const int index = x * MAP_ROWS + y;

    for (const SmokeRow& row : SMOKES)
        if (row.code == hex.smoke) c.draw.Draw(row.sprite, cell);
    if (hex.residualFire != NONE) c.draw.Draw(RESIDUAL_FIRE_MARKER, cell + RESIDUAL_FIRE_AT);
    if (ui.optCoveredArc)
        for (const ArcDot& dot : ARC_DOTS)
            if (doc.arcDisplay[index][dot.mark]) c.draw.Dot(Dot_Centre(cell), dot.diameter, dot.colour);
    if (ui.optFireRange) {
        if (doc.fireRangeDisplay[index][0]) c.draw.Dot(Dot_Centre(cell), RANGE_DOT_NEAR, RANGE_DOT_COLOUR);
        else if (doc.fireRangeDisplay[index][1]) c.draw.Dot(Dot_Centre(cell), RANGE_DOT_FAR, RANGE_DOT_COLOUR);
    }
    if (ui.optObjectives && hex.victoryPoints != 0) {
        const SpriteRect flag = Objective_Flag(hex.control);
        if (d == 0) {
            c.draw.Draw(flag, cell + OBJECTIVE_FLAG_AT);
        } else if (flag.exists()) {
            const QRect at = OBJECTIVE_FLAG_ON_STACK.translated(cell + QPoint(d, d));
            c.draw.Draw_Scaled(flag, at);
            QPainter& p = c.draw.Painter();
            p.save();
            p.setPen(OBJECTIVE_FLAG_EDGE);
            p.setBrush(Qt::NoBrush);
            p.drawRect(at.adjusted(-1, -1, 0, 0));
            p.restore();
        }
    }
    if (c.fire.on && c.fire.target == QPoint(x, y))
        c.draw.Draw(Effect_Frame_Sprite(c.fire.kind, c.fire.frame), cell + QPoint(d, d) + ANIMATION_FRAME_AT);
}

} // namespace

void Draw_Hex_Counters(const MapPaintContext& c, int x, int y, QPoint cell)
{
    int d = 0;
    if (c.g.ui.unitsOn) {
        Highlights_Under_Smoke(c, x, y, cell);
        d = Draw_Counter_Stack(c, x, y, cell);
    }
    Draw_Hex_Marks(c, x, y, cell, d);
}

} // namespace gh
