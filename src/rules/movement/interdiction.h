#pragma once
// Interdiction: in the Rout segments the side that is not routing may fire at a hex through which
// broken units rout. No fire table: once the firers and the target pass the rules, every routing
// unit of the hex (and a good-order leader routing with them) takes a pin check against its
// morale. Three commands: infantry with their weapons and guns, a vehicle's machine gun, its main
// armament. None of them marks a firer as having fired.

namespace gh {

class Game;

void Interdict_Infantry(Game& g, int firerX, int firerY, int targetX, int targetY);
// `weapon`: CHOICE_BOW, CHOICE_COAX or CHOICE_AAMG of the vehicle weapon dialog.
void Interdict_AFV_MG(Game& g, int weapon, int firerX, int firerY, int targetX, int targetY);
void Interdict_AFV_MA(Game& g, int firerX, int firerY, int targetX, int targetY);
void Interdiction_Pin_Checks(Game& g, int x, int y);

} // namespace gh
