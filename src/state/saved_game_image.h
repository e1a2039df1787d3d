#pragma once
// The eleven saved blocks of the game-state record, held apart from the record while a saved
// game is read and checked: a file is committed to the record only when all of it is good.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "state/document.h"

namespace gh {

// Same block members, under the same names, as CQARVDoc, so one list of blocks serves both.
struct SavedGameImage : TurnBlock, VictoryBlock {
    HexRecord hexes[MAP_COLUMNS][MAP_ROWS];
    UnitRecord units[UNIT_RECORDS];
    SupportWeaponRecord supportWeapons[SUPPORT_WEAPON_RECORDS];
    OrdnanceRecord ordnance[ORDNANCE_RECORDS];
    AfvRecord afvs[AFV_RECORDS];
    ScenarioRecord scenario;
    HexWorkRecord hexWork[MAP_HEXES];
    KnownEnemyRecord knownEnemies[KNOWN_ENEMIES];
    FireRecord fireRecords[FIRE_RECORDS];

    TurnBlock& turnBlock() { return *this; }
    const TurnBlock& turnBlock() const { return *this; }
    VictoryBlock& victoryBlock() { return *this; }
    const VictoryBlock& victoryBlock() const { return *this; }
};

inline constexpr int SAVED_BLOCKS = 11;

// One saved block as a stretch of bytes.
template <class Byte>
struct SavedBlock {
    Byte* data;
    size_t size;
};

// The eleven blocks of a record (the document or an image) in file order.
template <class Record>
auto Saved_Blocks(Record& r)
{
    using Byte = std::conditional_t<std::is_const_v<Record>, const uint8_t, uint8_t>;
    auto block = [](auto& part) {
        return SavedBlock<Byte>{reinterpret_cast<Byte*>(&part), sizeof part};
    };
    return std::array<SavedBlock<Byte>, SAVED_BLOCKS>{
        block(r.turnBlock()),  block(r.hexes),    block(r.units),        block(r.supportWeapons),
        block(r.ordnance),     block(r.afvs),     block(r.scenario),     block(r.victoryBlock()),
        block(r.hexWork),      block(r.knownEnemies), block(r.fireRecords),
    };
}

// Ends every fixed-size text of the image within its field: a text that arrives without its
// terminating zero is cut at the field's size.
void Terminate_Saved_Texts(SavedGameImage& image);

// Checks every number of the image that the game uses to reach another record or a table: the
// record numbers, the unit, weapon, gun and vehicle numbers in hexes and counters, the hexes
// named by counters and tables, the sides and the type codes of the pieces in play. Returns
// what is wrong with the first bad one ("unit record 12: support weapon 250 does not exist"),
// or an empty text when every one is in range.
std::string Check_Saved_Game_Image(const SavedGameImage& image);
// The same checks on a record a scenario was just copied into, to see whether the game it starts
// could be saved and opened again: every block but the turn block, which the game start sets.
std::string Check_Scenario_Blocks(const CQARVDoc& doc);

} // namespace gh
