#include "ai/fire/computer_oba_blast.h"

namespace gh {

// Filled in with the computer opponent's fire planning and execution.
void Computer_OBA_Blast(Game&) {}
void Computer_OBA_Blast_Defensive_Fire(Game&) {}

} // namespace gh
