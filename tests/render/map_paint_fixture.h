#pragma once
// A main view of 1280 x 960 on an empty map whose contents show (both sides human, fog of war
// off, the German side acting in its Fire segment), with helpers that put pieces on hexes and
// compare the painted map with pictures of the sprite sheet.

#include <QImage>
#include <gtest/gtest.h>

#include "data/sheet_sprites.h"
#include "view/view_fixture.h"

namespace gh::test {

class MapPaintTest : public testing::Test {
protected:
    ViewFixture f{Windowed(1280, 960)};
    CQARVView& v = *f.view;
    CQARVDoc& doc = *f.doc;
    InterfaceState& ui = v.game().ui;
    QImage sheet = v.resources.terrainBitmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    void SetUp() override
    {
        v.resize(v.screenSize);
        doc.scenario.contentsHidden = 0;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.segment = SEG_FIRE_1;
        ui.unitsOn = true;
        ui.optMarkers = false;
        ui.optTextLabels = true;
    }

    // The map window as the painter leaves it.
    QImage Map()
    {
        v.Render_Map();
        return v.mapPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    QPoint Cell(int x, int y) const { return QPoint(doc.hex(x, y).screenX, doc.hex(x, y).screenY); }

    QImage Sprite(const SpriteRect& r) const { return sheet.copy(r.x, r.y, r.w, r.h); }

    // The picture of the map at `at` is exactly the sprite.
    bool Shows(const QImage& map, QPoint at, const SpriteRect& sprite) const
    {
        return map.copy(QRect(at, QSize(sprite.w, sprite.h))) == Sprite(sprite);
    }

    // The smallest rectangle holding every pixel in which two pictures differ (empty if none).
    static QRect Changed_Rect(const QImage& a, const QImage& b)
    {
        QRect changed;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        return changed;
    }

    // Vehicle 0, German, of the type in hex (x, y), with 5 movement points left.
    uint16_t Put_Vehicle(int x, int y, int typeCode)
    {
        const uint16_t n = 0;
        AfvRecord& afv = doc.afvs[n];
        afv.id = int16_t(n);
        afv.side = NAT_GERMAN;
        afv.typeCode = int16_t(typeCode);
        afv.eliminated = 0;
        afv.onMap = 1;
        afv.hullFacing = 12;
        afv.turretFacing = 2;
        afv.mpLeft = 5.0f;
        doc.hex(x, y).afv = n;
        return n;
    }

    uint16_t Put_Unit(int x, int y, int type, Nationality side = NAT_GERMAN)
    {
        uint16_t n = 0;
        while (doc.units[n].id != NONE) ++n;
        UnitRecord& unit = doc.units[n];
        unit.id = n;
        unit.side = side;
        unit.unitType = uint16_t(type);
        unit.hexX = uint16_t(x);
        unit.hexY = uint16_t(y);
        unit.onMap = 1;
        HexRecord& hex = doc.hex(x, y);
        for (uint16_t& slot : hex.units)
            if (slot == NONE) {
                slot = n;
                break;
            }
        return n;
    }

    int16_t Put_Support_Weapon(int x, int y, int type, int16_t owner, Nationality side = NAT_GERMAN)
    {
        int16_t n = 0;
        while (doc.supportWeapons[n].id != NONE) ++n;
        SupportWeaponRecord& sw = doc.supportWeapons[n];
        sw.id = n;
        sw.owner = owner;
        sw.nationality = side;
        sw.type = SupportWeaponType{int16_t(type)};
        sw.x = int16_t(x);
        sw.y = int16_t(y);
        sw.possessed = 1;
        if (owner != NONE) doc.units[owner].supportWeapon = uint16_t(n);
        return n;
    }
};

} // namespace gh::test
