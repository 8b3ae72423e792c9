// Each answer of the catalogue given once more after its own request was settled changes nothing of
// the game's state (GameState.h).
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "replies/GameState.h"
#include "replies/ReplyFixture.h"

namespace {

using replies::lines;
using replies::Reply;
using replies::State;

// Each answer of the catalogue given after its own request, then once more after that request was
// settled: the second changes nothing.
class DuplicateAnswers : public replies::ReplyFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    std::vector<std::string> duplicateChanges() {
        std::vector<std::string> found;
        for (const Reply& reply : replies::catalogue()) {
            // The chat client has no server here: its connection's notices come in their own time.
            if (reply.answers.empty() || reply.socket == ReplySocket::chat ||
                replies::answerGroup(reply) != GetParam())
                continue;
            size_t asked = 0;
            for (int command : reply.answers) asked += server.requestsFor(command).size();
            if (!ask(reply)) {
                releaseHeld();
                continue;
            }
            // The success as the self-check gives it: one that names what the farm holds, else the
            // shape's with every number at 1.
            const auto named = replies::successesFor().find(reply.command);
            std::vector<standin::Bytes> own;
            if (reply.socket == ReplySocket::game && named != replies::successesFor().end())
                own = named->second();
            const standin::Bytes success = own.empty() ? body(reply, 1, "crop_wheat") : own.front();
            deliver(reply, 0, success);
            // The other answers of the same request, as the server sends them.
            for (const Reply& sibling : replies::catalogue())
                if (&sibling != &reply && sibling.socket == reply.socket &&
                    sibling.answers == reply.answers && sibling.command != reply.command)
                    deliver(sibling, 0, body(sibling, 1, "crop_wheat"));
            afterReply();
            // A request of the same command that went out while the stand-in held it is still owed
            // an answer: the second would answer it.
            size_t sent = 0;
            for (int command : reply.answers) sent += server.requestsFor(command).size();
            releaseHeld();
            rest();
            if (sent > asked + 1) continue;
            const State settled = replies::state();
            ++checked;
            deliver(reply, 0, success);
            afterReply();
            const std::string moved = replies::changes(settled, replies::state());
            if (!moved.empty())
                found.push_back(std::to_string(reply.command) + " \"" + reply.shape + "\":" + moved);
            rest();
        }
        std::cout << checked << " answers given again once settled\n";
        RecordProperty("checked", checked);
        return found;
    }
    int checked = 0;
};

TEST_P(DuplicateAnswers, ChangeNothingOnceTheirRequestIsSettled) {
    enterGroupFarm(GetParam());
    const std::vector<std::string> found = duplicateChanges();
    EXPECT_TRUE(found.empty()) << found.size()
                               << " answers given twice changed the game's state the second time:\n"
                               << lines(found);
}

INSTANTIATE_TEST_SUITE_P(Commands, DuplicateAnswers,
                         ::testing::ValuesIn(replies::ownHalf(replies::answerGroups())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
