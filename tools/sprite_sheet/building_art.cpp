// Buildings, rubble and lumberyards, each with the white line-of-sight shape of its footprint.
//
// Every building code gets a footprint of its own, derived from the code: one to three wings
// (rectangles under gable roofs) and sometimes an annex, turned to one of the hex grid's
// directions. Wood buildings have brown plank roofs, stone buildings grey slate roofs with a
// heavier outline and a chimney.

#include <QPainterPath>

#include <cmath>
#include <set>
#include <vector>

#include "art_common.h"
#include "data/los_sprites.h"
#include "palette.h"
#include "sheet_art.h"
#include "state/hex_codes.h"

namespace gh::art {

namespace {

// One rectangle of a footprint under one gable roof, in the hex cell's pixel coordinates. Because
// y grows downwards, angle 0 runs the ridge along +x and angle 90 runs it along +y.
struct Wing {
    QPointF centre;
    double length;     // along the ridge
    double width;
    double angle;      // degrees, direction of the ridge
};

// The first wing is always the main wing. Draw_Footprint puts a stone building's chimney on it.
struct Footprint {
    std::vector<Wing> wings;
    bool stone = false;
};

// Unit vector for an angle in degrees, in screen coordinates: Axis(0) = (1, 0) and Axis(90) = (0,
// 1), which points down.
QPointF Axis(double angle) {
    const double r = angle * M_PI / 180.0;
    return QPointF(std::cos(r), std::sin(r));
}

// The corners go −along−across, +along−across, +along+across, −along+across, so the polygon runs
// round the rectangle without crossing itself.
QPolygonF Wing_Polygon(const Wing& w) {
    const QPointF along = Axis(w.angle) * (w.length / 2);
    const QPointF across = Axis(w.angle + 90) * (w.width / 2);
    QPolygonF poly;
    poly << w.centre - along - across << w.centre + along - across << w.centre + along + across
         << w.centre - along + across;
    return poly;
}

// Only the corners are tested. Both the rectangle and the inset hexagon are convex, so four
// corners inside means the whole wing is inside, with a 1.5 px margin from the edge.
bool Fits(const Footprint& f) {
    for (const Wing& w : f.wings) {
        for (QPointF corner : Wing_Polygon(w)) {
            if (!Hex_Contains_Point(corner, 1.5)) {
                return false;
            }
        }
    }
    return true;
}

// Scales each wing's centre offset and size about the hex centre. The whole arrangement shrinks
// uniformly and keeps its overlaps and gaps in proportion.
void Shrink(Footprint& f, double factor) {
    const QPointF c(HEX_CX, HEX_CY);
    for (Wing& w : f.wings) {
        w.centre = c + (w.centre - c) * factor;
        w.length *= factor;
        w.width *= factor;
    }
}

// Builds the footprint from one Rng stream, so the same seed and kind always give the same shape.
// The order of the rng calls below is part of the result: inserting a call changes every footprint
// drawn after it.
Footprint Make_Footprint(uint64_t seed, bool stone) {
    Rng rng(seed);
    // 0 and 90 each appear three times among ten entries. That gives 60% axis-aligned ridges, and
    // 10% each for 30, 60, 120 and 150 degrees.
    static const double angles[] = {0, 90, 0, 90, 30, 60, 120, 150, 0, 90};
    Footprint f;
    f.stone = stone;
    Wing main;
    main.angle = angles[rng.pick(0, 9)];
    main.length = stone ? rng.range(36, 52) : rng.range(30, 46);
    main.width = stone ? rng.range(20, 28) : rng.range(17, 24);
    main.centre = QPointF(HEX_CX + rng.range(-4, 4), HEX_CY + rng.range(-4, 4));
    f.wings.push_back(main);

    const QPointF along = Axis(main.angle);
    const QPointF across = Axis(main.angle + 90);
    const double wingChance = stone ? 0.65 : 0.45;
    // The second wing is perpendicular, flush with one end of the main wing, and sticks out on one
    // side with a 3 px overlap. For example, main 40×20 and second 18×14 give an offset of
    // 40/2−14/2 = 13 along and 10+9−3 = 16 across.
    if (rng.uniform() < wingChance) {
        const double endSign = rng.uniform() < 0.5 ? -1 : 1;
        const double sideSign = rng.uniform() < 0.5 ? -1 : 1;
        Wing second;
        second.angle = main.angle + 90;
        second.length = rng.range(15, stone ? 28 : 23);
        second.width = rng.range(13, stone ? 20 : 17);
        second.centre = main.centre + along * endSign * (main.length / 2 - second.width / 2) +
                        across * sideSign * (main.width / 2 + second.length / 2 - 3);
        f.wings.push_back(second);
        // The third wing copies the second's size and sits at the main wing's other end. With
        // courtyard it is on the same side, making a U; otherwise it is on the opposite side.
        if (stone && rng.uniform() < 0.4) {
            Wing third = second;
            const bool courtyard = rng.uniform() < 0.6;
            third.centre = main.centre - along * endSign * (main.length / 2 - second.width / 2) +
                           across * (courtyard ? sideSign : -sideSign) * (main.width / 2 + second.length / 2 - 3);
            f.wings.push_back(third);
        }
    }
    // A small annex on the main wing's axis, beyond one end with a 1 px overlap, shifted sideways
    // by up to a quarter of the main width.
    if (rng.uniform() < 0.3) {
        Wing annex;
        annex.angle = main.angle;
        annex.length = rng.range(7, 11);
        annex.width = rng.range(6, 10);
        annex.centre = main.centre + along * (rng.uniform() < 0.5 ? -1 : 1) * (main.length / 2 + annex.length / 2 - 1) +
                       across * rng.range(-main.width / 4, main.width / 4);
        f.wings.push_back(annex);
    }
    // Each pass scales by 0.96; after 40 passes the footprint is about 0.96^40 ≈ 0.195 of its
    // size. If it still does not fit, it is returned as it stands, and Draw_Footprint's
    // Clip_To_Hex cuts away what sticks out.
    for (int attempt = 0; attempt < 40 && !Fits(f); ++attempt) {
        Shrink(f, 0.96);
    }
    return f;
}

// A gable roof: two halves along the ridge, light facing the upper left, with roofing lines.
void Draw_Roof(QPainter& p, const Wing& w, bool stone, Rng& rng) {
    const QPolygonF poly = Wing_Polygon(w);
    const QPointF along = Axis(w.angle) * (w.length / 2);
    const QPointF across = Axis(w.angle + 90) * (w.width / 2);
    // The roof colour is the palette colour pulled a random share towards a fixed tone. This draws
    // from the caller's rng, so roofs drawn earlier change the colour of later ones.
    const QColor base = stone ? Mix(STONE_ROOF, QColor(120, 128, 142), rng.range(0, 0.5))
                              : Mix(WOOD_ROOF, QColor(140, 90, 52), rng.range(0, 0.6));
    // Which half faces the light: the one whose outward normal points up-left.
    const bool firstLit = (across.x() + across.y()) > 0;
    // Each half runs from the ridge line to one eave: halfA on the −across side, halfB on the
    // +across side.
    QPolygonF halfA, halfB;
    halfA << w.centre - along << w.centre + along << w.centre + along - across << w.centre - along - across;
    halfB << w.centre - along << w.centre + along << w.centre + along + across << w.centre - along + across;
    p.setPen(Qt::NoPen);
    p.setBrush(firstLit ? Darker(base, 0.18) : Lighter(base, 0.16));
    p.drawPolygon(halfA);
    p.setBrush(firstLit ? Lighter(base, 0.16) : Darker(base, 0.18));
    p.drawPolygon(halfB);

    // Roofing: planks across the ridge for wood, courses of slate along it for stone.
    p.save();
    QPainterPath clip;
    clip.addPolygon(poly);
    p.setClipPath(clip);
    p.setRenderHint(QPainter::Antialiasing, false);   // crisp courses, and a much smaller file
    p.setPen(QPen(Alpha(Darker(base, 0.45), stone ? 90 : 120), stone ? 0.7 : 0.8));
    const QPointF unitAlong = Axis(w.angle);
    const QPointF unitAcross = Axis(w.angle + 90);
    if (stone) {
        // Slate courses run parallel to the ridge, 2.4 px apart across the width. For a width of
        // 20, d takes the values −7.8, −5.4, …, 9.0, giving eight lines. Wood planks run across
        // the ridge, 2.6 px apart along the length.
        for (double d = -w.width / 2 + 2.2; d < w.width / 2; d += 2.4) {
            p.drawLine(w.centre + unitAcross * d - along, w.centre + unitAcross * d + along);
        }
    } else {
        for (double d = -w.length / 2 + 2.0; d < w.length / 2; d += 2.6) {
            p.drawLine(w.centre + unitAlong * d - across, w.centre + unitAlong * d + across);
        }
    }
    // Drops the clip and restores antialiasing before the ridge and outline, which must be smooth
    // and may reach the polygon's edge.
    p.restore();
    // Ridge and outline.
    p.setPen(QPen(Darker(base, 0.5), 1.0));
    p.drawLine(w.centre - along, w.centre + along);
    p.setBrush(Qt::NoBrush);
    if (stone) {
        // Masonry walls showing round the slate: a light rim inside the dark outline.
        p.setPen(QPen(QColor(214, 208, 194), 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolygon(poly);
    }
    // The outline is drawn last and is narrower than a stone building's 2.2 px light rim, so a
    // thin light band shows on either side of it.
    p.setPen(QPen(BUILDING_OUTLINE, stone ? 1.2 : 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(poly);
}

// Both pictures are full hex cells of the same size, so they share one origin when placed.
struct BuildingPictures {
    QImage visible;
    QImage shape;     // opaque where the footprint is
};

// Paints in layers that cover each other, in this order: plot, court paving, shadows of every
// wing, then every roof and, for stone, the chimney. Roofs must come after all shadows, or one
// wing's shadow would fall on a neighbouring roof.
BuildingPictures Draw_Footprint(const Footprint& f, uint64_t seed) {
    BuildingPictures out{New_Hex_Cell(), New_Hex_Cell()};
    {
        CellPainter p(out.visible);
        // The plot the building stands on: a yard of trampled earth behind a fence for a wooden
        // house, a paved court behind a low wall for a stone one, so a built-up hex reads as
        // such at a glance.
        QPainterPath house;
        for (const Wing& w : f.wings) {
            house.addPolygon(Wing_Polygon(w));
            house.closeSubpath();
        }
        // Merges the overlapping wing rectangles into one outline, so the stroke below follows the
        // outside of the house and not the inner edges where wings overlap.
        house = house.simplified();
        QPainterPathStroker grow;
        grow.setWidth(f.stone ? 11.0 : 13.0);
        grow.setJoinStyle(Qt::RoundJoin);
        grow.setCapStyle(Qt::RoundCap);
        // The stroke adds half its width around the house: 5.5 px for stone, 6.5 px for wood. The
        // union with the house fills the interior.
        QPainterPath plot = (grow.createStroke(house) + house).simplified();
        QPainterPath inside;
        inside.addPolygon(Hex_Polygon(2.5));
        plot = plot.intersected(inside);
        p.setBrush(f.stone ? QColor(176, 170, 152, 225) : QColor(156, 140, 98, 200));
        p.setPen(f.stone ? QPen(QColor(120, 114, 100, 230), 1.6) : QPen(QColor(96, 70, 40, 210), 1.0, Qt::DashLine));
        p.drawPath(plot);
        if (f.stone) {
            // Flagstones of the court.
            p.save();
            p.setClipPath(plot);
            p.setPen(QPen(QColor(140, 134, 118, 120), 0.6));
            // A 4 px grid laid over the whole 62×70 cell; the clip leaves only the part over the
            // plot.
            for (double c = 0; c < 80; c += 4.0) {
                p.drawLine(QPointF(0, c), QPointF(62, c));
                p.drawLine(QPointF(c, 0), QPointF(c, 70));
            }
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 95));
        // The shadows are offset 2 px right and 2.5 px down.
        for (const Wing& w : f.wings) {
            p.drawPolygon(Wing_Polygon(w).translated(2.0, 2.5));
        }
        // A seed of its own for the roof colours, separate from the footprint stream, so the
        // colours also repeat for a given seed.
        Rng rng(seed + 3);
        for (const Wing& w : f.wings) {
            Draw_Roof(p, w, f.stone, rng);
        }
        if (f.stone) {
            const Wing& w = f.wings.front();
            // The chimney sits 28% of the length along and 22% of the width across from the main
            // wing's centre.
            const QPointF at = w.centre + Axis(w.angle) * (w.length * 0.28) + Axis(w.angle + 90) * (w.width * 0.22);
            p.setPen(QPen(BUILDING_OUTLINE, 0.8));
            p.setBrush(QColor(120, 76, 60));
            p.drawRect(QRectF(at - QPointF(1.6, 1.6), QSizeF(3.2, 3.2)));
        }
    }
    {
        // Antialiasing is off, so shape pixels are fully opaque or fully transparent. Shape_Key's
        // alpha ≥ 128 test therefore reads the exact footprint.
        CellPainter p(out.shape, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const Wing& w : f.wings) {
            p.drawPolygon(Wing_Polygon(w));
        }
    }
    // The visible roof must not reach beyond its shape (nor the shape beyond the hexagon).
    Clip_To_Hex(out.visible);
    Clip_To_Hex(out.shape);
    return out;
}

// FNV-1a 64-bit over one bit per pixel (alpha ≥ 128). Identical shapes always give the same key;
// different shapes give different keys except on a hash collision.
uint64_t Shape_Key(const QImage& shape) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            h = (h ^ (qAlpha(shape.pixel(x, y)) >= 128 ? 1u : 0u)) * 1099511628211ull;
        }
    }
    return h;
}

// ---------------------------------------------------------------------------------------------
// Rubble and lumberyards.
// ---------------------------------------------------------------------------------------------

QPolygonF Blob(Rng& rng, double radius) {
    // Eleven points at equal angles round the hex centre, each at 70–105% of the radius, with y
    // stretched by 5%.
    QPolygonF poly;
    for (int i = 0; i < 11; ++i) {
        const double a = i * 2 * M_PI / 11;
        const double r = radius * rng.range(0.7, 1.05);
        poly << QPointF(HEX_CX + std::cos(a) * r, HEX_CY + std::sin(a) * r * 1.05);
    }
    return poly;
}

BuildingPictures Rubble(bool stone) {
    BuildingPictures out{New_Hex_Cell(), New_Hex_Cell()};
    // Fixed seeds make rubble identical on every run.
    Rng rng(stone ? 811 : 812);
    const QPolygonF blob = Blob(rng, 19);
    {
        CellPainter p(out.visible);
        p.setPen(QPen(Alpha(BUILDING_OUTLINE, 160), 1.0));
        p.setBrush(stone ? QColor(128, 124, 118) : QColor(104, 78, 52));
        p.drawPolygon(blob);
        QPainterPath clip;
        clip.addPolygon(blob);
        p.setClipPath(clip);
        // Seventy fragments at random points in a box round the centre. The clip keeps only their
        // parts inside the blob, so fragments near its rim are cut off.
        for (int i = 0; i < 70; ++i) {
            const QPointF at(rng.range(10, 52), rng.range(12, 58));
            p.save();
            p.translate(at);
            p.rotate(rng.range(0, 180));
            if (stone) {
                const QColor c = Mix(QColor(170, 166, 158), QColor(96, 92, 88), rng.uniform());
                p.setBrush(c);
                p.setPen(QPen(Darker(c, 0.5), 0.6));
                p.drawRect(QRectF(-2, -1.5, rng.range(2.5, 5), rng.range(2, 3.5)));
            } else {
                const QColor c = Mix(QColor(160, 112, 66), QColor(40, 30, 22), rng.uniform());
                p.setPen(QPen(c, rng.range(1.0, 1.8), Qt::SolidLine, Qt::FlatCap));
                p.drawLine(QPointF(-rng.range(2, 5), 0), QPointF(rng.range(2, 5), 0));
            }
            p.restore();
        }
    }
    {
        CellPainter p(out.shape, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(blob);
    }
    Clip_To_Hex(out.visible);
    Clip_To_Hex(out.shape);
    return out;
}

// Piles of logs (seen from above: logs side by side with round ends) around a saw shed.
BuildingPictures Lumberyard(int variant) {
    BuildingPictures out{New_Hex_Cell(), New_Hex_Cell()};
    // The variant moves the shed 4 px right and 3 px down per step and lifts the piles 2 px per
    // step, so neighbouring variants differ. The seed also changes with it.
    Rng rng(900 + variant);
    struct Pile { QRectF box; bool across; };
    std::vector<Pile> piles;
    const QRectF shed(QPointF(18 + variant * 4, 10 + variant * 3), QSizeF(16, 11));
    for (int i = 0; i < 4; ++i) {
        // The piles form a 2×2 grid, with columns near x 8 and 32 and rows near y 28 and 44, each
        // jittered by ±2 px.
        const double x = 8 + (i % 2) * 24 + rng.range(-2, 2);
        const double y = 28 + (i / 2) * 16 + rng.range(-2, 2) - variant * 2;
        piles.push_back({QRectF(x, y, rng.range(16, 20), rng.range(9, 12)), rng.uniform() < 0.5});
    }
    {
        CellPainter p(out.visible);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 96, 60, 110));      // sawdust ground
        p.drawEllipse(QPointF(HEX_CX, HEX_CY + 4), 25, 26);
        for (const Pile& pile : piles) {
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawRect(pile.box.translated(1.5, 2));
            p.setBrush(QColor(176, 128, 74));
            p.setPen(QPen(QColor(70, 46, 26), 1.0));
            p.drawRect(pile.box);
            p.setPen(QPen(QColor(110, 74, 40), 0.8));
            for (double y = pile.box.top() + 2.2; y < pile.box.bottom() - 0.5; y += 2.4) {
                p.drawLine(QPointF(pile.box.left(), y), QPointF(pile.box.right(), y));
            }
            p.setBrush(QColor(222, 184, 130));
            // The log ends start 1.2 px below the top and keep the 2.4 px pitch, so each round end
            // falls between two log lines.
            for (double y = pile.box.top() + 1.2; y < pile.box.bottom(); y += 2.4) {
                p.drawEllipse(QPointF(pile.box.right(), y), 1.2, 1.2);
            }
        }
        Rng roofRng(variant);
        // The shed is drawn as one wood wing with a level ridge along its 16 px length.
        Draw_Roof(p, Wing{shed.center(), shed.width(), shed.height(), 0}, false, roofRng);
    }
    {
        // The sight-blocking shape is only the piles and the shed; the sawdust ground is not part
        // of it.
        CellPainter p(out.shape, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const Pile& pile : piles) {
            p.drawRect(pile.box);
        }
        p.drawRect(shed);
    }
    Clip_To_Hex(out.visible);
    Clip_To_Hex(out.shape);
    return out;
}

// The visible picture goes to the feature's building rect, and the shape, turned into a
// silhouette, goes to its line-of-sight rect.
void Place(Sheet& sheet, const BuildingPictures& pictures, int feature) {
    sheet.place(pictures.visible, Building_Sprite(feature));
    sheet.place(Los_Silhouette(pictures.shape), Los_Building_Sprite(feature));
}

} // namespace

