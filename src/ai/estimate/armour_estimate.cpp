/*
 * Turns a struck hull aspect into the armour factor it presents and the +1 to-kill bonus that a
 * rear aspect earns.
 */
#include "ai/estimate/armour_estimate.h"

#include "state/afv_record.h"

namespace gh {

int Hull_Armour_Of_Aspect(const AfvRecord& target, Aspect aspect)
{
    if (aspect == FACING_FRONT) return target.hullFrontAf;
    if (aspect == FACING_SIDE || aspect == FACING_REAR) return target.hullSideAf;
    return 0;
}

int Rear_Aspect_Bonus(Aspect aspect) { return aspect == FACING_REAR ? 1 : 0; }

} // namespace gh
