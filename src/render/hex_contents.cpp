/*
 * Paints the hex-contents panel as an image: background tiles, the first stack as a row of units
 * with their weapons below, the hex's vehicle, then the second stack (units held in melee) as a
 * lower row, and finally a caption with the hex coordinates and the counts of unpossessed weapons
 * and guns. Paint_Hex_Contents drives the order; Draw_Stack lays a row out and calls Draw_Unit for
 * each unit in play. The `markers` flag gates every fire and done-moving marker.
 * Hex_Contents_Position chooses where the panel goes on screen.
 */
#include "render/hex_contents.h"

#include <QPainter>

#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "data/sheet_sprites.h"
#include "data/sprite_sheet.h"
#include "render/sprite_painter.h"
#include "state/segment_table.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

const QColor CONTENTS_TEXT_COLOUR(255, 247, 188);

// Where a gun's facing pip goes, by facing 0..5, from the top-left corner of the gun's counter.
const QPoint GUN_PIP_OFFSETS[6] = {{43, 0}, {20, 0}, {0, 0}, {0, 43}, {20, 46}, {43, 43}};
// The vehicle's hull arrow by hull facing 10..15 and turret pip by facing 0..5.
const QPoint PANEL_HULL_ARROW_AT[6] = {{581, 25}, {560, 25}, {542, 25}, {542, 64}, {560, 68}, {581, 64}};
const QPoint PANEL_TURRET_PIP_AT[6] = {{585, 25}, {563, 25}, {542, 25}, {542, 68}, {563, 71}, {585, 68}};

// The two rows of pieces: the first stack with every marker, the second (units held in melee)
// with the movement pips only.
struct Row {
    // Top edge of the row's unit counters; weaponY is the top edge of the carried weapon or gun
    // drawn under each unit.
    int unitY;
    int weaponY;
    bool firstStack;
};
// In both rows the weapons sit 48 pixels below the units (73 - 25, 180 - 132), and the second row
// begins 107 pixels below the first.
constexpr Row FIRST_ROW{25, 73, true};
constexpr Row SECOND_ROW{132, 180, false};

// All three markers share one point, so later ones cover earlier ones; final fire suppresses first
// fire, while fired is drawn independently of both.
void Draw_Fire_Markers(SpritePainter& draw, bool fired, bool finalFire, bool firstFire, QPoint at)
{
    if (fired) draw.Draw(FIRED_MARKER, at);
    if (finalFire) draw.Draw(FINAL_FIRE_MARKER, at);
    else if (firstFire) draw.Draw(FIRST_FIRE_MARKER, at);
}

