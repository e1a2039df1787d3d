// The computer's fire planning where no search finds a target (what a firer is then told to do
// in each segment), the resets before the Defensive Fire and Advancing Fire planning, and the
// Defensive First Fire reaction's respect for the human's selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/computer_opponent.h"
#include "ai/drivers/segment_drivers.h"
#include "ai/fire/defensive_first_fire.h"
#include "ai/fire/fire_planning.h"
#include "ai/fire/segment_profile.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "support/dice_script.h"
#include "fire_world.h"

namespace gh {
namespace {

using test::FireWorld;

// A computer squad without any target: by posture and mission (the map has no exit or
// objective hex, so a Hold unit elsewhere has nowhere to go).
TEST(ComputerFirePlanning, NoTargetOrdersOfTheFireSegment)
{
    struct Case {
        Posture posture;
        Mission mission;
        bool missionHexHeld;   // a computer squad stands in the mission hex
        int16_t victoryPoints; // of the squad's own hex
        uint16_t order;
        int16_t targetX;
    };
    const Case cases[] = {
        {POSTURE_ADVANCE, MISSION_TAKE_HEX, false, 0, ORDER_MOVE_HEX_NEAR, 15},
        {POSTURE_ADVANCE, MISSION_TAKE_HEX, true, 0, ORDER_STAY, NONE},
        {POSTURE_ADVANCE, NONE, false, 0, ORDER_MOVE, NONE},
        {POSTURE_HOLD, MISSION_HOLD_HEX, false, 0, ORDER_MOVE_HEX_NEAR, 15},
        {POSTURE_HOLD, MISSION_HOLD_HEX, true, 0, ORDER_STAY, NONE},
        {POSTURE_HOLD, NONE, false, 5, ORDER_NO_TARGET, 3},
        {POSTURE_HOLD, NONE, false, 0, ORDER_NO_TARGET, 3},
        {POSTURE_HOLD, MISSION_ADVANCE, false, 0, ORDER_NO_TARGET, NONE},
        {Posture(NONE), NONE, false, 0, 1234, 3},
        {Posture(NONE), MISSION_ADVANCE, false, 0, ORDER_MOVE, NONE},
    };
    for (const Case& c : cases) {
        FireWorld w;
        w.doc.postureA = c.posture;
        UnitRecord& u = w.squad(10, 20, w.computer);
        u.aiMission = c.mission;
        u.aiMissionX() = 15;
        u.aiMissionY() = 30;
        u.aiOrder = 1234;
        u.aiTargetX = 3;
        w.doc.hex(10, 20).victoryPoints = c.victoryPoints;
        if (c.missionHexHeld) w.squad(15, 30, w.computer);
        Computer_Plan_Fire(w.game);
        EXPECT_EQ(u.aiOrder, c.order) << int(c.posture.v) << " " << int(c.mission.v);
        EXPECT_EQ(u.aiTargetX, c.targetX) << int(c.posture.v) << " " << int(c.mission.v);
        EXPECT_EQ(u.aiPlanned, 0);
    }
}

// The other segments: Defensive Fire writes nothing; Advancing Fire moves under Advance or with
// an advance mission, and holds under Hold; a gun crew without target is told so under either
// posture (the crews carry a radio, which keeps them out of the fire-group pass that would try
// them again).
TEST(ComputerFirePlanning, NoTargetOrdersOfTheOtherSegments)
{
    struct Case {
        FireSegmentKind kind;
        Posture posture;
        Mission mission;
        bool crew;
        uint16_t order;
    };
    const Case cases[] = {
        {FireSegmentKind::DefensiveFire, POSTURE_HOLD, NONE, false, 1234},
        {FireSegmentKind::DefensiveFire, POSTURE_ADVANCE, MISSION_ADVANCE, true, 1234},
        {FireSegmentKind::AdvancingFire, POSTURE_ADVANCE, NONE, false, ORDER_MOVE},
        {FireSegmentKind::AdvancingFire, POSTURE_HOLD, MISSION_ADVANCE, false, ORDER_NO_TARGET},
        {FireSegmentKind::AdvancingFire, Posture(NONE), NONE, false, 1234},
        {FireSegmentKind::AdvancingFire, Posture(NONE), MISSION_ADVANCE, true, ORDER_NO_TARGET},
        {FireSegmentKind::Fire, POSTURE_ADVANCE, NONE, true, ORDER_NO_TARGET},
        {FireSegmentKind::Fire, Posture(NONE), MISSION_ADVANCE, true, 1234},
    };
    for (const Case& c : cases) {
        FireWorld w;
        w.doc.postureA = c.posture;
        UnitRecord& u = c.crew ? w.b.crew(10, 20, w.computer) : w.squad(10, 20, w.computer);
        w.doc.hex(10, 20).control = w.computer;
        u.aiMission = c.mission;
        u.aiOrder = 1234;
        u.supportWeapon = NONE;
        if (c.crew) {
            OrdnanceRecord& gun = w.b.manned_gun(u, 1003);
            gun.smokeNumber = gun.wpNumber = NONE;
            w.weapon(u, SW_GE_RADIO);
        }
        Computer_Plan_Segment_Fire(w.game, c.kind);
        EXPECT_EQ(u.aiOrder, c.order) << int(c.kind) << " " << int(c.posture.v) << " " << c.crew;
    }
}

// Only hexes the computer holds contribute firers; a broken unit or one planned earlier is
// passed over (in Defensive Fire the planned mark is not looked at).
TEST(ComputerFirePlanning, WhichFirersArePlanned)
{
    FireWorld w;
    w.doc.postureA = POSTURE_ADVANCE;
    UnitRecord& held = w.squad(10, 20, w.computer);
    w.doc.hex(10, 20).control = NONE;
    UnitRecord& broken = w.squad(11, 20, w.computer);
    broken.broken = 1;
    UnitRecord& planned = w.squad(12, 20, w.computer);
    planned.aiPlanned = 1;
    for (UnitRecord* u : {&held, &broken, &planned}) u->aiOrder = 1234;
    Computer_Plan_Fire(w.game);
    EXPECT_EQ(held.aiOrder, 1234);
    EXPECT_EQ(broken.aiOrder, 1234);
    EXPECT_EQ(planned.aiOrder, 1234);
    Computer_Plan_Advancing_Fire(w.game);
    EXPECT_EQ(planned.aiOrder, 1234);
}

// A crew whose gun finds nothing and that carries no weapon is tried again as a fire group.
TEST(ComputerFirePlanning, GunCrewWithoutTargetIsTriedAsAFireGroup)
{
    FireWorld w;
    w.doc.postureA = POSTURE_ADVANCE;
    UnitRecord& crew = w.b.crew(10, 20, w.computer);
    w.doc.hex(10, 20).control = w.computer;
    crew.supportWeapon = NONE;
    crew.aiMission = NONE;
    OrdnanceRecord& gun = w.b.manned_gun(crew, 1003);
    gun.smokeNumber = gun.wpNumber = NONE;
    Computer_Plan_Fire(w.game);
    EXPECT_EQ(crew.aiOrder, ORDER_MOVE);
}

// The Advancing Fire reset: a leader on his way (planned) keeps his order wherever his target
// lies, and the units after him in the records are reset as the others.
TEST(ComputerFirePlanning, AdvancingFireResetPassesOverALeaderOnHisWay)
{
    FireWorld w;
    UnitRecord& first = w.squad(10, 20, w.computer);
    UnitRecord& leader = w.squad(10, 20, w.computer, 0, 0, UNIT_LEADER);
    UnitRecord& after = w.squad(11, 20, w.computer);
    UnitRecord& fired = w.squad(11, 20, w.computer);
    fired.fired = 1;
    for (UnitRecord* u : {&first, &leader, &after, &fired}) {
        u->aiResetFlag = 1;
        u->aiOrder = ORDER_MOVE_HEX_NEAR;
        u->aiPlanned = 1;
        u->aiTargetX = 14;
        u->aiTargetY = 20;
    }
    Computer_Reset_Advancing_Fire(w.game);
    EXPECT_EQ(first.aiOrder, NONE);
    EXPECT_EQ(first.aiPlanned, 0);
    EXPECT_EQ(leader.aiOrder, ORDER_MOVE_HEX_NEAR);
    EXPECT_EQ(leader.aiTargetX, 14);
    EXPECT_EQ(after.aiOrder, NONE);
    EXPECT_EQ(after.aiTargetX, NONE);
    EXPECT_EQ(fired.aiOrder, ORDER_MOVE_HEX_NEAR);
    EXPECT_EQ(w.doc.areaDisplay, 0);
}

// The Defensive Fire reset clears only units whose reset flag is set, broken ones not at all.
TEST(ComputerFirePlanning, DefensiveFireResetByFlag)
{
    FireWorld w;
    UnitRecord& flagged = w.squad(10, 20, w.computer);
    UnitRecord& plain = w.squad(10, 20, w.computer);
    UnitRecord& broken = w.squad(10, 20, w.computer);
    broken.broken = 1;
    for (UnitRecord* u : {&flagged, &plain, &broken}) {
        u->aiOrder = ORDER_STAY;
        u->outOfCommand = 1;
        u->aiResetFlag = u != &plain;
    }
    Computer_Reset_Defensive_Fire(w.game);
    EXPECT_EQ(flagged.aiOrder, NONE);
    EXPECT_EQ(flagged.outOfCommand, 0);
    EXPECT_EQ(plain.aiOrder, ORDER_STAY);
    EXPECT_EQ(broken.aiOrder, ORDER_STAY);
}

std::vector<uint8_t> Overlay_Bytes(const CQARVDoc& doc)
{
    std::vector<uint8_t> bytes;
    auto append = [&](const void* p, size_t n) {
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    };
    append(doc.arcDisplay, sizeof doc.arcDisplay);
    append(doc.fireRangeDisplay, sizeof doc.fireRangeDisplay);
    append(doc.losToolMarks, sizeof doc.losToolMarks);
    return bytes;
}

// A human squad at (10, 23) that has just stepped into its hex, the only piece of his selection,
// its hex selected: the mover the computer's Defensive First Fire answers.
UnitRecord& Human_Mover_Selected(FireWorld& w)
{
    UnitRecord& mover = w.squad(10, 23, w.human);
    mover.moved = 1;
    mover.movedIntoHex = 1;
    mover.moveFireFactor = 1.0f;
    w.doc.selUnits[0] = mover.id;
    w.doc.selUnitChosen[0] = 1;
    w.game.ui.selectedHex = {10, 23};
    return mover;
}

// The reaction to a human move step: nothing when a human defends; against a computer defender
// every computer order is planned afresh, and the human's selection (its gun included) is the
// same afterwards.
TEST(ComputerFirePlanning, DefensiveFirstFireReactionKeepsTheHumansSelection)
{
    FireWorld w;
    Install_Computer_Opponent(w.game);
    w.Segment_Of(SEG_MOVEMENT_1, w.human);
    UnitRecord& defender = w.squad(10, 20, w.computer);
    defender.aiOrder = ORDER_STAY;
    defender.aiPlanned = 1;
    UnitRecord& crew = w.b.crew(10, 23, w.human);
    OrdnanceRecord& gun = w.b.manned_gun(crew, 2003);
    w.doc.selUnits[0] = crew.id;
    w.doc.selUnitChosen[0] = 1;
    w.doc.selOrdnance[0] = uint16_t(gun.id);
    w.doc.selOrdnanceChosen[0] = 1;
    w.game.ui.selectedHex = {10, 23};
    w.game.ui.targetHex = {10, 24};

    w.doc.controllerA = CTRL_HUMAN;
    Computer_Defensive_First_Fire(w.game, 10, 23, 1.0f);
    EXPECT_EQ(defender.aiOrder, ORDER_STAY);

    w.doc.controllerA = CTRL_COMPUTER;
    Computer_Defensive_First_Fire(w.game, 10, 23, 1.0f);
    EXPECT_EQ(defender.aiPlanned, 0);
    EXPECT_EQ(w.doc.targetHexX, w.doc.noHexX);
    EXPECT_EQ(w.doc.selOrdnance[0], gun.id);
    EXPECT_EQ(w.doc.selOrdnanceChosen[0], 1);
    EXPECT_EQ(w.doc.selUnits[0], crew.id);
    EXPECT_EQ(w.game.ui.selectedHex, (HexPair{10, 23}));
    EXPECT_EQ(w.game.ui.targetHex, (HexPair{10, 24}));
}

// The computer's shots at a moving stack select its own firers, and the fire routines draw their
// overlays around them; when the reaction is over, the map shows the overlays of the human's
// stack again, as they were before the computer fired.
TEST(ComputerFirePlanning, DefensiveFirstFireReactionLeavesTheHumansOverlays)
{
    FireWorld w;
    Install_Computer_Opponent(w.game);
    w.Segment_Of(SEG_MOVEMENT_1, w.human);
    w.game.ui.optCoveredArc = true;
    w.game.ui.optFireRange = true;
    UnitRecord& defender = w.squad(10, 21, w.computer, 24);
    UnitRecord& mover = Human_Mover_Selected(w);
    // What the human's stack showed: its fire range around it, its line-of-sight marks.
    for (int i = 0; i < MAP_HEXES; i += 7) {
        w.doc.fireRangeDisplay[i][0] = 1;
        w.doc.losToolMarks[i] = 1;
        w.doc.arcDisplay[i][2] = i % 2;
    }
    const std::vector<uint8_t> before = Overlay_Bytes(w.doc);

    w.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 1}}));
    Computer_Defensive_First_Fire(w.game, 10, 23, 1.0f);
    EXPECT_EQ(defender.firstFire, 1);
    EXPECT_EQ(mover.eliminated, 1);
    EXPECT_EQ(w.game.ui.selectedHex, (HexPair{10, 23}));
    EXPECT_TRUE(Overlay_Bytes(w.doc) == before);
}

