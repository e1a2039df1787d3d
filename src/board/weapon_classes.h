#pragma once
// The classes the rules decide by: which support weapons are machine guns, flame throwers,
// radios..., which guns are mortars or anti-aircraft guns, which guns and vehicles turn a
// building to rubble. Each takes the piece's number; NONE, or a number past the end of its
// table, is no piece and gives false.
//
// The support-weapon tests (except Is_Light_Mortar) also require the weapon to be usable:
// possessed, neither exited nor eliminated, and not malfunctioned; a radio passes when
// malfunctioned. The gun and vehicle tests look at the type only.

#include "state/counter_codes.h"

namespace gh {

class CQARVDoc;

// The type sets alone, for rules that judge the weapon's state themselves.
bool Is_Machine_Gun_Type(SupportWeaponType type);
bool Is_ATR_Type(SupportWeaponType type);
bool Is_Demo_Charge_Type(SupportWeaponType type);
bool Is_Light_Mortar_Type(SupportWeaponType type);
bool Is_Radio_Type(SupportWeaponType type);
bool Is_Flame_Thrower_Type(SupportWeaponType type);

// --- support weapons (by SupportWeaponRecord.type)
bool Is_Machine_Gun(const CQARVDoc& doc, int sw);        // light, medium and heavy machine guns
bool Is_Light_MG(const CQARVDoc& doc, int sw);
bool Is_Demo_Charge(const CQARVDoc& doc, int sw);
bool Is_ATR(const CQARVDoc& doc, int sw);                // anti-tank rifles
bool Is_Radio(const CQARVDoc& doc, int sw);
bool Is_AT_Projector(const CQARVDoc& doc, int sw);       // Panzerschreck, bazookas, PIAT, Panzerfaust
bool Is_Molotov_Projector(const CQARVDoc& doc, int sw);
bool Is_Flame_Thrower(const CQARVDoc& doc, int sw);
bool Is_Light_Mortar(const CQARVDoc& doc, int sw);       // type only

// --- guns (by OrdnanceRecord.type)
bool Is_Mortar_Ordnance(const CQARVDoc& doc, int gun);
bool Is_Heavy_Mortar_Ordnance(const CQARVDoc& doc, int gun);
bool Is_AT_Gun(const CQARVDoc& doc, int gun);
bool Is_AA_Gun(const CQARVDoc& doc, int gun);
// Guns that may not be set up in a building or rubble hex.
bool Is_Building_Barred_Gun(const CQARVDoc& doc, int gun);
// Any gun type of the four nationalities.
bool Is_Known_Ordnance(const CQARVDoc& doc, int gun);
// Guns whose kill result makes the building rubble check.
bool Is_Rubbling_Gun(const CQARVDoc& doc, int gun);

// --- vehicles (by AfvRecord.typeCode)
bool Is_Rubbling_AFV(const CQARVDoc& doc, int afv);

} // namespace gh
