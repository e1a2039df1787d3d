/*
 * Silences the log only in the four Administrative segments, and there only while the phasing side
 * is one the computer controls.
 */
#include "session/log_filter.h"

#include "state/document.h"

namespace gh {

bool Log_Is_Silenced(const CQARVDoc& doc)
{
    const Segment s = doc.segment;
    const bool admin = s == SEG_ADMIN_1A || s == SEG_ADMIN_1B || s == SEG_ADMIN_2A || s == SEG_ADMIN_2B;
    if (!admin) return false;
    return (doc.phasingSide == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER) ||
           (doc.phasingSide == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER);
}

} // namespace gh
