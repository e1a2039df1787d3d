#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "board/hex_stack_queries.h"
#include "board/side_queries.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::No_Side;
using test::Query;

bool Free_Or_Held(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Free_Or_Held_By_Side(doc, side, x, y);
}

// A row of hexes, each named by a letter, seen from the German side (the Russians are the
// other side):
//   A German squad; hex German            H German squad on water without a bridge
//   B Russian vehicle, buttoned up        I German squad outside the playing area
//   C Russian vehicle, crew exposed       J Russian squad in melee
//   D German squad, Russian squad in      K German squad, Russian squad in the second stack
//     the second stack in melee;            in close combat
//     hex German                          L German squad, Russian vehicle in the second stack
//   E nothing                               held in melee and in close combat
//   F Russian squad, German vehicle in    M German squad and a buttoned-up Russian vehicle
//     close combat; hex Russian           N German vehicle alone, buttoned up
//   G nothing; hex German
struct StackMap {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    static constexpr const char* kLetters = "ABCDEFGHIJKLMN";

    static int x_of(char letter) { return 2 + (letter - 'A'); }
    static constexpr int kRow = 2;

    StackMap()
    {
        for (const char* l = kLetters; *l; ++l) b.hex(x_of(*l), kRow);
        f.doc.otherSide = NAT_RUSSIAN;
        b.unit(x_of('A'), kRow, NAT_GERMAN);
        f.doc.hex(x_of('A'), kRow).control = NAT_GERMAN;
        b.vehicle(x_of('B'), kRow, NAT_RUSSIAN);
        b.vehicle(x_of('C'), kRow, NAT_RUSSIAN).crewExposed = 1;
        b.unit(x_of('D'), kRow, NAT_GERMAN);
        b.unit_in_second_stack(x_of('D'), kRow, NAT_RUSSIAN).melee = 1;
        f.doc.hex(x_of('D'), kRow).control = NAT_GERMAN;
        b.unit(x_of('F'), kRow, NAT_RUSSIAN);
        b.vehicle(x_of('F'), kRow, NAT_GERMAN).ccFlag = 1;
        f.doc.hex(x_of('F'), kRow).control = NAT_RUSSIAN;
        f.doc.hex(x_of('G'), kRow).control = NAT_GERMAN;
        b.hex(x_of('H'), kRow, TER_WATER);
        b.unit(x_of('H'), kRow, NAT_GERMAN);
        b.unit(x_of('I'), kRow, NAT_GERMAN);
        f.doc.hex(x_of('I'), kRow).onMap = 0;
        b.unit(x_of('J'), kRow, NAT_RUSSIAN).melee = 1;
        b.unit(x_of('K'), kRow, NAT_GERMAN);
        b.unit_in_second_stack(x_of('K'), kRow, NAT_RUSSIAN).closeCombat = 1;
        b.unit(x_of('L'), kRow, NAT_GERMAN);
        AfvRecord& held = b.vehicle_in_second_stack(x_of('L'), kRow, NAT_RUSSIAN);
        held.meleeHeld = 1;
        held.ccFlag = 1;
        b.unit(x_of('M'), kRow, NAT_GERMAN);
        b.vehicle(x_of('M'), kRow, NAT_RUSSIAN);
        b.vehicle(x_of('N'), kRow, NAT_GERMAN);
    }

    // The letters of the hexes where the query is true.
    std::string true_at(Query query)
    {
        std::string letters;
        for (const char* l = kLetters; *l; ++l)
            if (query(f.doc, x_of(*l), kRow, NAT_GERMAN)) letters += *l;
        return letters;
    }
};