// Around the computer's Defensive First Fire the human's selected and target hexes, and his unit
// panel, are put back only when a shot was made: the shot aimed from the firer's hex and took the
// panel down with the mover's hex. When nothing fired they stand as they were, and the panel is
// not shown again.
TEST(ComputerFirePlanning, DefensiveFirstFireReactionGivesTheViewBackOnlyAfterAShot)
{
    for (const bool shot : {true, false}) {
        FireWorld w;
        Install_Computer_Opponent(w.game);
        w.Segment_Of(SEG_MOVEMENT_1, w.human);
        UnitRecord& defender = w.squad(10, shot ? 21 : 5, w.computer, 24);  // out of reach at (10, 5)
        Human_Mover_Selected(w);
        w.game.ui.targetHex = {10, 22};
        w.game.ui.selectionShown = true;
        w.game.ui.selectionPanelUp = true;
        w.view.calls.clear();

        w.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 1}}));
        Computer_Defensive_First_Fire(w.game, 10, 23, 1.0f);
        EXPECT_EQ(defender.firstFire, shot ? 1 : 0) << shot;
        EXPECT_EQ(w.game.ui.selectedHex, (HexPair{10, 23})) << shot;
        EXPECT_EQ(w.game.ui.targetHex, (HexPair{10, 22})) << shot;
        EXPECT_TRUE(w.game.ui.selectionShown) << shot;
        EXPECT_TRUE(w.game.ui.selectionPanelUp) << shot;
        // After a shot the panel is shown again last; without one it is never shown again.
        if (shot) EXPECT_EQ(w.view.calls.back(), "Display_Hex_Units");
        else EXPECT_EQ(std::count(w.view.calls.begin(), w.view.calls.end(), "Display_Hex_Units"), 0);
    }
}

} // namespace
} // namespace gh

