#include "counter_labels.h"

#include <cstddef>

namespace gh::art {

namespace {

// Unit types 0..81: German 0..21, Russian 22..41, American 42..59, British 60..77, crews 78..81.
constexpr UnitFace UNIT_FACES[] = {
    {UnitClass::Squad, "Waffen"},  // 0
    {UnitClass::Squad, "Assault Eng"},  // 1
    {UnitClass::Squad, "Elite"},  // 2
    {UnitClass::Squad, "Fallschirm"},  // 3
    {UnitClass::Squad, "1st Line"},  // 4
    {UnitClass::Squad, "2nd Line"},  // 5
    {UnitClass::Squad, "Conscript"},  // 6
    {UnitClass::HalfSquad, "Waffen"},  // 7
    {UnitClass::HalfSquad, "Assault Eng"},  // 8
    {UnitClass::HalfSquad, "Elite"},  // 9
    {UnitClass::HalfSquad, "Fallschirm"},  // 10
    {UnitClass::HalfSquad, "1st Line"},  // 11
    {UnitClass::HalfSquad, "2nd Line"},  // 12
    {UnitClass::HalfSquad, "Conscript"},  // 13
    {UnitClass::Leader, "Cpl D"},  // 14
    {UnitClass::Leader, "Cpl D*"},  // 15
    {UnitClass::Leader, "Sgt C"},  // 16
    {UnitClass::Leader, "Sgt C*"},  // 17
    {UnitClass::Leader, "Lt B*"},  // 18
    {UnitClass::Leader, "Lt B**"},  // 19
    {UnitClass::Leader, "Capt A**"},  // 20
    {UnitClass::Leader, "Maj A***"},  // 21
    {UnitClass::Squad, "Assault Eng"},  // 22
    {UnitClass::Squad, "Elite"},  // 23
    {UnitClass::Squad, "1st Line"},  // 24
    {UnitClass::Squad, "1st SMG"},  // 25
    {UnitClass::Squad, "Conscript"},  // 26
    {UnitClass::HalfSquad, "Assault Eng"},  // 27
    {UnitClass::HalfSquad, "Elite"},  // 28
    {UnitClass::HalfSquad, "1st Line"},  // 29
    {UnitClass::HalfSquad, "1st SMG"},  // 30
    {UnitClass::HalfSquad, "Conscript"},  // 31
    {UnitClass::Leader, "Cpl D"},  // 32
    {UnitClass::Leader, "Cpl D*"},  // 33
    {UnitClass::Leader, "Sgt C"},  // 34
    {UnitClass::Leader, "Sgt C*"},  // 35
    {UnitClass::Leader, "Lt B"},  // 36
    {UnitClass::Leader, "Lt B*"},  // 37
    {UnitClass::Leader, "Lt B**"},  // 38
    {UnitClass::Leader, "Capt A"},  // 39
    {UnitClass::Leader, "Capt A**"},  // 40
    {UnitClass::Leader, "Maj A***"},  // 41
    {UnitClass::Squad, "Airborne"},  // 42
    {UnitClass::Squad, "Elite"},  // 43
    {UnitClass::Squad, "1st Line"},  // 44
    {UnitClass::Squad, "2nd Line"},  // 45
    {UnitClass::Squad, "Green"},  // 46
    {UnitClass::HalfSquad, "Airborne"},  // 47
    {UnitClass::HalfSquad, "Elite"},  // 48
    {UnitClass::HalfSquad, "1st Line"},  // 49
    {UnitClass::HalfSquad, "2nd Line"},  // 50
    {UnitClass::HalfSquad, "Green"},  // 51
    {UnitClass::Leader, "Cpl D"},  // 52
    {UnitClass::Leader, "Cpl D*"},  // 53
    {UnitClass::Leader, "Sgt C"},  // 54
    {UnitClass::Leader, "Sgt C*"},  // 55
    {UnitClass::Leader, "Lt B*"},  // 56
    {UnitClass::Leader, "Lt B**"},  // 57
    {UnitClass::Leader, "Capt A**"},  // 58
    {UnitClass::Leader, "Maj A***"},  // 59
    {UnitClass::Squad, "Airborne"},  // 60
    {UnitClass::Squad, "Elite"},  // 61
    {UnitClass::Squad, "1st Line"},  // 62
    {UnitClass::Squad, "2nd Line"},  // 63
    {UnitClass::Squad, "Green"},  // 64
    {UnitClass::HalfSquad, "Airborne"},  // 65
    {UnitClass::HalfSquad, "Elite"},  // 66
    {UnitClass::HalfSquad, "1st Line"},  // 67
    {UnitClass::HalfSquad, "2nd Line"},  // 68
    {UnitClass::HalfSquad, "Green"},  // 69
    {UnitClass::Leader, "Cpl D"},  // 70
    {UnitClass::Leader, "Cpl D*"},  // 71
    {UnitClass::Leader, "Sgt C"},  // 72
    {UnitClass::Leader, "Sgt C*"},  // 73
    {UnitClass::Leader, "Lt B*"},  // 74
    {UnitClass::Leader, "Lt B**"},  // 75
    {UnitClass::Leader, "Capt A**"},  // 76
    {UnitClass::Leader, "Maj A***"},  // 77
    {UnitClass::Crew, "Crew"},  // 78
    {UnitClass::Crew, "Crew"},  // 79
    {UnitClass::Crew, "Crew"},  // 80
    {UnitClass::Crew, "Crew"},  // 81
};

// Support-weapon types 0..39.
constexpr WeaponFace WEAPON_FACES[] = {
    {WeaponKind::LightMg, "LMG"},  // 0
    {WeaponKind::MediumMg, "MMG"},  // 1
    {WeaponKind::HeavyMg, "HMG"},  // 2
    {WeaponKind::DemoCharge, "DC"},  // 3
    {WeaponKind::FlameThrower, "FT"},  // 4
    {WeaponKind::Launcher, "PSK"},  // 5
    {WeaponKind::AtRifle, "ATR"},  // 6
    {WeaponKind::Mortar, "50mm MTR"},  // 7
    {WeaponKind::LightMg, "LMG"},  // 8
    {WeaponKind::MediumMg, "MMG"},  // 9
    {WeaponKind::HeavyMg, "HMG"},  // 10
    {WeaponKind::DemoCharge, "DC"},  // 11
    {WeaponKind::FlameThrower, "FT"},  // 12
    {WeaponKind::AtRifle, "ATR"},  // 13
    {WeaponKind::Mortar, "50mm MTR"},  // 14
    {WeaponKind::MediumMg, "MMG"},  // 15
    {WeaponKind::HeavyMg, "HMG M1917"},  // 16
    {WeaponKind::HeavyMg, ".50 cal"},  // 17
    {WeaponKind::DemoCharge, "DC"},  // 18
    {WeaponKind::FlameThrower, "FT"},  // 19
    {WeaponKind::Launcher, "BAZ 43"},  // 20
    {WeaponKind::Launcher, "BAZ 44"},  // 21
    {WeaponKind::Launcher, "BAZ 45"},  // 22
    {WeaponKind::Mortar, "60mm M2"},  // 23
    {WeaponKind::Mortar, "60mm M19"},  // 24
    {WeaponKind::LightMg, "LMG"},  // 25
    {WeaponKind::MediumMg, "MMG"},  // 26
    {WeaponKind::HeavyMg, "HMG"},  // 27
    {WeaponKind::DemoCharge, "DC"},  // 28
    {WeaponKind::FlameThrower, "FT"},  // 29
    {WeaponKind::Launcher, "PIAT"},  // 30
    {WeaponKind::AtRifle, "ATR"},  // 31
    {WeaponKind::Mortar, "2in Abn"},  // 32
    {WeaponKind::Mortar, "2in MTR"},  // 33
    {WeaponKind::MolotovProjector, "MOL-P"},  // 34
    {WeaponKind::Panzerfaust, "PzFaust"},  // 35
    {WeaponKind::Radio, "Radio"},  // 36
    {WeaponKind::Radio, "Radio"},  // 37
    {WeaponKind::Radio, "Radio"},  // 38
    {WeaponKind::Radio, "Radio"},  // 39
};

// Guns in type order: German 1000..1026, Russian 2000..2024, American 3000..3019, British
// 4000..4022.
constexpr GunFace GUN_FACES[] = {
    {GunKind::Mortar, "8cm", "GrW 34"},  // 8cm GrW 34 MTR
    {GunKind::Mortar, "10cm", "NbW 35"},  // 10cm NbW 35 MTR
    {GunKind::Mortar, "12cm", "GrW 42"},  // 12cm GrW 42 MTR
    {GunKind::AntiTank, "2.8cm", "sPzB 41"},  // 2.8cm sPzB 41 AT
    {GunKind::AntiTank, "3.7cm", "PaK 35/36"},  // 3.7cm PaK 35/36 AT
    {GunKind::AntiTank, "4.2cm", "lePaK 41"},  // 4.2cm lePaK 41 AT
    {GunKind::AntiTank, "5cm", "PaK 38"},  // 5cm PaK 38 AT
    {GunKind::AntiTank, "7.5cm", "PaK 97/38"},  // 7.5cm PaK 97/38 AT
    {GunKind::AntiTank, "7.5cm", "PaK 40"},  // 7.5cm PaK 40 AT
    {GunKind::AntiTank, "7.62cm", "PaK 36r"},  // 7.62cm PaK 36r AT
    {GunKind::AntiTank, "8.8cm", "PaK 43"},  // 8.8cm PaK 43 AT
    {GunKind::AntiTank, "8.8cm", "PaK 43/41"},  // 8.8cm PaK 43/41 AT
    {GunKind::AntiTank, "12.8cm", "K 81/1"},  // 12.8cm K 81/1 AT
    {GunKind::Infantry, "7.5cm", "leIG 18"},  // 7.5cm leIG 18 INF
    {GunKind::Infantry, "15cm", "sIG 33"},  // 15cm sIG 33 INF
    {GunKind::Artillery, "7.5cm", "leFK16nA"},  // 7.5cm leFK16nA ART
    {GunKind::Artillery, "10.5cm", "leFH 18"},  // 10.5cm leFH 18 ART
    {GunKind::Artillery, "10cm", "K 18"},  // s10cm K 18 ART
    {GunKind::Artillery, "15cm", "sFH 18"},  // 15cm sFH 18 ART
    {GunKind::Artillery, "15cm", "K 18"},  // 15cm K 18 ART
    {GunKind::Artillery, "17cm", "K 18"},  // 17cm K 18 ART
    {GunKind::AntiAircraft, "2cm", "FlaK 30"},  // 2cm FlaK 30 AA
    {GunKind::AntiAircraft, "2cm", "FlaK 38"},  // 2cm FlaK 38 AA
    {GunKind::AntiAircraft, "2cm", "Flakvierl. 38"},  // 2cm FlaKvierling 38 AA
    {GunKind::AntiAircraft, "3.7cm", "FlaK 36"},  // 3.7cm FlaK 36 AA
    {GunKind::AntiAircraft, "3.7cm", "FlaK 43"},  // 3.7cm FlaK 43 AA
    {GunKind::AntiAircraft, "8.8cm", "FlaK 18"},  // 8.8cm FlaK 18 AA
    {GunKind::Mortar, "8.2cm", "BM 37"},  // 8.2cm BM 37 MTR
    {GunKind::Mortar, "10.7cm", "GVPM 38"},  // 10.7cm GVPM 38 MTR
    {GunKind::Mortar, "12cm", "PM 38"},  // 12cm PM 38 MTR
    {GunKind::AntiTank, "37mm", "PTP 30"},  // 37mm PTP 30 AT
    {GunKind::AntiTank, "45mm", "PTP 32"},  // 45mm PTP 32 AT
    {GunKind::AntiTank, "45mm", "PTP 42"},  // 45mm PTP 42 AT
    {GunKind::AntiTank, "57mm", "PTP 43"},  // 57mm PTP 43 AT
    {GunKind::AntiTank, "100mm", "PTP 44"},  // 100mm PTP 44 AT
    {GunKind::Infantry, "37mm", "PP 15R"},  // 37mm PP 15R INF
    {GunKind::Infantry, "76.2mm", "PP 27"},  // 76.2mm PP 27 INF
    {GunKind::Artillery, "76.2mm", "P 00/02P"},  // 76.2mm P 00/02P ART
    {GunKind::Artillery, "76.2mm", "P 02/30"},  // 76.2mm P 02/30 ART
    {GunKind::Artillery, "76.2mm", "P 39"},  // 76.2mm P 39 ART
    {GunKind::Artillery, "76.2mm", "P 36"},  // 76.2mm P 36 ART
    {GunKind::Artillery, "85mm", "P 44"},  // 85mm P 44 ART
    {GunKind::Artillery, "107mm", "P 10/30"},  // 107mm P 10/30 ART
    {GunKind::Artillery, "122mm", "G 10/30"},  // 122mm G 10/30 ART
    {GunKind::Artillery, "122mm", "G 38"},  // 122mm G 38 ART
    {GunKind::Artillery, "122mm", "P 31"},  // 122mm P 31 ART
    {GunKind::Artillery, "152mm", "G 38"},  // 152mm G 38 ART
    {GunKind::Artillery, "152mm", "GP 37"},  // 152mm GP 37 ART
    {GunKind::AntiAircraft, "25mm", "ZP 40"},  // 25mm ZP 40 AA
    {GunKind::AntiAircraft, "37mm", "ZP 39"},  // 37mm ZP 39 AA
    {GunKind::AntiAircraft, "76.2mm", "ZP 38"},  // 76.2mm ZP 38 AA
    {GunKind::AntiAircraft, "85mm", "ZP 39"},  // 85mm ZP 39 AA
    {GunKind::Mortar, "81mm", "M1"},  // 81mm M1 MTR
    {GunKind::Mortar, "4.2in", "M2"},  // 4.2-inch M2 MTR
    {GunKind::AntiTank, "37mm", "M3A1"},  // M3A1 37mm AT
    {GunKind::AntiTank, "57mm", "M1"},  // M1 57mm AT
    {GunKind::AntiTank, "3in", "M5"},  // M5 3-in. AT
    {GunKind::Artillery, "75mm", "M1A1 Pack How"},  // M1A1 75mm Pack How. ART
    {GunKind::Artillery, "75mm", "M1897A2 Gun"},  // M1897A2 75mm Gun ART
    {GunKind::Artillery, "105mm", "M2A1 How"},  // M2A1 105mm How. ART
    {GunKind::Artillery, "105mm", "M3 How"},  // M3 105mm How. ART
    {GunKind::Artillery, "4.5in", "M1 Gun"},  // M1 4.5-in. Gun ART
    {GunKind::Artillery, "155mm", "M1918 How"},  // M1918 155mm How. ART
    {GunKind::Artillery, "155mm", "M1 How"},  // M1 155mm How. ART
    {GunKind::Artillery, "155mm", "M1918M1 Gun"},  // M1918M1 155mm Gun ART
    {GunKind::Artillery, "155mm", "M1A1 Gun"},  // M1A1 155mm Gun ART
    {GunKind::Artillery, "8in", "M1 How"},  // M1 8-in. How. ART
    {GunKind::AntiAircraft, "37mm", "M1A2"},  // M1A2 37mm AA
    {GunKind::AntiAircraft, "40mm", "M1"},  // M1 40mm AA
    {GunKind::AntiAircraft, "3in", "M3"},  // M3 3-in, AA
    {GunKind::AntiAircraft, "90mm", "M1A1"},  // M1A1 90mm AA
    {GunKind::AntiAircraft, "90mm", "M2"},  // M2 90mm AA
    {GunKind::Mortar, "3in", ""},  // 3in MTR
    {GunKind::Mortar, "4.2in", ""},  // 4.2in MTR
    {GunKind::AntiTank, "25mm", "Hotchk."},  // 25mm Hotchkiss AT
    {GunKind::AntiTank, "2pdr", ""},  // 2-Pounder AT
    {GunKind::AntiTank, "6pdr", ""},  // 6-Pounder AT
    {GunKind::AntiTank, "17/25pdr", ""},  // 17/25-Pounder AT
    {GunKind::AntiTank, "17pdr", ""},  // 17-Pounder AT
    {GunKind::Artillery, "75mm", "M1A1 Pack How"},  // M1A1 75mm Pack How. ART
    {GunKind::Artillery, "75mm", "Mle 1897"},  // Canon de 75 mle 1897 ART
    {GunKind::Artillery, "18pdr", ""},  // 18-Pounder ART
    {GunKind::Artillery, "25pdr", "Short"},  // 25-Pounder Short ART
    {GunKind::Artillery, "25pdr", "G-H"},  // 25-Pounder Gun-How. ART
    {GunKind::Artillery, "3.7in", "How"},  // 3.7in How. ART
    {GunKind::Artillery, "4.5in", "How"},  // 4.5in How. ART
    {GunKind::Artillery, "4.5in", "Gun"},  // 4.5in Gun ART
    {GunKind::Artillery, "5.5in", "G-H"},  // 5.5in Gun-How. ART
    {GunKind::Artillery, "6in", "How"},  // 6in How. ART
    {GunKind::Artillery, "7.2in", "How Mk I"},  // 7.2in How. Mk I ART
    {GunKind::Artillery, "7.2in", "How Mk VI"},  // 7.2in How. Mk VI ART
    {GunKind::AntiAircraft, "20mm", ""},  // 20mm AA
    {GunKind::AntiAircraft, "40mm", ""},  // 40mm AA
    {GunKind::AntiAircraft, "3in", "20-cwt"},  // 3in 20-cwt AA
    {GunKind::AntiAircraft, "3.7in", ""},  // 3.7in AA
};

// Vehicles in type order: German 5000..5068, Russian 6000..6034, American 7000..7028, British
// 8000..8028.
constexpr VehicleFace VEHICLE_FACES[] = {
    {VehicleKind::Tank, "PzIIA"},  // PzKpfw IIA
    {VehicleKind::Tank, "PzIIF"},  // PzKpfw IIF
    {VehicleKind::Tank, "PzIIL"},  // PzKpfw IIL
    {VehicleKind::Tank, "Pz35t"},  // PzKpfw 35t
    {VehicleKind::Tank, "Pz38(t) A"},  // PzKpfw 38(t) A
    {VehicleKind::Tank, "Pz38(t) E"},  // PzKpfw 38(t) E
    {VehicleKind::Tank, "PzIIID"},  // PzKpfw IIID
    {VehicleKind::Tank, "PzIIIF"},  // PzKpfw IIIF
    {VehicleKind::Tank, "PzIIIG"},  // PzKpfw IIIG
    {VehicleKind::Tank, "PzIIIH"},  // PzKpfw IIIH
    {VehicleKind::Tank, "PzIIIJ"},  // PzKpfw IIIJ
    {VehicleKind::Tank, "PzIIIL"},  // PzKpfw IIIL
    {VehicleKind::Tank, "PzIIIN"},  // PzKpfw IIIN
    {VehicleKind::Tank, "PzIVA"},  // PzKpfw IVA
    {VehicleKind::Tank, "PzIVC"},  // PzKpfw IVC
    {VehicleKind::Tank, "PzIVD"},  // PzKpfw IVD
    {VehicleKind::Tank, "PzIVE"},  // PzKpfw IVE
    {VehicleKind::Tank, "PzIVF1"},  // PzKpfw IVF1
    {VehicleKind::Tank, "PzIVF2"},  // PzKpfw IVF2
    {VehicleKind::Tank, "PzIVH"},  // PzKpfw IVH
    {VehicleKind::Tank, "PzIVJ"},  // PzKpfw IVJ
    {VehicleKind::Tank, "PzVD"},  // PzKpfw VD
    {VehicleKind::Tank, "PzVG"},  // PzKpfw VG
    {VehicleKind::Tank, "PzVIE"},  // PzKpfw VIE
    {VehicleKind::Tank, "PzVIE(L)"},  // PzKpfw VIE(L)
    {VehicleKind::Tank, "PzVIB"},  // PzKpfw VIB
    {VehicleKind::Casemate, "StuG IIIB"},  // StuG IIIB
    {VehicleKind::Casemate, "StuG IIIG"},  // StuG IIIG
    {VehicleKind::Casemate, "StuG IIIG L"},  // StuG IIIG (L)
    {VehicleKind::Casemate, "StuH42"},  // StuH 42
    {VehicleKind::Casemate, "StuH42 L"},  // StuH 42 (L)
    {VehicleKind::Casemate, "StuPz IV"},  // StuPz IV
    {VehicleKind::Casemate, "PzJg Tiger"},  // PzJg Tiger
    {VehicleKind::OpenTopped, "Marder I"},  // Marder I
    {VehicleKind::OpenTopped, "Marder III"},  // Marder III(t) M
    {VehicleKind::OpenTopped, "PzJg III/IV"},  // PzJg III/IV
    {VehicleKind::Casemate, "Jgd 38(t)"},  // JgdPz 38(t)
    {VehicleKind::Casemate, "Jgd IV"},  // JgdPz IV
    {VehicleKind::Casemate, "Jgd IV(L)"},  // JgdPz IV(L)
    {VehicleKind::Casemate, "StuIG 33B"},  // StuIG 33B
    {VehicleKind::Casemate, "Jgd IV/70"},  // JgdPz IV/70
    {VehicleKind::Casemate, "Jgd V"},  // JgdPz V
    {VehicleKind::Casemate, "Jgd VI"},  // JgdPz VI
    {VehicleKind::Halftrack, "SPW 250/1"},  // SPW 250/1
    {VehicleKind::Halftrack, "SPW 250/sMG"},  // SPW 250/sMG
    {VehicleKind::Halftrack, "SPW 250/7"},  // SPW 250/7
    {VehicleKind::Halftrack, "SPW 250/8"},  // SPW 250/8
    {VehicleKind::Halftrack, "SPW 250/9"},  // SPW 250/9
    {VehicleKind::Halftrack, "SPW 250/10"},  // SPW 250/10
    {VehicleKind::Halftrack, "SPW 251/1"},  // SPW 251/1
    {VehicleKind::Halftrack, "SPW 251/sMG"},  // SPW 251/sMG
    {VehicleKind::Halftrack, "SPW 251/2"},  // SPW 251/2
    {VehicleKind::Halftrack, "SPW 251/9"},  // SPW 251/9
    {VehicleKind::Halftrack, "SPW 251/10"},  // SPW 251/10
    {VehicleKind::Halftrack, "SPW 251/22"},  // SPW 251/22
    {VehicleKind::ArmouredCar, "PSW 222"},  // PSW 222
    {VehicleKind::ArmouredCar, "PSW 222 (L)"},  // PSW 222 (L)
    {VehicleKind::ArmouredCar, "PSW 231/6"},  // PSW 231 (6 rad)
    {VehicleKind::ArmouredCar, "PSW 231/8"},  // PSW 231 (8 rad)
    {VehicleKind::ArmouredCar, "PSW 232/8"},  // PSW 232 (8 rad)
    {VehicleKind::ArmouredCar, "PSW 233"},  // PSW 233
    {VehicleKind::ArmouredCar, "PSW 234/1"},  // PSW 234/1
    {VehicleKind::ArmouredCar, "PSW 234/2"},  // PSW 234/2
    {VehicleKind::ArmouredCar, "PSW 234/3"},  // PSW 234/3
    {VehicleKind::ArmouredCar, "PSW 234/4"},  // PSW 234/4
    {VehicleKind::OpenTopped, "sIG II"},  // sIG II
    {VehicleKind::OpenTopped, "sIG 38(t)M"},  // sIG 38(t)M
    {VehicleKind::Tank, "PzA II"},  // PzA II
    {VehicleKind::Tank, "PzA III/IV"},  // PzA III/IV
    {VehicleKind::Tank, "T-60 M40"},  // T-60 M40
    {VehicleKind::Tank, "T-60 M42"},  // T-60 M42
    {VehicleKind::Tank, "T-70"},  // T-70
    {VehicleKind::Tank, "T-26 M33"},  // T-26 M33
    {VehicleKind::Tank, "T-26S M37/39"},  // T-26S M37/39
    {VehicleKind::Tank, "BT-5 M34"},  // BT-5 M34
    {VehicleKind::Tank, "BT-7 M37"},  // BT-7 M37
    {VehicleKind::Tank, "BT-7A"},  // BT-7A
    {VehicleKind::Tank, "T-34 M40"},  // T-34 M40
    {VehicleKind::Tank, "T-34 M41"},  // T-34 M41
    {VehicleKind::Tank, "T-34 M43"},  // T-34 M43
    {VehicleKind::Tank, "T-43"},  // T-43
    {VehicleKind::Tank, "T-34/85"},  // T-34/85
    {VehicleKind::Tank, "M4/76(a)"},  // M4/76(a)
    {VehicleKind::Tank, "T-44"},  // T-44
    {VehicleKind::Tank, "KV-1 M39/40"},  // KV-1 M39/40
    {VehicleKind::Tank, "KV-1E"},  // KV-1E
    {VehicleKind::Tank, "KV-1 M41"},  // KV-1 M41
    {VehicleKind::Tank, "KV-1 M42"},  // KV-1 M42
    {VehicleKind::Tank, "KV-2"},  // KV-2
    {VehicleKind::Tank, "KV-1S"},  // KV-1S
    {VehicleKind::Tank, "KV-85"},  // KV-85
    {VehicleKind::Tank, "IS-2"},  // IS-2
    {VehicleKind::Tank, "IS-2m"},  // IS-2m
    {VehicleKind::Tank, "IS-3"},  // IS-3
    {VehicleKind::Casemate, "SU-76M"},  // SU-76M
    {VehicleKind::Casemate, "SU-76i (g)"},  // SU-76i (g)
    {VehicleKind::Casemate, "SU-122"},  // SU-122
    {VehicleKind::Casemate, "SU-152"},  // SU-152
    {VehicleKind::Casemate, "ISU-122"},  // ISU-122
    {VehicleKind::Casemate, "ISU-152"},  // ISU-152
    {VehicleKind::Casemate, "SU-85"},  // SU-85
    {VehicleKind::Casemate, "SU-100"},  // SU-100
    {VehicleKind::Casemate, "SU-57(a)"},  // SU-57(a)
    {VehicleKind::ArmouredCar, "BA-6"},  // BA-6
    {VehicleKind::Tank, "M3A1"},  // M3A1
    {VehicleKind::Tank, "M5A1"},  // M5A1
    {VehicleKind::Tank, "M24"},  // M24
    {VehicleKind::Tank, "M4"},  // M4
    {VehicleKind::Tank, "M4A1"},  // M4A1
    {VehicleKind::Tank, "M4A2"},  // M4A2
    {VehicleKind::Tank, "M4A2 (L)"},  // M4A2 (L)
    {VehicleKind::Tank, "M4A3"},  // M4A3
    {VehicleKind::Tank, "M4A3(75)W"},  // M4A3(75)W
    {VehicleKind::Tank, "M4A3E2"},  // M4A3E2
    {VehicleKind::Tank, "M4A3E2 (L)"},  // M4A3E2 (L)
    {VehicleKind::Tank, "M4A1(76)W"},  // M4A1(76)W
    {VehicleKind::Tank, "M4A3(76)W"},  // M4A3(76)W
    {VehicleKind::Tank, "M4(105)"},  // M4(105)
    {VehicleKind::Tank, "M4A3(105)"},  // M4A3(105)
    {VehicleKind::Tank, "M26"},  // M26
    {VehicleKind::Tank, "M10"},  // M10 GMC
    {VehicleKind::Tank, "M18"},  // M18 GMC
    {VehicleKind::Tank, "M36"},  // M36 GMC
    {VehicleKind::Tank, "M36B1"},  // M36B1 GMC
    {VehicleKind::Halftrack, "M3A1"},  // M3A1
    {VehicleKind::Halftrack, "M3(MMG)"},  // M3(MMG)
    {VehicleKind::Halftrack, "M3(HMG)"},  // M3(HMG)
    {VehicleKind::Halftrack, "M4A1 MC"},  // M4A1 MC
    {VehicleKind::Halftrack, "M21 MC"},  // M21 MC
    {VehicleKind::Halftrack, "M3"},  // M3 GMC
    {VehicleKind::ArmouredCar, "M8"},  // M8
    {VehicleKind::Tank, "M8"},  // M8 HMC
    {VehicleKind::OpenTopped, "M7"},  // M7 HMC
    {VehicleKind::Tank, "Stuart V"},  // Stuart V
    {VehicleKind::Tank, "Sherman II"},  // Sherman II
    {VehicleKind::Tank, "Sherman III"},  // Sherman III
    {VehicleKind::Tank, "Sherman V"},  // Sherman V
    {VehicleKind::Tank, "Sherman IIA"},  // Sherman IIA
    {VehicleKind::Tank, "Sherman IIC"},  // Sherman IIC
    {VehicleKind::Tank, "Sherman VC"},  // Sherman VC
    {VehicleKind::Tank, "Sherman IB"},  // Sherman IB
    {VehicleKind::Tank, "Centaur"},  // Centaur IV
    {VehicleKind::Tank, "Crom. IV"},  // Cromwell IV
    {VehicleKind::Tank, "Crom. VI"},  // Cromwell VI
    {VehicleKind::Tank, "Crom. VII"},  // Cromwell VII
    {VehicleKind::Tank, "Crom. VIII"},  // Cromwell VIII
    {VehicleKind::Tank, "Challenger"},  // Challenger
    {VehicleKind::Tank, "Comet"},  // Comet
    {VehicleKind::Tank, "Val. VIII"},  // Valentine VIII
    {VehicleKind::Tank, "Val. XI"},  // Valentine XI
    {VehicleKind::Tank, "Church. V"},  // Churchill V
    {VehicleKind::Tank, "Church. VI"},  // Churchill VI
    {VehicleKind::Tank, "Church. VII"},  // Churchill VII
    {VehicleKind::Tank, "Church. VIII"},  // Churchill VIII
    {VehicleKind::Tank, "Wolverine"},  // Wolverine
    {VehicleKind::Tank, "Achilles"},  // Achilles
    {VehicleKind::ArmouredCar, "Daimler"},  // Daimler
    {VehicleKind::OpenTopped, "Bishop"},  // Bishop
    {VehicleKind::OpenTopped, "Priest"},  // Priest
    {VehicleKind::OpenTopped, "Sexton"},  // Sexton
    {VehicleKind::Halftrack, "M3"},  // M3 GMC
    {VehicleKind::Halftrack, "M4A1 MC"},  // M4A1 MC
};

// First row of each nationality in the gun and vehicle tables.
constexpr int GUN_ROW_START[4] = {0, 27, 52, 72};
constexpr int VEHICLE_ROW_START[4] = {0, 69, 104, 133};

} // namespace

int Unit_Nation(int unitType) {
    if (unitType >= 78) return unitType - 78;
    return unitType <= 21 ? 0 : unitType <= 41 ? 1 : unitType <= 59 ? 2 : 3;
}

int Weapon_Nation(int weaponType) {
    static constexpr int extra[] = {1, 0, 0, 1, 2, 3};  // types 34..39
    if (weaponType >= 34) return extra[weaponType - 34];
    return weaponType <= 7 ? 0 : weaponType <= 14 ? 1 : weaponType <= 24 ? 2 : 3;
}

int Gun_Nation(int gunType) { return gunType / 1000 - 1; }

int Vehicle_Nation(int vehicleType) { return vehicleType / 1000 - 5; }

const UnitFace& Unit_Face(int unitType) { return UNIT_FACES[unitType]; }

const WeaponFace& Weapon_Face(int weaponType) { return WEAPON_FACES[weaponType]; }

const GunFace& Gun_Face(int gunType) { return GUN_FACES[GUN_ROW_START[Gun_Nation(gunType)] + gunType % 1000]; }

const VehicleFace& Vehicle_Face(int vehicleType) {
    return VEHICLE_FACES[VEHICLE_ROW_START[Vehicle_Nation(vehicleType)] + vehicleType % 1000];
}

static_assert(sizeof(UNIT_FACES) / sizeof(UNIT_FACES[0]) == 82);
static_assert(sizeof(WEAPON_FACES) / sizeof(WEAPON_FACES[0]) == 40);
static_assert(sizeof(GUN_FACES) / sizeof(GUN_FACES[0]) == 95);
static_assert(sizeof(VEHICLE_FACES) / sizeof(VEHICLE_FACES[0]) == 162);

} // namespace gh::art
