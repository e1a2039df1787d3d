#pragma once
// Low crawl: a broken stack that has not routed yet may crawl exactly one hex of its rout area
// instead of routing. The rout selection summary (the Rout segment's counterpart of the
// movement summary) decides whether the rout or the low-crawl area is shown.

namespace gh {

class Game;

void Update_Low_Crawl_Selection(Game& g);
void Low_Crawl_Stack(Game& g);

} // namespace gh
