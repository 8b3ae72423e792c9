// Every catalogued answer's success after its own request changes the snapshot the replies' properties
// compare (GameState.h), but for the entries the catalogue names as changing nothing, whose success
// changes nothing.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "replies/GameState.h"
#include "replies/ReplyFixture.h"

namespace {

using replies::lines;
using replies::Reply;
using replies::State;

class SeesAnswers : public replies::ReplyFixture, public ::testing::WithParamInterface<std::string> {};

// Each answer's success after its own request, with bodies whose numbers and ids can name what the farm
// holds: a snapshot blind to what it sets sees no change. An entry named as changing nothing changes
// nothing.
TEST_P(SeesAnswers, EveryAnswersSuccessAfterItsRequest) {
    enterGroupFarm(GetParam());
    std::vector<std::string> unasked, blind, notStill;
    int changing = 0, still = 0;
    const std::vector<std::pair<long long, std::string>> plans = {
        {1, "crop_wheat"}, {3, "gold"}, {0, "crop_corn"}, {2, "food_chicken"}};
    for (const Reply& reply : replies::catalogue()) {
        if (reply.answers.empty() || replies::answerGroup(reply) != GetParam()) continue;
        const std::string at = std::to_string(reply.command) + " \"" + reply.shape + "\"";
        const bool namedStill = std::string(reply.still) != "";
        std::string moved;
        bool sent = false;
        // Each body after a request of its own: the successes that name what the farm holds first, made
        // once their request is out.
        const auto named = replies::successesFor().find(reply.command);
        for (size_t i = 0; moved.empty(); ++i) {
            if (!ask(reply)) break;
            sent = true;
            std::vector<standin::Bytes> own;
            if (reply.socket == ReplySocket::game && named != replies::successesFor().end())
                own = named->second();
            if (i >= own.size() + plans.size()) break;
            const standin::Bytes success =
                i < own.size() ? own[i]
                               : body(reply, plans[i - own.size()].first, plans[i - own.size()].second);
            const State before = replies::state();
            deliver(reply, 0, success);
            afterReply();
            moved = replies::changes(before, replies::state());
            releaseHeld();
            rest();
        }
        releaseHeld();
        if (namedStill) {
            ++still;
            if (!moved.empty()) notStill.push_back(at + " (" + reply.still + "):" + moved);
            continue;
        }
        if (!sent)
            unasked.push_back(at);
        else if (moved.empty())
            blind.push_back(at);
        else
            ++changing;
    }
    std::cout << changing << " answers' successes change the snapshot, " << still
              << " are named as changing nothing\n";
    RecordProperty("changing", changing);
    RecordProperty("still", still);
    EXPECT_TRUE(unasked.empty()) << unasked.size() << " answers whose request the game did not send:\n"
                                 << lines(unasked);
    EXPECT_TRUE(blind.empty()) << blind.size() << " answers' successes the snapshot does not see:\n"
                               << lines(blind);
    EXPECT_TRUE(notStill.empty()) << notStill.size() << " answers named as changing nothing changed:\n"
                                  << lines(notStill);
}

INSTANTIATE_TEST_SUITE_P(Commands, SeesAnswers,
                         ::testing::ValuesIn(replies::ownHalf(replies::answerGroups())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