TEST(HexStackQueries, WhoseFirstStackPiecesCount)
{
    struct Row { const char* name; Query query; const char* trueAt; };
    const Row rows[] = {
        {"Hex_Is_Empty_Unchecked", No_Side<Hex_Is_Empty_Unchecked>, "EG"},
        {"Hex_Controlled_And_Empty", Hex_Controlled_And_Empty, "G"},
        {"Hex_Empty_Or_Has_Side_Piece", Hex_Empty_Or_Has_Side_Piece, "ADEFGHIKLMN"},
        {"Hex_Free_Or_Held_By_Side", Free_Or_Held, "ADEFGKLMN"},
        {"Hex_Has_Side_Unit_Or_AFV", Hex_Has_Side_Unit_Or_AFV, "ADFHIKLMN"},
        {"Hex_Has_Side_Unit_Or_AFV_B", Hex_Has_Side_Unit_Or_AFV_B, "ADFHIKLMN"},
        {"Valid_Hex_Has_Piece_Of_Side", Valid_Hex_Has_Piece_Of_Side, "ADFKLMN"},
        {"Valid_Hex_Has_AFV_Of_Side", Valid_Hex_Has_AFV_Of_Side, "FN"},
        {"Hex_Holds_Other_Side", No_Side<Hex_Holds_Other_Side>, "BCFJM"},
        {"Hex_Has_Unit_Of_Side", Hex_Has_Unit_Of_Side, "ADHIKLM"},
        {"Hex_Has_AFV_Of_Side", Hex_Has_AFV_Of_Side, "FN"},
        {"Hex_Has_Enemy_Piece", Hex_Has_Enemy_Piece, "BCFJM"},
        {"Hex_Has_Enemy_Unit", Hex_Has_Enemy_Unit, "FJ"},
        {"Hex_Has_Enemy_AFV", Hex_Has_Enemy_AFV, "BCM"},
        {"Hex_Holds_Only_Buttoned_Enemy_AFV", Hex_Holds_Only_Buttoned_Enemy_AFV, "B"},
        {"Hex_Has_Able_Enemy", Hex_Has_Able_Enemy, "BCFM"},
        {"Hex_Held_By_Side", Hex_Held_By_Side, "AD"},
        {"Hex_Second_Stack_Empty", No_Side<Hex_Second_Stack_Empty>, "ABCEFGHIJMN"},
        {"Hex_In_Melee", No_Side<Hex_In_Melee>, "DJ"},
        {"Hex_In_Close_Combat", No_Side<Hex_In_Close_Combat>, "FK"},
        {"Hex_In_Melee_Or_Close_Combat", No_Side<Hex_In_Melee_Or_Close_Combat>, "DFJK"},
    };
    StackMap map;
    for (const Row& row : rows) EXPECT_EQ(map.true_at(row.query), row.trueAt) << row.name;
}

// Over hexes of random stacks (units in any slot of either stack, vehicles in either, each piece
// in melee, in close combat, both or neither), the one look at the slots answers as the two
// queries do.
TEST(HexStackQueries, MeleeOrCloseCombatAsTheTwoQueries)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    std::mt19937 random(7);
    int inEither = 0, inNeither = 0, vehicles = 0;
    for (int n = 0; n < 400; ++n) {
        const int x = int(random() % MAP_COLUMNS), y = int(random() % MAP_ROWS);
        HexRecord& hex = f.doc.hex(x, y);
        const Nationality side = random() % 2 ? NAT_GERMAN : NAT_RUSSIAN;
        const unsigned flags = random() % 4;
        switch (random() % 4) {
        case 0:
        case 1: {
            UnitRecord& u = random() % 2 ? b.unit(x, y, side) : b.unit_in_second_stack(x, y, side);
            u.melee = flags & 1;
            u.closeCombat = (flags >> 1) & 1;
            std::swap(hex.units[0], hex.units[random() % HEX_UNIT_SLOTS]);
            std::swap(hex.units2[0], hex.units2[random() % HEX_UNIT_SLOTS]);
            break;
        }
        default:
            if (hex.afv != NONE || hex.afv2 != NONE || ++vehicles > 90) break;
            AfvRecord& v = random() % 2 ? b.vehicle(x, y, side) : b.vehicle_in_second_stack(x, y, side);
            v.meleeHeld = flags & 1;
            v.ccFlag = (flags >> 1) & 1;
            break;
        }
    }
    for (int x = -1; x <= MAP_COLUMNS; ++x)
        for (int y = -1; y <= MAP_ROWS; ++y) {
            const bool either = Hex_In_Melee(f.doc, x, y) || Hex_In_Close_Combat(f.doc, x, y);
            ASSERT_EQ(Hex_In_Melee_Or_Close_Combat(f.doc, x, y), either) << x << ", " << y;
            (either ? inEither : inNeither) += 1;
        }
    EXPECT_GT(inEither, 100);
    EXPECT_GT(inNeither, 100);
}

