/*
 * Tests the weapon-class predicates in board/weapon_classes.h by writing type codes straight into
 * one support weapon, gun or vehicle record of a fresh document. Each class test is then checked
 * against those codes. The tables list codes on both sides of each class's bounds, so a shifted
 * range fails with the row name and code. A second test pins which state flags each class looks
 * at. The last test checks that NONE and out-of-range numbers fall in no class.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/weapon_classes.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using ClassTest = bool (*)(const CQARVDoc&, int);

// The class test of support weapon 4 of the given type, usable, for each type.
struct TypeCase { int type; bool expected; };

TEST(WeaponClasses, SupportWeaponTypesAtTheEdgesOfEachClass)
{
    struct Row { const char* name; ClassTest test; std::vector<TypeCase> cases; };
    // Each row's codes are written as the type of support weapon 4 in turn. For example, code 3
    // answers false to Is_Machine_Gun but true to Is_Demo_Charge, while 0, 2 and 8 are machine
    // guns.
    const Row rows[] = {
        {"Is_Machine_Gun", Is_Machine_Gun,
         {{0, true}, {2, true}, {3, false}, {8, true}, {10, true}, {11, false}, {14, false}, {15, true}, {17, true},
          {18, false}, {25, true}, {27, true}, {28, false}}},
        {"Is_Light_MG", Is_Light_MG, {{0, true}, {1, false}, {8, true}, {15, false}, {25, true}, {26, false}}},
        {"Is_Demo_Charge", Is_Demo_Charge, {{3, true}, {11, true}, {18, true}, {28, true}, {4, false}, {19, false}}},
        {"Is_ATR", Is_ATR, {{6, true}, {13, true}, {31, true}, {7, false}, {30, false}}},
        {"Is_Radio", Is_Radio, {{35, false}, {36, true}, {39, true}}},
        {"Is_AT_Projector", Is_AT_Projector,
         {{5, true}, {20, true}, {22, true}, {23, false}, {30, true}, {35, true}, {34, false}}},
        {"Is_Molotov_Projector", Is_Molotov_Projector, {{34, true}, {33, false}, {35, false}}},
        {"Is_Flame_Thrower", Is_Flame_Thrower,
         {{4, true}, {12, true}, {19, true}, {29, true}, {5, false}, {28, false}}},
        {"Is_Light_Mortar", Is_Light_Mortar, {{7, true}, {14, true}, {22, false}, {23, true}, {24, true}, {25, false},
                                               {32, true}, {33, true}, {34, false}}},
    };
    // One record is reused for every row. It is marked possessed once, and only its type changes,
    // so no state flag varies in this test.
    test::GameFixture f;
    SupportWeaponRecord& w = f.doc.supportWeapons[4];
    w.id = 4;
    w.possessed = 1;
    for (const Row& row : rows)
        for (const TypeCase& c : row.cases) {
            // The type is built from a raw int16_t so that any code can be tried, not only named
            // constants.
            w.type = SupportWeaponType{int16_t(c.type)};
            EXPECT_EQ(row.test(f.doc, 4), c.expected) << row.name << " of type " << c.type;
        }
}

TEST(WeaponClasses, SupportWeaponStateEachClassLooksAt)
{
    struct Case {
        const char* what;
        ClassTest test;
        int type;
        std::function<void(SupportWeaponRecord&)> state;
        bool expected;
    };
    // Each case spoils one flag. Machine guns, flame throwers, anti-tank rifles and demolition
    // charges then answer false. A radio survives a malfunction but not elimination. A light
    // mortar stays in its class even when eliminated or out of play.
    const Case cases[] = {
        {"a malfunctioned machine gun", Is_Machine_Gun, 1, [](SupportWeaponRecord& w) { w.malfunctioned = 1; }, false},
        {"an eliminated flame thrower", Is_Flame_Thrower, 4, [](SupportWeaponRecord& w) { w.eliminated = 1; }, false},
        {"an exited anti-tank rifle", Is_ATR, 6, [](SupportWeaponRecord& w) { w.exitedMap = 1; }, false},
        {"a demolition charge not in play", Is_Demo_Charge, 3, [](SupportWeaponRecord& w) { w.possessed = 0; }, false},
        {"a malfunctioned radio", Is_Radio, 36, [](SupportWeaponRecord& w) { w.malfunctioned = 1; }, true},
        {"an eliminated radio", Is_Radio, 36, [](SupportWeaponRecord& w) { w.eliminated = 1; }, false},
        {"an eliminated light mortar", Is_Light_Mortar, 7, [](SupportWeaponRecord& w) { w.eliminated = 1; }, true},
        {"a light mortar not in play", Is_Light_Mortar, 33, [](SupportWeaponRecord& w) { w.possessed = 0; }, true},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case clears the flag the previous case set.
        test::GameFixture f;
        SupportWeaponRecord& w = f.doc.supportWeapons[9];
        w.id = 9;
        w.possessed = 1;
        w.type = SupportWeaponType{int16_t(c.type)};
        c.state(w);
        EXPECT_EQ(c.test(f.doc, 9), c.expected) << c.what;
    }
}

TEST(WeaponClasses, GunAndVehicleTypesAtTheEdgesOfEachClass)
{
    struct Row { const char* name; ClassTest test; std::vector<TypeCase> cases; };
    const Row guns[] = {
        {"Is_Mortar_Ordnance", Is_Mortar_Ordnance,
         {{1000, true}, {1002, true}, {1003, false}, {2002, true}, {3001, true}, {3002, false}, {4001, true},
          {4002, false}}},
        {"Is_Heavy_Mortar_Ordnance", Is_Heavy_Mortar_Ordnance,
         {{1000, false}, {1001, true}, {2002, true}, {3000, false}, {3001, true}, {4001, true}}},
        {"Is_AT_Gun", Is_AT_Gun,
         {{1002, false}, {1003, true}, {1012, true}, {1013, false}, {2007, true}, {2008, false}, {3004, true},
          {3005, false}, {4006, true}, {4007, false}}},
        {"Is_AA_Gun", Is_AA_Gun,
         {{1020, false}, {1021, true}, {1026, true}, {2021, true}, {3015, true}, {4018, false}, {4019, true},
          {4022, true}}},
        {"Is_Building_Barred_Gun", Is_Building_Barred_Gun,
         {{1010, false}, {1011, true}, {1012, true}, {1022, false}, {1023, true}, {1025, false}, {2021, false},
          {2022, true}, {3015, true}, {4019, false}, {4020, true}}},
        {"Is_Known_Ordnance", Is_Known_Ordnance,
         {{999, false}, {1000, true}, {1026, true}, {1027, false}, {2024, true}, {2025, false}, {3019, true},
          {3020, false}, {4022, true}, {4023, false}}},
        {"Is_Rubbling_Gun", Is_Rubbling_Gun,
         {{1002, true}, {1003, false}, {1007, true}, {1020, true}, {1021, false}, {1025, false}, {1026, true},
          {2007, true}, {2008, false}, {2022, false}, {2023, true}, {3003, false}, {3004, true}, {3016, false},
          {3017, true}, {4006, false}, {4007, true}, {4020, false}, {4021, true}}},
    };
    test::GameFixture f;
    // Only the id and type of ordnance 12 are set, and each listed code is tried in turn against
    // every gun class.
    OrdnanceRecord& gun = f.doc.ordnance[12];
    gun.id = 12;
    for (const Row& row : guns)
        for (const TypeCase& c : row.cases) {
            gun.type = int16_t(c.type);
            EXPECT_EQ(row.test(f.doc, 12), c.expected) << row.name << " of type " << c.type;
        }

    // These are vehicle codes for Is_Rubbling_AFV, written into typeCode of vehicle 3. They sit on
    // both sides of each bound of the rubbling ranges.
    const TypeCase vehicles[] = {
        {5011, false}, {5012, true}, {5042, true}, {5043, false}, {5046, true}, {5052, true}, {5053, false},
        {5054, true},  {5060, true}, {5062, false}, {5063, true}, {5068, true}, {6007, false}, {6008, true},
        {6032, true},  {6033, false}, {7001, false}, {7019, true}, {7020, false}, {7023, true}, {7026, false},
        {7027, true},  {8000, false}, {8001, true}, {8015, false}, {8016, true}, {8023, false}, {8028, true},
    };
    AfvRecord& afv = f.doc.afvs[3];
    afv.id = 3;
    for (const TypeCase& c : vehicles) {
        afv.typeCode = int16_t(c.type);
        EXPECT_EQ(Is_Rubbling_AFV(f.doc, 3), c.expected) << "vehicle type " << c.type;
    }
}

TEST(WeaponClasses, NoPieceIsInAnyClass)
{
    // On a fresh document, each listed test answers false for NONE, -1 and 100, whichever record
    // kind it reads.
    const ClassTest tests[] = {Is_Machine_Gun, Is_Radio, Is_Light_Mortar, Is_Mortar_Ordnance, Is_Known_Ordnance,
                               Is_Rubbling_Gun, Is_Rubbling_AFV};
    test::GameFixture f;
    for (ClassTest t : tests)
        for (int number : {int(NONE), 100, -1}) EXPECT_FALSE(t(f.doc, number)) << number;
}

} // namespace
} // namespace gh
