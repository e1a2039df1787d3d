#pragma once
// The computer's target searches read literally: the whole map scanned for every call (y outer,
// x inner), the units of a hex in slot order, the line of sight traced where the rules trace
// it (per unit of the category, or once per hex for the infantry), every candidate kept in a
// list of the rules' size (200, 100 or 50 entries) and chosen from it in two passes, the arc
// marks cleared over the whole map before and after. It is slow and obviously right; the tests
// and the benchmark compare the game's searches with it. A list that would run past its size
// grows instead (the rules leave that to the implementer), and says so in listOverflows.
//
// The mutations are for the test that shows the comparison can fail.

#include <cstdint>

#include "game/hex_pair.h"

namespace gh {
class Game;
}

namespace gh::test {

struct LiteralOptions {
    // Mutation of the tie rule: the second pass also takes an equally near candidate (the last
    // of the nearest instead of the rules' choice).
    bool tieTakesEqualRange = false;
};

// How many searches ran past the rules' list size since the program started.
extern int64_t listOverflows;
// How many choices met two or more candidates of the best estimate at the same shortest range.
extern int64_t nearestTies;

HexPair Literal_Search_Gun_Hex_Target(Game& g, int unit, int gun, int arc, int category, const LiteralOptions& o = {});
HexPair Literal_Search_Gun_AFV_Target(Game& g, int unit, int gun, int arc, int openTop, const LiteralOptions& o = {});
HexPair Literal_Search_Gun_Smoke_Target(Game& g, int unit, int gun, int arc, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MA_Hex_Target_Turret(Game& g, int afv, int arc, int category, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MA_Hex_Target_Hull(Game& g, int afv, int arc, int category, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MG_Hex_Target_Hull(Game& g, int afv, int arc, int category, int mg, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MG_Hex_Target_Turret(Game& g, int afv, int arc, int category, int mg, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MA_AFV_Target_Turret(Game& g, int afv, int arc, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MA_AFV_Target_Hull(Game& g, int afv, int arc, int mortarFlag, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MA_Smoke_Target_Turret(Game& g, int afv, int arc, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MA_Smoke_Target_Hull(Game& g, int afv, int arc, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MG_AFV_Target_Hull(Game& g, int afv, int arc, int mg, const LiteralOptions& o = {});
HexPair Literal_Search_AFV_MG_AFV_Target_Turret(Game& g, int afv, int arc, int mg, const LiteralOptions& o = {});
HexPair Literal_Search_MG_Group_Hex_Target(Game& g, int unit, int category, const LiteralOptions& o = {});
HexPair Literal_Search_Fire_Group_Hex_Target(Game& g, int unit, int category, const LiteralOptions& o = {});
HexPair Literal_Search_MG_Group_AFV_Target(Game& g, int unit, const LiteralOptions& o = {});
HexPair Literal_Search_Fire_Group_AFV_Target(Game& g, int unit, const LiteralOptions& o = {});
HexPair Literal_Search_ATR_AFV_Target(Game& g, int unit, const LiteralOptions& o = {});
HexPair Literal_Search_LATW_AFV_Target(Game& g, int unit, const LiteralOptions& o = {});
HexPair Literal_Search_Flame_Thrower_AFV_Target(Game& g, int unit, const LiteralOptions& o = {});
HexPair Literal_Search_SW_Hex_Target(Game& g, int unit, int sw, int category, const LiteralOptions& o = {});
HexPair Literal_Search_Light_Mortar_Target(Game& g, int unit, int sw, const LiteralOptions& o = {});

} // namespace gh::test