void Draw_Unit(SpritePainter& draw, const CQARVDoc& doc, const UnitRecord& unit, int x, const Row& row,
               bool markers)
{
    const QPoint at(x, row.unitY);
    // The movement pips sit 37 pixels to the right of the counter's left edge.
    const QPoint pip(x + 37, row.unitY);
    draw.Draw(Unit_Counter_Sprite(unit.unitType, unit.broken != 0), at);
    if (unit.wounded) draw.Draw(WOUNDED_MARKER, at);
    // The first row shows the spent pip and done-moving marker only with markers on, in a movement
    // segment, with movePhaseFlag 0 and movement spent; the second row shows the spent pip
    // whenever moveFactorsLeft is 0, in any segment.
    if (row.firstStack) {
        if (markers && Is_Movement_Segment(doc.segment) && unit.movePhaseFlag == 0 && Movement_Spent(unit)) {
            draw.Draw(MOVEMENT_SPENT_PIP, pip);
            draw.Draw(DONE_MOVING_MARKER, at);
        }
    } else if (unit.moveFactorsLeft == 0.0f) {
        draw.Draw(MOVEMENT_SPENT_PIP, pip);
    }
    const bool doneMarker = row.firstStack && markers;
    const struct {
        int32_t flag;
        SpriteRect pip;
    } movedPips[] = {{unit.assaultMoved, ASSAULT_MOVED_PIP}, {unit.advanced, ADVANCED_PIP}, {unit.lowCrawl, LOW_CRAWL_PIP}};
    for (const auto& moved : movedPips)
        if (moved.flag) {
            draw.Draw(moved.pip, pip);
            if (doneMarker) draw.Draw(DONE_MOVING_MARKER, at);
        }
    // In a rout segment, a first-row unit with no rout left also gets the done-moving marker.
    if (doneMarker && (doc.segment == SEG_ROUT_1A || doc.segment == SEG_ROUT_2A) && unit.routLeft == 0.0f)
        draw.Draw(DONE_MOVING_MARKER, at);
    if (unit.moved) draw.Draw(MOVED_PIP, QPoint(x + 36, row.unitY + 35));
    if (row.firstStack && markers) Draw_Fire_Markers(draw, unit.fired, unit.finalFire, unit.firstFire, at);
    // Pinned and broken-plus are both drawn when both are set, at the same point.
    if (unit.pinned) draw.Draw(PINNED_MARKER, at);
    if (unit.brokenPlus) draw.Draw(BROKEN_PLUS_MARKER, at);
    if (unit.outOfCommand) draw.Draw(OUT_OF_COMMAND_MARKER, at);

    const QPoint weaponAt(x, row.weaponY);
    if (unit.supportWeapon != NONE) {
        const SupportWeaponRecord& sw = doc.supportWeapons[unit.supportWeapon];
        // A demolition charge already placed is not drawn under its carrier, and it gets no fire
        // markers.
        if (!(Is_Demo_Charge_Type(sw.type) && sw.placedCharge)) {
            draw.Draw(Support_Weapon_Counter_Sprite(sw.type.v), weaponAt, Blit::Copy);
            if (row.firstStack && markers)
                Draw_Fire_Markers(draw, sw.firedFire, sw.firedDefensive, sw.firedFirstFire, weaponAt);
        }
    }
    if (unit.ordnance != NONE) {
        const OrdnanceRecord& gun = doc.ordnance[unit.ordnance];
        // The gun uses the same weaponAt point as a carried weapon, so a unit holding both shows
        // them overlapping.
        draw.Draw(Gun_Counter_Sprite(gun.type, false), weaponAt);
        if (gun.facing >= 0 && gun.facing < 6) draw.Draw(FACING_PIPS[gun.facing], weaponAt + GUN_PIP_OFFSETS[gun.facing]);
        if (row.firstStack && markers)
            Draw_Fire_Markers(draw, gun.firedFire, gun.firedDefensive, gun.firedFirstFire, weaponAt + QPoint(3, 3));
        // The crew's out-of-command marker goes on the unit counter, not on the gun.
        if (gun.crew != NONE && doc.units[gun.crew].outOfCommand) draw.Draw(VEHICLE_OUT_OF_COMMAND_MARKER, at);
    }
}

void Draw_Stack(SpritePainter& draw, const CQARVDoc& doc, const uint16_t (&stack)[HEX_UNIT_SLOTS], bool visible,
                const Row& row, bool markers)
{
    // Slots are walked from last to first; each drawn unit advances the column by 54, so the
    // second unit drawn sits 54 pixels right of the first.
    int x = Hex_Contents_Column(0);
    for (int slot = HEX_UNIT_SLOTS - 1; slot >= 0; --slot) {
        // When the hex is not visible, every slot is skipped and the row stays empty.
        if (stack[slot] == NONE || !visible) continue;
        const UnitRecord& unit = doc.units[stack[slot]];
        if (unit.eliminated) continue;
        Draw_Unit(draw, doc, unit, x, row, markers);
        x += 54;
    }
}

