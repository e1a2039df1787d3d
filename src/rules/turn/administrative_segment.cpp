// The Administrative segment: a human side's resolves itself when it is entered (rally, vehicle
// shock recovery, repairs, weapon recovery); a computer side's first step has been played by its
// driver and is closed with the completion message.

#include "rules/turn/administrative_segment.h"

#include "game/computer_chain.h"
#include "game/game.h"
#include "rules/turn/afv_recovery.h"
#include "rules/turn/rally.h"
#include "rules/turn/segment_sequence.h"
#include "rules/turn/weapon_repair.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

void Run_Administrative_Procedures(Game& g, bool firstStep)
{
    Self_Rally_Leaders(g);
    Self_Rally_Crews(g);
    Rally_Side_Hexes(g);
    if (firstStep) Free_Squad_Rally(g);
    Recover_AFV_Shock(g);
    Repair_Ordnance(g);
    Repair_Support_Weapons(g);
    Repair_AFV_Weapons(g);
    Recover_Ordnance_Crews(g);
    Recover_Radio_Leaders(g);
    Recover_SW_Units(g);
}

void Run_Administrative_Segment(Game& g)
{
    if (Computer_Acts(g.doc)) {
        g.view.Show_Processing_Message("Administrative Segment: Computer Opponent Processing completed...");
        Continue_Computer(g, ComputerContinuation::NextSegment);
        return;
    }
    Run_Administrative_Procedures(g, true);
    g.view.Display_Hex_Units();
}

void Run_Administrative_Step2_Human(Game& g)
{
    if (Computer_Acts(g.doc)) return;
    Run_Administrative_Procedures(g, false);
    g.view.Display_Hex_Units();
}

} // namespace gh
