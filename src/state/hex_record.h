#pragma once
// One hex of the map and its scratch marks. Both records are saved raw (the hex grid and the
// work table of a saved game), so every field keeps its width and offset, reserved bytes included.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/codes.h"
#include "state/hex_codes.h"

namespace gh {

inline constexpr int HEX_UNIT_SLOTS = 10;
// Rules that treat both stacks of a hex as one array see 22 slots: units, units2, afv, afv2.
inline constexpr int HEX_ALL_SLOTS = 22;

// A hex's set-up facing (codes 100..105) as the hexspine 0..5 a gun or vehicle placed there faces;
// none for any other code.
constexpr std::optional<int> Setup_Facing_Hexspine(int setupFacing)
{
    if (setupFacing < 100 || setupFacing > 105) return std::nullopt;
    return setupFacing - 100;
}

struct HexRecord {
    int16_t terrain;                  // base terrain code
    int16_t reserved2[3];             // from the scenario file; no rule reads them
    int16_t feature;                  // orchard, rubble or building code, NONE
    int16_t road;                     // ROAD_DIRT.., ROAD_PAVED.., BRIDGE.., NONE
    int16_t reserved12;               // from the scenario file; no rule reads it
    int16_t entryRoll;                // HEX_DEPLOY_ROLL or NONE
    Nationality control;              // side holding the hex, NONE = neutral
    uint16_t units[HEX_UNIT_SLOTS];   // unit numbers of the stack, NONE = free slot
    uint16_t units2[HEX_UNIT_SLOTS];  // the other side's units sharing the hex in melee
    uint16_t afv;                     // vehicle of the stack
    uint16_t afv2;                    // vehicle of the second stack
    int16_t wreck;                    // WRECK or NONE
    char label[5];                    // board coordinate, e.g. "GG1"
    uint8_t reserved69;
    int16_t losImageX;                // origin of the hex in the line-of-sight image
    int16_t losImageY;
    int16_t overlay;                  // OVL_* or NONE
    int32_t moveMark;                 // selected hex / hex a moving stack entered
    int16_t victoryPoints;            // objective when not 0
    uint8_t reserved82[2];
    int32_t edgeTerrain[6];           // per hexside: edge terrain 100..105 or 117, NONE
    int16_t setupZone;                // ZONE_* or NONE
    HexVisibility fowState;           // HEX_SEEN / HEX_HIDDEN for the viewing player
    int32_t onMap;                    // non-zero: the hex belongs to the playing area
    int16_t squadLimit;               // HEX_SQUAD_LIMIT_*
    int16_t screenX;                  // map pixel position of the hex's cell
    int16_t screenY;
    int16_t smoke;                    // SMOKE, SMOKE_DISPERSED, WP, WP_DISPERSED, NONE
    Nationality smokeSide;            // side that placed the smoke
    int16_t residualFire;             // residual firepower marker 7001..7006, NONE
    int32_t edgeCover[6];             // per hexside: woods or brush edge code, NONE
    int16_t exitCode;                 // EXIT_HEX_* or NONE
    uint8_t reserved154[2];
    int32_t onScreen;                 // drawn in the current map window
    int32_t aiHandled[13];            // computer fire execution: handled in this pass
    int16_t setupFacing;              // 100..105 facing of a vehicle or gun placed here, NONE
    uint8_t reserved214[2];
    int32_t noShade;                  // 0: painters shade the hex
    char text[31];                    // text label (Hex Text option)
    uint8_t reserved251;
    int32_t textStyle;                // HEX_TEXT_COLOURED or NONE
    int32_t textColour;               // colour code 8100.., NONE

