// Which of the human's inputs the game takes while the computer plays: none but the resume,
// except that while the computer's movement or rout waits for the resume he may choose his
// pieces and fire at the movers (Defensive First Fire) or the routers (interdiction).

#include <gtest/gtest.h>

#include "game/computer_chain.h"
#include "session/player_inputs.h"
#include "support/board_builder.h"
#include "support/computer_sides.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

using test::AMERICAN_HUMAN;
using test::GERMAN_COMPUTER;

// Which pieces the selection holds when the gate is asked; the human side is American and the
// computer side German.
enum class Chosen { Nothing, HumanUnit, ComputerUnit, HumanWeapon, ComputerVehicle, HumanAndComputerUnits };

// One row of the table; the last two fields are the expected answers of the gate for the two kinds
// of input.
struct GateCase {
    const char* name;
    Segment segment;
    bool computerActs;               // the computer plays the acting side
    int computerToAct;               // it waits for the resume (or goes on by itself)
    ComputerContinuation pending;    // what it goes on with by itself
    int interdiction;                // the selection check made an interdiction ready
    int fireGroup;                   // or a fire group
    Chosen chosen;
    bool chooseIgnored;              // a left click or a choice of tree lines
    bool actIgnored;                 // a right click
};

// Seats the American human as side A and the German computer as side B, then puts the case's
// segment, waiting state, ready actions and chosen pieces into the record.
struct GateBoard : GameFixture {
    BoardBuilder b{doc};

    explicit GateBoard(const GateCase& c)
    {
        // The third argument is the acting side, so computerActs decides whether the computer or
        // the human acts in the segment.
        Seat_Two_Humans(AMERICAN_HUMAN, GERMAN_COMPUTER, c.computerActs ? GERMAN_COMPUTER : AMERICAN_HUMAN);
        doc.controllerB = CTRL_COMPUTER;
        doc.segment = c.segment;
        doc.computerToAct = c.computerToAct;
        game.ui.pendingContinuation = c.pending;
        game.ui.gameRunning = true;
        doc.interdiction = c.interdiction;
        doc.fireGroup = c.fireGroup;
        // Every unit slot and the vehicle slot are emptied first, so only the pieces this case
        // chooses are in the selection.
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            doc.selUnits[i] = NONE;
            doc.selUnitChosen[i] = 0;
        }
        doc.selAfv = NONE;
        doc.selAfvChosen = 0;
        int slot = 0;
        // Each call takes the next slot, so in the mixed case the human squad is in slot 0 and the
        // computer squad in slot 1.
        auto choose = [&](const UnitRecord& u) {
            doc.selUnits[slot] = u.id;
            doc.selUnitChosen[slot++] = 1;
        };
        switch (c.chosen) {
        case Chosen::Nothing: break;
        case Chosen::HumanUnit: choose(b.unit(5, 5, AMERICAN_HUMAN, UNIT_SQUAD)); break;
        case Chosen::ComputerUnit: choose(b.unit(5, 8, GERMAN_COMPUTER, UNIT_SQUAD)); break;
        case Chosen::HumanWeapon: {
            const UnitRecord& carrier = b.unit(5, 5, AMERICAN_HUMAN, UNIT_SQUAD);
            // Weapon record 3 gets id 3 and the human squad as owner, and only the weapon slot is
            // marked chosen, so the weapon alone makes the selection.
            SupportWeaponRecord& mg = doc.supportWeapons[3];
            mg.id = 3;
            mg.owner = int16_t(carrier.id);
            doc.selSupportWeapons[0] = 3;
            doc.selSupportWeaponChosen[0] = 1;
            break;
        }
        case Chosen::ComputerVehicle:
            // Vehicle record 2 is made German and chosen directly, without a unit in the hex.
            doc.afvs[2].id = 2;
            doc.afvs[2].side = GERMAN_COMPUTER;
            doc.selAfv = 2;
            doc.selAfvChosen = 1;
            break;
        case Chosen::HumanAndComputerUnits:
            choose(b.unit(5, 5, AMERICAN_HUMAN, UNIT_SQUAD));
            choose(b.unit(5, 8, GERMAN_COMPUTER, UNIT_SQUAD));
            break;
        }
    }
};

class ComputerInputGate : public testing::TestWithParam<GateCase> {};

