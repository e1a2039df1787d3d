// The tie rule of the last candidate: the last candidate starts as the best and only a strictly
// better value replaces it, so of tied best candidates the last wins when it is among them,
// otherwise the first of them.

#include <gtest/gtest.h>

#include <vector>

#include "ai/shared/candidate_choice.h"

namespace gh {
namespace {

struct TieCase {
    const char* name;
    std::vector<int> values;
    int kept;
};

class LastCandidateTieRule : public testing::TestWithParam<TieCase> {};

TEST_P(LastCandidateTieRule, KeepsTheCandidateTheRuleNames)
{
    const TieCase& c = GetParam();
    EXPECT_EQ(Last_Candidate_Tie_Pick(std::span<const int>(c.values)), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastCandidateTieRule,
    testing::Values(TieCase{"none", {}, -1}, TieCase{"one", {4}, 0}, TieCase{"single_best_first", {9, 3, 5}, 0},
                    TieCase{"single_best_middle", {1, 9, 5}, 1}, TieCase{"last_among_tied_best", {7, 2, 7}, 2},
                    TieCase{"all_tied_last_wins", {5, 5, 5, 5}, 3},
                    TieCase{"tied_best_without_last_first_wins", {3, 8, 1, 8, 2}, 1},
                    TieCase{"last_is_best_alone", {1, 2, 3}, 2}),
    [](const testing::TestParamInfo<TieCase>& info) { return info.param.name; });

// A chooser that looks for the lowest value passes its own comparison.
TEST(LastCandidateTieRule, TakesTheChoosersOwnComparison)
{
    const std::vector<int> costs{4, 2, 6, 2};
    EXPECT_EQ(Last_Candidate_Tie_Pick(std::span<const int>(costs), std::less<int>()), 3);
    const std::vector<int> costs2{4, 2, 6, 3};
    EXPECT_EQ(Last_Candidate_Tie_Pick(std::span<const int>(costs2), std::less<int>()), 1);
}

} // namespace
} // namespace gh
