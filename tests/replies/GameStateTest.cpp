// The snapshot the replies' properties compare (GameState.h) held to seeing what it guards: it stands
// still while nothing comes, and every catalogued answer's success after its own request changes it,
// but for the entries the catalogue names as changing nothing, whose success changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "replies/GameState.h"
#include "replies/ReplyFixture.h"

namespace {

using replies::Reply;
using replies::State;

std::string lines(const std::vector<std::string>& all) {
    std::string out;
    for (const std::string& s : all) out += "  " + s + "\n";
    return out;
}

class GameStateSnapshot : public replies::ReplyFixture {};

// With the clock held, frames and keep-alives change nothing the snapshot names: whatever moves after a
// reply moved for the reply.
TEST_F(GameStateSnapshot, StandsStillWhileNothingComes) {
    enterStillFarm();
    const State before = replies::state();
    EXPECT_GT(before.size(), 100u);
    for (int i = 0; i < 5; ++i) afterReply();
    frames(400);
    EXPECT_EQ(replies::changes(before, replies::state()), "");
}

// The catalogue's answers by the thousands of their command (the session, the farm, the boat, ...): each
// group on a farm of its own, so that what one group's successes set cannot take from the next what its
// requests need, and the groups run side by side. The order boat's dock is built once for the process:
// its building and finish go on a farm whose dock was never repaired.
std::string groupOf(const Reply& reply) {
    if (reply.command == cmd::kBuildDockOrderBoat || reply.command == cmd::kFinishBuildDockOrderBoat)
        return "dock";
    return std::to_string(reply.command / 1000 * 1000) + "s";
}

std::vector<std::string> groups() {
    std::vector<std::string> all;
    for (const Reply& reply : replies::catalogue())
        if (!reply.answers.empty() && std::find(all.begin(), all.end(), groupOf(reply)) == all.end())
            all.push_back(groupOf(reply));
    return all;
}

class SeesAnswers : public GameStateSnapshot, public ::testing::WithParamInterface<std::string> {};

// Each answer's success after its own request, with bodies whose numbers and ids can name what the farm
// holds: a snapshot blind to what it sets sees no change. An entry named as changing nothing changes
// nothing.
TEST_P(SeesAnswers, EveryAnswersSuccessAfterItsRequest) {
    const bool dock = GetParam() == "dock";
    if (dock) {
        standin::BoatRecord unrepaired = orderBoat.record(100001);
        unrepaired.dockBuildStart = -1;
        orderBoat.setRecord(100001, unrepaired);
    }
    enterStillFarm(!dock);
    std::vector<std::string> unasked, blind, notStill;
    int changing = 0, still = 0;
    const std::vector<std::pair<long long, std::string>> plans = {
        {1, "crop_wheat"}, {3, "gold"}, {0, "crop_corn"}, {2, "food_chicken"}};
    for (const Reply& reply : replies::catalogue()) {
        if (reply.answers.empty() || groupOf(reply) != GetParam()) continue;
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

INSTANTIATE_TEST_SUITE_P(Commands, SeesAnswers, ::testing::ValuesIn(groups()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The figures of the self-check: how many answers must change the snapshot and how many the catalogue
// names as changing nothing.
TEST(GameStateCatalogue, NamesWhatChangesNothing) {
    int answers = 0, still = 0;
    for (const Reply& reply : replies::catalogue()) {
        if (reply.answers.empty()) continue;
        ++answers;
        if (std::string(reply.still) != "") ++still;
    }
    std::cout << answers << " answers: " << answers - still << " change the game's state, " << still
              << " are named as changing nothing\n";
    RecordProperty("answers", answers);
    RecordProperty("still", still);
    EXPECT_LT(still, answers / 4) << "most answers set something";
}

}  // namespace