TEST_P(ComputerInputGate, TakesOnlyWhatTheHumanMayDoNow)
{
    const GateCase& c = GetParam();
    GateBoard f(c);
    // Choose covers a left click or a choice of tree lines and Act a right click; both answers are
    // checked against the row.
    EXPECT_EQ(Input_Ignored_While_Computer_Plays(f.game, GatedInput::Choose), c.chooseIgnored);
    EXPECT_EQ(Input_Ignored_While_Computer_Plays(f.game, GatedInput::Act), c.actIgnored);
    // The engine's entry points drop what the gate drops.
    EXPECT_EQ(Input_Left_Click(f.game, 5, 5).outcome == InputOutcome::Ignored, c.chooseIgnored);
}

using CC = ComputerContinuation;

// The rows show the pattern: the human's inputs are all taken when the computer does not act and
// is not waiting. While the computer waits for the resume in rout with an interdiction ready, or
// in movement with a fire group ready, and only human pieces are chosen, both are taken. A wrong
// ready action, a computer piece or nothing chosen keeps Choose open but ignores Act. Fire and
// advance segments, a pending continuation, or a waiting computer that does not act ignore both.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerInputGate,
    testing::Values(
        GateCase{"NobodyPlaysForTheHuman", SEG_ROUT_1A, false, 0, CC::None, 0, 0, Chosen::HumanUnit, false, false},
        GateCase{"ComputerFireWaits", SEG_FIRE_1, true, 1, CC::None, 0, 1, Chosen::HumanUnit, true, true},
        GateCase{"ComputerAdvanceWaits", SEG_ADVANCE_1, true, 1, CC::None, 1, 1, Chosen::HumanUnit, true, true},
        GateCase{"ComputerRoutWaitsInterdictionReady", SEG_ROUT_1A, true, 1, CC::None, 1, 0, Chosen::HumanUnit,
                 false, false},
        GateCase{"SecondRoutStepToo", SEG_ROUT_2B, true, 1, CC::None, 1, 0, Chosen::HumanUnit, false, false},
        GateCase{"HumanWeaponInterdicts", SEG_ROUT_1B, true, 1, CC::None, 1, 0, Chosen::HumanWeapon, false, false},
        GateCase{"NoInterdictionReady", SEG_ROUT_1A, true, 1, CC::None, 0, 0, Chosen::HumanUnit, false, true},
        GateCase{"AFireGroupDoesNotInterdict", SEG_ROUT_1A, true, 1, CC::None, 0, 1, Chosen::HumanUnit, false, true},
        GateCase{"ComputerRoutersStillChosen", SEG_ROUT_1A, true, 1, CC::None, 1, 0, Chosen::ComputerUnit, false,
                 true},
        GateCase{"ComputerVehicleChosen", SEG_ROUT_1A, true, 1, CC::None, 1, 0, Chosen::ComputerVehicle, false, true},
        GateCase{"MixedSides", SEG_ROUT_1A, true, 1, CC::None, 1, 0, Chosen::HumanAndComputerUnits, false, true},
        GateCase{"NothingChosen", SEG_ROUT_1A, true, 1, CC::None, 1, 0, Chosen::Nothing, false, true},
        GateCase{"RoutClosedGoingOn", SEG_ROUT_1A, true, 0, CC::NextSegment, 1, 0, Chosen::HumanUnit, true, true},
        GateCase{"HumanRoutsComputerWaitsNot", SEG_ROUT_1B, false, 1, CC::None, 1, 0, Chosen::HumanUnit, true, true},
        GateCase{"ComputerMovementWaitsFireGroupReady", SEG_MOVEMENT_2, true, 1, CC::None, 0, 1, Chosen::HumanUnit,
                 false, false},
        GateCase{"HumanWeaponFirstFires", SEG_MOVEMENT_1, true, 1, CC::None, 0, 1, Chosen::HumanWeapon, false, false},
        GateCase{"NoFireGroupReady", SEG_MOVEMENT_1, true, 1, CC::None, 0, 0, Chosen::HumanUnit, false, true},
        GateCase{"AnInterdictionDoesNotFirstFire", SEG_MOVEMENT_1, true, 1, CC::None, 1, 0, Chosen::HumanUnit, false,
                 true},
        GateCase{"ComputerMoversStillChosen", SEG_MOVEMENT_1, true, 1, CC::None, 0, 1, Chosen::ComputerUnit, false,
                 true},
        GateCase{"MovementGoingOnByItself", SEG_MOVEMENT_1, true, 1, CC::ResumeAfterPause, 0, 1, Chosen::HumanUnit,
                 true, true}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
