// The Tools menu's line-of-sight check: the same hex twice, a clear line, a blocked line.

#include <gtest/gtest.h>

#include "session/los_check.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

// Source equal to destination returns 0 with the refusal as the only message, so no line is
// traced.
TEST(LosCheck, SameHexIsRefusedWithoutATest)
{
    test::LosFixture f;
    f.paint();
    EXPECT_EQ(Check_LOS_Between(f.game, 0, 0, 0, 0), 0);
    EXPECT_EQ(f.view.messages,
              std::vector<std::string>{"Source HEX and Destination HEX is the same HEX, no point in checking LOS"});
}

TEST(LosCheck, AClearLineIsConfirmed)
{
    test::LosFixture f;
    f.paint();
    // (5,5) to (9,5) runs along one row of a board with nothing placed in the way, giving 1 and a
    // message naming both hexes as [x,y].
    EXPECT_EQ(Check_LOS_Between(f.game, 5, 5, 9, 5), 1);
    EXPECT_EQ(f.view.messages, std::vector<std::string>{
                                   "Line of Sight DOES exist between SOURCE HEX [5,5] and DESTINATION HEX [9,5]"});
}

TEST(LosCheck, ABlockedLineShowsOnlyTheTestsOwnMessage)
{
    test::LosFixture f;
    // Woods at (7,5) sit on that same row, between the two hexes.
    f.hex(7, 5).terrain = TER_WOODS;
    f.paint();
    EXPECT_EQ(Check_LOS_Between(f.game, 5, 5, 9, 5), 0);
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0].find("Line of Sight DOES exist"), std::string::npos);
}

} // namespace
} // namespace gh
