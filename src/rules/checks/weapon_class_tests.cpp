// The class tests of a support weapon or a gun that the selection checks sort by. A support
// weapon test looks at the weapon's type and, except for the light mortars, requires the weapon
// in play (possessed, neither exited nor eliminated); some refuse a malfunctioned weapon or one
// that has fired. A gun test looks at the type alone.

#include <span>

#include "rules/checks/checks_common.h"
#include "rules/checks/selection_checks.h"
#include "state/counter_codes.h"

namespace gh {
namespace {

// Per-class settings for a support weapon test: the type codes that qualify, and whether a
// malfunctioned weapon or one that has fired fails the test.
struct SwClassRow {
    std::span<const CodeRange> types;
    bool refusesMalfunctioned;
    bool refusesFired;
};

// Each range is inclusive at both ends, so {8, 10} accepts 8, 9 and 10. Some codes appear in no
// support weapon table (3, 11, 18 and 28, for example), so every support weapon test returns 0 for
// them.
constexpr CodeRange kMachineGuns[] = {{0, 2}, {8, 10}, {15, 17}, {25, 27}};
constexpr CodeRange kAtRifles[] = {{6, 6}, {13, 13}, {31, 31}};
constexpr CodeRange kFlameThrowers[] = {{4, 4}, {12, 12}, {19, 19}, {29, 29}};
constexpr CodeRange kRadios[] = {{36, 39}};
constexpr CodeRange kAtProjectors[] = {{5, 5}, {20, 22}, {30, 30}, {35, 35}};
constexpr CodeRange kMolotovProjectors[] = {{34, 34}};
constexpr CodeRange kLightMortars[] = {{7, 7}, {14, 14}, {23, 24}, {32, 33}};

constexpr SwClassRow kMachineGunRow{kMachineGuns, false, false};
constexpr SwClassRow kAtRifleRow{kAtRifles, true, false};
constexpr SwClassRow kFlameThrowerRow{kFlameThrowers, true, true};
constexpr SwClassRow kRadioRow{kRadios, true, true};
constexpr SwClassRow kAtProjectorRow{kAtProjectors, true, true};
constexpr SwClassRow kMolotovRow{kMolotovProjectors, true, true};

// Within each thousand block the four gun tables are disjoint and together cover the block without
// gaps. For example, 1000–1002 are mortar, 1003–1012 AT, 1013–1020 artillery and 1021–1026 AA, so
// each code in a block satisfies exactly one gun test.
constexpr CodeRange kMortarGuns[] = {{1000, 1002}, {2000, 2002}, {3000, 3001}, {4000, 4001}};
constexpr CodeRange kAaGuns[] = {{1021, 1026}, {2021, 2024}, {3015, 3019}, {4019, 4022}};
constexpr CodeRange kAtGuns[] = {{1003, 1012}, {2003, 2007}, {3002, 3004}, {4002, 4006}};
constexpr CodeRange kArtilleryGuns[] = {{1013, 1020}, {2008, 2020}, {3005, 3014}, {4007, 4018}};

// A linear scan that stops at the first matching range; an empty span yields false.
bool In_Ranges(std::span<const CodeRange> ranges, int code)
{
    for (const CodeRange& r : ranges)
        if (code >= r.first && code <= r.last) return true;
    return false;
}

// Returns 1 or 0 rather than bool, matching the int results of the public tests below.
int Sw_Class(const CQARVDoc& doc, int sw, const SwClassRow& row)
{
    // An out-of-range index returns 0 before the record array is read.
    if (sw < 0 || sw >= SUPPORT_WEAPON_RECORDS) return 0;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    if (!checks::In_Hand(w)) return 0;
    // These refusals run before the type lookup, but since every check must pass, their order does
    // not change the result.
    if (row.refusesMalfunctioned && w.malfunctioned) return 0;
    if (row.refusesFired && w.firedFire) return 0;
    return In_Ranges(row.types, w.type.v) ? 1 : 0;
}

int Gun_Class(const CQARVDoc& doc, int gun, std::span<const CodeRange> ranges)
{
    if (gun < 0 || gun >= ORDNANCE_RECORDS) return 0;
    return In_Ranges(ranges, doc.ordnance[gun].type) ? 1 : 0;
}

} // namespace

int Is_Machine_Gun_Global(const CQARVDoc& doc, int sw) { return Sw_Class(doc, sw, kMachineGunRow); }
int Is_ATR_Global(const CQARVDoc& doc, int sw) { return Sw_Class(doc, sw, kAtRifleRow); }
int Is_Flame_Thrower_Global(const CQARVDoc& doc, int sw) { return Sw_Class(doc, sw, kFlameThrowerRow); }
int Is_Radio_Global(const CQARVDoc& doc, int sw) { return Sw_Class(doc, sw, kRadioRow); }
int Is_AT_Projector_Global(const CQARVDoc& doc, int sw) { return Sw_Class(doc, sw, kAtProjectorRow); }
int Is_Molotov_Projector_Global(const CQARVDoc& doc, int sw) { return Sw_Class(doc, sw, kMolotovRow); }

// This test has no in-hand, malfunction or fired check, so an eliminated or exited light mortar
// still returns 1.
int Is_Light_Mortar_Global(const CQARVDoc& doc, int sw)
{
    if (sw < 0 || sw >= SUPPORT_WEAPON_RECORDS) return 0;
    return In_Ranges(kLightMortars, doc.supportWeapons[sw].type.v) ? 1 : 0;
}

// Guns are indexed into the ordnance records, a separate array from the support weapons, so the
// two kinds of test do not share an index.
int Is_Mortar_Ordnance_Global(const CQARVDoc& doc, int gun) { return Gun_Class(doc, gun, kMortarGuns); }
int Is_AA_Gun_Global(const CQARVDoc& doc, int gun) { return Gun_Class(doc, gun, kAaGuns); }
int Is_AT_Gun_Global(const CQARVDoc& doc, int gun) { return Gun_Class(doc, gun, kAtGuns); }
int Is_Artillery_Gun_Global(const CQARVDoc& doc, int gun) { return Gun_Class(doc, gun, kArtilleryGuns); }

} // namespace gh
