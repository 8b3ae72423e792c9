// Answers with nothing in flight change nothing of the game's state in market one, where a reader is
// of one market (UnaskedReplies.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replies/UnaskedReplies.h"

namespace {

using replies::lines;
using replies::UnaskedReplies;

TEST_P(UnaskedReplies, ChangeNothingInMarketOne) {
    enterStillFarm();
    const std::vector<std::string> found = unaskedChanges(1);
    EXPECT_TRUE(found.empty()) << found.size() << " unasked replies changed the game's state:\n"
                               << lines(found);
}

INSTANTIATE_TEST_SUITE_P(Commands, UnaskedReplies, ::testing::ValuesIn(replies::unaskedGroups()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
