#pragma once
// The fixed profile of each unit type that a unit can become: what a squad turns into when
// casualty reduced, what a failed experience check or battle hardening makes of it, and the
// ratings of the leaders. Writing a profile over a unit gives it the type's quality,
// firepower, assault fire, range, movement factors, morale, rally number, the two type values
// the rules keep beside them (A, and B: 1 for leaders, 3 for squads and half-squads), the
// leadership modifier and the value the computer opponent sums per hex.
//
// Squads and half-squads are listed by type; the types no rule produces (the German Waffen-$$,
// Assault Engineer and FallschirmJager squads, the American and British Airborne squads and
// the crews) have no row. Leaders share one profile per rank for every nationality.

#include <array>
#include <cstdint>

#include "state/counter_codes.h"

namespace gh {

struct UnitTypeProfile {
    int16_t type;
    Quality quality;
    int16_t firepower;
    int32_t assaultFire;
    int16_t range;
    float moveFactors;
    int16_t morale;
    int16_t rally;
    int16_t typeValueA;
    int16_t unitValue;
};

inline constexpr std::array<UnitTypeProfile, 39> UNIT_TYPE_PROFILES = {{
    // type, quality, FP, assault fire, range, MF, morale, rally, A, value
    {2, QUALITY_ELITE, 4, 0, 6, 4.0f, 8, 8, 2, 13},
    {4, QUALITY_FIRST_LINE, 4, 0, 6, 4.0f, 7, 7, 1, 10},
    {5, QUALITY_SECOND_LINE, 4, 0, 4, 4.0f, 7, 7, 0, 7},
    {6, QUALITY_CONSCRIPT, 4, 0, 3, 3.0f, 6, 5, 0, 5},
    {7, QUALITY_ELITE, 3, 0, 4, 4.0f, 8, 8, 0, 7},
    {8, QUALITY_ELITE, 3, 0, 3, 4.0f, 8, 7, 0, 6},
    {9, QUALITY_ELITE, 2, 0, 4, 4.0f, 8, 7, 0, 5},
    {10, QUALITY_ELITE, 2, 0, 3, 4.0f, 8, 7, 0, 5},
    {11, QUALITY_FIRST_LINE, 2, 0, 4, 4.0f, 7, 6, 0, 4},
    {12, QUALITY_SECOND_LINE, 2, 0, 3, 4.0f, 7, 6, 0, 3},
    {13, QUALITY_CONSCRIPT, 2, 0, 3, 3.0f, 6, 4, 0, 2},
    {22, QUALITY_ELITE, 6, 1, 2, 4.0f, 8, 8, 0, 12},
    {23, QUALITY_ELITE, 4, 0, 5, 4.0f, 8, 8, 0, 11},
    {24, QUALITY_FIRST_LINE, 4, 0, 4, 4.0f, 7, 7, 0, 7},
    {25, QUALITY_FIRST_LINE, 5, 1, 2, 4.0f, 7, 7, 0, 7},
    {26, QUALITY_CONSCRIPT, 4, 0, 2, 3.0f, 6, 5, 0, 4},
    {27, QUALITY_ELITE, 3, 0, 2, 4.0f, 8, 7, 0, 5},
    {28, QUALITY_ELITE, 2, 0, 4, 4.0f, 8, 7, 0, 5},
    {29, QUALITY_FIRST_LINE, 2, 0, 3, 4.0f, 7, 6, 0, 3},
    {30, QUALITY_FIRST_LINE, 2, 0, 2, 4.0f, 7, 6, 0, 3},
    {31, QUALITY_CONSCRIPT, 2, 0, 2, 3.0f, 6, 4, 0, 1},
    {43, QUALITY_ELITE, 6, 1, 6, 4.0f, 7, 8, 3, 14},
    {44, QUALITY_FIRST_LINE, 6, 1, 6, 4.0f, 6, 8, 3, 11},
    {45, QUALITY_SECOND_LINE, 5, 0, 4, 4.0f, 6, 7, 2, 7},
    {46, QUALITY_GREEN, 5, 0, 3, 3.0f, 6, 7, 0, 6},
    {47, QUALITY_ELITE, 3, 0, 3, 4.0f, 7, 7, 0, 6},
    {48, QUALITY_ELITE, 3, 0, 4, 4.0f, 7, 7, 0, 6},
    {49, QUALITY_FIRST_LINE, 3, 0, 4, 4.0f, 6, 7, 0, 4},
    {50, QUALITY_SECOND_LINE, 2, 0, 3, 4.0f, 6, 6, 0, 3},
    {51, QUALITY_GREEN, 2, 0, 2, 3.0f, 6, 6, 0, 2},
    {61, QUALITY_ELITE, 4, 0, 5, 4.0f, 8, 8, 2, 13},
    {62, QUALITY_FIRST_LINE, 4, 1, 5, 4.0f, 7, 7, 2, 10},
    {63, QUALITY_SECOND_LINE, 4, 0, 4, 4.0f, 7, 7, 0, 7},
    {64, QUALITY_GREEN, 4, 0, 3, 3.0f, 6, 6, 0, 5},
    {65, QUALITY_ELITE, 3, 0, 3, 4.0f, 8, 7, 0, 5},
    {66, QUALITY_ELITE, 2, 0, 4, 4.0f, 8, 7, 0, 5},
    {67, QUALITY_FIRST_LINE, 2, 0, 4, 4.0f, 7, 6, 0, 4},
    {68, QUALITY_SECOND_LINE, 2, 0, 3, 4.0f, 7, 6, 0, 3},
    {69, QUALITY_GREEN, 2, 0, 2, 3.0f, 6, 5, 0, 2},
}};

// The ranks a leader can hold. Russians have two more (Lieutenant B and Captain A).
enum class LeaderRank : int8_t {
    CorporalD,
    CorporalDStar,
    SergeantC,
    SergeantCStar,
    LieutenantB,
    LieutenantBStar,
    LieutenantB2Star,
    CaptainA,
    CaptainA2Star,
    MajorA3Star,
};

// A leader's morale (also his rally number) and leadership modifier, unwounded and wounded.
struct LeaderRating {
    LeaderRank rank;
    int16_t morale;
    int32_t leadership;
    int16_t woundedMorale;
    int32_t woundedLeadership;
};

inline constexpr std::array<LeaderRating, 10> LEADER_RATINGS = {{
    {LeaderRank::CorporalD, 7, 0, 6, 1},
    {LeaderRank::CorporalDStar, 7, -1, 6, 0},
    {LeaderRank::SergeantC, 8, 0, 7, 1},
    {LeaderRank::SergeantCStar, 8, -1, 7, 0},
    {LeaderRank::LieutenantB, 9, 0, 8, 1},
    {LeaderRank::LieutenantBStar, 9, -1, 8, 0},
    {LeaderRank::LieutenantB2Star, 9, -2, 8, -1},
    {LeaderRank::CaptainA, 10, 0, 9, 1},
    {LeaderRank::CaptainA2Star, 10, -2, 9, -1},
    {LeaderRank::MajorA3Star, 10, -3, 9, -2},
}};

// Every leader moves 6 factors (8 running, 3 when wounded) and has no firepower or range of
// his own.
inline constexpr float LEADER_MOVE_FACTORS = 6.0f;
inline constexpr float LEADER_RUN_FACTORS = 8.0f;
inline constexpr float LEADER_WOUNDED_MOVE_FACTORS = 3.0f;

// The profile of a squad or half-squad type; nullptr for a type without one.
const UnitTypeProfile* Unit_Type_Profile(int unitType);

// The rating of a leader type (German 14-21, Russian 32-41, American 52-59, British 70-77);
// nullptr for any other type.
const LeaderRating* Leader_Type_Rating(int unitType);

} // namespace gh
