/*
 * Holds a fixed catalogue of 28 off-board artillery batteries and reads it three ways. A lookup
 * scans the rows for a module code. A caller can also take the whole array with its length. The
 * name lookup goes through the code lookup, so an unknown code gives no row and no name; the
 * record checks read a null name as "not a module".
 */
#include "state/oba_module_table.h"

#include <iterator>

namespace gh {
namespace {

using enum ObaEffects;

// Some rows look irregular and are meant so: both American 150mm batteries fire with 24 and
// are still heavy; the Russian "80mm R" is no rocket battery; the American mortar is "80 MTR".
constexpr ObaModuleRow kModules[] = {
    {OBA_GE_70,     NAT_GERMAN,   "70mm",     12, false, false, Small},
    {OBA_GE_80_MTR, NAT_GERMAN,   "80mm MTR", 16, false, false, Mortar},
    {OBA_GE_100,    NAT_GERMAN,   "100mm",    20, false, false, Large},
    {OBA_GE_120,    NAT_GERMAN,   "120mm",    24, false, false, Large},
    {OBA_GE_150,    NAT_GERMAN,   "150mm",    30, true,  false, Large},
    {OBA_GE_150_R,  NAT_GERMAN,   "150mm R",  30, true,  true,  Large},
    {OBA_GE_200_R,  NAT_GERMAN,   "200mm R",  36, true,  true,  Large},
    {OBA_RU_70,     NAT_RUSSIAN,  "70mm",     12, false, false, Small},
    {OBA_RU_80_MTR, NAT_RUSSIAN,  "80mm MTR", 16, false, false, Mortar},
    {OBA_RU_80_R,   NAT_RUSSIAN,  "80mm R",   16, false, false, Medium},
    {OBA_RU_100,    NAT_RUSSIAN,  "100mm",    20, false, false, Large},
    {OBA_RU_120,    NAT_RUSSIAN,  "120mm",    24, false, false, Large},
    {OBA_RU_120_R,  NAT_RUSSIAN,  "120mm R",  24, false, true,  Large},
    {OBA_RU_150,    NAT_RUSSIAN,  "150mm",    30, true,  false, Large},
    {OBA_RU_200_R,  NAT_RUSSIAN,  "200mm R",  36, true,  true,  Large},
    {OBA_US_70,     NAT_AMERICAN, "70mm",     12, false, false, Small},
    {OBA_US_80_MTR, NAT_AMERICAN, "80 MTR",   16, false, false, Mortar},
    {OBA_US_100,    NAT_AMERICAN, "100mm",    20, false, false, Large},
    {OBA_US_100_R,  NAT_AMERICAN, "100mm R",  20, false, true,  Large},
    {OBA_US_150,    NAT_AMERICAN, "150mm",    24, true,  false, Large},
    {OBA_US_150_R,  NAT_AMERICAN, "150mm R",  24, true,  true,  Large},
    {OBA_US_200,    NAT_AMERICAN, "200mm",    36, true,  false, Large},
    {OBA_GB_70_MTR, NAT_BRITISH,  "70mm MTR", 12, false, false, Mortar},
    {OBA_GB_80,     NAT_BRITISH,  "80mm",     16, false, false, Medium},
    {OBA_GB_100,    NAT_BRITISH,  "100mm",    20, false, false, Large},
    {OBA_GB_120,    NAT_BRITISH,  "120mm",    24, false, false, Large},
    {OBA_GB_150,    NAT_BRITISH,  "150mm",    30, true,  false, Large},
    {OBA_GB_200,    NAT_BRITISH,  "200mm",    36, true,  false, Large},
};

} // namespace

const ObaModuleRow* Find_Oba_Module(ObaModule module)
{
    // A linear scan in table order that returns the first row with a matching code, so the order
    // of the rows does not matter to the lookup.
    for (const ObaModuleRow& row : kModules)
        if (row.code == module) return &row;
    // Reached for NONE and for any code that has no row.
    return nullptr;
}

const ObaModuleRow* Oba_Module_Rows(int& count)
{
    // The count comes from the array itself, so it stays right when a row is added or removed.
    count = int(std::size(kModules));
    // Points into static storage that lives for the whole program. A caller must stop reading at
    // `count`.
    return kModules;
}

const char* Oba_Module_Name(ObaModule module)
{
    const ObaModuleRow* row = Find_Oba_Module(module);
    // A null name is what `Is_Oba_Module_Or_None` takes as an unknown code when it checks a loaded
    // file.
    return row ? row->name : nullptr;
}

} // namespace gh
