#pragma once
// The fields of a saved game: each of the eleven saved blocks as a table of records (the turn
// block, every hex, unit, support weapon, gun, vehicle, the scenario, the victory block, the hex
// work marks, the known enemies, the fire records), each record as its fields with their offsets,
// widths and kinds. The structure-aware save fuzzer changes a saved game field by field through
// them; every byte of every record is in exactly one field (reserved bytes included), which a
// test checks.

#include <cstddef>
#include <string>
#include <vector>

namespace gh::test {

enum class FieldKind {
    Signed,     // a signed integer: counts, coordinates, flags, record numbers
    Unsigned,   // an unsigned integer: record numbers and counts
    Code,       // a 16-bit code of one code set (sides, segments, modes...), NONE 9000
    Float,      // movement factors and costs
    Text,       // a fixed-size text
};

struct SavedField {
    std::string name;     // "units", "bowMg.fired", "oba[2].targetX"
    size_t offset;        // in the record
    size_t size;          // of one element
    int count;            // elements (1, or the length of an array)
    FieldKind kind;
};

struct SavedTable {
    const char* name;     // the block
    size_t fileOffset;    // of its first record in the saved game
    size_t recordSize;
    int records;
    std::vector<SavedField> fields;
};

// The eleven blocks in file order.
const std::vector<SavedTable>& Saved_Game_Tables();

// What is wrong with a table's fields (a byte of the record in no field or in two, a field
// reaching past the record), or an empty text.
std::string Check_Field_Cover(const SavedTable& table);

} // namespace gh::test
