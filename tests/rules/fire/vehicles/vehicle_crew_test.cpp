/*
 * Tests how a fire-table result acts on the exposed crew of a vehicle. It covers crew morale by
 * side and type, the pin task check, morale checks, kill results, and a second twelve on a crew
 * already stunned. The ExposedCrew fixture starts a moving vehicle at (7, 8) with an acquisition
 * at (3, 4) and an AI order. Each test can then see what a result stops, buttons up or clears.
 * apply() loads the dice with a red and a white six-sided roll, then hands the result to
 * Apply_IFT_Result_To_AFV_Crew. texts() copies the log text so a whole sequence can be compared at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/fire/vehicles/vehicle_crew.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// An exposed crew in a moving vehicle at (7, 8), sound effects on.
struct ExposedCrew : test::GameFixture {
    test::BoardBuilder b{doc};
    AfvRecord* v = nullptr;

    // nameIndex is not derived from type. A caller giving another type also passes its name index,
    // as the American case does with 7003 and 107.
    explicit ExposedCrew(Nationality side = NAT_GERMAN, int16_t type = 5019, int32_t nameIndex = 19)
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_AMERICAN;
        game.ui.optSoundFx = 1;
        v = &b.vehicle(7, 8, side);
        v->typeCode = type;
        v->nameIndex = nameIndex;
        v->x = 7;
        v->y = 8;
        v->crewExposed = 1;
        v->inMotion = 1;
        v->startedForward = 1;
        v->stopped = 0;
        // The acquisition, its modifier and the AI order are set so tests can check which results
        // clear them and which keep them.
        v->acquiredX = 3;
        v->acquiredY = 4;
        v->acquisitionDrm = -1;
        v->aiOrder = 3519;
    }
    void apply(IftResult result, int red, int white)
    {
        // Red is drawn first, then white; the result sees their sum.
        dice.set_state(test::State_For_Rolls({{6, red}, {6, white}}));
        Apply_IFT_Result_To_AFV_Crew(game, result, v->id);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& l : view.log) t.push_back(l.text);
        return t;
    }
};

TEST(VehicleCrewUnderFire, MoraleLevelsBySideAndType)
{
    struct Case { Nationality side; int16_t type; int morale; };
    for (const Case c : {Case{NAT_GERMAN, 5019, 8}, Case{NAT_GERMAN, 5023, 9}, Case{NAT_GERMAN, 5025, 9},
                         Case{NAT_RUSSIAN, 6009, 8}, Case{NAT_AMERICAN, 7003, 7}, Case{NAT_BRITISH, 8000, 8}}) {
        // Only side and type vary here; every case keeps the default nameIndex of 19.
        ExposedCrew f(c.side, c.type);
        EXPECT_EQ(AFV_Crew_Morale(f.game, f.v->id), c.morale) << c.type;
    }
}

TEST(VehicleCrewUnderFire, PinTaskCheckPassesAtTheMoraleLevelAndButtonsUpAbove)
{
    ExposedCrew pass;
    pass.apply(IFT_PTC, 4, 4);   // 8 = morale of a PzKpfw IVH crew
    EXPECT_TRUE(pass.view.log.empty());
    EXPECT_EQ(pass.v->crewExposed, 1);
    EXPECT_EQ(pass.v->inMotion, 1);

    ExposedCrew fail;
    // 4 + 5 = 9 exceeds the morale of 8, so the check fails. The crew buttons up and the moving
    // vehicle stops.
    fail.apply(IFT_PTC, 4, 5);
    EXPECT_EQ(fail.texts(), (std::vector<std::string>{"[GE] PzKpfw IVH ID#: 0  Buttoned Up", "",
                                                      "[GE] PzKpfw IVH ID#: 0  has Stopped  in HEX [ 7, 8 ]"}));
    EXPECT_EQ(fail.v->crewExposed, 0);
    EXPECT_EQ(fail.v->inMotion, 0);
    EXPECT_EQ(fail.v->startedForward, 0);
    EXPECT_EQ(fail.v->stopped, 1);
    EXPECT_EQ(fail.v->acquiredX, 3) << "buttoning up keeps the acquisition";
    // The stop sound plays before the button-up sound, although the log lists the button-up line
    // first.
    EXPECT_EQ(fail.view.sounds, (std::vector<std::string>{"AFV_STOP", "BU"}));

    // An American crew (morale 7) fails on 8; a lifted stun adds one to the roll.
    ExposedCrew us(NAT_AMERICAN, 7003, 107);
    us.apply(IFT_PTC, 4, 4);
    EXPECT_EQ(us.v->crewExposed, 0);
    ExposedCrew lifted;
    // With the flag set, the same 4 + 4 becomes 9 against a morale of 8. The German crew that
    // passed above now buttons up.
    lifted.v->firerDrmFlag = 1;
    lifted.apply(IFT_PTC, 4, 4);
    EXPECT_EQ(lifted.v->crewExposed, 0);
}

TEST(VehicleCrewUnderFire, MoraleCheckResults)
{
    // stunned, severe and exposed are the expected crew flags afterwards. line is the log text to
    // find, or null when the result has no effect.
    struct Case { IftResult result; int red, white; int stunned, severe, exposed; const char* line; };
    const Case cases[] = {
        {IFT_1MC, 3, 4, 0, 0, 0, "[GE] PzKpfw IVH ID#: 0  Buttoned Up"},   // 7 + 1 = 8: buttoned up
        {IFT_1MC, 3, 3, 0, 0, 1, nullptr},                                  // 6 + 1 < 8: no effect
        {IFT_2MC, 3, 4, 1, 0, 0, "[GE] PzKpfw IVH ID#: 0 is Stunned"},      // 7 + 2 > 8
        {IFT_NMC, 6, 6, 1, 0, 0, "[GE] PzKpfw IVH ID#: 0 is Stunned"},      // 12 stuns
        {IFT_K1, 1, 1, 0, 1, 0, "[GE] PzKpfw IVH ID#: 0 is STUNNED"},       // any K: no roll matters
        {IFT_7KIA, 1, 1, 0, 1, 0, "[GE] PzKpfw IVH ID#: 0 is STUNNED"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so no flags or log lines carry over between results.
        ExposedCrew f;
        f.apply(c.result, c.red, c.white);
        EXPECT_EQ(f.v->stunned, c.stunned) << c.result.v;
        EXPECT_EQ(f.v->stunnedSevere, c.severe) << c.result.v;
        EXPECT_EQ(f.v->crewExposed, c.exposed) << c.result.v;
        // NMC through 4MC are the morale-check results, taken as one range of values. The kill
        // results outside it do not log the three empty lines.
        const bool mc = c.result.v >= IFT_NMC.v && c.result.v <= IFT_4MC.v;
        if (mc) {
            ASSERT_GE(f.view.log.size(), 3u);
            EXPECT_EQ(f.texts()[0] + f.texts()[1] + f.texts()[2], "") << "three empty lines first";
        }
        // With no effect, the log holds only the three empty lines.
        if (!c.line) {
            EXPECT_EQ(f.view.log.size(), 3u);
            continue;
        }
        const auto it = std::find_if(f.view.log.begin(), f.view.log.end(), [&](auto& l) { return l.text == c.line; });
        ASSERT_NE(it, f.view.log.end()) << c.line;
        if (c.stunned) {
            EXPECT_EQ(it->colour, (LogColour{255, 127, 39}));
        }
        if (c.severe) {
            EXPECT_EQ(it->colour, (LogColour{255, 0, 0}));
        }
        // Either kind of stun ends the acquisition, its modifier and the AI order.
        if (c.stunned || c.severe) {
            EXPECT_EQ(f.v->acquiredX, int(NONE));
            EXPECT_EQ(f.v->acquisitionDrm, 0);
            EXPECT_EQ(f.v->aiOrder, 0);
        }
        // Every result that logs a line also stops the vehicle, which starts in motion. So the
        // stop line comes last.
        EXPECT_EQ(f.view.log.back().text, "[GE] PzKpfw IVH ID#: 0  has Stopped  in HEX [ 7, 8 ]");
    }
}

TEST(VehicleCrewUnderFire, SecondTwelveMakesAStunnedCrewSTUNNEDAndAStoppedVehicleMakesNoStopSound)
{
    ExposedCrew f;
    f.v->stunned = 1;
    // Already stopped and not in motion, so the stop sound should not play.
    f.v->stopped = 1;
    f.v->inMotion = 0;
    f.apply(IFT_1MC, 5, 5);   // 10 + 1 > 8, not a 12: merely stunned again
    EXPECT_EQ(f.v->stunned, 1);
    EXPECT_EQ(f.v->stunnedSevere, 0);
    EXPECT_EQ(f.view.sounds, (std::vector<std::string>{"BU"}));
    // The first result buttoned the crew up. It is exposed again so the second result acts on it.
    f.v->crewExposed = 1;
    // A 12 on a crew already stunned clears the plain stun and sets the severe one.
    f.apply(IFT_NMC, 6, 6);
    EXPECT_EQ(f.v->stunned, 0);
    EXPECT_EQ(f.v->stunnedSevere, 1);
    // The stop line is still logged, although no stop sound played for this already stopped
    // vehicle.
    EXPECT_EQ(f.view.log.back().text, "[GE] PzKpfw IVH ID#: 0  has Stopped  in HEX [ 7, 8 ]");
}

} // namespace
} // namespace gh