void Draw_Buildings(Sheet& sheet) {
    Place(sheet, Rubble(false), FEAT_WOOD_RUBBLE);
    Place(sheet, Rubble(true), FEAT_STONE_RUBBLE);
    for (int code = FEAT_LUMBERYARD; code <= FEAT_LUMBERYARD_LAST; ++code) {
        Place(sheet, Lumberyard(code - FEAT_LUMBERYARD), code);
    }
    // Holds the shape keys of every building already placed, wood and stone together, so no two
    // building codes get the same footprint.
    std::set<uint64_t> seen;
    auto building = [&](int code, bool stone) {
        if (!Building_Sprite(code).exists()) {
            return;
        }
        // Tries new seeds until the shape is unseen; the loop has no upper bound. For code 1203,
        // attempt 0 uses seed 1203·7919 = 9,526,557 and attempt 1 uses 9,631,286.
        for (uint64_t attempt = 0;; ++attempt) {
            const uint64_t seed = uint64_t(code) * 7919 + attempt * 104729;
            BuildingPictures pictures = Draw_Footprint(Make_Footprint(seed, stone), seed);
            if (seen.insert(Shape_Key(pictures.shape)).second) {
                Place(sheet, pictures, code);
                return;
            }
        }
    };
    for (int code = FEAT_WOOD_BUILDING; code <= FEAT_WOOD_BUILDING_LAST; ++code) {
        // Lumberyard codes inside the wood range already have their pictures from the loop above.
        if (code < FEAT_LUMBERYARD || code > FEAT_LUMBERYARD_LAST) {
            building(code, false);
        }
    }
    for (int code = FEAT_STONE_BUILDING; code <= FEAT_STONE_BUILDING_LAST; ++code) {
        building(code, true);
    }
}

} // namespace gh::art
