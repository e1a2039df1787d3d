#include "rules/turn/segment_sequence.h"

#include "board/fog_of_war.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/artillery/oba_fire_for_effect.h"
#include "rules/combat/close_combat_segment.h"
#include "rules/selection/selection.h"
#include "rules/turn/administrative_segment.h"
#include "rules/turn/segment_entries.h"
#include "rules/turn/turn_end.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

Nationality Side_Of(const CQARVDoc& doc, ActingSide side)
{
    return side == ActingSide::A ? doc.scenario.sideA : doc.scenario.sideB;
}

// The current and next code and the two sides are written together, before anything of the
// segment runs, so that everything called afterwards sees the new segment.
void Write_Segment_State(CQARVDoc& doc, const SegmentRow& row)
{
    doc.segment = row.code;
    doc.nextSegment = row.next;
    doc.phasingSide = Side_Of(doc, row.acting);
    doc.otherSide = Side_Of(doc, row.acting == ActingSide::A ? ActingSide::B : ActingSide::A);
}

// Units and vehicles of a side not eliminated, whether on the map, still to come or gone off it.
int Pieces_Left(const CQARVDoc& doc, Nationality side)
{
    int count = 0;
    for (const UnitRecord& u : doc.units) count += u.side == side && u.eliminated == 0;
    for (const AfvRecord& a : doc.afvs) count += a.side == side && a.eliminated == 0;
    return count;
}

// A piece waiting to come in whose entry turn has come and that the player about to act may
// place: with two human players the other side of the segment being left, held-back pieces
// excepted; against the computer, the human's pieces (held-back ones excepted) or the
// computer's own.
bool Waits_As_Reinforcement(const CQARVDoc& doc, Nationality side, Nationality pieceSide,
                            int32_t onMap, int32_t exitedMap, int32_t eliminated,
                            uint16_t entryTurn, bool heldBack)
{
    if (pieceSide != side || onMap != 0 || exitedMap != 0 || eliminated != 0) return false;
    if (entryTurn > uint16_t(doc.turn)) return false;
    if (doc.controllerA != CTRL_COMPUTER && doc.controllerB != CTRL_COMPUTER)
        return pieceSide == doc.otherSide && !heldBack;
    const Nationality human = Get_Human_Side(doc);
    const Nationality computer = Get_Computer_Side(doc);
    return (doc.otherSide == human && pieceSide == human && !heldBack) ||
           (doc.otherSide == computer && pieceSide == computer);
}

int Side_Has_Reinforcements(const CQARVDoc& doc, Nationality side)
{
    for (const UnitRecord& u : doc.units)
        if (Waits_As_Reinforcement(doc, side, u.side, u.onMap, u.exitedMap, u.eliminated,
                                   u.entryTurn, u.oobHidden != 0))
            return 1;
    for (const AfvRecord& a : doc.afvs)
        if (Waits_As_Reinforcement(doc, side, a.side, a.onMap, a.exitedMap, a.eliminated,
                                   uint16_t(a.entryTurn), a.oobHidden != 0))
            return 1;
    return 0;
}

void Refresh(Game& g, SegmentRefresh refresh)
{
    if (refresh.setupTree) g.view.Refresh_Setup_Tree();
    g.view.Draw_Turn_Segment_Header(g.doc.phasingSide, g.doc.segment);
    g.view.Draw_Map();
    Refresh_Command_Buttons(g);
    End_Action_Selection(g);
    if (refresh.fogOfWar) Update_FOW(g);
    g.view.Draw_Map();
}

// A Reinforcements segment in which the side has nothing to place: entered, shown and left in
// the same call, without the set-up tree and without the computer's driver.
void Pass_Through_Reinforcements(Game& g, Segment code)
{
    const SegmentRow& row = *Segment_Row(code);
    if (code == SEG_REINFORCEMENTS_1) g.view.Show_Turn_Message();
    Write_Segment_State(g.doc, row);
    Enter_Reinforcements_Segment(g, g.doc.phasingSide);
    g.view.Draw_Turn_Segment_Header(g.doc.phasingSide, g.doc.segment);
    g.view.Draw_Map();
    g.view.Hide_Command_Controls();
    End_Action_Selection(g);
    g.view.Draw_Map();
}

void Run_Entry_Routine(Game& g, SegmentKind kind)
{
    const Nationality acting = g.doc.phasingSide;
    switch (kind) {
    case SegmentKind::Reinforcements: Enter_Reinforcements_Segment(g, acting); break;
    case SegmentKind::Administrative2: Enter_Administrative_Step2(g, acting); break;
    case SegmentKind::Fire: Enter_Fire_Segment(g); break;
    case SegmentKind::Movement: Enter_Movement_Segment(g, acting); break;
    case SegmentKind::DefensiveFire: Enter_Defensive_Fire_Segment(g); break;
    case SegmentKind::AdvancingFire: Enter_Advancing_Fire_Segment(g); break;
    case SegmentKind::Rout1: Enter_Rout_Segment(g); break;
    case SegmentKind::Rout2: Enter_Rout_Segment_2(g); break;
    case SegmentKind::Advance: Enter_Advance_Segment(g); break;
    case SegmentKind::Setup:
    case SegmentKind::Administrative1:
    case SegmentKind::CloseCombat: break;
    }
}