    // The 22 slots of both stacks: units[0..9], units2[0..9], afv, afv2.
    uint16_t& slot(int i) { return i < 10 ? units[i] : i < 20 ? units2[i - 10] : (i == 20 ? afv : afv2); }
    uint16_t slot(int i) const { return const_cast<HexRecord*>(this)->slot(i); }
};

struct HexWorkRecord {
    int32_t legalMove;       // legal destination of the move being prepared
    float moveCost;          // movement value stored by the area builders
    int32_t moveFlag;        // second mark of the movement-area searches
    int32_t routMark;        // rout-area mark
    int32_t reserved16;      // cleared with the movement marks
    int32_t losVisited;      // terrain hindrance of the hex already counted by the current trace
    int32_t losMark;         // smoke of the hex already counted by the current trace
    int16_t moveTrail;       // a stack moved out of or into the hex while it was seen
    uint8_t reserved30[2];
    int32_t adjacentMark;    // neighbour of the selected hex
    int32_t arcMark;         // covered-arc walker mark of gun and turret arcs
    int32_t hullArcMark;     // covered-arc walker mark of hull arcs
    int16_t arcCode;         // walk code of gun and turret arcs
    int16_t hullArcCode;     // walk code of hull arcs
    int32_t pathMark;        // on the last path found by the computer's path search
    int32_t reserved52;
};

// Board coordinate label of hex (x, y), e.g. "GG1": four boards across, three down, each
// board numbered 1..10 from the left and lettered upwards.
void Hex_Board_Label(int x, int y, char out[5]);

// Reset values of a hex and its work record; the hex gets its screen position and label.
void Reset_Hex_Record(HexRecord& hex, int x, int y);
void Reset_Hex_Work_Record(HexWorkRecord& work);

static_assert(sizeof(HexRecord) == 260);
static_assert(offsetof(HexRecord, feature) == 8);
static_assert(offsetof(HexRecord, road) == 10);
static_assert(offsetof(HexRecord, entryRoll) == 14);
static_assert(offsetof(HexRecord, control) == 16);
static_assert(offsetof(HexRecord, units) == 18);
static_assert(offsetof(HexRecord, units2) == 38);
static_assert(offsetof(HexRecord, afv) == 58);
static_assert(offsetof(HexRecord, afv2) == 60);
static_assert(offsetof(HexRecord, wreck) == 62);
static_assert(offsetof(HexRecord, label) == 64);
static_assert(offsetof(HexRecord, losImageX) == 70);
static_assert(offsetof(HexRecord, losImageY) == 72);
static_assert(offsetof(HexRecord, overlay) == 74);
static_assert(offsetof(HexRecord, moveMark) == 76);
static_assert(offsetof(HexRecord, victoryPoints) == 80);
static_assert(offsetof(HexRecord, edgeTerrain) == 84);
static_assert(offsetof(HexRecord, setupZone) == 108);
static_assert(offsetof(HexRecord, fowState) == 110);
static_assert(offsetof(HexRecord, onMap) == 112);
static_assert(offsetof(HexRecord, squadLimit) == 116);
static_assert(offsetof(HexRecord, screenX) == 118);
static_assert(offsetof(HexRecord, screenY) == 120);
static_assert(offsetof(HexRecord, smoke) == 122);
static_assert(offsetof(HexRecord, smokeSide) == 124);
static_assert(offsetof(HexRecord, residualFire) == 126);
static_assert(offsetof(HexRecord, edgeCover) == 128);
static_assert(offsetof(HexRecord, exitCode) == 152);
static_assert(offsetof(HexRecord, onScreen) == 156);
static_assert(offsetof(HexRecord, aiHandled) == 160);
static_assert(offsetof(HexRecord, setupFacing) == 212);
static_assert(offsetof(HexRecord, noShade) == 216);
static_assert(offsetof(HexRecord, text) == 220);
static_assert(offsetof(HexRecord, textStyle) == 252);
static_assert(offsetof(HexRecord, textColour) == 256);

static_assert(sizeof(HexWorkRecord) == 56);
static_assert(offsetof(HexWorkRecord, moveCost) == 4);
static_assert(offsetof(HexWorkRecord, routMark) == 12);
static_assert(offsetof(HexWorkRecord, losVisited) == 20);
static_assert(offsetof(HexWorkRecord, losMark) == 24);
static_assert(offsetof(HexWorkRecord, moveTrail) == 28);
static_assert(offsetof(HexWorkRecord, adjacentMark) == 32);
static_assert(offsetof(HexWorkRecord, arcMark) == 36);
static_assert(offsetof(HexWorkRecord, hullArcMark) == 40);
static_assert(offsetof(HexWorkRecord, arcCode) == 44);
static_assert(offsetof(HexWorkRecord, hullArcCode) == 46);
static_assert(offsetof(HexWorkRecord, pathMark) == 48);

} // namespace gh
