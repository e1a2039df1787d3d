/*
 * Looks up a squad or half-squad type's fixed profile by scanning the profile table. It also finds
 * a leader type's rating by placing the type code in a nationality's run of consecutive leader
 * types, then reading the rating row for that rank. Both return nullptr for codes they don't
 * cover.
 */
#include "data/unit_profiles.h"

namespace gh {

namespace {

using enum LeaderRank;

// The ranks of each nationality's leader types, in type order.
struct LeaderTypes {
    int16_t firstType;
    std::array<LeaderRank, 10> ranks;
    int count;
};

// Type 36 falls in the run starting at 32, at index 4, so it resolves to LieutenantB.
constexpr LeaderTypes kLeaderTypes[] = {
    {14, {CorporalD, CorporalDStar, SergeantC, SergeantCStar, LieutenantBStar, LieutenantB2Star, CaptainA2Star, MajorA3Star}, 8},
    {32, {CorporalD, CorporalDStar, SergeantC, SergeantCStar, LieutenantB, LieutenantBStar, LieutenantB2Star, CaptainA, CaptainA2Star, MajorA3Star}, 10},
    {52, {CorporalD, CorporalDStar, SergeantC, SergeantCStar, LieutenantBStar, LieutenantB2Star, CaptainA2Star, MajorA3Star}, 8},
    {70, {CorporalD, CorporalDStar, SergeantC, SergeantCStar, LieutenantBStar, LieutenantB2Star, CaptainA2Star, MajorA3Star}, 8},
};

} // namespace

const UnitTypeProfile* Unit_Type_Profile(int unitType)
{
    for (const UnitTypeProfile& profile : UNIT_TYPE_PROFILES)
        if (profile.type == unitType) return &profile;
    return nullptr;
}

const LeaderRating* Leader_Type_Rating(int unitType)
{
    for (const LeaderTypes& types : kLeaderTypes) {
        int index = unitType - types.firstType;
        // LEADER_RATINGS is indexed by the rank's enum value, so its rows must stay in LeaderRank
        // order.
        if (index >= 0 && index < types.count) return &LEADER_RATINGS[int(types.ranks[index])];
    }
    return nullptr;
}

} // namespace gh
