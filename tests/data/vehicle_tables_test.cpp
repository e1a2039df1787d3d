/*
 * Checks the vehicle gunnery and counter tables against the four nationalities' AFV type ranges
 * and their consistency rules. It then checks, through a fixture document whose vehicle 0 gets the
 * type under test, the class predicates, the date-dependent ammunition numbers and the to-kill
 * range modifiers. Each document query reads vehicle 0's type code (and the scenario's year and
 * month) as set just before the call, so the helper that sets them has to run first. The date
 * tables for APCR, APDS, WP and smoke must list their type ranges in rising order, with no
 * overlaps, and end on known vehicles.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "board/afv_classes.h"
#include "data/vehicle_counters.h"
#include "data/vehicle_gunnery.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

TEST(VehicleTables, EveryTypeOnceInOrderInBothTables)
{
    std::vector<int> types;
    for (CodeRange r : {AFV_TYPES_GE, AFV_TYPES_RU, AFV_TYPES_US, AFV_TYPES_GB})
        for (int t = r.first; t <= r.last; ++t) types.push_back(t);
    // Stops the test before the loop can index past a shorter table.
    ASSERT_EQ(types.size(), VEHICLE_GUNNERY.size());
    ASSERT_EQ(types.size(), std::size(VEHICLE_COUNTERS));
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(VEHICLE_GUNNERY[i].type, types[i]);
        EXPECT_EQ(VEHICLE_COUNTERS[i].type, types[i]);
        // The lookup must return the table's own row, not a copy or some other row.
        EXPECT_EQ(Vehicle_Gunnery(types[i]), &VEHICLE_GUNNERY[i]);
    }
    EXPECT_EQ(Vehicle_Gunnery(5069), nullptr);
    EXPECT_EQ(Vehicle_Gunnery(NONE), nullptr);
}

TEST(VehicleTables, RowsAreConsistent)
{
    using namespace vehicle_flags;
    for (const VehicleGunneryRow& r : VEHICLE_GUNNERY) {
        // A round carried has a to-kill number; a type without AP carries none.
        if (r.flags & NO_AP) {
            EXPECT_EQ(r.apDepletion, NONE) << r.type;
        }
        if (r.apDepletion != NONE) {
            EXPECT_GT(r.apToKill, 0) << r.type;
        }
        // The APDS flag and a non-zero APDS to-kill number must always go together.
        EXPECT_EQ((r.flags & APDS) != 0, r.apdsToKill != 0) << r.type;
        if (r.heatDepletion != NONE) {
            EXPECT_NE(r.flags & HEAT, 0) << r.type;
        }
        // MG halftracks fire no main armament; mortar carriers and MG halftracks are halftracks.
        if (r.flags & MG_HT) {
            EXPECT_EQ(r.heFirepower, 0) << r.type;
        }
        // Both MG halftracks and gun halftracks must have the halftrack mount.
        if (r.flags & (MG_HT | GUN_HT)) {
            EXPECT_EQ(r.mount, VehicleMount::HALFTRACK) << r.type;
        }
        EXPECT_GE(r.heFirepower, 0);
        EXPECT_LE(r.heFirepower, 30);
        // A depletion entry is either NONE, DEPLETION_UNLIMITED, or a number from 2 to 12.
        for (int16_t n : {r.apDepletion, r.heatDepletion, r.heDepletion})
            EXPECT_TRUE(n == NONE || n == DEPLETION_UNLIMITED || (n >= 2 && n <= 12)) << r.type;
    }
    for (const VehicleCounterRow& c : VEHICLE_COUNTERS) {
        // Hull front armour is never less than side armour.
        EXPECT_GE(c.hullFront, c.hullSide) << c.type;
        EXPECT_TRUE(c.targetSize >= -2 && c.targetSize <= 1) << c.type;
        EXPECT_TRUE(c.maCrew >= 400 && c.maCrew <= 404) << c.type;
        // Crews 402 and 403 may not fire while exposed, and an open-topped vehicle fires only
        // with its crew exposed: such a vehicle could never fire its main armament or coaxial gun.
        const VehicleGunneryRow* g = Vehicle_Gunnery(c.type);
        ASSERT_NE(g, nullptr);
        if (g->flags & OPEN) {
            EXPECT_TRUE(c.maCrew != 402 && c.maCrew != 403) << c.type;
        }
    }
    // A row's first type must exceed the last type of the row before, and last starts at 0, so
    // ranges are positive, rising and non-overlapping. Each range must also end on a type with a
    // gunnery row.
    auto lintRanges = [](auto rows, const char* what) {
        int last = 0;
        for (const auto& r : rows) {
            EXPECT_GT(r.types.first, last) << what << " " << r.types.first;
            EXPECT_NE(Vehicle_Gunnery(r.types.last), nullptr) << what;
            last = r.types.last;
        }
    };
    lintRanges(std::span(APCR_BY_YEAR), "APCR");
    lintRanges(std::span(APDS_BY_YEAR), "APDS");
    lintRanges(std::span(WP_BY_DATE), "WP");
    lintRanges(std::span(SMOKE_BY_DATE), "Smoke");
}

struct OneVehicle : test::GameFixture {
    // Vehicle 0 keeps id 0, so index 0 refers to it in every query.
    OneVehicle() { doc.afvs[0].id = 0; }
    // Sets vehicle 0's type and returns index 0, so a call can be passed directly as the vehicle
    // argument.
    int with(int16_t type)
    {
        doc.afvs[0].typeCode = type;
        return 0;
    }
};

TEST(VehicleTables, ClassesOfTheTypesTheRulesNameApart)
{
    OneVehicle f;
    // One flag per class predicate, in the order the loop checks them.
    struct Case { int16_t type; bool turretTank, casemate, halftrack, gunHt, mortar, open, noAp, heat, apcr; };
    const Case cases[] = {
        {6033, false, false, true, true, false, true, false, false, true},
        {5031, false, true, false, false, false, false, true, true, false},
        {5039, false, true, false, false, false, false, true, true, false},
        {5026, false, true, false, false, false, false, false, true, false},
        {7027, true, false, false, false, false, true, true, true, false},
        {7017, true, false, false, false, false, true, false, false, true},
        {8028, false, false, true, true, true, true, false, false, false},
        {5046, false, false, true, true, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        int v = f.with(c.type);
        EXPECT_EQ(Is_AFV_Turreted_Tank(f.doc, v), c.turretTank) << c.type;
        EXPECT_EQ(Is_AFV_Casemate(f.doc, v), c.casemate) << c.type;
        EXPECT_EQ(Is_AFV_Halftrack(f.doc, v), c.halftrack) << c.type;
        EXPECT_EQ(Is_AFV_Gun_Halftrack(f.doc, v), c.gunHt) << c.type;
        EXPECT_EQ(Is_AFV_Mortar_Carrier(f.doc, v), c.mortar) << c.type;
        EXPECT_EQ(Is_AFV_Open_Topped(f.doc, v), c.open) << c.type;
        EXPECT_EQ(AFV_Does_Not_Fire_AP(f.doc, v), c.noAp) << c.type;
        EXPECT_EQ(AFV_Fires_HEAT(f.doc, v), c.heat) << c.type;
        EXPECT_EQ(AFV_Fires_APCR(f.doc, v), c.apcr) << c.type;
    }
    // 7028, the last US type, counts as self-propelled artillery.
    f.with(7028);
    EXPECT_TRUE(Is_AFV_SP_Artillery(f.doc, 0));
    // 5069 has no gunnery row, so every class query on it is false.
    f.with(5069);
    EXPECT_FALSE(Is_AFV_Halftrack(f.doc, 0) || Is_AFV_Turreted_Tank(f.doc, 0) || AFV_Does_Not_Fire_AP(f.doc, 0));
    // Passing NONE as the vehicle index must give false, not a table read.
    EXPECT_FALSE(AFV_Does_Not_Fire_AP(f.doc, NONE));
    EXPECT_FALSE(Is_AFV_Open_Topped(f.doc, NONE));
}

TEST(VehicleTables, AmmunitionNumbersByTypeAndDate)
{
    OneVehicle f;
    // Sets the type, year and month (January unless given) on vehicle 0 and returns its index.
    auto at = [&](int16_t type, int year, int month = 1) {
        f.doc.afvs[0].typeCode = type;
        f.doc.scenario.year = int16_t(year);
        f.doc.scenario.month = int16_t(month);
        return 0;
    };
    // 5033's APCR number lapses and comes back: 6 in 1942, NONE in 1943, 4 in 1944.
    EXPECT_EQ(AFV_APCR_Depletion_Number(f.doc, at(5033, 1942)), 6);
    EXPECT_EQ(AFV_APCR_Depletion_Number(f.doc, at(5033, 1943)), int16_t(NONE));
    EXPECT_EQ(AFV_APCR_Depletion_Number(f.doc, at(5033, 1944)), 4);
    EXPECT_EQ(AFV_APCR_Depletion_Number(f.doc, at(7015, 1940)), 7);
    EXPECT_EQ(AFV_APCR_Depletion_Number(f.doc, at(7019, 1946)), 5);
    EXPECT_EQ(AFV_APCR_Depletion_Number(f.doc, at(6012, 1940)), int16_t(NONE));
    EXPECT_EQ(AFV_APDS_Depletion_Number(f.doc, at(8022, 1945)), 7);
    EXPECT_EQ(AFV_APDS_Depletion_Number(f.doc, at(8005, 1943)), int16_t(NONE));
    // The month matters: 7003 has no WP or smoke in May 1944, but from June it has WP 7 and smoke
    // 5. By June 1946 the WP entry has ended again.
    EXPECT_EQ(AFV_WP_Depletion_Number(f.doc, at(7003, 1944, 5)), int16_t(NONE));
    EXPECT_EQ(AFV_Smoke_Depletion_Number(f.doc, at(7003, 1944, 5)), int16_t(NONE));
    EXPECT_EQ(AFV_WP_Depletion_Number(f.doc, at(7003, 1944, 6)), 7);
    EXPECT_EQ(AFV_Smoke_Depletion_Number(f.doc, at(7003, 1944, 6)), 5);
    EXPECT_EQ(AFV_WP_Depletion_Number(f.doc, at(7003, 1946, 6)), int16_t(NONE));
    // 7010's smoke starts in January 1945, not December 1944.
    EXPECT_EQ(AFV_Smoke_Depletion_Number(f.doc, at(7010, 1944, 12)), int16_t(NONE));
    EXPECT_EQ(AFV_Smoke_Depletion_Number(f.doc, at(7010, 1945, 1)), 5);
    EXPECT_EQ(AFV_WP_Depletion_Number(f.doc, at(5019, 1944)), int16_t(NONE)) << "no German vehicle has WP";
    EXPECT_EQ(AFV_AP_Depletion_Number(f.doc, at(5016, 1941)), 7);
    // DEPLETION_UNLIMITED is returned as its own value, not as a number.
    EXPECT_EQ(AFV_AP_Depletion_Number(f.doc, at(5019, 1941)), DEPLETION_UNLIMITED);
    EXPECT_EQ(AFV_AP_Depletion_Number(f.doc, at(5012, 1941)), int16_t(NONE));
    EXPECT_EQ(AFV_HEAT_Depletion_Number(f.doc, at(8025, 1944)), int16_t(NONE));
    EXPECT_EQ(AFV_HE_Depletion_Number(f.doc, at(6033, 1944)), 7);
    EXPECT_EQ(AFV_HE_Depletion_Number(f.doc, at(5019, 1944)), int16_t(NONE));
    EXPECT_EQ(AFV_HE_Firepower(f.doc, at(8028, 1944)), 16);
    EXPECT_EQ(AFV_HE_Firepower(f.doc, at(5044, 1944)), 0);
    EXPECT_EQ(AFV_AP_Basic_To_Kill(f.doc, at(5044, 1944)), 0);
    EXPECT_EQ(AFV_AP_Basic_To_Kill(f.doc, at(5042, 1944)), 33);
    EXPECT_EQ(AFV_APDS_Basic_To_Kill(f.doc, at(8013, 1944)), 25);
    EXPECT_EQ(AFV_HEAT_Basic_To_Kill(f.doc, at(6027, 1944)), 17);
    // With no vehicle, depletion numbers give NONE and HE firepower gives 0.
    EXPECT_EQ(AFV_AP_Depletion_Number(f.doc, NONE), int16_t(NONE));
    EXPECT_EQ(AFV_HE_Firepower(f.doc, NONE), 0);
}

TEST(VehicleTables, ToKillRangeModifiers)
{
    OneVehicle f;
    // Sets vehicle 0's type and returns the AP modifier at the given range. The four zeros stay
    // fixed in every case.
    auto ap = [&](int16_t type, int range) {
        f.doc.afvs[0].typeCode = type;
        return AFV_AP_To_Kill_Range_Modifier(f.doc, 0, 0, 0, 0, range);
    };
    auto apcr = [&](int16_t type, int range) {
        f.doc.afvs[0].typeCode = type;
        return AFV_APCR_APDS_To_Kill_Range_Modifier(f.doc, 0, 0, 0, 0, range);
    };
    // At range 49 the light gun has no modifier (NONE), while the medium and heavy guns still have
    // -4 and -3.
    EXPECT_EQ(ap(5000, 49), int(NONE)) << "light gun";
    EXPECT_EQ(ap(5003, 49), -4) << "medium gun";
    EXPECT_EQ(ap(5019, 49), -3) << "heavy gun";
    // Ranges 0 and 1 give the same +2.
    EXPECT_EQ(ap(5000, 0), 2);
    EXPECT_EQ(ap(5000, 1), 2);
    EXPECT_EQ(ap(5019, 2), 0);
    // 78 is the heavy gun's last range, at -5; one further gives NONE.
    EXPECT_EQ(ap(5019, 78), -5);
    EXPECT_EQ(ap(5019, 79), int(NONE));
    EXPECT_EQ(ap(5043, 30), 0) << "MG halftrack";
    // APCR from 5004 reaches only to 30, at -6.
    EXPECT_EQ(apcr(5004, 30), -6);
    EXPECT_EQ(apcr(5004, 31), int(NONE));
    EXPECT_EQ(apcr(5023, 48), -7);
    // APDS gives 0 at every range, unlike the APCR rows around it.
    EXPECT_EQ(apcr(8005, 0), 0) << "APDS: 0 at every range";
    EXPECT_EQ(apcr(8005, 60), 0);
    EXPECT_EQ(apcr(6033, 1), 3);
}

} // namespace
} // namespace gh
