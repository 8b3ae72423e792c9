// The snapshot the replies' properties compare (GameState.h) held to seeing what it guards: it stands
// still while nothing comes, and every catalogued answer's success after its own request changes it,
// but for the entries the catalogue names as changing nothing.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "replies/GameState.h"
#include "replies/ReplyFixture.h"

namespace {

class GameStateSnapshot : public replies::ReplyFixture {};

// With the clock held, frames and keep-alives change nothing the snapshot names: whatever moves after a
// reply moved for the reply.
TEST_F(GameStateSnapshot, StandsStillWhileNothingComes) {
    enterStillFarm();
    const replies::State before = replies::state();
    EXPECT_GT(before.size(), 100u);
    for (int i = 0; i < 5; ++i) afterReply();
    frames(400);
    EXPECT_EQ(replies::changes(before, replies::state()), "");
}

}  // namespace
