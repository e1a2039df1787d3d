#pragma once
// The classes of the vehicle types (data/vehicle_gunnery.h): the six mounting classes, which
// divide the types without overlap (two aim through a turret, four through the hull), the
// further classes a type may belong to, and the special rounds its main armament fires. Every
// predicate takes a vehicle number; NONE, or a number past the vehicle table, answers false
// without reading a record; any other number reads the record's typeCode (whether the record is
// in use is not checked). A type code outside the four nationalities' ranges is in no class.

namespace gh {

class CQARVDoc;

// --- mounting classes
bool Is_AFV_Turreted_Tank(const CQARVDoc& doc, int afv);
bool Is_AFV_Turreted_Armoured_Car(const CQARVDoc& doc, int afv);
bool Is_AFV_Casemate(const CQARVDoc& doc, int afv);
bool Is_AFV_Halftrack(const CQARVDoc& doc, int afv);
bool Is_AFV_Turretless_Armoured_Car(const CQARVDoc& doc, int afv);
bool Is_AFV_SP_Artillery(const CQARVDoc& doc, int afv);
// One of the two turret classes: aims through the turret covered arc.
bool Is_AFV_Turreted(const CQARVDoc& doc, int afv);
// One of the four hull classes: aims through the hull covered arc, has no turret.
bool Is_AFV_Hull_Mounted(const CQARVDoc& doc, int afv);

// --- further classes
bool Is_AFV_Gun_Halftrack(const CQARVDoc& doc, int afv);
bool Is_AFV_Mortar_Carrier(const CQARVDoc& doc, int afv);
bool Is_AFV_MG_Halftrack(const CQARVDoc& doc, int afv);
bool Is_AFV_Open_Topped(const CQARVDoc& doc, int afv);

// The vehicle types (5027..5030) whose AA machine gun turns with the hull, not the turret: it
// fires only into the hull's covered arc. Takes the record's typeCode.
constexpr bool AA_MG_Turns_With_Hull(int typeCode) { return typeCode >= 5027 && typeCode <= 5030; }

// --- the rounds of the main armament. AFV_Does_Not_Fire_AP is the one inverted test.
bool AFV_Does_Not_Fire_AP(const CQARVDoc& doc, int afv);
bool AFV_Fires_HEAT(const CQARVDoc& doc, int afv);
bool AFV_Fires_APCR(const CQARVDoc& doc, int afv);
bool AFV_Fires_APDS(const CQARVDoc& doc, int afv);

} // namespace gh
