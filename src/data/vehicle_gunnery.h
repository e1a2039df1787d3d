#pragma once
// The gunnery data of the 162 vehicle types: the mounting class of each type and the further
// classes it belongs to, the ammunition its main armament fires, the HE firepower and basic
// to-kill numbers, the range classes of its to-kill modifiers and the depletion numbers that do
// not depend on the date; beside it the dated ammunition (APCR and APDS by year, WP and Smoke by
// date). One row per type, in type order. The counter values a scenario gives each vehicle
// (armour, target size, machine guns ...) are in data/vehicle_counters.h.

#include <array>
#include <cstdint>

#include "data/gun_tables.h"
#include "state/counter_codes.h"

namespace gh {

// The six mounting classes divide the types: two aim through a turret, four through the hull.
enum class VehicleMount : uint8_t {
    TURRETED_TANK,
    TURRETED_ARMOURED_CAR,
    CASEMATE,
    HALFTRACK,
    TURRETLESS_ARMOURED_CAR,
    SP_ARTILLERY,
};

// Further classes and the special ammunition of the main armament, as bits.
namespace vehicle_flags {
inline constexpr uint16_t GUN_HT = 1 << 0;   // gun-armed halftrack
inline constexpr uint16_t MORTAR = 1 << 1;   // mortar carrier: area, Smoke and WP only
inline constexpr uint16_t MG_HT = 1 << 2;    // machine-gun halftrack: no main armament to fire
inline constexpr uint16_t OPEN = 1 << 3;     // open-topped
inline constexpr uint16_t NO_AP = 1 << 4;    // the main armament has no armour-piercing round
inline constexpr uint16_t HEAT = 1 << 5;
inline constexpr uint16_t APCR = 1 << 6;
inline constexpr uint16_t APDS = 1 << 7;
} // namespace vehicle_flags

// How the AP to-kill number changes with range (light, medium, heavy guns), and the APCR/APDS one.
enum class ApRangeClass : uint8_t { LIGHT, MEDIUM, HEAVY, NO_AP_MOD };
enum class ApcrRangeClass : uint8_t { CLASS_A, CLASS_B, NO_APCR_MOD };

// Depletion numbers: a shot whose dice total is above the number uses the ammunition up;
// DEPLETION_UNLIMITED (data/gun_tables.h) never runs out.

struct VehicleGunneryRow {
    int16_t type;
    VehicleMount mount;
    uint16_t flags;
    int16_t heFirepower;
    int16_t apToKill, apcrToKill, apdsToKill, heatToKill;   // 0: no such round
    ApRangeClass apRange;
    ApcrRangeClass apcrRange;
    int16_t apDepletion, heatDepletion, heDepletion;         // NONE: not carried
};

namespace vehicle_rows {
using enum VehicleMount;
using enum ApRangeClass;
using enum ApcrRangeClass;
using namespace vehicle_flags;
inline constexpr int16_t UNLIMITED = DEPLETION_UNLIMITED;
inline constexpr int16_t NONE_DEP = 9000;

inline constexpr std::array<VehicleGunneryRow, 162> VEHICLE_GUNNERY{{
    // type, mount, classes and rounds, HE FP, to-kill AP, APCR, APDS, HEAT, AP range class,
    // APCR/APDS range class, depletion AP, HEAT, HE
    {5000, TURRETED_TANK, 0, 4, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIA
    {5001, TURRETED_TANK, 0, 4, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIF
    {5002, TURRETED_TANK, 0, 6, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIL
    {5003, TURRETED_TANK, 0, 4, 8, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw 35t
    {5004, TURRETED_TANK, APCR, 4, 9, 10, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw 38(t) A
    {5005, TURRETED_TANK, APCR, 4, 9, 10, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw 38(t) E
    {5006, TURRETED_TANK, 0, 4, 9, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIID
    {5007, TURRETED_TANK, APCR, 4, 9, 10, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIIF
    {5008, TURRETED_TANK, APCR, 6, 11, 14, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIIG
    {5009, TURRETED_TANK, APCR, 6, 11, 14, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIIH
    {5010, TURRETED_TANK, APCR, 6, 13, 17, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIIJ
    {5011, TURRETED_TANK, APCR, 6, 13, 17, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IIIL
    {5012, TURRETED_TANK, NO_AP | HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [GE] PzKpfw IIIN
    {5013, TURRETED_TANK, 0, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, 7, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IVA
    {5014, TURRETED_TANK, 0, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, 7, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IVC
    {5015, TURRETED_TANK, HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, 7, 6, NONE_DEP},  // [GE] PzKpfw IVD
    {5016, TURRETED_TANK, HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, 7, 6, NONE_DEP},  // [GE] PzKpfw IVE
    {5017, TURRETED_TANK, HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, 7, 6, NONE_DEP},  // [GE] PzKpfw IVF1
    {5018, TURRETED_TANK, APCR, 14, 17, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IVF2
    {5019, TURRETED_TANK, APCR, 14, 17, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IVH
    {5020, TURRETED_TANK, APCR, 14, 17, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw IVJ
    {5021, TURRETED_TANK, 0, 14, 23, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw VD
    {5022, TURRETED_TANK, 0, 14, 23, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw VG
    {5023, TURRETED_TANK, APCR, 18, 20, 23, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw VIE
    {5024, TURRETED_TANK, APCR, 18, 20, 23, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw VIE(L)
    {5025, TURRETED_TANK, 0, 18, 27, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzKpfw VIB
    {5026, CASEMATE, HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, 7, 7, NONE_DEP},  // [GE] StuG IIIB
    {5027, CASEMATE, APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] StuG IIIG
    {5028, CASEMATE, APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] StuG IIIG (L)
    {5029, CASEMATE, NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [GE] StuH 42
    {5030, CASEMATE, NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [GE] StuH 42 (L)
    {5031, CASEMATE, NO_AP | HEAT, 30, 17, 0, 0, 21, HEAVY, NO_APCR_MOD, NONE_DEP, 7, NONE_DEP},  // [GE] StuPz IV
    {5032, CASEMATE, 0, 18, 27, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PzJg Tiger
    {5033, CASEMATE, OPEN | APCR, 14, 17, 17, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] Marder I
    {5034, CASEMATE, OPEN | APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] Marder III(t) M
    {5035, CASEMATE, OPEN, 18, 27, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GE] PzJg III/IV
    {5036, CASEMATE, APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] JgdPz 38(t)
    {5037, CASEMATE, APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] JgdPz IV
    {5038, CASEMATE, APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] JgdPz IV(L)
    {5039, CASEMATE, NO_AP | HEAT, 30, 17, 0, 0, 21, HEAVY, NO_APCR_MOD, NONE_DEP, 7, NONE_DEP},  // [GE] StuIG 33B
    {5040, CASEMATE, 0, 14, 17, 0, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] JgdPz IV/70
    {5041, CASEMATE, 0, 18, 27, 0, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] JgdPz V
    {5042, CASEMATE, 0, 26, 33, 0, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GE] JgdPz VI
    {5043, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GE] SPW 250/1
    {5044, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GE] SPW 250/sMG
    {5045, HALFTRACK, MORTAR | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GE] SPW 250/7
    {5046, HALFTRACK, GUN_HT | OPEN | NO_AP | HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GE] SPW 250/8
    {5047, HALFTRACK, GUN_HT | OPEN, 4, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] SPW 250/9
    {5048, HALFTRACK, GUN_HT | OPEN | APCR, 4, 9, 10, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] SPW 250/10
    {5049, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GE] SPW 251/1
    {5050, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GE] SPW 251/sMG
    {5051, HALFTRACK, MORTAR | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GE] SPW 251/2
    {5052, HALFTRACK, GUN_HT | OPEN | NO_AP | HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GE] SPW 251/9
    {5053, HALFTRACK, GUN_HT | OPEN | APCR, 4, 9, 10, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] SPW 251/10
    {5054, HALFTRACK, GUN_HT | OPEN, 14, 17, 0, 0, 13, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GE] SPW 251/22
    {5055, TURRETED_ARMOURED_CAR, OPEN, 4, 4, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 222
    {5056, TURRETED_ARMOURED_CAR, OPEN, 6, 4, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 222 (L)
    {5057, TURRETED_ARMOURED_CAR, 0, 4, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 231 (6 rad)
    {5058, TURRETED_ARMOURED_CAR, 0, 4, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 231 (8 rad)
    {5059, TURRETED_ARMOURED_CAR, 0, 6, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 232 (8 rad)
    {5060, TURRETLESS_ARMOURED_CAR, OPEN | NO_AP | HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GE] PSW 233
    {5061, TURRETED_ARMOURED_CAR, OPEN, 6, 6, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 234/1
    {5062, TURRETED_ARMOURED_CAR, APCR, 6, 11, 14, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [GE] PSW 234/2
    {5063, TURRETLESS_ARMOURED_CAR, OPEN | NO_AP | HEAT, 14, 10, 0, 0, 13, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GE] PSW 234/3
    {5064, TURRETLESS_ARMOURED_CAR, OPEN, 14, 17, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GE] PSW 234/4
    {5065, SP_ARTILLERY, OPEN | NO_AP | HEAT, 30, 17, 0, 0, 21, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GE] sIG II
    {5066, SP_ARTILLERY, OPEN | NO_AP | HEAT, 30, 17, 0, 0, 21, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GE] sIG 38(t)M
    {5067, SP_ARTILLERY, OPEN | NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, 5, NONE_DEP},  // [GE] PzA II
    {5068, SP_ARTILLERY, OPEN | NO_AP | HEAT, 30, 21, 0, 0, 21, HEAVY, NO_APCR_MOD, NONE_DEP, 5, NONE_DEP},  // [GE] PzA III/IV
    {6000, TURRETED_TANK, 0, 4, 7, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-60 M40
    {6001, TURRETED_TANK, 0, 4, 7, 0, 0, 0, LIGHT, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-60 M42
    {6002, TURRETED_TANK, 0, 5, 10, 12, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-70
    {6003, TURRETED_TANK, 0, 5, 10, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-26 M33
    {6004, TURRETED_TANK, 0, 5, 10, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-26S M37/39
    {6005, TURRETED_TANK, 0, 5, 10, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] BT-5 M34
    {6006, TURRETED_TANK, 0, 5, 10, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] BT-7 M37
    {6007, TURRETED_TANK, 0, 14, 9, 0, 0, 0, HEAVY, NO_APCR_MOD, 7, NONE_DEP, NONE_DEP},  // [RU] BT-7A
    {6008, TURRETED_TANK, 0, 14, 12, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-34 M40
    {6009, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-34 M41
    {6010, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-34 M43
    {6011, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-43
    {6012, TURRETED_TANK, APCR, 17, 17, 19, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-34/85
    {6013, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] M4/76(a)
    {6014, TURRETED_TANK, APCR, 17, 17, 19, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] T-44
    {6015, TURRETED_TANK, 0, 14, 12, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] KV-1 M39/40
    {6016, TURRETED_TANK, 0, 14, 12, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] KV-1E
    {6017, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] KV-1 M41
    {6018, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] KV-1 M42
    {6019, TURRETED_TANK, 0, 30, 17, 0, 0, 0, HEAVY, NO_APCR_MOD, 9, NONE_DEP, NONE_DEP},  // [RU] KV-2
    {6020, TURRETED_TANK, APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] KV-1S
    {6021, TURRETED_TANK, APCR, 17, 17, 19, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] KV-85
    {6022, TURRETED_TANK, 0, 24, 25, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] IS-2
    {6023, TURRETED_TANK, 0, 24, 25, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] IS-2m
    {6024, TURRETED_TANK, 0, 24, 25, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] IS-3
    {6025, CASEMATE, OPEN | APCR, 14, 13, 14, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] SU-76M
    {6026, CASEMATE, APCR, 14, 13, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] SU-76i (g)
    {6027, CASEMATE, NO_AP | HEAT, 24, 0, 0, 0, 17, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [RU] SU-122
    {6028, CASEMATE, 0, 30, 21, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] SU-152
    {6029, CASEMATE, 0, 24, 25, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] ISU-122
    {6030, CASEMATE, 0, 30, 21, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] ISU-152
    {6031, CASEMATE, APCR, 17, 17, 19, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [RU] SU-85
    {6032, CASEMATE, 0, 20, 27, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [RU] SU-100
    {6033, HALFTRACK, GUN_HT | OPEN | APCR, 7, 15, 18, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, 7},  // [RU] SU-57(a)
    {6034, TURRETED_ARMOURED_CAR, APCR, 5, 10, 12, 0, 0, MEDIUM, CLASS_A, UNLIMITED, NONE_DEP, NONE_DEP},  // [RU] BA-6
    {7000, TURRETED_TANK, 0, 4, 11, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M3A1
    {7001, TURRETED_TANK, 0, 4, 11, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M5A1
    {7002, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M24
    {7003, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4
    {7004, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A1
    {7005, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A2
    {7006, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A2 (L)
    {7007, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A3
    {7008, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A3(75)W
    {7009, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A3E2
    {7010, TURRETED_TANK, APCR, 14, 17, 22, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A3E2 (L)
    {7011, TURRETED_TANK, APCR, 14, 17, 22, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A1(76)W
    {7012, TURRETED_TANK, APCR, 14, 17, 22, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M4A3(76)W
    {7013, TURRETED_TANK, NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [US] M4(105)
    {7014, TURRETED_TANK, NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [US] M4A3(105)
    {7015, TURRETED_TANK, APCR, 18, 21, 27, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M26
    {7016, TURRETED_TANK, OPEN | APCR, 14, 17, 22, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M10 GMC
    {7017, TURRETED_TANK, OPEN | APCR, 14, 17, 22, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M18 GMC
    {7018, TURRETED_TANK, OPEN | APCR, 18, 21, 27, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M36 GMC
    {7019, TURRETED_TANK, OPEN | APCR, 18, 21, 27, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M36B1 GMC
    {7020, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [US] M3A1
    {7021, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [US] M3(MMG)
    {7022, HALFTRACK, MG_HT | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [US] M3(HMG)
    {7023, HALFTRACK, MORTAR | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [US] M4A1 MC
    {7024, HALFTRACK, MORTAR | OPEN, 0, 0, 0, 0, 0, NO_AP_MOD, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [US] M21 MC
    {7025, HALFTRACK, GUN_HT | OPEN, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M3 GMC
    {7026, TURRETED_ARMOURED_CAR, OPEN, 4, 11, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [US] M8
    {7027, TURRETED_TANK, OPEN | NO_AP | HEAT, 14, 10, 0, 0, 0, HEAVY, NO_APCR_MOD, NONE_DEP, 9, NONE_DEP},  // [US] M8 HMC
    {7028, SP_ARTILLERY, OPEN | NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, 7, NONE_DEP},  // [US] M7 HMC
    {8000, TURRETED_TANK, 0, 4, 11, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Stuart V
    {8001, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Sherman II
    {8002, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Sherman III
    {8003, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Sherman V
    {8004, TURRETED_TANK, APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Sherman IIA
    {8005, TURRETED_TANK, APDS, 14, 23, 0, 25, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GB] Sherman IIC
    {8006, TURRETED_TANK, APDS, 14, 23, 0, 25, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GB] Sherman VC
    {8007, TURRETED_TANK, NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GB] Sherman IB
    {8008, TURRETED_TANK, NO_AP | HEAT, 19, 0, 0, 0, 16, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GB] Centaur IV
    {8009, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Cromwell IV
    {8010, TURRETED_TANK, NO_AP | HEAT, 19, 0, 0, 0, 16, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GB] Cromwell VI
    {8011, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Cromwell VII
    {8012, TURRETED_TANK, NO_AP | HEAT, 19, 0, 0, 0, 16, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GB] Cromwell VIII
    {8013, TURRETED_TANK, APDS, 14, 23, 0, 25, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GB] Challenger
    {8014, TURRETED_TANK, 0, 14, 19, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Comet
    {8015, TURRETED_TANK, 0, 7, 15, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GB] Valentine VIII
    {8016, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Valentine XI
    {8017, TURRETED_TANK, NO_AP | HEAT, 19, 0, 0, 0, 16, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GB] Churchill V
    {8018, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Churchill VI
    {8019, TURRETED_TANK, 0, 14, 14, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Churchill VII
    {8020, TURRETED_TANK, NO_AP | HEAT, 19, 0, 0, 0, 16, HEAVY, NO_APCR_MOD, NONE_DEP, 6, NONE_DEP},  // [GB] Churchill VIII
    {8021, TURRETED_TANK, OPEN | APCR, 14, 17, 20, 0, 0, HEAVY, CLASS_B, UNLIMITED, NONE_DEP, 7},  // [GB] Wolverine
    {8022, TURRETED_TANK, OPEN | APDS, 14, 23, 0, 25, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, 7},  // [GB] Achilles
    {8023, TURRETED_ARMOURED_CAR, 0, 4, 11, 0, 0, 0, MEDIUM, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Daimler
    {8024, SP_ARTILLERY, 0, 18, 13, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Bishop
    {8025, SP_ARTILLERY, OPEN | NO_AP | HEAT, 21, 14, 0, 0, 15, HEAVY, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GB] Priest
    {8026, SP_ARTILLERY, OPEN, 18, 13, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] Sexton
    {8027, HALFTRACK, GUN_HT | OPEN, 14, 10, 0, 0, 0, HEAVY, NO_APCR_MOD, UNLIMITED, NONE_DEP, NONE_DEP},  // [GB] M3 GMC
    {8028, HALFTRACK, GUN_HT | MORTAR | OPEN, 16, 0, 0, 0, 0, HEAVY, NO_APCR_MOD, NONE_DEP, NONE_DEP, NONE_DEP},  // [GB] M4A1 MC
}};
} // namespace vehicle_rows
using vehicle_rows::VEHICLE_GUNNERY;

// The row of a vehicle type, or nullptr for a code outside the four nationalities' ranges.
constexpr const VehicleGunneryRow* Vehicle_Gunnery(int type)
{
    int base = 0;
    if (AFV_TYPES_GE.contains(type)) base = type - AFV_TYPES_GE.first;
    else if (AFV_TYPES_RU.contains(type)) base = AFV_TYPES_GE.count() + type - AFV_TYPES_RU.first;
    else if (AFV_TYPES_US.contains(type))
        base = AFV_TYPES_GE.count() + AFV_TYPES_RU.count() + type - AFV_TYPES_US.first;
    else if (AFV_TYPES_GB.contains(type))
        base = AFV_TYPES_GE.count() + AFV_TYPES_RU.count() + AFV_TYPES_US.count() + type - AFV_TYPES_GB.first;
    else return nullptr;
    return &VEHICLE_GUNNERY[size_t(base)];
}

// --- the AP to-kill range modifier by distance band, and the APCR/APDS one (NONE: no effect)
struct KillRangeBand {
    int16_t upTo;                       // last distance of the band
    int16_t light, medium, heavy;
};
inline constexpr KillRangeBand AP_KILL_RANGE[] = {
    {1, 2, 1, 1},
    {2, 1, 1, 0},
    {6, 1, 0, 0},
    {18, 0, 0, 0},
    {24, -1, -1, -1},
    {30, -2, -2, -1},
    {36, -3, -2, -2},
    {42, -4, -3, -2},
    {48, -5, -4, -3},
    {54, 9000, -4, -3},
    {60, 9000, -5, -4},
    {66, 9000, 9000, -4},
    {78, 9000, 9000, -5},
    {32767, 9000, 9000, 9000},
};
struct ApcrKillRangeBand {
    int16_t upTo;
    int16_t classA, classB;
};
inline constexpr ApcrKillRangeBand APCR_KILL_RANGE[] = {
    {1, 3, 3},
    {2, 2, 2},
    {6, 1, 1},
    {12, 0, 0},
    {18, -2, -1},
    {24, -4, -3},
    {30, -6, -4},
    {36, 9000, -5},
    {42, 9000, -6},
    {48, 9000, -7},
    {32767, 9000, 9000},
};

// --- APCR and APDS depletion numbers by scenario year (1941 .. 1945); `otherYears` for any
// other year (the two types that have APCR whatever the date). NONE: none that year.
inline constexpr int16_t FIRST_AMMO_YEAR = 1941;
struct YearAmmoRow {
    CodeRange types;
    std::array<int16_t, 5> byYear;
    int16_t otherYears;
};
inline constexpr int16_t N = 9000;
inline constexpr YearAmmoRow APCR_BY_YEAR[] = {
    {{5004, 5005}, {4, 5, N, N, N}, N},
    {{5007, 5008}, {4, N, N, N, N}, N},
    {{5009, 5009}, {4, 5, N, N, N}, N},
    {{5010, 5010}, {N, 6, 5, N, N}, N},
    {{5011, 5011}, {N, 6, 5, 4, N}, N},
    {{5023, 5023}, {N, 6, 5, 4, N}, N},
    {{5024, 5024}, {N, N, N, 4, N}, N},
    {{5027, 5027}, {N, 6, 5, 4, N}, N},
    {{5028, 5028}, {N, N, N, 4, N}, N},
    {{5033, 5033}, {N, 6, N, 4, N}, N},
    {{5034, 5034}, {N, N, 3, 4, N}, N},
    {{5036, 5038}, {N, N, N, 4, N}, N},
    {{5048, 5048}, {4, 5, 4, 3, N}, N},
    {{5053, 5053}, {4, 5, 4, 3, N}, N},
    {{5062, 5062}, {N, N, 5, 4, N}, N},
    {{6002, 6002}, {N, 4, 5, 6, 7}, N},
    {{6009, 6009}, {N, 4, 5, 6, N}, N},
    {{6010, 6010}, {N, 4, 5, 6, 7}, N},
    {{6011, 6011}, {N, 4, 5, 6, N}, N},
    {{6012, 6012}, {N, N, N, 5, 6}, N},
    {{6013, 6013}, {N, N, N, 3, 4}, N},
    {{6014, 6014}, {N, N, N, N, 6}, N},
    {{6017, 6018}, {N, 4, 5, N, N}, N},
    {{6020, 6020}, {N, 4, 5, 6, N}, N},
    {{6021, 6021}, {N, N, 4, 5, N}, N},
    {{6025, 6025}, {N, N, 5, 6, 7}, N},
    {{6031, 6031}, {N, N, 5, 6, 7}, N},
    {{6033, 6033}, {N, N, 5, 6, 7}, N},
    {{6034, 6034}, {N, 4, 5, N, N}, N},
    {{7010, 7012}, {N, N, N, 4, 5}, N},
    {{7015, 7015}, {7, 7, 7, 7, 7}, 7},
    {{7016, 7017}, {N, N, N, 5, 6}, N},
    {{7018, 7018}, {N, N, N, N, 5}, N},
    {{7019, 7019}, {5, 5, 5, 5, 5}, 5},
    {{8004, 8004}, {N, N, N, 4, 5}, N},
    {{8021, 8021}, {N, N, N, 5, 6}, N},
};
inline constexpr YearAmmoRow APDS_BY_YEAR[] = {
    {{8005, 8006}, {N, N, N, 5, 6}, N},
    {{8013, 8013}, {N, N, N, 5, 6}, N},
    {{8022, 8022}, {N, N, N, 6, 7}, N},
};

// --- WP and Smoke: a number for a set of types, always, from June 1944 on, or in 1945 only.
enum class AmmoDate : uint8_t { ALWAYS, FROM_JUNE_1944, YEAR_1945 };
struct DatedAmmoRow {
    CodeRange types;
    int16_t number;
    AmmoDate from;
};
inline constexpr DatedAmmoRow WP_BY_DATE[] = {
    {{7002, 7002}, 7, AmmoDate::ALWAYS},
    {{7003, 7005}, 7, AmmoDate::FROM_JUNE_1944},
    {{7006, 7006}, 7, AmmoDate::ALWAYS},
    {{7007, 7007}, 7, AmmoDate::FROM_JUNE_1944},
    {{7008, 7009}, 7, AmmoDate::ALWAYS},
    {{7013, 7014}, 9, AmmoDate::ALWAYS},
    {{7023, 7024}, 8, AmmoDate::ALWAYS},
    {{7027, 7027}, 9, AmmoDate::ALWAYS},
    {{7028, 7028}, 7, AmmoDate::ALWAYS},
    {{8001, 8003}, 6, AmmoDate::FROM_JUNE_1944},
    {{8007, 8007}, 9, AmmoDate::ALWAYS},
    {{8009, 8009}, 6, AmmoDate::ALWAYS},
    {{8011, 8011}, 6, AmmoDate::ALWAYS},
    {{8016, 8016}, 6, AmmoDate::ALWAYS},
    {{8018, 8018}, 6, AmmoDate::FROM_JUNE_1944},
    {{8019, 8019}, 6, AmmoDate::ALWAYS},
    {{8025, 8025}, 7, AmmoDate::ALWAYS},
    {{8027, 8027}, 7, AmmoDate::FROM_JUNE_1944},
    {{8028, 8028}, 8, AmmoDate::ALWAYS},
};
inline constexpr DatedAmmoRow SMOKE_BY_DATE[] = {
    {{5012, 5017}, 9, AmmoDate::ALWAYS},
    {{5018, 5020}, 8, AmmoDate::ALWAYS},
    {{5026, 5026}, 9, AmmoDate::ALWAYS},
    {{5027, 5028}, 8, AmmoDate::ALWAYS},
    {{5029, 5031}, 9, AmmoDate::ALWAYS},
    {{5033, 5034}, 7, AmmoDate::ALWAYS},
    {{5037, 5038}, 7, AmmoDate::ALWAYS},
    {{5039, 5039}, 9, AmmoDate::ALWAYS},
    {{5045, 5045}, 8, AmmoDate::ALWAYS},
    {{5046, 5046}, 8, AmmoDate::ALWAYS},
    {{5052, 5052}, 9, AmmoDate::ALWAYS},
    {{5054, 5054}, 7, AmmoDate::ALWAYS},
    {{5060, 5060}, 9, AmmoDate::ALWAYS},
    {{5063, 5063}, 9, AmmoDate::ALWAYS},
    {{5064, 5064}, 7, AmmoDate::ALWAYS},
    {{5065, 5066}, 9, AmmoDate::ALWAYS},
    {{5067, 5068}, 8, AmmoDate::ALWAYS},
    {{6007, 6007}, 9, AmmoDate::ALWAYS},
    {{6013, 6013}, 8, AmmoDate::ALWAYS},
    {{6027, 6027}, 8, AmmoDate::ALWAYS},
    {{6029, 6029}, 8, AmmoDate::ALWAYS},
    {{6031, 6031}, 7, AmmoDate::ALWAYS},
    {{7002, 7002}, 5, AmmoDate::ALWAYS},
    {{7003, 7005}, 5, AmmoDate::FROM_JUNE_1944},
    {{7006, 7006}, 5, AmmoDate::ALWAYS},
    {{7007, 7007}, 5, AmmoDate::FROM_JUNE_1944},
    {{7008, 7009}, 5, AmmoDate::ALWAYS},
    {{7010, 7012}, 5, AmmoDate::YEAR_1945},
    {{7013, 7014}, 7, AmmoDate::ALWAYS},
    {{7016, 7017}, 5, AmmoDate::YEAR_1945},
    {{7028, 7028}, 7, AmmoDate::ALWAYS},
    {{8001, 8003}, 8, AmmoDate::ALWAYS},
    {{8004, 8004}, 5, AmmoDate::YEAR_1945},
    {{8007, 8007}, 7, AmmoDate::ALWAYS},
    {{8008, 8008}, 9, AmmoDate::ALWAYS},
    {{8009, 8009}, 8, AmmoDate::ALWAYS},
    {{8010, 8010}, 9, AmmoDate::ALWAYS},
    {{8011, 8011}, 8, AmmoDate::ALWAYS},
    {{8012, 8012}, 9, AmmoDate::ALWAYS},
    {{8016, 8016}, 8, AmmoDate::ALWAYS},
    {{8017, 8017}, 9, AmmoDate::ALWAYS},
    {{8018, 8019}, 8, AmmoDate::ALWAYS},
    {{8020, 8020}, 9, AmmoDate::ALWAYS},
    {{8021, 8021}, 5, AmmoDate::YEAR_1945},
    {{8024, 8026}, 8, AmmoDate::ALWAYS},
};

} // namespace gh
