#pragma once
// The to-hit numbers of guns, vehicle main armament, mortars and anti-tank rifles by range, and
// the range modifiers that go with them. The rows are range bands; the routines that read them
// (rules/fire/ordnance/to_hit_numbers) measure the range and pick the band.

#include <array>
#include <cstdint>

#include "state/counter_codes.h"

namespace gh {

// --- basic to-hit number, bands of 6 hexes (0-6, 7-12, ..., 49-54, 55 and more)
inline constexpr int TO_HIT_BAND6_HEXES = 6;
inline constexpr int TO_HIT_BAND6_COUNT = 10;

struct BasicToHitRow {
    int16_t gunFull, gunReduced, vehicleFull, vehicleReduced;
};

inline constexpr std::array<BasicToHitRow, TO_HIT_BAND6_COUNT> BASIC_TO_HIT{{
    {8, 8, 10, 10},    // 0-6
    {7, 6, 9, 8},      // 7-12
    {6, 5, 8, 7},      // 13-18
    {5, 4, 7, 6},      // 19-24
    {4, 3, 6, 5},      // 25-30
    {3, 2, 6, 4},      // 31-36: a vehicle's full number stays 6 here
    {2, 1, 5, 3},      // 37-42
    {1, 0, 4, 2},      // 43-48
    {0, -1, 3, 1},     // 49-54
    {-1, -2, 2, 0},    // 55 and more
}};

// British vehicles that use the reduced number before 1944.
inline constexpr std::array<int16_t, 5> BRITISH_REDUCED_BEFORE_1944{8001, 8002, 8003, 8021, 8025};

// --- anti-tank rifle: to-hit number by bands of 6 hexes, and the modifier of its rifle types
struct AtrToHitRow {
    int16_t number, rifleModifier;
};

inline constexpr std::array<AtrToHitRow, TO_HIT_BAND6_COUNT> ATR_TO_HIT{{
    {10, 0},    // 0-6
    {9, 0},     // 7-12
    {8, -2},    // 13-18
    {7, -2},    // 19-24
    {6, -3},    // 25-30
    {6, -3},    // 31-36: the number stays 6 here
    {5, -4},    // 37-42
    {4, -4},    // 43-48
    {3, -5},    // 49-54
    {2, -5},    // 55 and more
}};

// --- modifiers and the mortar number, bands of 12 hexes (0-12, 13-24, 25-36, 37-48, 49 and more)
inline constexpr int TO_HIT_BAND12_HEXES = 12;
inline constexpr int TO_HIT_BAND12_COUNT = 5;

// The range classes of gun and vehicle types.
enum class ToHitClass : uint8_t { A, B, C, D, E, F, G, H, J, K, L, NONE_CLASS, COUNT };

inline constexpr std::array<std::array<int8_t, TO_HIT_BAND12_COUNT>, size_t(ToHitClass::COUNT)> CLASS_RANGE_MODIFIER{{
    {0, -1, -1, -1, -1},   // A
    {0, +1, +1, +1, +1},   // B
    {0, +1, +2, +2, +2},   // C
    {0, 0, +1, +1, +1},    // D
    {0, 0, 0, -1, -2},     // E
    {0, 0, -1, -2, -3},    // F
    {0, -1, -1, -2, -3},   // G
    {0, -1, -2, -3, -4},   // H
    {0, -2, -2, -3, -4},   // J
    {0, -2, -3, -4, -5},   // K
    {0, -3, -4, -5, -6},   // L
    {0, 0, 0, 0, 0},       // no class
}};

struct ToHitClassRange {
    CodeRange types;
    ToHitClass cls;
};

// Gun types (OrdnanceRecord.type) by class; every other type has no class.
inline constexpr ToHitClassRange GUN_TO_HIT_CLASSES[] = {
    {{1003, 1003}, ToHitClass::J},
    {{1004, 1004}, ToHitClass::H},
    {{1005, 1005}, ToHitClass::G},
    {{1006, 1006}, ToHitClass::F},
    {{1008, 1009}, ToHitClass::B},
    {{1010, 1011}, ToHitClass::C},
    {{1012, 1012}, ToHitClass::B},
    {{1013, 1014}, ToHitClass::A},
    {{1017, 1017}, ToHitClass::B},
    {{1019, 1020}, ToHitClass::B},
    {{1021, 1022}, ToHitClass::H},
    {{1023, 1023}, ToHitClass::K},
    {{1024, 1025}, ToHitClass::H},
    {{1026, 1026}, ToHitClass::B},
    {{2003, 2003}, ToHitClass::H},
    {{2004, 2004}, ToHitClass::F},
    {{2005, 2005}, ToHitClass::E},
    {{2006, 2006}, ToHitClass::C},
    {{2007, 2007}, ToHitClass::B},
    {{2008, 2008}, ToHitClass::L},
    {{2009, 2010}, ToHitClass::A},
    {{2012, 2012}, ToHitClass::B},
    {{2013, 2013}, ToHitClass::C},
    {{2014, 2014}, ToHitClass::B},
    {{2016, 2016}, ToHitClass::A},
    {{2018, 2018}, ToHitClass::B},
    {{2019, 2019}, ToHitClass::A},
    {{2021, 2021}, ToHitClass::G},
    {{2022, 2022}, ToHitClass::H},
    {{2023, 2023}, ToHitClass::C},
    {{2024, 2024}, ToHitClass::B},
    {{3002, 3002}, ToHitClass::G},
    {{3004, 3004}, ToHitClass::B},
    {{3005, 3005}, ToHitClass::A},
    {{3008, 3008}, ToHitClass::A},
    {{3010, 3010}, ToHitClass::A},
    {{3013, 3013}, ToHitClass::B},
    {{3015, 3016}, ToHitClass::H},
    {{3017, 3019}, ToHitClass::B},
    {{4002, 4002}, ToHitClass::G},
    {{4003, 4003}, ToHitClass::F},
    {{4005, 4005}, ToHitClass::C},
    {{4006, 4006}, ToHitClass::D},
    {{4007, 4007}, ToHitClass::A},
    {{4009, 4010}, ToHitClass::A},
    {{4012, 4013}, ToHitClass::A},
    {{4016, 4017}, ToHitClass::A},
    {{4019, 4020}, ToHitClass::H},
    {{4021, 4022}, ToHitClass::A},
};

// Vehicle types (AfvRecord.typeCode) by class; every other type has no class.
inline constexpr ToHitClassRange VEHICLE_TO_HIT_CLASSES[] = {
    {{5000, 5002}, ToHitClass::H},
    {{5003, 5003}, ToHitClass::K},
    {{5004, 5007}, ToHitClass::H},
    {{5008, 5011}, ToHitClass::F},
    {{5012, 5017}, ToHitClass::A},
    {{5018, 5020}, ToHitClass::B},
    {{5021, 5022}, ToHitClass::C},
    {{5023, 5024}, ToHitClass::B},
    {{5025, 5025}, ToHitClass::C},
    {{5026, 5026}, ToHitClass::A},
    {{5027, 5028}, ToHitClass::B},
    {{5031, 5031}, ToHitClass::A},
    {{5032, 5032}, ToHitClass::C},
    {{5033, 5034}, ToHitClass::B},
    {{5035, 5035}, ToHitClass::C},
    {{5036, 5038}, ToHitClass::B},
    {{5039, 5039}, ToHitClass::A},
    {{5040, 5040}, ToHitClass::B},
    {{5041, 5042}, ToHitClass::C},
    {{5045, 5046}, ToHitClass::A},
    {{5047, 5048}, ToHitClass::H},
    {{5051, 5052}, ToHitClass::A},
    {{5053, 5053}, ToHitClass::H},
    {{5054, 5054}, ToHitClass::B},
    {{5055, 5059}, ToHitClass::H},
    {{5060, 5060}, ToHitClass::A},
    {{5061, 5061}, ToHitClass::H},
    {{5062, 5062}, ToHitClass::F},
    {{5063, 5063}, ToHitClass::A},
    {{5064, 5064}, ToHitClass::B},
    {{5065, 5066}, ToHitClass::A},
    {{6000, 6001}, ToHitClass::G},
    {{6002, 6006}, ToHitClass::F},
    {{6007, 6007}, ToHitClass::A},
    {{6009, 6014}, ToHitClass::B},
    {{6017, 6018}, ToHitClass::B},
    {{6019, 6019}, ToHitClass::A},
    {{6020, 6026}, ToHitClass::B},
    {{6029, 6029}, ToHitClass::B},
    {{6031, 6032}, ToHitClass::B},
    {{6033, 6033}, ToHitClass::G},
    {{6034, 6034}, ToHitClass::B},
    {{7000, 7001}, ToHitClass::G},
    {{7010, 7012}, ToHitClass::B},
    {{7015, 7019}, ToHitClass::B},
    {{7023, 7024}, ToHitClass::A},
    {{7026, 7026}, ToHitClass::G},
    {{7027, 7027}, ToHitClass::A},
    {{8000, 8000}, ToHitClass::G},
    {{8004, 8004}, ToHitClass::B},
    {{8005, 8006}, ToHitClass::C},
    {{8008, 8008}, ToHitClass::A},
    {{8010, 8010}, ToHitClass::A},
    {{8012, 8012}, ToHitClass::A},
    {{8013, 8013}, ToHitClass::C},
    {{8014, 8014}, ToHitClass::B},
    {{8015, 8015}, ToHitClass::F},
    {{8017, 8017}, ToHitClass::A},
    {{8020, 8020}, ToHitClass::A},
    {{8021, 8021}, ToHitClass::B},
    {{8022, 8022}, ToHitClass::C},
    {{8023, 8023}, ToHitClass::H},
    {{8028, 8028}, ToHitClass::A},
};

// --- mortars: to-hit number and the light-mortar modifier, bands of 12 hexes
struct MortarToHitRow {
    int16_t mortarNumber, mortarModifier, lightMortar50mm, lightMortarOther;
};

inline constexpr std::array<MortarToHitRow, TO_HIT_BAND12_COUNT> MORTAR_TO_HIT{{
    {7, 0, 0, 0},      // 0-12
    {8, -1, -2, -1},   // 13-24: the mortar number is higher here than at short range
    {7, -1, -3, -1},   // 25-36
    {6, -1, -4, -1},   // 37-48
    {5, -1, 0, 0},     // 49 and more: the light-mortar modifier is 0 again
}};

// The 50/51 mm light mortars that take the steeper light-mortar column.
inline constexpr std::array<int16_t, 4> LIGHT_MORTARS_50MM{7, 14, 32, 33};
// The anti-tank rifles that take the rifle modifier.
inline constexpr std::array<int16_t, 3> AT_RIFLE_TYPES{6, 13, 31};

// Guns whose type counts as heavy artillery, and the infantry and artillery gun types.
inline constexpr std::array<int16_t, 6> HEAVY_ARTILLERY_GUNS{1019, 1020, 3012, 3013, 3014, 4018};
inline constexpr CodeRange INF_OR_ART_GUNS[] = {{1013, 1020}, {2008, 2020}, {3005, 3014}, {4007, 4018}};

} // namespace gh
