#pragma once
// Which lines of the action log are written.

namespace gh {

class CQARVDoc;

// The computer's own Administrative segments (its rallies, recoveries and repairs) are not
// reported: every line written while the computer acts in one is dropped.
bool Log_Is_Silenced(const CQARVDoc& doc);

} // namespace gh
