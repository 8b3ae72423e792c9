// The snapshot the replies' properties compare (GameState.h) held to seeing what it guards: it stands
// still while nothing comes, and every catalogued answer's success after its own request changes it,
// but for the entries the catalogue names as changing nothing, whose success changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "Game/ZooEvent/AnimalManager.h"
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

class SeesAnswers : public GameStateSnapshot, public ::testing::WithParamInterface<std::string> {};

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

INSTANTIATE_TEST_SUITE_P(Commands, SeesAnswers, ::testing::ValuesIn(replies::answerGroups()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// What each holding gained (or lost) from one look to the next.
std::map<std::string, long long> gains(const replies::Holdings& from, const replies::Holdings& to) {
    std::map<std::string, long long> out;
    replies::Holdings names = from;
    names.insert(to.begin(), to.end());
    for (const auto& entry : names) {
        const long long was = from.count(entry.first) ? from.at(entry.first) : 0;
        const long long is = to.count(entry.first) ? to.at(entry.first) : 0;
        if (was != is) out[entry.first] = is - was;
    }
    return out;
}

std::string shown(const std::map<std::string, long long>& gained) {
    std::string out;
    for (const auto& [name, n] : gained)
        out += " " + name + " " + (n > 0 ? "+" : "") + std::to_string(n) + ";";
    return out.empty() ? " nothing" : out;
}

class CreditsAsCatalogued : public GameStateSnapshot, public ::testing::WithParamInterface<std::string> {
  protected:
    // What the success offers the player to take, taken as the player takes it: the gifts of the
    // received-gifts popup, the pickaxes of the mine's announcement, the ore waiting at the mine.
    static void takeWhatIsOffered() {
        if (guiMgr->receiveGift && guiMgr->receiveGift->isVisible())
            guiMgr->receiveGift->onButtonRelease(GUIReiceiveGift::BTN_RECEIVE, nullptr);
        if (guiMgr->endMineMapAnnounce && guiMgr->endMineMapAnnounce->isVisible())
            guiMgr->endMineMapAnnounce->onButtonRelease(1, nullptr);
        if (Mine* mine = game->world ? game->world->getMine() : nullptr)
            for (int i = 0; i < 50 && mine->harvestProduct(); ++i) {
            }
    }
    // What the success credits of itself: every other request the game sends meanwhile is answered
    // only once it is measured.
    std::map<std::string, long long> creditOf(const Reply& reply, const standin::Bytes& success) {
        std::set<int> others;
        for (const Reply& entry : replies::catalogue())
            for (int command : entry.answers)
                if (std::find(held.begin(), held.end(), command) == held.end()) others.insert(command);
        for (int command : others) server.hold(command);
        const replies::Holdings before = replies::holdings();
        deliver(reply, 0, success);
        frames(5);
        takeWhatIsOffered();
        const std::map<std::string, long long> credited = gains(before, replies::holdings());
        for (int command : others) server.release(command, true);
        return credited;
    }
};

// An asked success credits exactly what its entry says: nothing; or something, what its request asked
// for or what the reply names. Each answer is given twice, after a request of its own each time: as a
// success that names what the farm holds (else 3 gold), and as one naming 1 wheat. A farm's list,
// answered amid its load, is not held to it: the load's other answers bring what they bring.
TEST_P(CreditsAsCatalogued, EveryAnswersSuccessCreditsWhatItsEntrySays) {
    enterGroupFarm(GetParam());
    std::vector<std::string> wrong;
    int checked = 0;
    for (const Reply& reply : replies::catalogue()) {
        if (reply.answers.empty() || replies::answerGroup(reply) != GetParam()) continue;
        const auto& table = reply.socket == ReplySocket::chat ? replies::chatAsksFor() : replies::asksFor();
        const auto asking = table.find(reply.command);
        if (asking == table.end()) continue;  // the self-check names the answers the game does not ask
        if (const auto* how = asking->second.target<bool (*)()>(); how && *how == &replies::asks::reloadFarm)
            continue;
        std::map<std::string, long long> credited[2];
        bool sent = true;
        for (int i = 0; i < 2 && sent; ++i) {
            sent = ask(reply);
            if (sent) {
                const auto named = replies::successesFor().find(reply.command);
                std::vector<standin::Bytes> own;
                if (reply.socket == ReplySocket::game && named != replies::successesFor().end())
                    own = named->second();
                const standin::Bytes success = i == 1         ? body(reply, 1, "crop_wheat")
                                               : !own.empty() ? own.front()
                                                              : body(reply, 3, "gold");
                credited[i] = creditOf(reply, success);
            }
            releaseHeld();
            rest();
        }
        if (!sent) continue;  // the self-check names the answers whose request the game did not send
        ++checked;
        const std::string at = std::to_string(reply.command) + " \"" + reply.shape + "\" credits";
        const std::string both =
            " as the farm names it:" + shown(credited[0]) + " naming 1 wheat:" + shown(credited[1]);
        const bool none = credited[0].empty() && credited[1].empty();
        if (reply.credit == replies::Credit::none && !none)
            wrong.push_back(at + " nothing in the catalogue, yet" + both);
        if (reply.credit == replies::Credit::asked && none)
            wrong.push_back(at + " what was asked in the catalogue, yet" + both);
        if (reply.credit == replies::Credit::server && none)
            wrong.push_back(at + " what the reply names in the catalogue (" + reply.why + "), yet" + both);
    }
    std::cout << checked << " answers' credits held to their entries\n";
    RecordProperty("checked", checked);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " successes credit other than their entry says:\n"
                               << lines(wrong);
}

INSTANTIATE_TEST_SUITE_P(Commands, CreditsAsCatalogued, ::testing::ValuesIn(replies::answerGroups()),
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
