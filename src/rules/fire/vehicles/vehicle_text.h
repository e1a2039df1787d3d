#pragma once
// How the vehicle rules name a vehicle in their texts: the display name of its name row.

#include "data/afv_names.h"
#include "state/afv_record.h"

namespace gh {

inline const char* Vehicle_Name(const AfvRecord& v)
{
    const char* name = Afv_Name(v.nameIndex);
    return name ? name : "";
}

} // namespace gh
