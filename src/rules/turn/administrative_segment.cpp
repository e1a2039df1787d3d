#include "rules/turn/administrative_segment.h"

namespace gh {

// Filled in with the Administrative segment's rules: rally, recovery and repair of weapons,
// vehicle shock recovery and repair, leader creation.
void Run_Administrative_Segment(Game&) {}
void Run_Administrative_Step2_Human(Game&) {}

} // namespace gh
