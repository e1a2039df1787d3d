/*
 * Holds one compile-time table of gun display names, indexed by OrdnanceRecord.nameIndex, with
 * Gun_Name as its bounds-checked accessor. The rows follow the same nationality-then-type order as
 * kGunTypes in gun_tables.cpp, whose trailing comments repeat these strings. So gun type 1000 + n
 * sits at row n, 2000 + n at 27 + n, 3000 + n at 52 + n and 4000 + n at 72 + n. Adding a gun means
 * inserting it in both lists at the matching place and moving every later index.
 */
#pragma once
// Display names of the guns, indexed by OrdnanceRecord.nameIndex: German rows 0-26, Russian
// 27-51, American 52-71, British 72-94, each nationality in the order of its gun type codes
// (mortars, anti-tank guns, infantry guns, artillery, anti-aircraft guns). Log lines and
// messages use them with the nationality tag ("[GE] 8cm GrW 34 MTR").

#include <array>

#include "state/ordnance_record.h"

namespace gh {

// The 95 entries split into 27 German, 25 Russian, 20 American and 23 British. The array length
// comes from GUN_NAME_COUNT in ordnance_record.h: a count above the listed entries leaves trailing
// nullptr rows that Gun_Name passes on, and a count below fails to compile. Each name ends in its
// class suffix (MTR, AT, INF, ART, AA). The same designation can appear under two tags, as the
// 75mm pack howitzer does at rows 57 and 79, so only the index tells them apart.
inline constexpr std::array<const char*, GUN_NAME_COUNT> GUN_NAMES = {
    "[GE] 8cm GrW 34 MTR",             // 0
    "[GE] 10cm NbW 35 MTR",            // 1
    "[GE] 12cm GrW 42 MTR",            // 2
    "[GE] 2.8cm sPzB 41 AT",           // 3
    "[GE] 3.7cm PaK 35/36 AT",         // 4
    "[GE] 4.2cm lePaK 41 AT",          // 5
    "[GE] 5cm PaK 38 AT",              // 6
    "[GE] 7.5cm PaK 97/38 AT",         // 7
    "[GE] 7.5cm PaK 40 AT",            // 8
    "[GE] 7.62cm PaK 36r AT",          // 9
    "[GE] 8.8cm PaK 43 AT",            // 10
    "[GE] 8.8cm PaK 43/41 AT",         // 11
    "[GE] 12.8cm K 81/1 AT",           // 12
    "[GE] 7.5cm leIG 18 INF",          // 13
    "[GE] 15cm sIG 33 INF",            // 14
    "[GE] 7.5cm leFK16nA ART",         // 15
    "[GE] 10.5cm leFH 18 ART",         // 16
    "[GE] s10cm K 18 ART",             // 17
    "[GE] 15cm sFH 18 ART",            // 18
    "[GE] 15cm K 18 ART",              // 19
    "[GE] 17cm K 18 ART",              // 20
    "[GE] 2cm FlaK 30 AA",             // 21
    "[GE] 2cm FlaK 38 AA",             // 22
    "[GE] 2cm FlaKvierling 38 AA",     // 23
    "[GE] 3.7cm FlaK 36 AA",           // 24
    "[GE] 3.7cm FlaK 43 AA",           // 25
    "[GE] 8.8cm FlaK 18 AA",           // 26
    "[RU] 8.2cm BM 37 MTR",            // 27
    "[RU] 10.7cm GVPM 38 MTR",         // 28
    "[RU] 12cm PM 38 MTR",             // 29
    "[RU] 37mm PTP 30 AT",             // 30
    "[RU] 45mm PTP 32 AT",             // 31
    "[RU] 45mm PTP 42 AT",             // 32
    "[RU] 57mm PTP 43 AT",             // 33
    "[RU] 100mm PTP 44 AT",            // 34
    "[RU] 37mm PP 15R INF",            // 35
    "[RU] 76.2mm PP 27 INF",           // 36
    "[RU] 76.2mm P 00/02P ART",        // 37
    "[RU] 76.2mm P 02/30 ART",         // 38
    "[RU] 76.2mm P 39 ART",            // 39
    "[RU] 76.2mm P 36 ART",            // 40
    "[RU] 85mm P 44 ART",              // 41
    "[RU] 107mm P 10/30 ART",          // 42
    "[RU] 122mm G 10/30 ART",          // 43
    "[RU] 122mm G 38 ART",             // 44
    "[RU] 122mm P 31 ART",             // 45
    "[RU] 152mm G 38 ART",             // 46
    "[RU] 152mm GP 37 ART",            // 47
    "[RU] 25mm ZP 40 AA",              // 48
    "[RU] 37mm ZP 39 AA",              // 49
    "[RU] 76.2mm ZP 38 AA",            // 50
    "[RU] 85mm ZP 39 AA",              // 51
    "[US] 81mm M1 MTR",                // 52
    "[US] 4.2-inch M2 MTR",            // 53
    "[US] M3A1 37mm AT",               // 54
    "[US] M1 57mm AT",                 // 55
    "[US] M5 3-in. AT",                // 56
    "[US] M1A1 75mm Pack How. ART",    // 57
    "[US] M1897A2 75mm Gun ART",       // 58
    "[US] M2A1 105mm How. ART",        // 59
    "[US] M3 105mm How. ART",          // 60
    "[US] M1 4.5-in. Gun ART",         // 61
    "[US] M1918 155mm How. ART",       // 62
    "[US] M1 155mm How. ART",          // 63
    "[US] M1918M1 155mm Gun ART",      // 64
    "[US] M1A1 155mm Gun ART",         // 65
    "[US] M1 8-in. How. ART",          // 66
    "[US] M1A2 37mm AA",               // 67
    "[US] M1 40mm AA",                 // 68
    "[US] M3 3-in, AA",                // 69
    "[US] M1A1 90mm AA",               // 70
    "[US] M2 90mm AA",                 // 71
    "[GB] 3in MTR",                    // 72
    "[GB] 4.2in MTR",                  // 73
    "[GB] 25mm Hotchkiss AT",          // 74
    "[GB] 2-Pounder AT",               // 75
    "[GB] 6-Pounder AT",               // 76
    "[GB] 17/25-Pounder AT",           // 77
    "[GB] 17-Pounder AT",              // 78
    "[GB] M1A1 75mm Pack How. ART",    // 79
    "[GB] Canon de 75 mle 1897 ART",   // 80
    "[GB] 18-Pounder ART",             // 81
    "[GB] 25-Pounder Short ART",       // 82
    "[GB] 25-Pounder Gun-How. ART",    // 83
    "[GB] 3.7in How. ART",             // 84
    "[GB] 4.5in How. ART",             // 85
    "[GB] 4.5in Gun ART",              // 86
    "[GB] 5.5in Gun-How. ART",         // 87
    "[GB] 6in How. ART",               // 88
    "[GB] 7.2in How. Mk I ART",        // 89
    "[GB] 7.2in How. Mk VI ART",       // 90
    "[GB] 20mm AA",                    // 91
    "[GB] 40mm AA",                    // 92
    "[GB] 3in 20-cwt AA",              // 93
    "[GB] 3.7in AA",                   // 94
};

// Name of the gun of the given name index; nullptr for an index outside 0..94.
const char* Gun_Name(int nameIndex);

} // namespace gh
