/*
 * Bounds-checked read of GUN_NAMES; any index outside the table gives nullptr.
 */
#include "data/gun_names.h"

namespace gh {

const char* Gun_Name(int nameIndex)
{
    return nameIndex >= 0 && nameIndex < GUN_NAME_COUNT ? GUN_NAMES[nameIndex] : nullptr;
}

} // namespace gh
