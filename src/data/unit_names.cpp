/*
 * Looks up a unit type's tagged or untagged name, checking the index against UNIT_TYPE_COUNT and
 * answering nullptr outside that range.
 */
#include "data/unit_names.h"

namespace gh {

const char* Unit_Type_Name(int unitType)
{
    return unitType >= 0 && unitType < UNIT_TYPE_COUNT ? UNIT_NAMES[unitType] : nullptr;
}

const char* Unit_Type_Name_Untagged(int unitType)
{
    return unitType >= 0 && unitType < UNIT_TYPE_COUNT ? UNIT_NAMES_UNTAGGED[unitType] : nullptr;
}

} // namespace gh
