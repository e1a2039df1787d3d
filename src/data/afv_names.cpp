/*
 * Maps vehicle type codes to name rows and bounds-checks lookups into the tables of afv_names.h,
 * giving nullptr outside 0..AFV_NAME_COUNT-1.
 */
#include "data/afv_names.h"

#include "state/counter_codes.h"

namespace gh {

namespace {

struct NameRows {
    CodeRange types;
    int firstRow;
};

constexpr NameRows kNameRows[] = {
    {AFV_TYPES_GE, 0},
    {AFV_TYPES_RU, 69},
    {AFV_TYPES_US, 104},
    {AFV_TYPES_GB, 133},
};

bool Is_Row(int nameIndex) { return nameIndex >= 0 && nameIndex < AFV_NAME_COUNT; }

} // namespace

int Afv_Name_Index(int typeCode)
{
    for (const NameRows& rows : kNameRows)
        if (rows.types.contains(typeCode)) return rows.firstRow + (typeCode - rows.types.first);
    return -1;
}

const char* Afv_Name(int nameIndex) { return Is_Row(nameIndex) ? AFV_NAMES[nameIndex] : nullptr; }

const char* Afv_Name_Untagged(int nameIndex) { return Is_Row(nameIndex) ? AFV_NAMES_UNTAGGED[nameIndex] : nullptr; }

const char* Afv_Main_Armament(int nameIndex) { return Is_Row(nameIndex) ? AFV_MAIN_ARMAMENT[nameIndex] : nullptr; }

} // namespace gh
