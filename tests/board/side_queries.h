#pragma once
// The board's queries of a hex for a side, as one function type, so that a table of cases can
// hold them all; a query that takes no side joins the table through No_Side.

#include "game/codes.h"
#include "state/document.h"

namespace gh::test {

using Query = bool (*)(const CQARVDoc&, int, int, Nationality);

template <bool (*F)(const CQARVDoc&, int, int)>
bool No_Side(const CQARVDoc& doc, int x, int y, Nationality) { return F(doc, x, y); }

} // namespace gh::test
