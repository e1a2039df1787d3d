/*
 * Classifies a hex's ground by checking its feature, terrain, overlay and road codes against
 * CodeRange bounds. Each test fetches the record through Hex_At, and a null record off the grid
 * makes the test false. The season tests read only the scenario's month. Is_Open_Ground_Hex
 * combines the cover tests with the manned-gun and terrain-effect lookups.
 */
#include "board/hex_terrain_queries.h"

#include <initializer_list>

#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/weapon_predicates.h"
#include "state/counter_codes.h"

namespace gh {
namespace {

// A range whose two bounds are equal holds only that one code.
constexpr CodeRange kWoodRubble{FEAT_WOOD_RUBBLE, FEAT_WOOD_RUBBLE};
constexpr CodeRange kStoneRubble{FEAT_STONE_RUBBLE, FEAT_STONE_RUBBLE};
constexpr CodeRange kWoodBuildings{FEAT_WOOD_BUILDING, FEAT_WOOD_BUILDING_LAST};
constexpr CodeRange kStoneBuildings{FEAT_STONE_BUILDING, FEAT_STONE_BUILDING_LAST};
constexpr CodeRange kLumberyards{FEAT_LUMBERYARD, FEAT_LUMBERYARD_LAST};

constexpr CodeRange kClear{TER_CLEAR, TER_CLEAR};
constexpr CodeRange kHills{TER_HILL_1, TER_HILL_4};
constexpr CodeRange kWoodsLevel0{TER_WOODS, TER_WOODS};
constexpr CodeRange kWoodsOnHills{TER_WOODS_1, TER_WOODS_4};
// Brush, woods and their hill variants: cover that keeps a hex from being open ground.
constexpr CodeRange kBrushAndWoods{TER_BRUSH, TER_WOODS};
// One range covers woods on hills through brush on hills. It depends on those codes being numbered
// one after another.
constexpr CodeRange kCoverOnHills{TER_WOODS_1, TER_BRUSH_4};
constexpr CodeRange kPavedRoadsAndBridges{ROAD_PAVED, BRIDGE_LAST};

// The ranges are tried in order and the first that contains the value answers. An empty list gives
// false.
bool In_Any(int value, std::initializer_list<CodeRange> ranges)
{
    for (const CodeRange& range : ranges)
        if (range.contains(value)) return true;
    return false;
}

bool Feature_In(const CQARVDoc& doc, int x, int y, std::initializer_list<CodeRange> ranges)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && In_Any(hex->feature, ranges);
}

bool Terrain_In(const CQARVDoc& doc, int x, int y, std::initializer_list<CodeRange> ranges)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && In_Any(hex->terrain, ranges);
}

// Trenches, debris and crags lie only on clear ground or hills.
bool Has_Open_Overlay(const CQARVDoc& doc, int x, int y, int16_t overlay)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    // The overlay must sit on clear or hill terrain. A trench code on woods terrain, for example,
    // gives false.
    return hex && In_Any(hex->terrain, {kClear, kHills}) && hex->overlay == overlay;
}

bool Month_In(const CQARVDoc& doc, int first, int last)
{
    // Both ends are included. Grain tests months 6 to 9, so month 9 passes and month 10 does not.
    return doc.scenario.month >= first && doc.scenario.month <= last;
}

} // namespace

bool Is_Valid_Hex(const CQARVDoc& doc, int x, int y)
{
    // Is_Hex_On_Map decides the playing area; the bridge test then rules out water that has no
    // bridge.
    return Is_Hex_On_Map(doc, x, y) && !Is_Water_Without_Bridge(doc, x, y);
}

bool Is_Building_Or_Rubble_Hex(const CQARVDoc& doc, int x, int y)
{
    return Feature_In(doc, x, y, {kWoodRubble, kStoneRubble, kWoodBuildings, kStoneBuildings});
}

bool Is_Building_Hex(const CQARVDoc& doc, int x, int y)
{
    return Feature_In(doc, x, y, {kWoodBuildings, kStoneBuildings});
}

bool Is_Wood_Building_Hex(const CQARVDoc& doc, int x, int y) { return Feature_In(doc, x, y, {kWoodBuildings}); }
bool Is_Stone_Building_Hex(const CQARVDoc& doc, int x, int y) { return Feature_In(doc, x, y, {kStoneBuildings}); }
bool Is_Lumberyard_Hex(const CQARVDoc& doc, int x, int y) { return Feature_In(doc, x, y, {kLumberyards}); }
bool Is_Wood_Rubble_Hex(const CQARVDoc& doc, int x, int y) { return Feature_In(doc, x, y, {kWoodRubble}); }
bool Is_Stone_Rubble_Hex(const CQARVDoc& doc, int x, int y) { return Feature_In(doc, x, y, {kStoneRubble}); }

bool Is_Woods_Hex(const CQARVDoc& doc, int x, int y) { return Terrain_In(doc, x, y, {kWoodsLevel0, kWoodsOnHills}); }
bool Is_Trench_Hex(const CQARVDoc& doc, int x, int y) { return Has_Open_Overlay(doc, x, y, OVL_TRENCH); }
bool Is_Debris_Hex(const CQARVDoc& doc, int x, int y) { return Has_Open_Overlay(doc, x, y, OVL_DEBRIS); }
bool Is_Crag_Hex(const CQARVDoc& doc, int x, int y) { return Has_Open_Overlay(doc, x, y, OVL_CRAG); }

bool Is_Paved_Road_Or_Bridge_Hex(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && kPavedRoadsAndBridges.contains(hex->road);
}

bool Is_Grain_In_Season(const CQARVDoc& doc) { return Month_In(doc, 6, 9); }
bool Is_Orchard_In_Season(const CQARVDoc& doc) { return Month_In(doc, 4, 10); }

bool Hex_Valid_For_OBA(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    // onMap and noShade are read straight from the record, with the bridge test added, rather than
    // going through Is_Valid_Hex.
    return hex && hex->onMap && hex->noShade && !Is_Water_Without_Bridge(doc, x, y);
}

bool Is_Open_Ground_Hex(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return false;
    // Each cover test returns false as soon as it matches. The terrain effect modifier, looked up
    // with NONE as the third argument, decides only when no cover test applies.
    if (Hex_Has_Manned_Gun_Outside_Building(doc, x, y)) return false;
    // Grain out of season does not return here; it falls through to the later tests.
    if (hex->terrain == TER_GRAIN && Is_Grain_In_Season(doc)) return false;
    if (In_Any(hex->terrain, {kBrushAndWoods, kCoverOnHills})) return false;
    if (hex->feature == TER_ORCHARD) return false;
    return Get_Hex_TEM(doc, x, y, NONE) == 0;
}

} // namespace gh
