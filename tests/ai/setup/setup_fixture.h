#pragma once
// A small set-up for the automatic placement tests: the Germans (side A) place in the Pre-Game
// Setup segment of turn 0 against the Russians; a zone of plain open hexes at columns 2..6 of
// rows 2..4 is German zone 1. Pieces wait off the map in that zone, due for placement.

#include <cstring>
#include <vector>

#include "state/document.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh::test {

inline constexpr int16_t ZONE = ZONE_GE;  // German zone 1
inline constexpr int ZONE_X0 = 2, ZONE_X1 = 6, ZONE_Y0 = 2, ZONE_Y1 = 4;
inline constexpr int PARK_X = 30, PARK_Y = 60;  // where BoardBuilder puts a piece before it is taken off

struct SetupFixture : GameFixture {
    BoardBuilder b{doc};

    SetupFixture()
    {
        Seat_Two_Humans(NAT_GERMAN, NAT_RUSSIAN, NAT_GERMAN);
        doc.segment = SEG_SETUP_A;
        doc.turn = 0;
        for (int y = ZONE_Y0; y <= ZONE_Y1; ++y)
            for (int x = ZONE_X0; x <= ZONE_X1; ++x) b.hex(x, y).setupZone = ZONE;
        b.hex(PARK_X, PARK_Y);
    }

    void Computer_Plays_Germans() { doc.controllerA = CTRL_COMPUTER; }

    // Every hex of the zone but the listed ones leaves the playing area.
    void Keep_Only(std::vector<HexPair> kept)
    {
        for (int y = ZONE_Y0; y <= ZONE_Y1; ++y)
            for (int x = ZONE_X0; x <= ZONE_X1; ++x) {
                bool keep = false;
                for (const HexPair& h : kept) keep |= h == HexPair{x, y};
                doc.hex(x, y).onMap = keep;
            }
    }

    // A unit of the side, off the map and due, in the zone.
    UnitRecord& waiting(UnitClass cls = UNIT_SQUAD, Nationality side = NAT_GERMAN)
    {
        UnitRecord& u = b.unit(PARK_X, PARK_Y, side, cls);
        Take_Off(u);
        return u;
    }
    UnitRecord& waiting_crew()
    {
        UnitRecord& u = b.crew(PARK_X, PARK_Y, NAT_GERMAN);
        Take_Off(u);
        return u;
    }
    UnitRecord& waiting_crew_with_gun(int16_t gunType)
    {
        UnitRecord& u = waiting_crew();
        OrdnanceRecord& gun = b.manned_gun(u, gunType);
        gun.possessed = 0;
        gun.x = gun.y = NONE;
        gun.emplaced = 0;
        gun.facing = 4;
        return u;
    }
    void Take_Off(UnitRecord& u)
    {
        for (uint16_t& s : doc.hex(PARK_X, PARK_Y).units)
            if (s == u.id) s = NONE;
        u.onMap = 0;
        u.hexX = u.hexY = NONE;
        u.setupZone = ZONE;
        u.entryTurn = 0;
    }
    AfvRecord& waiting_vehicle(int16_t typeCode = 5000)
    {
        AfvRecord& a = b.vehicle(PARK_X, PARK_Y, NAT_GERMAN);
        doc.hex(PARK_X, PARK_Y).afv = NONE;
        a.onMap = 0;
        a.x = a.y = NONE;
        a.typeCode = typeCode;
        a.setupCode = ZONE;
        a.entryTurn = 0;
        a.nameIndex = 0;
        a.hullFacing = 10;
        a.turretFacing = 0;
        return a;
    }

    // Pieces already standing in a hex of the zone.
    UnitRecord& standing(int x, int y, UnitClass cls = UNIT_SQUAD, Nationality side = NAT_GERMAN)
    {
        return b.unit(x, y, side, cls);
    }

    HexPair No_Hex() const { return {doc.noHexX, doc.noHexY}; }
};

} // namespace gh::test
