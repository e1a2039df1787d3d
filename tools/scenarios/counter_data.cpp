#include "counter_data.h"

#include <cstddef>

namespace gh::scn {

namespace {

constexpr SupportWeaponData kSupportWeapons[] = {
    // type, FP, range, portage, ROF, breakdown, repair, removal, Smoke, WP
    {0, 3, 8, 1, 2, 12, 1, NONE, NONE, NONE},          // [GE] LIGHT MG
    {1, 5, 12, 3, 2, 11, 1, NONE, NONE, NONE},         // [GE] MEDIUM MG
    {2, 7, 16, 4, 3, 11, 1, NONE, NONE, NONE},         // [GE] HEAVY MG
    {3, 30, 1, 2, 0, NONE, NONE, NONE, NONE, NONE},    // [GE] DEMO CHARGE
    {4, 24, 2, 2, 0, 12, 1, 10, NONE, NONE},           // [GE] FLAME THROWER
    {5, 12, 4, 2, 0, 11, 1, 11, NONE, NONE},           // [GE] PANZERSCHRECK
    {6, 1, 12, 2, 1, 12, 1, NONE, NONE, NONE},         // [GE] AT RIFLE
    {7, 2, 13, 4, 2, 12, 1, NONE, NONE, NONE},         // [GE] LIGHT MTR
    {8, 2, 6, 1, 1, 11, 1, NONE, NONE, NONE},          // [RU] LIGHT MG
    {9, 4, 10, 4, 2, 11, 1, NONE, NONE, NONE},         // [RU] MEDIUM MG
    {10, 6, 14, 4, 3, 11, 1, NONE, NONE, NONE},        // [RU] HEAVY MG
    {11, 30, 1, 2, 0, NONE, NONE, NONE, NONE, NONE},   // [RU] DEMO CHARGE
    {12, 24, 2, 2, 0, 12, 1, 10, NONE, NONE},          // [RU] FLAME THROWER
    {13, 1, 12, 2, 1, 12, 1, NONE, NONE, NONE},        // [RU] AT RIFLE
    {14, 2, 20, 4, 2, 12, 1, NONE, NONE, NONE},        // [RU] LIGHT MTR
    {15, 4, 10, 3, 2, 11, 1, NONE, NONE, NONE},        // [US] MEDIUM MG
    {16, 6, 12, 4, 3, 11, 1, NONE, NONE, NONE},        // [US] HMG M1917
    {17, 8, 16, 4, 3, 11, 1, NONE, NONE, NONE},        // [US] HMG M2HB .50 Cal
    {18, 30, 1, 2, 0, NONE, NONE, NONE, NONE, NONE},   // [US] DEMO CHARGE
    {19, 24, 2, 2, 0, 12, 1, 10, NONE, NONE},          // [US] FLAME THROWER
    {20, 8, 4, 1, 0, 10, 1, 10, NONE, NONE},           // [US] BAZOOKA 43
    {21, 8, 4, 1, 0, 11, 1, 11, NONE, NONE},           // [US] BAZOOKA 44
    {22, 8, 5, 1, 0, 11, 1, 11, NONE, NONE},           // [US] BAZOOKA 45
    {23, 4, 45, 4, 2, 12, 1, NONE, NONE, 7},           // [US] MTR 60 M2
    {24, 4, 18, 4, 2, 12, 1, NONE, NONE, 7},           // [US] MTR 60 M19
    {25, 2, 8, 1, 2, 12, 1, NONE, NONE, NONE},         // [GB] LIGHT MG
    {26, 4, 10, 4, 2, 11, 1, NONE, NONE, NONE},        // [GB] MEDIUM MG
    {27, 6, 14, 4, 3, 11, 1, NONE, NONE, NONE},        // [GB] HEAVY MG
    {28, 30, 1, 2, 0, NONE, NONE, NONE, NONE, NONE},   // [GB] DEMO CHARGE
    {29, 24, 2, 2, 0, 12, 1, 10, NONE, NONE},          // [GB] FLAME THROWER
    {30, 8, 3, 1, 0, 11, 1, 12, NONE, NONE},           // [GB] PIAT
    {31, 1, 12, 2, 1, 12, 1, NONE, NONE, NONE},        // [GB] AT RIFLE
    {32, 2, 8, 2, 2, 12, 1, NONE, 8, NONE},            // [GB] MTR 51 AIRBORNE
    {33, 2, 11, 4, 2, 12, 1, NONE, 8, NONE},           // [GB] MTR 51
    {34, 4, 4, 1, 0, 12, 1, NONE, NONE, NONE},         // [RU] MOLOTOV PROJECTOR
    {35, 16, 3, 1, 0, NONE, NONE, 12, NONE, NONE},     // [GE] PANZERFAUST
    {36, 0, 0, 1, 0, 12, 1, NONE, NONE, NONE},         // [GE] RADIO
    {37, 0, 0, 1, 0, 12, 1, NONE, NONE, NONE},         // [RU] RADIO
    {38, 0, 0, 1, 0, 12, 1, NONE, NONE, NONE},         // [US] RADIO
    {39, 0, 0, 1, 0, 12, 1, NONE, NONE, NONE},         // [GB] RADIO
};

constexpr GunData kGuns[] = {
    // type, ROF, min range, max range, manhandling, hit modifier, breakdown, heavy turn, crew moves
    {1000, 3, 3, 72, 11, 1, 12, 0, 1},      // [GE] 8cm GrW 34 MTR
    {1001, 2, 3, 95, 9, 0, 12, 0, 1},       // [GE] 10cm NbW 35 MTR
    {1002, 2, 6, 120, 7, 0, 12, 0, 1},      // [GE] 12cm GrW 42 MTR
    {1003, 3, 0, 24, 12, 1, 12, 0, 1},      // [GE] 2.8cm sPzB 41 AT
    {1004, 3, 0, 24, 12, 1, 12, 0, 1},      // [GE] 3.7cm PaK 35/36 AT
    {1005, 3, 0, 24, 12, 1, 12, 0, 1},      // [GE] 4.2cm lePaK 41 AT
    {1006, 3, 0, 36, 10, 0, 12, 0, 1},      // [GE] 5cm PaK 38 AT
    {1007, 2, 0, 48, 8, 0, 12, 0, 1},       // [GE] 7.5cm PaK 97/38 AT
    {1008, 2, 0, 48, 8, 0, 12, 0, 1},       // [GE] 7.5cm PaK 40 AT
    {1009, 2, 0, 48, 8, 0, 12, 0, 1},       // [GE] 7.62cm PaK 36r AT
    {1010, 2, 0, 60, 6, -1, 12, 1, 1},      // [GE] 8.8cm PaK 43 AT
    {1011, 2, 0, 60, 6, -1, 12, 1, 1},      // [GE] 8.8cm PaK 43/41 AT
    {1012, 2, 0, 60, 6, -1, 12, 1, 0},      // [GE] 12.8cm K 81/1 AT
    {1013, 2, 0, 40, 11, 1, 12, 0, 1},      // [GE] 7.5cm leIG 18 INF
    {1014, 1, 0, 40, 5, -1, 12, 1, 0},      // [GE] 15cm sIG 33 INF
    {1015, 2, 0, 40, 11, 1, 12, 0, 1},      // [GE] 7.5cm leFK16nA ART
    {1016, 1, 0, 60, 9, 0, 12, 1, 1},       // [GE] 10.5cm leFH 18 ART
    {1017, 1, 0, 60, 9, 0, 12, 0, 1},       // [GE] s10cm K 18 ART
    {1018, 1, 0, 97, 5, -1, 12, 1, 0},      // [GE] 15cm sFH 18 ART
    {1019, 1, 0, 97, 5, -1, 12, 1, 0},      // [GE] 15cm K 18 ART
    {1020, 1, 0, 97, 5, -1, 12, 1, 0},      // [GE] 17cm K 18 ART
    {1021, 3, 0, 24, 11, 1, 12, 0, 1},      // [GE] 2cm FlaK 30 AA
    {1022, 3, 0, 24, 11, 1, 12, 0, 1},      // [GE] 2cm FlaK 38 AA
    {1023, 3, 0, 24, 11, 1, 12, 0, 1},      // [GE] 2cm FlaKvierling 38 AA
    {1024, 3, 0, 32, 9, 0, 12, 0, 1},       // [GE] 3.7cm FlaK 36 AA
    {1025, 3, 0, 32, 9, 0, 12, 0, 1},       // [GE] 3.7cm FlaK 43 AA
    {1026, 2, 0, 60, 5, -1, 12, 1, 0},      // [GE] 8.8cm FlaK 18 AA
    {2000, 3, 3, 72, 11, 1, 12, 0, 1},      // [RU] 8.2cm BM 37 MTR
    {2001, 2, 3, 95, 9, 0, 12, 0, 1},       // [RU] 10.7cm GVPM 38 MTR
    {2002, 2, 6, 120, 7, 0, 12, 0, 1},      // [RU] 12cm PM 38 MTR
    {2003, 3, 0, 24, 12, 1, 12, 0, 1},      // [RU] 37mm PTP 30 AT
    {2004, 3, 0, 24, 12, 1, 12, 0, 1},      // [RU] 45mm PTP 32 AT
    {2005, 3, 0, 24, 12, 1, 12, 0, 1},      // [RU] 45mm PTP 42 AT
    {2006, 2, 0, 36, 10, 0, 12, 0, 1},      // [RU] 57mm PTP 43 AT
    {2007, 2, 0, 60, 6, -1, 12, 1, 0},      // [RU] 100mm PTP 44 AT
    {2008, 2, 0, 40, 11, 1, 12, 0, 1},      // [RU] 37mm PP 15R INF
    {2009, 2, 0, 40, 11, 1, 12, 0, 1},      // [RU] 76.2mm PP 27 INF
    {2010, 2, 0, 40, 11, 1, 12, 0, 1},      // [RU] 76.2mm P 00/02P ART
    {2011, 2, 0, 40, 11, 1, 12, 0, 1},      // [RU] 76.2mm P 02/30 ART
    {2012, 2, 0, 40, 11, 1, 12, 0, 1},      // [RU] 76.2mm P 39 ART
    {2013, 2, 0, 40, 11, 1, 12, 0, 1},      // [RU] 76.2mm P 36 ART
    {2014, 1, 0, 60, 9, 0, 12, 0, 1},       // [RU] 85mm P 44 ART
    {2015, 1, 0, 60, 9, 0, 12, 1, 1},       // [RU] 107mm P 10/30 ART
    {2016, 1, 0, 80, 7, 0, 12, 1, 1},       // [RU] 122mm G 10/30 ART
    {2017, 1, 0, 80, 7, 0, 12, 1, 1},       // [RU] 122mm G 38 ART
    {2018, 1, 0, 80, 7, 0, 12, 1, 1},       // [RU] 122mm P 31 ART
    {2019, 1, 0, 97, 5, -1, 12, 1, 0},      // [RU] 152mm G 38 ART
    {2020, 1, 0, 97, 5, -1, 12, 1, 0},      // [RU] 152mm GP 37 ART
    {2021, 3, 0, 24, 11, 1, 12, 0, 1},      // [RU] 25mm ZP 40 AA
    {2022, 3, 0, 32, 9, 0, 12, 0, 1},       // [RU] 37mm ZP 39 AA
    {2023, 2, 0, 60, 5, -1, 12, 1, 0},      // [RU] 76.2mm ZP 38 AA
    {2024, 2, 0, 60, 5, -1, 12, 1, 0},      // [RU] 85mm ZP 39 AA
    {3000, 3, 3, 72, 11, 1, 12, 0, 1},      // [US] 81mm M1 MTR
    {3001, 2, 3, 95, 9, 0, 12, 0, 1},       // [US] 4.2-inch M2 MTR
    {3002, 3, 0, 24, 12, 1, 12, 0, 1},      // [US] M3A1 37mm AT
    {3003, 2, 0, 36, 10, 0, 12, 0, 1},      // [US] M1 57mm AT
    {3004, 2, 0, 48, 8, 0, 12, 0, 1},       // [US] M5 3-in. AT
    {3005, 2, 0, 40, 11, 1, 12, 0, 1},      // [US] M1A1 75mm Pack How. ART
    {3006, 2, 0, 40, 11, 1, 12, 0, 1},      // [US] M1897A2 75mm Gun ART
    {3007, 1, 0, 60, 9, 0, 12, 1, 1},       // [US] M2A1 105mm How. ART
    {3008, 1, 0, 60, 9, 0, 12, 1, 1},       // [US] M3 105mm How. ART
    {3009, 1, 0, 80, 7, 0, 12, 1, 1},       // [US] M1 4.5-in. Gun ART
    {3010, 1, 0, 97, 5, -1, 12, 1, 0},      // [US] M1918 155mm How. ART
    {3011, 1, 0, 97, 5, -1, 12, 1, 0},      // [US] M1 155mm How. ART
    {3012, 1, 0, 97, 5, -1, 12, 1, 0},      // [US] M1918M1 155mm Gun ART
    {3013, 1, 0, 97, 5, -1, 12, 1, 0},      // [US] M1A1 155mm Gun ART
    {3014, 1, 0, 97, 5, -1, 12, 1, 0},      // [US] M1 8-in. How. ART
    {3015, 3, 0, 32, 9, 0, 12, 0, 1},       // [US] M1A2 37mm AA
    {3016, 3, 0, 32, 9, 0, 12, 0, 1},       // [US] M1 40mm AA
    {3017, 2, 0, 60, 5, -1, 12, 1, 0},      // [US] M3 3-in, AA
    {3018, 2, 0, 60, 5, -1, 12, 1, 0},      // [US] M1A1 90mm AA
    {3019, 2, 0, 60, 5, -1, 12, 1, 0},      // [US] M2 90mm AA
    {4000, 3, 3, 72, 11, 1, 12, 0, 1},      // [GB] 3in MTR
    {4001, 2, 3, 95, 9, 0, 12, 0, 1},       // [GB] 4.2in MTR
    {4002, 3, 0, 24, 12, 1, 12, 0, 1},      // [GB] 25mm Hotchkiss AT
    {4003, 3, 0, 24, 12, 1, 12, 0, 1},      // [GB] 2-Pounder AT
    {4004, 2, 0, 36, 10, 0, 12, 0, 1},      // [GB] 6-Pounder AT
    {4005, 2, 0, 48, 8, 0, 12, 0, 1},       // [GB] 17/25-Pounder AT
    {4006, 2, 0, 48, 8, 0, 12, 0, 1},       // [GB] 17-Pounder AT
    {4007, 2, 0, 40, 11, 1, 12, 0, 1},      // [GB] M1A1 75mm Pack How. ART
    {4008, 2, 0, 40, 11, 1, 12, 0, 1},      // [GB] Canon de 75 mle 1897 ART
    {4009, 1, 0, 60, 9, 0, 12, 0, 1},       // [GB] 18-Pounder ART
    {4010, 1, 0, 60, 9, 0, 12, 0, 1},       // [GB] 25-Pounder Short ART
    {4011, 1, 0, 60, 9, 0, 12, 0, 1},       // [GB] 25-Pounder Gun-How. ART
    {4012, 1, 0, 60, 9, 0, 12, 0, 1},       // [GB] 3.7in How. ART
    {4013, 1, 0, 80, 7, 0, 12, 1, 1},       // [GB] 4.5in How. ART
    {4014, 1, 0, 80, 7, 0, 12, 1, 1},       // [GB] 4.5in Gun ART
    {4015, 1, 0, 97, 5, -1, 12, 1, 0},      // [GB] 5.5in Gun-How. ART
    {4016, 1, 0, 97, 5, -1, 12, 1, 0},      // [GB] 6in How. ART
    {4017, 1, 0, 97, 5, -1, 12, 1, 0},      // [GB] 7.2in How. Mk I ART
    {4018, 1, 0, 97, 5, -1, 12, 1, 0},      // [GB] 7.2in How. Mk VI ART
    {4019, 3, 0, 24, 11, 1, 12, 0, 1},      // [GB] 20mm AA
    {4020, 3, 0, 32, 9, 0, 12, 0, 1},       // [GB] 40mm AA
    {4021, 2, 0, 60, 5, -1, 12, 1, 0},      // [GB] 3in 20-cwt AA
    {4022, 2, 0, 60, 5, -1, 12, 1, 0},      // [GB] 3.7in AA
};


constexpr ExtraUnitData kExtraUnits[] = {
    // type, quality, FP, assault fire, range, MF, morale, rally, A, value
    {0, QUALITY_ELITE, 6, 0, 4, 4.0f, 8, 8, 2, 14},        // [GE] SQUAD: Waffen-$$
    {1, QUALITY_ELITE, 6, 1, 3, 4.0f, 8, 8, 2, 14},        // [GE] SQUAD: Assault Engineer
    {3, QUALITY_ELITE, 4, 1, 4, 4.0f, 8, 8, 2, 12},        // [GE] SQUAD: FallschirmJager
    {42, QUALITY_ELITE, 7, 1, 4, 4.0f, 7, 8, 3, 14},       // [US] SQUAD: Airborne
    {60, QUALITY_ELITE, 5, 1, 4, 4.0f, 8, 8, 2, 13},       // [GB] SQUAD: Airborne
    {78, QUALITY_FIRST_LINE, 2, 0, 2, 4.0f, 8, 7, 0, 4},   // [GE] CREW
    {79, QUALITY_FIRST_LINE, 2, 0, 2, 4.0f, 8, 7, 0, 4},   // [RU] CREW
    {80, QUALITY_FIRST_LINE, 2, 0, 2, 4.0f, 7, 7, 0, 4},   // [US] CREW
    {81, QUALITY_FIRST_LINE, 2, 0, 2, 4.0f, 8, 7, 0, 4},   // [GB] CREW
};

template <class Row, std::size_t N>
const Row* Find_Row(const Row (&rows)[N], int type)
{
    for (const Row& row : rows)
        if (row.type == type) return &row;
    return nullptr;
}

} // namespace

const SupportWeaponData* Support_Weapon_Data(int type) { return Find_Row(kSupportWeapons, type); }
const GunData* Gun_Data(int type) { return Find_Row(kGuns, type); }
const VehicleData* Vehicle_Data(int type) { return Find_Row(VEHICLE_COUNTERS, type); }
const ExtraUnitData* Extra_Unit_Data(int type) { return Find_Row(kExtraUnits, type); }

GunKind Gun_Kind(int type)
{
    auto in = [type](int a, int b) { return type >= a && type <= b; };
    if (in(1000, 1002) || in(2000, 2002) || in(3000, 3001) || in(4000, 4001)) return GunKind::Mortar;
    if (in(1003, 1012) || in(2003, 2007) || in(3002, 3004) || in(4002, 4006)) return GunKind::AntiTank;
    if (in(1021, 1026) || in(2021, 2024) || in(3015, 3019) || in(4019, 4022)) return GunKind::AntiAircraft;
    return GunKind::Artillery;
}

const char* Gun_Kind_Word(GunKind kind)
{
    switch (kind) {
    case GunKind::Mortar: return "mortar";
    case GunKind::AntiTank: return "anti-tank gun";
    case GunKind::AntiAircraft: return "anti-aircraft gun";
    default: return "artillery piece";
    }
}

} // namespace gh::scn
