// The snapshot the replies' properties compare (GameState.h) held to seeing what it guards: it stands
// still while nothing comes, and the catalogue names few answers as changing nothing. That every other
// answer's success changes it is SeesAnswersTest.cpp's.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "Game/ZooEvent/AnimalManager.h"
#include "replies/GameState.h"
#include "replies/ReplyFixture.h"

namespace {

using replies::Reply;
using replies::State;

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

// A friend's zoo asked about on that friend's farm and answered once the player is home again is not
// the own zoo: the answer changes nothing of the own farm, whatever state it names.
TEST_F(GameStateSnapshot, AFriendsZooAnsweredAtHomeChangesNothing) {
    enterGroupFarm("neighbour");
    ASSERT_FALSE(HasFatalFailure());
    hold(cmd::kFriendEventAnimal);
    const size_t asked = server.requestsFor(cmd::kFriendEventAnimal).size();
    AnimalManager::share()->sendRequestFriendEventAnimal();
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kFriendEventAnimal).size() > asked; }));
    friendMgr->backHome();
    ASSERT_TRUE(waitFor([] { return Game::isMyFarm() && game->farmLoaded; }));
    rest();
    for (int state : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(state);
        const State before = replies::state();
        for (const Reply& reply : replies::catalogue())
            if (reply.command == cmd::kFriendEventAnimal) deliver(reply, 0, body(reply, state, "gold"));
        afterReply();
        EXPECT_EQ(replies::changes(before, replies::state()), "");
    }
    releaseHeld();
}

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
