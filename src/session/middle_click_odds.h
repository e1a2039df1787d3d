#pragma once
// The middle click on the map: what the player's selection could achieve against the hex under
// the pointer, without firing and without a die. It finds the kind of firer the selection is,
// calls the hit estimators of the current segment in display mode for each kind of target in
// the hex, and so fills the odds the target information window shows.

namespace gh {

class Game;

// The firer kinds of a middle click.
enum class FirerKind {
    None = 0,
    FireGroup = 10000,
    ATR = 10001,
    FlameThrower = 10002,
    LATW = 10003,
    MOLP = 10004,
    LightMortar = 10005,
    Ordnance = 10006,
    AFV = 10007,
};

// The whole middle click for the target hex in g.ui.targetHex (the hex under the pointer):
// clears the odds, classifies the selection, tests the target and computes the odds. True when
// the target information window is to be shown.
bool Middle_Click_Odds(Game& g, bool oobPanelShown, bool hexDisplayShown);

// The classification alone (it also sets CQARVDoc.weaponKindAtr and weaponKindFireGroup).
FirerKind Classify_Middle_Click_Firer(Game& g);

// The release of the right button while the window is shown: the odds are cleared.
void Clear_Middle_Click_Odds(Game& g);

} // namespace gh
