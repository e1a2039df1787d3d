// Quick Setup on every shipped scenario, both sides and their reinforcements: whatever K leaves
// off the map has no hex of its zone that would take it, and the game stays consistent.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ai/setup/auto_placement.h"
#include "ai/setup/setup_hex_choosers.h"
#include "state/game_invariants.h"
#include "state/document.h"
#include "support/game_driver.h"

namespace gh {
namespace {

using test::GameDriver;

// The pieces K left behind although a chooser still finds a hex for them.
std::vector<std::string> Placeable_Left_Behind(const CQARVDoc& doc)
{
    std::vector<std::string> left;
    for (int u = 0; u < UNIT_RECORDS; ++u) {
        if (!Unit_Due_For_Auto_Placement(doc, u)) continue;
        for (SetupChooser c : {SetupChooser::Squad, SetupChooser::Crew, SetupChooser::Leader})
            if (Find_Setup_Candidates(doc, c, u).pass != 0) left.push_back("unit " + std::to_string(u));
    }
    for (int v = 0; v < AFV_RECORDS; ++v)
        if (AFV_Due_For_Auto_Placement(doc, v) && Find_Setup_Candidates(doc, SetupChooser::Afv, v).pass != 0)
            left.push_back("vehicle " + std::to_string(v));
    return left;
}

class QuickSetupScenario : public testing::TestWithParam<const char*> {};

TEST_P(QuickSetupScenario, LeavesNothingPlaceableBehind)
{
    GameDriver d;
    ASSERT_TRUE(d.Run_Line("dice 31", 1)) << d.error();
    ASSERT_TRUE(d.Run_Line(std::string("scenario \"") + GetParam() + "\"", 2)) << d.error();
    int line = 3;
    int pressed = 0;
    // Through the set-up and the first five turns, K in every segment that shows it.
    while (d.game().doc.turn < 5 && line < 400) {
        const CQARVDoc& doc = d.game().doc;
        if (d.Run_Line("key K", line++)) {
            ++pressed;
            EXPECT_EQ(Placeable_Left_Behind(doc), std::vector<std::string>{}) << GetParam() << ": turn " << doc.turn;
            EXPECT_EQ(Check_Game_Invariants(doc), std::vector<std::string>{}) << GetParam();
        }
        ASSERT_TRUE(d.Run_Line("next", line++)) << d.error();
        if (!d.started()) break;
    }
    EXPECT_GE(pressed, 2) << "both sides set up";
}

INSTANTIATE_TEST_SUITE_P(Shipped, QuickSetupScenario,
                         testing::Values("First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                                         "The Hohenkamm Crags", "The Lanes of Beauclerc"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

} // namespace
} // namespace gh