TEST(HexStackQueries, NoHexAndHexesOffTheGridReadNoRecord)
{
    struct Row { const char* name; Query query; bool answer; };
    const Row rows[] = {
        {"Hex_Is_Empty_Unchecked", No_Side<Hex_Is_Empty_Unchecked>, true},
        {"Hex_Controlled_And_Empty", Hex_Controlled_And_Empty, false},
        {"Hex_Empty_Or_Has_Side_Piece", Hex_Empty_Or_Has_Side_Piece, false},
        {"Hex_Free_Or_Held_By_Side", Free_Or_Held, false},
        {"Hex_Has_Side_Unit_Or_AFV", Hex_Has_Side_Unit_Or_AFV, false},
        {"Hex_Has_Side_Unit_Or_AFV_B", Hex_Has_Side_Unit_Or_AFV_B, false},
        {"Valid_Hex_Has_Piece_Of_Side", Valid_Hex_Has_Piece_Of_Side, false},
        {"Valid_Hex_Has_AFV_Of_Side", Valid_Hex_Has_AFV_Of_Side, false},
        {"Hex_Holds_Other_Side", No_Side<Hex_Holds_Other_Side>, false},
        {"Hex_Has_Unit_Of_Side", Hex_Has_Unit_Of_Side, false},
        {"Hex_Has_AFV_Of_Side", Hex_Has_AFV_Of_Side, false},
        {"Hex_Has_Enemy_Piece", Hex_Has_Enemy_Piece, false},
        {"Hex_Has_Enemy_Unit", Hex_Has_Enemy_Unit, false},
        {"Hex_Has_Enemy_AFV", Hex_Has_Enemy_AFV, false},
        {"Hex_Holds_Only_Buttoned_Enemy_AFV", Hex_Holds_Only_Buttoned_Enemy_AFV, false},
        {"Hex_Has_Able_Enemy", Hex_Has_Able_Enemy, false},
        {"Hex_Held_By_Side", Hex_Held_By_Side, false},
        {"Hex_Second_Stack_Empty", No_Side<Hex_Second_Stack_Empty>, true},
        {"Hex_In_Melee", No_Side<Hex_In_Melee>, false},
        {"Hex_In_Close_Combat", No_Side<Hex_In_Close_Combat>, false},
    };
    const int coordinates[][2] = {{NONE, NONE}, {NONE, 0}, {0, NONE}, {40, 0}, {0, 97}, {-1, 0}};
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    // Both corner hexes hold everything a query could answer true for.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 96}}) {
        b.hex(x, y).control = NAT_GERMAN;
        b.unit(x, y, NAT_GERMAN).melee = 1;
        b.unit(x, y, NAT_RUSSIAN).closeCombat = 1;
        b.vehicle(x, y, NAT_RUSSIAN);
        b.unit_in_second_stack(x, y, NAT_RUSSIAN);
    }
    f.doc.otherSide = NAT_RUSSIAN;
    for (const Row& row : rows)
        for (const auto& xy : coordinates)
            EXPECT_EQ(row.query(f.doc, xy[0], xy[1], NAT_GERMAN), row.answer)
                << row.name << " at " << xy[0] << ", " << xy[1];
}

TEST(HexStackQueries, SlotNumbersPastTheTablesAreNoPieces)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    HexRecord& hex = b.hex(4, 4);
    hex.units[0] = 600;
    hex.units2[0] = 9001;
    hex.afv = 150;
    EXPECT_FALSE(Hex_Has_Enemy_Piece(f.doc, 4, 4, NAT_GERMAN));
    EXPECT_FALSE(Hex_Has_Side_Unit_Or_AFV(f.doc, 4, 4, NAT_GERMAN));
    EXPECT_FALSE(Hex_In_Melee(f.doc, 4, 4));
    EXPECT_FALSE(Hex_Holds_Only_Buttoned_Enemy_AFV(f.doc, 4, 4, NAT_GERMAN));
}

TEST(HexStackQueries, BridgeOverWaterIsAValidHex)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    b.hex(4, 4, TER_WATER).road = BRIDGE;
    b.unit(4, 4, NAT_GERMAN);
    b.hex(5, 4, TER_WATER);
    b.unit(5, 4, NAT_GERMAN);
    EXPECT_TRUE(Valid_Hex_Has_Piece_Of_Side(f.doc, 4, 4, NAT_GERMAN));
    EXPECT_TRUE(Hex_Free_Or_Held_By_Side(f.doc, NAT_GERMAN, 4, 4));
    EXPECT_FALSE(Valid_Hex_Has_Piece_Of_Side(f.doc, 5, 4, NAT_GERMAN));
}

} // namespace
} // namespace gh
