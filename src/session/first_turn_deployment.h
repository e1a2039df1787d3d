#pragma once
// The first turn's forces spread over their set-up zones without the placement rules: a few
// units to a hex with the weapons they carry and the guns they man, vehicles one to a hex. For
// pictures of a scenario in play (the program's --scenario --deploy) and for measuring a game
// with its forces on the map.

namespace gh {

class CQARVDoc;

void Deploy_First_Turn_Forces(CQARVDoc& doc);

} // namespace gh