namespace gh {
namespace {

// The Advancing Fire driver plans after the computer's demolition attacks. When an attack pauses
// the driver, the resume that finds the attacks done makes the plan: a unit's order from
// before the segment is not kept.
TEST(ComputerFirePlanning, AdvancingFirePlansAfterAPausedDemolitionAttack)
{
    FireWorld w;
    Install_Computer_Opponent(w.game);
    w.Segment_Of(SEG_ADVANCING_FIRE_1, w.computer);
    UnitRecord& placer = w.squad(10, 20, w.computer);
    SupportWeaponRecord& charge = w.weapon(placer, SW_GE_DEMO_CHARGE);
    AfvRecord& tank = w.b.vehicle(10, 21, w.human);
    w.doc.hex(10, 21).control = w.human;
    tank.typeCode = 6009;
    tank.nameIndex = 69 + 9;
    charge.x = 10;
    charge.y = 21;
    charge.placedCharge = 1;
    charge.chargeVsAfv = 1;
    // A squad far from any enemy, still holding its order from the Movement segment.
    UnitRecord& stale = w.squad(20, 40, w.computer);
    stale.aiResetFlag = 1;
    stale.aiPlanned = 1;
    stale.aiOrder = ORDER_MOVE_HEX_NEAR;
    stale.aiTargetX = 21;
    stale.aiTargetY = 40;

    Computer_Advancing_Fire_Segment(w.game);
    EXPECT_EQ(w.doc.computerToAct, 1);  // the attack paused the driver
    EXPECT_EQ(stale.aiOrder, ORDER_MOVE_HEX_NEAR);
    OnComputerSegment(w.game);
    // Reset and planned afresh: no target under Hold gives ORDER_NO_TARGET.
    EXPECT_EQ(stale.aiOrder, ORDER_NO_TARGET);
    EXPECT_EQ(stale.aiPlanned, 0);
}

} // namespace
} // namespace gh
