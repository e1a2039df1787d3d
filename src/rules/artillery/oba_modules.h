#pragma once
// Off-board artillery modules as the rules and the panels see them: whose battery a module is,
// whether it fires rockets, and the texts that name a radio's module and its mission state.

#include <string>

#include "game/codes.h"
#include "state/scenario_record.h"

namespace gh {

class CQARVDoc;

// The side a module belongs to, by its code; NONE for a code that is no module.
Nationality OBA_Module_Nationality(ObaModule module);
// Rocket batteries always drift off the called hex and fire for effect only once.
bool Is_Rocket_OBA_Module(ObaModule module);

// "OBA: <calibre>" of the first module (entries 0..3) whose radio is the given support weapon;
// "" when no module holds that radio.
std::string Format_OBA_Name(const CQARVDoc& doc, int radio);
// The tag the unit panel and the order-of-battle tree append to a radio's line: the module's
// name with " - Lost Contact", " - Available" or the mission's counter and hex; "" for a radio
// that no module has chosen.
std::string Format_OBA_Status(const CQARVDoc& doc, int radio);

} // namespace gh
