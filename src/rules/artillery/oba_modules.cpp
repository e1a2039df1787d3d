/*
 * Looks up a module's row in the module table to give its nationality and rocket flag, and finds
 * the scenario entry holding a radio to build the name and status texts shown beside that radio.
 * Each lookup tolerates a missing row or entry and yields NONE, false or an empty string instead.
 */
#include "rules/artillery/oba_modules.h"

#include "game/text_format.h"
#include "state/document.h"
#include "state/oba_module_table.h"

namespace gh {
namespace {

// The first of the four entries whose module the radio has been associated with.
const ObaRecord* Entry_Of_Radio(const CQARVDoc& doc, int radio)
{
    // NONE is rejected before the scan so that an entry with no radio, whose radio field is NONE,
    // is never matched.
    if (radio == NONE) return nullptr;
    for (const ObaRecord& entry : doc.scenario.oba)
        if (entry.radio == radio) return &entry;
    return nullptr;
}

} // namespace

Nationality OBA_Module_Nationality(ObaModule module)
{
    const ObaModuleRow* row = Find_Oba_Module(module);
    return row ? row->nationality : Nationality{NONE};
}

bool Is_Rocket_OBA_Module(ObaModule module)
{
    const ObaModuleRow* row = Find_Oba_Module(module);
    return row && row->rocket;
}

std::string Format_OBA_Name(const CQARVDoc& doc, int radio)
{
    const ObaRecord* entry = Entry_Of_Radio(doc, radio);
    const ObaModuleRow* row = entry ? Find_Oba_Module(entry->moduleType) : nullptr;
    if (!row) return {};
    return Format_Text("OBA: %s", row->name);
}

std::string Format_OBA_Status(const CQARVDoc& doc, int radio)
{
    const ObaRecord* entry = Entry_Of_Radio(doc, radio);
    if (!entry) return {};
    const ObaModuleRow* row = Find_Oba_Module(entry->moduleType);
    const char* name = row ? row->name : "";
    std::string state;
    // Lost contact is tested before availability because two failures leave the entry available:
    // Fail_OBA_Battery_Access sets available to 1 while counting the failure.
    if (entry->accessFailures == 2)
        state = " - Lost Contact";
    else if (entry->available)
        state = " - Available";
    else
        state = Format_Text(" - FFE [ %d ]  in HEX [ %d, %d ]", entry->ffeCounter, entry->targetX, entry->targetY);
    return Format_Text("  < OBA: %s %s >", name, state.c_str());
}

} // namespace gh
