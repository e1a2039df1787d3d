/*
 * Builds a hex's board label and puts a hex record and its work record back to their reset values.
 * Reset_Hex_Record sets every field by name and derives the label and screen position from the
 * coordinates. Reset_Hex_Work_Record zeroes the whole record except two reserved bytes and its two
 * arc codes.
 */
#include "state/hex_record.h"

#include <cstdio>
#include <cstring>

namespace gh {

void Hex_Board_Label(int x, int y, char out[5])
{
    // Row letters A..Z, AA..GG (33 entries). Each board is 33 rows high at the top and 32 below
    // (the boards overlap by their half-hex edge rows), lettered upwards.
    static constexpr const char* kRowLetters[33] = {
        "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",
        "L",  "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",
        "W",  "X",  "Y",  "Z",  "AA", "BB", "CC", "DD", "EE", "FF", "GG",
    };
    // Each band of rows counts down from its top entry: y 0 gives entry 32 ("GG"), y 33 gives 31
    // ("FF"), y 96 gives 0 ("A"). With the column x % 10 + 1, x 13 at y 0 reads "GG4", and the
    // longest label, "GG10", just fills the five bytes with its terminator.
    int entry = y <= 32 ? 32 - y : y <= 64 ? 64 - y : 96 - y;
    std::snprintf(out, 5, "%s%d", kRowLetters[entry], x % 10 + 1);
}

void Reset_Hex_Record(HexRecord& hex, int x, int y)
{
    hex.terrain = TER_CLEAR;
    hex.reserved2[0] = hex.reserved2[1] = hex.reserved2[2] = 0;
    hex.feature = NONE;
    hex.road = NONE;
    hex.reserved12 = NONE;
    hex.entryRoll = NONE;
    hex.control = NONE;
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i) {
        hex.units[i] = NONE;
        hex.units2[i] = NONE;
    }
    hex.afv = NONE;
    hex.afv2 = NONE;
    hex.wreck = NONE;
    Hex_Board_Label(x, y, hex.label);
    hex.losImageX = 0;
    hex.losImageY = 0;
    hex.overlay = NONE;
    hex.moveMark = 0;
    hex.victoryPoints = 0;
    for (int s = 0; s < 6; ++s) {
        hex.edgeTerrain[s] = NONE;
        hex.edgeCover[s] = NONE;
    }
    hex.setupZone = NONE;
    hex.fowState = HEX_HIDDEN;
    hex.onMap = 0;
    hex.squadLimit = HEX_SQUAD_LIMIT_NONE;
    // Odd rows sit half a hex further right: x 2, y 3 gives screenX 155 and screenY 159.
    hex.screenX = int16_t(62 * x + 31 * (y % 2));
    hex.screenY = int16_t(53 * y);
    hex.smoke = NONE;
    hex.smokeSide = NONE;
    hex.residualFire = NONE;
    hex.exitCode = NONE;
    hex.onScreen = 0;
    std::memset(hex.aiHandled, 0, sizeof hex.aiHandled);
    hex.setupFacing = NONE;
    hex.noShade = 0;
    std::memset(hex.text, 0, sizeof hex.text);
    hex.textStyle = NONE;
    hex.textColour = NONE;
}

void Reset_Hex_Work_Record(HexWorkRecord& work)
{
    // The two reserved bytes survive the clear, and the arc codes restart at NONE, not zero.
    uint8_t keep30[2] = {work.reserved30[0], work.reserved30[1]};
    std::memset(&work, 0, sizeof work);
    work.reserved30[0] = keep30[0];
    work.reserved30[1] = keep30[1];
    work.arcCode = NONE;
    work.hullArcCode = NONE;
}

} // namespace gh