void Draw_Vehicle(SpritePainter& draw, const CQARVDoc& doc, const AfvRecord& afv, bool markers)
{
    // The vehicle shares the first row's unit height (25), at its own fixed column.
    const QPoint at(HEX_CONTENTS_VEHICLE_X, 25);
    draw.Draw(Vehicle_Counter_Sprite(afv.typeCode), at, Blit::Copy);
    const int hull = afv.hullFacing - 10;
    if (hull >= 0 && hull < 6)
        draw.Draw(afv.crewExposed ? HULL_ARROWS_EXPOSED[hull] : HULL_ARROWS_BUTTONED[hull], PANEL_HULL_ARROW_AT[hull]);
    const int turret = afv.turretFacing;
    if (turret >= 0 && turret < 6 && afv.hullFacing != 10 + turret)
        draw.Draw(FACING_PIPS[turret], PANEL_TURRET_PIP_AT[turret]);
    if (markers) {
        if (afv.maFired || afv.bowMg.fired || afv.coaxMg.fired || afv.aaMg.fired)
            draw.Draw(FIRED_MARKER, QPoint(545, 28));
        // Unlike the fired marker, final fire and first fire here consider only the main armament,
        // not the machine guns.
        if (afv.maDefensiveFired) draw.Draw(FINAL_FIRE_MARKER, QPoint(545, 28));
        else if (afv.maDefensiveFirstFired) draw.Draw(FIRST_FIRE_MARKER, QPoint(544, 28));
        // True when any one condition stops the vehicle; the marker needs a movement segment and
        // the vehicle on the phasing side.
        const bool stopped = Afv_Has_No_Points_Left(afv.mpLeft) || afv.immobilized || afv.stunned || afv.stunnedSevere ||
                             afv.shocked || afv.unconfirmedKill || afv.maFired || afv.firedThisTurn;
        if (Is_Movement_Segment(doc.segment) && afv.side == doc.phasingSide && stopped)
            draw.Draw(VEHICLE_CANNOT_MOVE_MARKER, at);
    }
    if (afv.outOfCommand) draw.Draw(VEHICLE_OUT_OF_COMMAND_MARKER, at);
}

} // namespace

QPoint Hex_Contents_Position(QSize screen, QPoint mouse)
{
    // A 1024x768 screen always gets the fixed spot (200, 120).
    if (screen == QSize(1024, 768)) return QPoint(200, 120);
    const int x = mouse.x() + HEX_CONTENTS_WIDTH > screen.width() ? mouse.x() - 648 : mouse.x() + 50;
    // Otherwise the panel sits 50 pixels right of and below the mouse, flipping when it would
    // overflow; for example, on a 1024-high screen with the mouse at y 800, 800 + 300 > 1024 gives
    // y = 600.
    const int y = mouse.y() + 300 > screen.height() ? mouse.y() - 200 : mouse.y() + 50;
    return QPoint(x, y);
}

QImage Paint_Hex_Contents(const CQARVDoc& doc, const QPixmap& sheet, int x, int y, bool markers)
{
    QImage picture(HEX_CONTENTS_WIDTH, HEX_CONTENTS_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    SpritePainter draw(painter, sheet);
    // Six 256-pixel tiles in two rows of three cover the black fill.
    for (int ty : {0, 256})
        for (int tx : {0, 256, 512}) draw.Draw(BACKGROUND_TILE, QPoint(tx, ty), Blit::Copy);

    // Coordinates off the map still give a panel: the caption shows them and both counts are 0.
    const bool inGrid = x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS;
    if (inGrid) {
        const HexRecord& hex = doc.hex(x, y);
        const bool visible = Is_Hex_Visible(doc, x, y);
        Draw_Stack(draw, doc, hex.units, visible, FIRST_ROW, markers);
        if (hex.afv != NONE && visible && !doc.afvs[hex.afv].eliminated)
            Draw_Vehicle(draw, doc, doc.afvs[hex.afv], markers);
        Draw_Stack(draw, doc, hex.units2, visible, SECOND_ROW, markers);
    }

    const QFont font = Cell_Font("Arial", 16, 700);
    draw.Text(QString::asprintf("HEX: [ %d, %d ]", x, y), QPoint(4, 2), font, CONTENTS_TEXT_COLOUR);
    const int freeWeapons = inGrid ? Count_Free_SW_In_Hex(doc, x, y) : 0;
    const int freeGuns = inGrid ? Count_Free_Guns_In_Hex(doc, x, y) : 0;
    draw.Text(QString::asprintf("Unpossessed SW: %d", freeWeapons), QPoint(4, 236), font, CONTENTS_TEXT_COLOUR);
    draw.Text(QString::asprintf("Unpossessed ORD: %d", freeGuns), QPoint(200, 236), font, CONTENTS_TEXT_COLOUR);
    return picture;
}

} // namespace gh
