#pragma once
// The mounting classes of the vehicle types: which vehicles aim through a turret and which
// through the hull. The six classes divide the types without overlap. Every predicate takes a
// vehicle number; NONE answers false without reading a record, any other number reads the
// record's typeCode (whether the record is in use is not checked).

namespace gh {

class CQARVDoc;

bool Is_AFV_Turreted_Tank(const CQARVDoc& doc, int afv);
bool Is_AFV_Turreted_Armoured_Car(const CQARVDoc& doc, int afv);
bool Is_AFV_Casemate(const CQARVDoc& doc, int afv);
bool Is_AFV_Halftrack(const CQARVDoc& doc, int afv);
bool Is_AFV_Turretless_Armoured_Car(const CQARVDoc& doc, int afv);
bool Is_AFV_SP_Artillery(const CQARVDoc& doc, int afv);

} // namespace gh
