#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "support/game_fixture.h"
#include "support/saved_record_fields.h"

namespace gh {
namespace {

using test::SavedField;
using test::SavedTable;

const SavedTable& Table(const char* name)
{
    for (const SavedTable& table : test::Saved_Game_Tables())
        if (std::string(table.name) == name) return table;
    throw std::runtime_error(std::string("no table ") + name);
}

const SavedField& Field(const SavedTable& table, const std::string& name)
{
    for (const SavedField& field : table.fields)
        if (field.name == name) return field;
    throw std::runtime_error("no field " + name);
}

TEST(SavedRecordFields, EveryByteOfEveryRecordIsInOneFieldAndTheBlocksFillTheFile)
{
    size_t end = sizeof(int16_t);
    for (const SavedTable& table : test::Saved_Game_Tables()) {
        EXPECT_EQ(test::Check_Field_Cover(table), "");
        EXPECT_EQ(table.fileOffset, end) << table.name;
        end = table.fileOffset + table.recordSize * size_t(table.records);
    }
    EXPECT_EQ(end, SAVED_GAME_SIZE);
    EXPECT_EQ(test::Saved_Game_Tables().size(), 11u);
}

TEST(SavedRecordFields, NestedRecordsAreTheirOwnFields)
{
    // A vehicle machine gun and an artillery module are records inside records: their fields
    // are named, typed and placed one by one.
    const SavedField& fired = Field(Table("vehicles"), "coaxMg.fired");
    EXPECT_EQ(fired.offset, offsetof(AfvRecord, coaxMg) + offsetof(AfvMgRecord, fired));
    EXPECT_EQ(fired.size, 4u);
    EXPECT_EQ(fired.kind, test::FieldKind::Signed);
    const SavedField& target = Field(Table("scenario"), "oba[2].targetX");
    EXPECT_EQ(target.offset, offsetof(ScenarioRecord, oba) + 2 * sizeof(ObaRecord) + offsetof(ObaRecord, targetX));
    EXPECT_EQ(Field(Table("scenario"), "oba[0].moduleType").kind, test::FieldKind::Code);
}

// A field written through the tables into a saved game reaches the record field of that name.
TEST(SavedRecordFields, AFieldPlacedByTheTablesLoadsIntoThatFieldOfThatRecord)
{
    test::GameFixture game;
    test::Put_Sample_Game(game.doc);
    std::vector<uint8_t> file = Saved_Game_Bytes(game.doc);

    const SavedTable& units = Table("units");
    const SavedField& morale = Field(units, "morale");
    const SavedField& left = Field(units, "moveFactorsLeft");
    EXPECT_EQ(morale.kind, test::FieldKind::Unsigned);
    EXPECT_EQ(left.kind, test::FieldKind::Float);
    const uint16_t newMorale = 6;
    const float newLeft = 2.5f;
    std::memcpy(&file[units.fileOffset + 1 * units.recordSize + morale.offset], &newMorale, sizeof newMorale);
    std::memcpy(&file[units.fileOffset + 1 * units.recordSize + left.offset], &newLeft, sizeof newLeft);

    const SavedTable& hexes = Table("hexes");
    const SavedField& edges = Field(hexes, "edgeTerrain");
    EXPECT_EQ(edges.count, 6);
    EXPECT_EQ(edges.size, 4u);
    const int32_t edge = 117;
    std::memcpy(&file[hexes.fileOffset + (3 * MAP_ROWS + 5) * hexes.recordSize + edges.offset + 4 * edges.size],
                &edge, sizeof edge);

    test::GameFixture loaded;
    ASSERT_TRUE(Load_Saved_Game(loaded.game, file, "fields.sav")) << loaded.view.messages.front();
    EXPECT_EQ(loaded.doc.units[1].morale, 6);
    EXPECT_EQ(loaded.doc.units[1].moveFactorsLeft, 2.5f);
    EXPECT_EQ(loaded.doc.hex(3, 5).edgeTerrain[4], 117);
}

} // namespace
} // namespace gh
