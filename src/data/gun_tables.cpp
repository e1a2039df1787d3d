#include "data/gun_tables.h"

#include <algorithm>

namespace gh {

namespace {

using R = GunTypeRow;
constexpr int16_t N = NONE;

// type, HE FP, HE FP once exhausted, no AP, AP depletion, AP to-kill, AP column, APCR to-kill,
// APCR column, HEAT depletion, HEAT to-kill, may fire Smoke and WP from a building
constexpr GunTypeRow kGunTypes[] = {
    {1000, 16, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[GE] 8cm GrW 34 MTR"
    {1001, 21, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[GE] 10cm NbW 35 MTR"
    {1002, 24, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[GE] 12cm GrW 42 MTR"
    {1003, 1, N, 1, N, 0, 0, 12, 1, N, 0, 1},  // "[GE] 2.8cm sPzB 41 AT"
    {1004, 4, N, 0, 99, 9, 'A', 10, 1, N, 0, 1},  // "[GE] 3.7cm PaK 35/36 AT"
    {1005, 2, N, 1, N, 0, 0, 14, 1, N, 0, 1},  // "[GE] 4.2cm lePaK 41 AT"
    {1006, 6, N, 0, 99, 13, 'A', 17, 1, N, 0, 1},  // "[GE] 5cm PaK 38 AT"
    {1007, 14, N, 0, 99, 14, 'B', 0, 0, 6, 13, 0},  // "[GE] 7.5cm PaK 97/38 AT"
    {1008, 14, N, 0, 99, 17, 'B', 20, 2, N, 0, 1},  // "[GE] 7.5cm PaK 40 AT"
    {1009, 14, N, 0, 99, 17, 'B', 20, 2, N, 0, 1},  // "[GE] 7.62cm PaK 36r AT"
    {1010, 18, N, 0, 99, 27, 'B', 0, 0, N, 0, 0},  // "[GE] 8.8cm PaK 43 AT"
    {1011, 18, N, 0, 99, 27, 'B', 0, 0, N, 0, 0},  // "[GE] 8.8cm PaK 43/41 AT"
    {1012, 26, N, 0, 99, 33, 'B', 0, 0, N, 0, 0},  // "[GE] 12.8cm K 81/1 AT"
    {1013, 14, N, 1, N, 0, 0, 0, 0, 7, 13, 1},  // "[GE] 7.5cm leIG 18 INF"
    {1014, 30, N, 1, N, 0, 0, 0, 0, 7, 21, 0},  // "[GE] 15cm sIG 33 INF"
    {1015, 14, N, 0, 99, 14, 'B', 0, 0, 5, 13, 0},  // "[GE] 7.5cm leFK16nA ART"
    {1016, 21, N, 0, 99, 14, 'B', 0, 0, 6, 15, 0},  // "[GE] 10.5cm leFH 18 ART"
    {1017, 21, N, 0, 99, 21, 'B', 0, 0, 6, 15, 0},  // "[GE] s10cm K 18 ART"
    {1018, 30, N, 1, N, 0, 0, 0, 0, 6, 21, 0},  // "[GE] 15cm sFH 18 ART"
    {1019, 30, N, 0, 6, 28, 'B', 0, 0, N, 0, 0},  // "[GE] 15cm K 18 ART"
    {1020, 32, N, 0, 6, 33, 'B', 0, 0, N, 0, 0},  // "[GE] 17cm K 18 ART"
    {1021, 4, N, 0, 99, 6, 'C', 0, 0, N, 0, 0},  // "[GE] 2cm FlaK 30 AA"
    {1022, 6, N, 0, 99, 6, 'C', 0, 0, N, 0, 0},  // "[GE] 2cm FlaK 38 AA"
    {1023, 20, N, 0, 99, 6, 'C', 0, 0, N, 0, 0},  // "[GE] 2cm FlaKvierling 38 AA"
    {1024, 8, N, 0, 99, 9, 'A', 0, 0, N, 0, 0},  // "[GE] 3.7cm FlaK 36 AA"
    {1025, 12, N, 0, 99, 9, 'A', 0, 0, N, 0, 0},  // "[GE] 3.7cm FlaK 43 AA"
    {1026, 18, N, 0, 99, 20, 'B', 23, 2, N, 0, 0},  // "[GE] 8.8cm FlaK 18 AA"
    {2000, 16, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[RU] 8.2cm BM 37 MTR"
    {2001, 22, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[RU] 10.7cm GVPM 38 MTR"
    {2002, 24, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[RU] 12cm PM 38 MTR"
    {2003, 4, N, 0, 99, 9, 'A', 0, 0, N, 0, 1},  // "[RU] 37mm PTP 30 AT"
    {2004, 5, N, 0, 99, 10, 'A', 12, 1, N, 0, 1},  // "[RU] 45mm PTP 32 AT"
    {2005, 5, N, 0, 99, 11, 'A', 13, 1, N, 0, 1},  // "[RU] 45mm PTP 42 AT"
    {2006, 7, N, 0, 99, 15, 'A', 18, 1, N, 0, 1},  // "[RU] 57mm PTP 43 AT"
    {2007, 20, N, 0, 99, 27, 'B', 0, 0, N, 0, 0},  // "[RU] 100mm PTP 44 AT"
    {2008, 4, N, 1, N, 0, 0, 0, 0, N, 0, 1},  // "[RU] 37mm PP 15R INF"
    {2009, 14, N, 1, 99, 9, 'B', 0, 0, 6, 13, 1},  // "[RU] 76.2mm PP 27 INF"
    {2010, 14, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[RU] 76.2mm P 00/02P ART"
    {2011, 16, N, 0, 99, 12, 'B', 0, 0, N, 0, 0},  // "[RU] 76.2mm P 02/30 ART"
    {2012, 14, N, 0, 99, 13, 'B', 14, 2, N, 0, 0},  // "[RU] 76.2mm P 39 ART"
    {2013, 14, N, 0, 99, 16, 'B', 18, 2, N, 0, 0},  // "[RU] 76.2mm P 36 ART"
    {2014, 17, N, 0, 99, 17, 'B', 19, 2, N, 0, 0},  // "[RU] 85mm P 44 ART"
    {2015, 22, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[RU] 107mm P 10/30 ART"
    {2016, 24, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[RU] 122mm G 10/30 ART"
    {2017, 24, N, 1, N, 0, 0, 0, 0, 6, 17, 0},  // "[RU] 122mm G 38 ART"
    {2018, 24, N, 0, 99, 25, 'B', 0, 0, N, 0, 0},  // "[RU] 122mm P 31 ART"
    {2019, 30, N, 0, 99, 17, 'B', 0, 0, N, 0, 0},  // "[RU] 152mm G 38 ART"
    {2020, 30, N, 0, 99, 21, 'B', 0, 0, N, 0, 0},  // "[RU] 152mm GP 37 ART"
    {2021, 6, N, 0, 99, 7, 'C', 0, 0, N, 0, 0},  // "[RU] 25mm ZP 40 AA"
    {2022, 8, N, 0, 99, 9, 'A', 0, 0, N, 0, 0},  // "[RU] 37mm ZP 39 AA"
    {2023, 14, N, 0, 99, 16, 'B', 0, 0, N, 0, 0},  // "[RU] 76.2mm ZP 38 AA"
    {2024, 17, N, 0, 99, 17, 'B', 0, 0, N, 0, 0},  // "[RU] 85mm ZP 39 AA"
    {3000, 16, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[US] 81mm M1 MTR"
    {3001, 24, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[US] 4.2-inch M2 MTR"
    {3002, 4, N, 0, 99, 11, 'A', 0, 0, N, 0, 1},  // "[US] M3A1 37mm AT"
    {3003, 7, 2, 0, 99, 15, 'A', 0, 0, N, 0, 1},  // "[US] M1 57mm AT"
    {3004, 14, N, 0, 99, 17, 'B', 22, 2, N, 0, 0},  // "[US] M5 3-in. AT"
    {3005, 14, N, 1, N, 0, 0, 0, 0, 7, 13, 0},  // "[US] M1A1 75mm Pack How. ART"
    {3006, 14, N, 0, 99, 14, 'B', 0, 0, N, 0, 0},  // "[US] M1897A2 75mm Gun ART"
    {3007, 21, N, 1, N, 0, 0, 0, 0, 6, 15, 0},  // "[US] M2A1 105mm How. ART"
    {3008, 21, N, 1, N, 0, 0, 0, 0, 7, 15, 0},  // "[US] M3 105mm How. ART"
    {3009, 22, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[US] M1 4.5-in. Gun ART"
    {3010, 30, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[US] M1918 155mm How. ART"
    {3011, 30, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[US] M1 155mm How. ART"
    {3012, 30, N, 0, 4, 21, 'B', 0, 0, N, 0, 0},  // "[US] M1918M1 155mm Gun ART"
    {3013, 30, N, 0, 4, 28, 'B', 0, 0, N, 0, 0},  // "[US] M1A1 155mm Gun ART"
    {3014, 36, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[US] M1 8-in. How. ART"
    {3015, 8, N, 0, 99, 9, 'A', 0, 0, N, 0, 0},  // "[US] M1A2 37mm AA"
    {3016, 8, N, 0, 99, 10, 'A', 0, 0, N, 0, 0},  // "[US] M1 40mm AA"
    {3017, 14, N, 0, 99, 17, 'B', 0, 0, N, 0, 0},  // "[US] M3 3-in, AA"
    {3018, 18, N, 0, 99, 21, 'B', 0, 0, N, 0, 0},  // "[US] M1A1 90mm AA"
    {3019, 18, N, 0, 99, 21, 'B', 0, 0, N, 0, 0},  // "[US] M2 90mm AA"
    {4000, 16, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 3in MTR"
    {4001, 22, N, 0, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 4.2in MTR"
    {4002, 1, N, 0, 99, 7, 'C', 0, 0, N, 0, 1},  // "[GB] 25mm Hotchkiss AT"
    {4003, 2, N, 0, 99, 10, 'A', 0, 0, N, 0, 1},  // "[GB] 2-Pounder AT"
    {4004, 7, 2, 0, 99, 15, 'A', 0, 0, HEAT_BY_DATE, 11, 1},  // "[GB] 6-Pounder AT"
    {4005, 2, N, 0, 99, 23, 'B', 0, 0, N, 0, 0},  // "[GB] 17/25-Pounder AT"
    {4006, 14, 2, 0, 99, 23, 'B', 0, 0, 6, 13, 0},  // "[GB] 17-Pounder AT"
    {4007, 14, N, 1, N, 0, 0, 0, 0, 6, 13, 0},  // "[GB] M1A1 75mm Pack How. ART"
    {4008, 14, N, 0, 99, 14, 'B', 0, 0, N, 0, 0},  // "[GB] Canon de 75 mle 1897 ART"
    {4009, 16, N, 0, 99, 12, 'B', 0, 0, N, 0, 0},  // "[GB] 18-Pounder ART"
    {4010, 18, N, 0, 99, 12, 'B', 0, 0, N, 0, 0},  // "[GB] 25-Pounder Short ART"
    {4011, 18, N, 0, 99, 13, 'B', 0, 0, N, 0, 0},  // "[GB] 25-Pounder Gun-How. ART"
    {4012, 18, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 3.7in How. ART"
    {4013, 22, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 4.5in How. ART"
    {4014, 22, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 4.5in Gun ART"
    {4015, 28, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 5.5in Gun-How. ART"
    {4016, 30, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 6in How. ART"
    {4017, 34, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 7.2in How. Mk I ART"
    {4018, 34, N, 1, N, 0, 0, 0, 0, N, 0, 0},  // "[GB] 7.2in How. Mk VI ART"
    {4019, 6, N, 0, 99, 6, 'C', 0, 0, N, 0, 0},  // "[GB] 20mm AA"
    {4020, 8, N, 0, 99, 10, 'A', 0, 0, N, 0, 0},  // "[GB] 40mm AA"
    {4021, 14, N, 1, 99, 0, 0, 0, 0, N, 0, 0},  // "[GB] 3in 20-cwt AA"
    {4022, 18, N, 1, 99, 0, 0, 0, 0, N, 0, 0},  // "[GB] 3.7in AA"
};

struct ApcrYearRow {
    int16_t type;
    int16_t byYear[5];  // 1941 .. 1945
};

constexpr ApcrYearRow kApcrByYear[] = {
    {1004, {4, 5, 4, 3, N}},
    {1006, {5, 6, 5, 4, N}},
    {1008, {N, 5, 4, 3, N}},
    {1009, {N, 5, 4, 3, N}},
    {1026, {N, 5, 4, 3, N}},
    {2004, {N, 4, 5, 6, 7}},
    {2005, {N, 4, 5, 6, 7}},
    {2012, {N, 4, 5, 6, 7}},
    {2006, {N, N, 4, 5, 6}},
    {2013, {N, 4, N, N, N}},
    {2014, {N, N, N, 5, 6}},
    {3004, {N, N, N, 4, 5}},
};
// These answer the same APCR number at every date.
constexpr int16_t kApcrAtEveryDate[][2] = {{1003, 13}, {1005, 13}};

struct DatedRow {
    DatedAmmo ammo;
    int16_t type;
    int16_t fromYear, fromMonth, untilYear, untilMonth;
    int16_t number;
};

constexpr DatedRow kDated[] = {
    {DatedAmmo::Apds, 3003, 1944, 6, 1945, 12, 4},
    {DatedAmmo::Apds, 4004, 1944, 6, 1945, 12, 6},
    {DatedAmmo::Apds, 4006, 1944, 9, 1945, 12, 5},
    {DatedAmmo::He, 3003, 1944, 6, 1945, 12, 7},
    {DatedAmmo::He, 4004, 1943, 2, 1943, 12, 7},
    {DatedAmmo::He, 4004, 1944, 1, 1945, 12, 8},
    {DatedAmmo::He, 4006, 1944, 6, 1945, 12, 8},
    {DatedAmmo::Heat, 4004, 1943, 1, 1943, 12, 7},
    {DatedAmmo::Heat, 4004, 1944, 1, 1945, 12, 8},
};

// A range band: the modifier up to and including `upTo` hexes.
struct Band {
    int16_t upTo;
    int16_t a, b, c;
};

constexpr int16_t kFar = 32767;

constexpr Band kApBands[] = {
    {1, 1, 1, 2},     {2, 1, 0, 1},     {6, 0, 0, 1},     {18, 0, 0, 0},
    {24, -1, -1, -1}, {30, -2, -1, -2}, {36, -2, -2, -3}, {42, -3, -2, -4},
    {48, -4, -3, -5}, {54, -4, -3, N},  {60, -5, -4, N},  {66, N, -4, N},
    {78, N, -5, N},   {kFar, N, N, N},
};

// APCR columns 1 and 2 in a and b; c is the anti-tank rifle's modifier at the same bands.
constexpr Band kApcrBands[] = {
    {1, 3, 3, 2},     {2, 2, 2, 1},     {6, 1, 1, 1},     {12, 0, 0, 0},
    {18, -2, -1, 0},  {24, -4, -3, -1}, {30, -6, -4, -2}, {36, N, -5, -3},
    {42, N, -6, -4},  {48, N, -7, -5},  {kFar, N, N, N},
};

constexpr int16_t kAtrBasicToKill[][2] = {{6, 5}, {13, 6}, {31, 5}};

const Band* Band_Of(std::span<const Band> bands, int range)
{
    if (range < 0 || range == NONE) return nullptr;
    for (const Band& band : bands)
        if (range <= band.upTo) return &band;
    return nullptr;
}

int Date_Key(int year, int month) { return year * 12 + month; }

} // namespace

std::span<const GunTypeRow> Gun_Type_Rows() { return kGunTypes; }

const GunTypeRow* Gun_Type_Row(int type)
{
    auto it = std::lower_bound(std::begin(kGunTypes), std::end(kGunTypes), type,
                               [](const GunTypeRow& row, int t) { return row.type < t; });
    return it != std::end(kGunTypes) && it->type == type ? it : nullptr;
}

int Apcr_Depletion_By_Year(int type, int year)
{
    for (const auto& [t, number] : kApcrAtEveryDate)
        if (t == type) return number;
    if (year < 1941 || year > 1945) return NONE;
    for (const ApcrYearRow& row : kApcrByYear)
        if (row.type == type) return row.byYear[year - 1941];
    return NONE;
}

int Dated_Gun_Number(DatedAmmo ammo, int type, int year, int month)
{
    int date = Date_Key(year, month);
    for (const DatedRow& row : kDated)
        if (row.ammo == ammo && row.type == type && date >= Date_Key(row.fromYear, row.fromMonth) &&
            date <= Date_Key(row.untilYear, row.untilMonth))
            return row.number;
    return NONE;
}

bool Is_APDS_Gun_Type(int type) { return type == 3003 || type == 4004 || type == 4006; }

bool Is_Limited_HE_Gun_Type(int type)
{
    const GunTypeRow* row = Gun_Type_Row(type);
    return row && row->heFirepowerExhausted != NONE;
}

int AP_Range_Modifier(char column, int range)
{
    if (column != 'A' && column != 'B' && column != 'C') return 0;
    const Band* band = Band_Of(kApBands, range);
    if (!band) return NONE;
    return column == 'A' ? band->a : column == 'B' ? band->b : band->c;
}

int APCR_Range_Modifier(int column, int range)
{
    if (column != 1 && column != 2) return 0;
    const Band* band = Band_Of(kApcrBands, range);
    if (!band) return NONE;
    return column == 1 ? band->a : band->b;
}

int ATR_Range_Band_Modifier(int range)
{
    const Band* band = Band_Of(kApcrBands, range);
    return band ? band->c : NONE;
}

int ATR_Basic_To_Kill_Of_Type(int supportWeaponType)
{
    for (const auto& [type, number] : kAtrBasicToKill)
        if (type == supportWeaponType) return number;
    return 0;
}

} // namespace gh
