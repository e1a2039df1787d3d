#pragma once
// The catalogue of off-board artillery modules: every battery a scenario can give a side, with
// its calibre name, nationality, firepower on the fire table, whether it is heavy (leaves shell
// holes), whether it fires rockets (always drifts, fires for effect once) and which sounds and
// hit animation go with it. The scenario check, the radio request and the fire for effect all
// read this one table.

#include "game/codes.h"
#include "state/scenario_record.h"

namespace gh {

// Sounds and hit animation of a module's fire for effect.
enum class ObaEffects { Mortar, Small, Medium, Large };

struct ObaModuleRow {
    ObaModule code;
    Nationality nationality;
    const char* name;   // shown as "OBA: <name>"
    int firepower;
    bool heavy;
    bool rocket;
    ObaEffects effects;
};

// The row of a module code; nullptr for a code that is no module (NONE and the gaps included).
const ObaModuleRow* Find_Oba_Module(ObaModule module);

// Every module, in code order (for table tests).
const ObaModuleRow* Oba_Module_Rows(int& count);

} // namespace gh
