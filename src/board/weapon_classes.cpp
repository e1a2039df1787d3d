/*
 * Sorts support weapons, guns and vehicles into rule classes by testing their type codes against
 * constant tables of code ranges. A support-weapon class pairs its range table with a SwUse that
 * says how much of the weapon's state is checked as well. Guns and vehicles are judged on the type
 * code alone. The *_Type functions test a bare type without reading the document. The other
 * functions first look up the record by number and return false when there is none.
 */
#include "board/weapon_classes.h"

#include <span>

#include "board/piece_lookup.h"

namespace gh {
namespace {

// How much of a support weapon's state its class test looks at.
enum class SwUse {
    USABLE,     // possessed, neither exited nor eliminated, not malfunctioned
    IN_PLAY,    // possessed, neither exited nor eliminated (a malfunctioned one passes)
    TYPE_ONLY,  // the type alone
};

// One support-weapon class: the codes it accepts and how much of the weapon's state must also
// pass.
struct SwClass {
    std::span<const CodeRange> types;
    SwUse use;
};

// Each table lists ranges of one class's codes, searched in order until one range contains the
// code.
constexpr CodeRange kMachineGuns[] = {{0, 2}, {8, 10}, {15, 17}, {25, 27}};
// Each range here lies inside a kMachineGuns range, so a light MG also passes Is_Machine_Gun.
constexpr CodeRange kLightMgs[] = {{0, 0}, {8, 8}, {25, 25}};
constexpr CodeRange kDemoCharges[] = {{3, 3}, {11, 11}, {18, 18}, {28, 28}};
constexpr CodeRange kAtRifles[] = {{6, 6}, {13, 13}, {31, 31}};
constexpr CodeRange kRadios[] = {{36, 39}};
constexpr CodeRange kAtProjectors[] = {{5, 5}, {20, 22}, {30, 30}, {35, 35}};
constexpr CodeRange kMolotovProjectors[] = {{34, 34}};
constexpr CodeRange kFlameThrowers[] = {{4, 4}, {12, 12}, {19, 19}, {29, 29}};
constexpr CodeRange kLightMortars[] = {{7, 7}, {14, 14}, {23, 24}, {32, 33}};

constexpr SwClass kMachineGun{kMachineGuns, SwUse::USABLE};
constexpr SwClass kLightMg{kLightMgs, SwUse::USABLE};
constexpr SwClass kDemoCharge{kDemoCharges, SwUse::USABLE};
constexpr SwClass kAtRifle{kAtRifles, SwUse::USABLE};
// Radios use IN_PLAY, so a malfunctioned radio still counts as a radio.
constexpr SwClass kRadio{kRadios, SwUse::IN_PLAY};
constexpr SwClass kAtProjector{kAtProjectors, SwUse::USABLE};
constexpr SwClass kMolotovProjector{kMolotovProjectors, SwUse::USABLE};
constexpr SwClass kFlameThrower{kFlameThrowers, SwUse::USABLE};
// Light mortars use TYPE_ONLY, so an eliminated or exited one still passes Is_Light_Mortar.
constexpr SwClass kLightMortar{kLightMortars, SwUse::TYPE_ONLY};

constexpr CodeRange kMortarGuns[] = {{1000, 1002}, {2000, 2002}, {3000, 3001}, {4000, 4001}};
// Each range lies inside a kMortarGuns range, so every heavy mortar is also a mortar.
constexpr CodeRange kHeavyMortarGuns[] = {{1001, 1002}, {2001, 2002}, {3001, 3001}, {4001, 4001}};
constexpr CodeRange kAtGuns[] = {{1003, 1012}, {2003, 2007}, {3002, 3004}, {4002, 4006}};
constexpr CodeRange kAaGuns[] = {{1021, 1026}, {2021, 2024}, {3015, 3019}, {4019, 4022}};
constexpr CodeRange kBuildingBarredGuns[] = {
    {1011, 1012}, {1023, 1024}, {2022, 2024}, {3015, 3019}, {4020, 4022},
};
// Every range in the other gun tables lies inside one of these four ranges.
constexpr CodeRange kKnownGuns[] = {{1000, 1026}, {2000, 2024}, {3000, 3019}, {4000, 4022}};
constexpr CodeRange kRubblingGuns[] = {
    {1000, 1002}, {1007, 1020}, {1026, 1026},
    {2000, 2002}, {2007, 2007}, {2009, 2020}, {2023, 2024},
    {3000, 3001}, {3004, 3014}, {3017, 3019},
    {4000, 4001}, {4007, 4018}, {4021, 4022},
};
// Vehicle codes are matched against AfvRecord.typeCode, not against a type field like guns and
// support weapons.
constexpr CodeRange kRubblingAfvs[] = {
    {5012, 5042}, {5046, 5046}, {5052, 5052}, {5054, 5054}, {5060, 5060}, {5063, 5068},
    {6008, 6032},
    {7002, 7019}, {7023, 7025}, {7027, 7028},
    {8001, 8014}, {8016, 8022}, {8024, 8028},
};

// Linear search that returns on the first containing range. An empty table gives false.
bool In_Ranges(std::span<const CodeRange> ranges, int value)
{
    // For example, code 9 against kMachineGuns fails {0, 2} and is found in {8, 10}.
    for (const CodeRange& range : ranges)
        if (range.contains(value)) return true;
    return false;
}

bool Sw_In_Class(const CQARVDoc& doc, int sw, const SwClass& c)
{
    const SupportWeaponRecord* w = Support_Weapon_At(doc, sw);
    // The type test runs before any state test, so a weapon of another class returns false
    // whatever its state.
    if (!w || !In_Ranges(c.types, w->type.v)) return false;
    switch (c.use) {
    // A machine gun of type 9 that has malfunctioned fails here, while a radio of type 37 in the
    // same state passes the IN_PLAY case below.
    case SwUse::USABLE: return w->possessed && !w->exitedMap && !w->eliminated && !w->malfunctioned;
    case SwUse::IN_PLAY: return w->possessed && !w->exitedMap && !w->eliminated;
    // Only TYPE_ONLY reaches this case; the type test above is then the whole answer.
    default: return true;
    }
}

// Guns have no state test: an eliminated or exited gun of a matching type still passes.
bool Gun_In_Class(const CQARVDoc& doc, int gun, std::span<const CodeRange> types)
{
    const OrdnanceRecord* g = Ordnance_At(doc, gun);
    return g && In_Ranges(types, g->type);
}

} // namespace

// These read no record, so they also work for a weapon type taken from anywhere, such as a record
// whose state the caller judges itself.
bool Is_Machine_Gun_Type(SupportWeaponType type) { return In_Ranges(kMachineGuns, type.v); }
bool Is_ATR_Type(SupportWeaponType type) { return In_Ranges(kAtRifles, type.v); }
bool Is_Demo_Charge_Type(SupportWeaponType type) { return In_Ranges(kDemoCharges, type.v); }
bool Is_Light_Mortar_Type(SupportWeaponType type) { return In_Ranges(kLightMortars, type.v); }
bool Is_Radio_Type(SupportWeaponType type) { return In_Ranges(kRadios, type.v); }
bool Is_Flame_Thrower_Type(SupportWeaponType type) { return In_Ranges(kFlameThrowers, type.v); }

bool Is_Machine_Gun(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kMachineGun); }
bool Is_Light_MG(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kLightMg); }
bool Is_Demo_Charge(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kDemoCharge); }
bool Is_ATR(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kAtRifle); }
bool Is_Radio(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kRadio); }
bool Is_AT_Projector(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kAtProjector); }
bool Is_Molotov_Projector(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kMolotovProjector); }
bool Is_Flame_Thrower(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kFlameThrower); }
bool Is_Light_Mortar(const CQARVDoc& doc, int sw) { return Sw_In_Class(doc, sw, kLightMortar); }

bool Is_Mortar_Ordnance(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kMortarGuns); }
bool Is_Heavy_Mortar_Ordnance(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kHeavyMortarGuns); }
bool Is_AT_Gun(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kAtGuns); }
bool Is_AA_Gun(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kAaGuns); }
bool Is_Building_Barred_Gun(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kBuildingBarredGuns); }
bool Is_Known_Ordnance(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kKnownGuns); }
bool Is_Rubbling_Gun(const CQARVDoc& doc, int gun) { return Gun_In_Class(doc, gun, kRubblingGuns); }

// Same shape as Gun_In_Class but for vehicles: a missing vehicle gives false, and otherwise the
// type code alone decides.
bool Is_Rubbling_AFV(const CQARVDoc& doc, int afv)
{
    const AfvRecord* v = Afv_At(doc, afv);
    return v && In_Ranges(kRubblingAfvs, v->typeCode);
}

} // namespace gh
