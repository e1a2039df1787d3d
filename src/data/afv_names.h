/*
 * Three parallel compile-time tables, one row per vehicle, give the tagged display name, the same
 * name without its tag, and the main-armament text. The functions declared at the end look rows up
 * with a bounds check and turn a type code into a row. The row index is the only key: rows 104 and
 * 124 both read "[US] M3A1", so a name cannot be mapped back to a single row. Every table is sized
 * by AFV_NAME_COUNT, and the split of rows between nationalities is repeated in kNameRows of
 * afv_names.cpp, so the two files have to change together.
 */
#pragma once
// Display names of the vehicles, indexed by AfvRecord.nameIndex: German rows 0-68, Russian
// 69-103, American 104-132, British 133-161, each nationality in the order of its vehicle type
// codes (type 5000 + n is row n, 6000 + n row 69 + n, 7000 + n row 104 + n, 8000 + n row
// 133 + n). Beside them, by the same rows, the calibre of each vehicle's main armament, or the
// kind of machine gun of the vehicles that carry no gun ("AAMG", "CMG").

#include <array>

#include "data/support_weapon_names.h"

namespace gh {

// 162 is 69 German + 35 Russian + 29 American + 29 British rows. It sizes every table here and is
// the bound that Afv_Name and its siblings check against, so adding a vehicle means raising it.
inline constexpr int AFV_NAME_COUNT = 162;

// Each entry begins with a bracketed nationality tag, and the untagged table is computed from
// these entries at compile time, so renaming a vehicle here renames it in both. A std::array given
// fewer initializers than AFV_NAME_COUNT fills the rest with nullptr without a compile error, and
// Afv_Name would then return those; more initializers fail to compile. Inserting a row inside a
// nationality shifts every later row, so the firstRow values in afv_names.cpp and each
// AfvRecord.nameIndex pointing past the insert must move too: a German vehicle added at row 69
// pushes the Russian block to start at 70.
inline constexpr std::array<const char*, AFV_NAME_COUNT> AFV_NAMES = {
    "[GE] PzKpfw IIA",       // 0
    "[GE] PzKpfw IIF",       // 1
    "[GE] PzKpfw IIL",       // 2
    "[GE] PzKpfw 35t",       // 3
    "[GE] PzKpfw 38(t) A",   // 4
    "[GE] PzKpfw 38(t) E",   // 5
    "[GE] PzKpfw IIID",      // 6
    "[GE] PzKpfw IIIF",      // 7
    "[GE] PzKpfw IIIG",      // 8
    "[GE] PzKpfw IIIH",      // 9
    "[GE] PzKpfw IIIJ",      // 10
    "[GE] PzKpfw IIIL",      // 11
    "[GE] PzKpfw IIIN",      // 12
    "[GE] PzKpfw IVA",       // 13
    "[GE] PzKpfw IVC",       // 14
    "[GE] PzKpfw IVD",       // 15
    "[GE] PzKpfw IVE",       // 16
    "[GE] PzKpfw IVF1",      // 17
    "[GE] PzKpfw IVF2",      // 18
    "[GE] PzKpfw IVH",       // 19
    "[GE] PzKpfw IVJ",       // 20
    "[GE] PzKpfw VD",        // 21
    "[GE] PzKpfw VG",        // 22
    "[GE] PzKpfw VIE",       // 23
    "[GE] PzKpfw VIE(L)",    // 24
    "[GE] PzKpfw VIB",       // 25
    "[GE] StuG IIIB",        // 26
    "[GE] StuG IIIG",        // 27
    "[GE] StuG IIIG (L)",    // 28
    "[GE] StuH 42",          // 29
    "[GE] StuH 42 (L)",      // 30
    "[GE] StuPz IV",         // 31
    "[GE] PzJg Tiger",       // 32
    "[GE] Marder I",         // 33
    "[GE] Marder III(t) M",  // 34
    "[GE] PzJg III/IV",      // 35
    "[GE] JgdPz 38(t)",      // 36
    "[GE] JgdPz IV",         // 37
    "[GE] JgdPz IV(L)",      // 38
    "[GE] StuIG 33B",        // 39
    "[GE] JgdPz IV/70",      // 40
    "[GE] JgdPz V",          // 41
    "[GE] JgdPz VI",         // 42
    "[GE] SPW 250/1",        // 43
    "[GE] SPW 250/sMG",      // 44
    "[GE] SPW 250/7",        // 45
    "[GE] SPW 250/8",        // 46
    "[GE] SPW 250/9",        // 47
    "[GE] SPW 250/10",       // 48
    "[GE] SPW 251/1",        // 49
    "[GE] SPW 251/sMG",      // 50
    "[GE] SPW 251/2",        // 51
    "[GE] SPW 251/9",        // 52
    "[GE] SPW 251/10",       // 53
    "[GE] SPW 251/22",       // 54
    "[GE] PSW 222",          // 55
    "[GE] PSW 222 (L)",      // 56
    "[GE] PSW 231 (6 rad)",  // 57
    "[GE] PSW 231 (8 rad)",  // 58
    "[GE] PSW 232 (8 rad)",  // 59
    "[GE] PSW 233",          // 60
    "[GE] PSW 234/1",        // 61
    "[GE] PSW 234/2",        // 62
    "[GE] PSW 234/3",        // 63
    "[GE] PSW 234/4",        // 64
    "[GE] sIG II",           // 65
    "[GE] sIG 38(t)M",       // 66
    "[GE] PzA II",           // 67
    "[GE] PzA III/IV",       // 68
    "[RU] T-60 M40",         // 69
    "[RU] T-60 M42",         // 70
    "[RU] T-70",             // 71
    "[RU] T-26 M33",         // 72
    "[RU] T-26S M37/39",     // 73
    "[RU] BT-5 M34",         // 74
    "[RU] BT-7 M37",         // 75
    "[RU] BT-7A",            // 76
    "[RU] T-34 M40",         // 77
    "[RU] T-34 M41",         // 78
    "[RU] T-34 M43",         // 79
    "[RU] T-43",             // 80
    "[RU] T-34/85",          // 81
    "[RU] M4/76(a)",         // 82
    "[RU] T-44",             // 83
    "[RU] KV-1 M39/40",      // 84
    "[RU] KV-1E",            // 85
    "[RU] KV-1 M41",         // 86
    "[RU] KV-1 M42",         // 87
    "[RU] KV-2",             // 88
    "[RU] KV-1S",            // 89
    "[RU] KV-85",            // 90
    "[RU] IS-2",             // 91
    "[RU] IS-2m",            // 92
    "[RU] IS-3",             // 93
    "[RU] SU-76M",           // 94
    "[RU] SU-76i (g)",       // 95
    "[RU] SU-122",           // 96
    "[RU] SU-152",           // 97
    "[RU] ISU-122",          // 98
    "[RU] ISU-152",          // 99
    "[RU] SU-85",            // 100
    "[RU] SU-100",           // 101
    "[RU] SU-57(a)",         // 102
    "[RU] BA-6",             // 103
    "[US] M3A1",             // 104
    "[US] M5A1",             // 105
    "[US] M24",              // 106
    "[US] M4",               // 107
    "[US] M4A1",             // 108
    "[US] M4A2",             // 109
    "[US] M4A2 (L)",         // 110
    "[US] M4A3",             // 111
    "[US] M4A3(75)W",        // 112
    "[US] M4A3E2",           // 113
    "[US] M4A3E2 (L)",       // 114
    "[US] M4A1(76)W",        // 115
    "[US] M4A3(76)W",        // 116
    "[US] M4(105)",          // 117
    "[US] M4A3(105)",        // 118
    "[US] M26",              // 119
    "[US] M10 GMC",          // 120
    "[US] M18 GMC",          // 121
    "[US] M36 GMC",          // 122
    "[US] M36B1 GMC",        // 123
    "[US] M3A1",             // 124
    "[US] M3(MMG)",          // 125
    "[US] M3(HMG)",          // 126
    "[US] M4A1 MC",          // 127
    "[US] M21 MC",           // 128
    "[US] M3 GMC",           // 129
    "[US] M8",               // 130
    "[US] M8 HMC",           // 131
    "[US] M7 HMC",           // 132
    "[GB] Stuart V",         // 133
    "[GB] Sherman II",       // 134
    "[GB] Sherman III",      // 135
    "[GB] Sherman V",        // 136
    "[GB] Sherman IIA",      // 137
    "[GB] Sherman IIC",      // 138
    "[GB] Sherman VC",       // 139
    "[GB] Sherman IB",       // 140
    "[GB] Centaur IV",       // 141
    "[GB] Cromwell IV",      // 142
    "[GB] Cromwell VI",      // 143
    "[GB] Cromwell VII",     // 144
    "[GB] Cromwell VIII",    // 145
    "[GB] Challenger",       // 146
    "[GB] Comet",            // 147
    "[GB] Valentine VIII",   // 148
    "[GB] Valentine XI",     // 149
    "[GB] Churchill V",      // 150
    "[GB] Churchill VI",     // 151
    "[GB] Churchill VII",    // 152
    "[GB] Churchill VIII",   // 153
    "[GB] Wolverine",        // 154
    "[GB] Achilles",         // 155
    "[GB] Daimler",          // 156
    "[GB] Bishop",           // 157
    "[GB] Priest",           // 158
    "[GB] Sexton",           // 159
    "[GB] M3 GMC",           // 160
    "[GB] M4A1 MC",          // 161
};

// The same rows without the nationality tag ("PzKpfw IIA").
inline constexpr std::array<const char*, AFV_NAME_COUNT> AFV_NAMES_UNTAGGED =
    detail::Without_Nationality_Tags(AFV_NAMES);

// Rows line up with AFV_NAMES by position alone. Row 23, "[GE] PzKpfw VIE", reads "88mm", and row
// 43, "[GE] SPW 250/1", reads "AAMG". A vehicle inserted into AFV_NAMES needs its entry inserted
// at the same index here, or every later vehicle shows its neighbour's armament.
inline constexpr std::array<const char*, AFV_NAME_COUNT> AFV_MAIN_ARMAMENT = {
    "20mm",     // 0
    "20mm",     // 1
    "20mm",     // 2
    "37mm",     // 3
    "37mm",     // 4
    "37mm",     // 5
    "37mm",     // 6
    "37mm",     // 7
    "50mm",     // 8
    "50mm",     // 9
    "50mm",     // 10
    "50mm",     // 11
    "75mm",     // 12
    "75mm",     // 13
    "75mm",     // 14
    "75mm",     // 15
    "75mm",     // 16
    "75mm",     // 17
    "75mm",     // 18
    "75mm",     // 19
    "75mm",     // 20
    "75mm",     // 21
    "75mm",     // 22
    "88mm",     // 23
    "88mm",     // 24
    "88mm",     // 25
    "75mm",     // 26
    "75mm",     // 27
    "75mm",     // 28
    "105mm",    // 29
    "105mm",    // 30
    "150mm",    // 31
    "88mm",     // 32
    "75mm",     // 33
    "75mm",     // 34
    "88mm",     // 35
    "75mm",     // 36
    "75mm",     // 37
    "75mm",     // 38
    "150mm",    // 39
    "75mm",     // 40
    "88mm",     // 41
    "128mm",    // 42
    "AAMG",     // 43
    "CMG",      // 44
    "81mm",     // 45
    "75mm",     // 46
    "20mm",     // 47
    "37mm",     // 48
    "AAMG",     // 49
    "CMG",      // 50
    "81mm",     // 51
    "75mm",     // 52
    "37mm",     // 53
    "75mm",     // 54
    "20mm",     // 55
    "20mm",     // 56
    "20mm",     // 57
    "20mm",     // 58
    "20mm",     // 59
    "75mm",     // 60
    "20mm",     // 61
    "50mm",     // 62
    "75mm",     // 63
    "75mm",     // 64
    "150mm",    // 65
    "150mm",    // 66
    "105mm",    // 67
    "150mm",    // 68
    "20mm",     // 69
    "20mm",     // 70
    "45mm",     // 71
    "45mm",     // 72
    "45mm",     // 73
    "45mm",     // 74
    "45mm",     // 75
    "76mm",     // 76
    "76mm",     // 77
    "76mm",     // 78
    "76mm",     // 79
    "76mm",     // 80
    "85mm",     // 81
    "76mm",     // 82
    "85mm",     // 83
    "76mm",     // 84
    "76mm",     // 85
    "76mm",     // 86
    "76mm",     // 87
    "152mm",    // 88
    "76mm",     // 89
    "85mm",     // 90
    "122mm",    // 91
    "122mm",    // 92
    "122mm",    // 93
    "76mm",     // 94
    "76mm",     // 95
    "122mm",    // 96
    "152mm",    // 97
    "122mm",    // 98
    "152mm",    // 99
    "85mm",     // 100
    "100mm",    // 101
    "57mm",     // 102
    "45mm",     // 103
    "37mm",     // 104
    "37mm",     // 105
    "75mm",     // 106
    "75mm",     // 107
    "75mm",     // 108
    "75mm",     // 109
    "75mm",     // 110
    "75mm",     // 111
    "75mm",     // 112
    "75mm",     // 113
    "76mm",     // 114
    "76mm",     // 115
    "76mm",     // 116
    "105mm",    // 117
    "105mm",    // 118
    "90mm",     // 119
    "76mm",     // 120
    "76mm",     // 121
    "90mm",     // 122
    "90mm",     // 123
    "AAMG",     // 124
    "AAMG",     // 125
    "AAMG",     // 126
    "81mm",     // 127
    "81mm",     // 128
    "75mm",     // 129
    "37mm",     // 130
    "75mm",     // 131
    "105mm",    // 132
    "37mm",     // 133
    "75mm",     // 134
    "75mm",     // 135
    "75mm",     // 136
    "76mm",     // 137
    "76mm",     // 138
    "76mm",     // 139
    "105mm",    // 140
    "95mm",     // 141
    "75mm",     // 142
    "95mm",     // 143
    "75mm",     // 144
    "95mm",     // 145
    "76mm",     // 146
    "77mm",     // 147
    "57mm",     // 148
    "75mm",     // 149
    "95mm",     // 150
    "75mm",     // 151
    "75mm",     // 152
    "95mm",     // 153
    "76mm",     // 154
    "76mm",     // 155
    "40mm",     // 156
    "88mm",     // 157
    "105mm",    // 158
    "88mm",     // 159
    "75mm",     // 160
    "81mm",     // 161
};

// The name row of a vehicle type code (5000-5068, 6000-6034, 7000-7028, 8000-8028); -1 for any
// other code.
int Afv_Name_Index(int typeCode);

// Name and main armament of a name row; nullptr for a row outside 0..161.
const char* Afv_Name(int nameIndex);
// Reads AFV_NAMES_UNTAGGED, checked against the same 0..161 bound as Afv_Name, so the -1 from
// Afv_Name_Index yields nullptr rather than a read outside the table.
const char* Afv_Name_Untagged(int nameIndex);
// Chained with Afv_Name_Index, type 5023 gives row 23 and "88mm". An unknown type gives -1 and
// then nullptr, so callers must test the result before printing it.
const char* Afv_Main_Armament(int nameIndex);

} // namespace gh