// The computer opponent's part of the segment, and what the segment resolves by itself.
void Hand_Over(Game& g, SegmentKind kind)
{
    switch (kind) {
    case SegmentKind::Setup: g.computer.setupSegment(g); break;
    case SegmentKind::Reinforcements: g.computer.reinforcementsSegment(g); break;
    case SegmentKind::Administrative1:
        g.computer.rallyStep(g);
        Run_Administrative_Segment(g);
        break;
    case SegmentKind::Administrative2:
        g.computer.administrativeSegment(g);
        Run_Administrative_Step2_Human(g);
        break;
    case SegmentKind::Fire:
        if (Computer_Acts(g.doc)) g.computer.obaBlast(g);
        Resolve_OBA_Missions_Fire(g);
        g.computer.fireSegment(g);
        break;
    case SegmentKind::Movement: g.computer.movementSegment(g); break;
    case SegmentKind::DefensiveFire:
        if (Computer_Acts(g.doc)) g.computer.obaBlastDefensiveFire(g);
        Resolve_OBA_Missions_Defensive_Fire(g);
        g.computer.defensiveFireSegment(g);
        break;
    case SegmentKind::AdvancingFire: g.computer.advancingFireSegment(g); break;
    case SegmentKind::Rout1:
    case SegmentKind::Rout2:
        g.computer.routSegment(g);
        g.view.Draw_Map();
        break;
    case SegmentKind::Advance: g.computer.advanceSegment(g); break;
    case SegmentKind::CloseCombat: break;
    }
}

// A Close Combat segment of a human side is resolved at once and closes the player turn; the
// computer's driver does all of it, turn end included, for a computer side.
void Enter_Close_Combat(Game& g, const SegmentRow& row)
{
    if (Computer_Acts(g.doc)) {
        g.computer.closeCombatSegment(g);
        return;
    }
    Resolve_Close_Combat_Segment(g, g.doc.phasingSide);
    Refresh(g, row.refresh);
    if (row.code == SEG_CLOSE_COMBAT_1)
        Apply_Last_Turn_Rule(g);
    else
        End_Game_Turn(g);
}

} // namespace

bool Scenario_Is_Over(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    if (doc.endWhenSideEliminated &&
        (Pieces_Left(doc, doc.scenario.sideA) == 0 || Pieces_Left(doc, doc.scenario.sideB) == 0))
        return true;
    if (int(doc.turn) > int(doc.scenario.turns) - 1) return true;
    return doc.scenario.ended != 0;
}

int Side_B_Has_Reinforcements(const Game& g)
{
    return Side_Has_Reinforcements(g.doc, g.doc.scenario.sideB);
}

int Side_A_Has_Reinforcements(const Game& g)
{
    return Side_Has_Reinforcements(g.doc, g.doc.scenario.sideA);
}

namespace {

void Enter_Next_Segment(Game& g)
{
    CQARVDoc& doc = g.doc;
    doc.placingUnit = 0;
    doc.placingWeapon = 0;

    // Once over, the game stays where it ended and every further call shows the outcome again.
    if (Scenario_Is_Over(g)) {
        g.view.Show_Victory_Dialog();
        return;
    }

    Segment next = doc.nextSegment;
    if (next == SEG_REINFORCEMENTS_1 && !Side_B_Has_Reinforcements(g)) {
        Pass_Through_Reinforcements(g, SEG_REINFORCEMENTS_1);
        next = SEG_ADMIN_1A;
    } else if (next == SEG_REINFORCEMENTS_2 && !Side_A_Has_Reinforcements(g)) {
        Pass_Through_Reinforcements(g, SEG_REINFORCEMENTS_2);
        next = SEG_ADMIN_2A;
    }

    const SegmentRow* row = Segment_Row(next);
    if (!row) return;
    // A game turn opens with the turn message.
    if (row->code == SEG_REINFORCEMENTS_1) g.view.Show_Turn_Message();
    g.ui.gameTurnPassed = false;
    Write_Segment_State(doc, *row);
    if (row->kind == SegmentKind::CloseCombat) {
        Enter_Close_Combat(g, *row);
        return;
    }
    Run_Entry_Routine(g, row->kind);
    Refresh(g, row->refresh);
    Hand_Over(g, row->kind);
}

} // namespace

void OnNextSegment(Game& g)
{
    // One segment a call: a computer segment that finishes while it is entered asks for the
    // next one through its continuation (game/computer_chain.h), which the caller runs.
    Enter_Next_Segment(g);
}

} // namespace gh
