// An asked success credits exactly what its catalogue entry says (tests/support/ReplyCatalogue.h):
// nothing, what its request asked for, or what the reply names.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "replies/Holdings.h"
#include "replies/ReplyFixture.h"

namespace {

using replies::gains;
using replies::lines;
using replies::Reply;
using replies::shown;

class CreditsAsCatalogued : public replies::ReplyFixture, public ::testing::WithParamInterface<std::string> {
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

INSTANTIATE_TEST_SUITE_P(Commands, CreditsAsCatalogued,
                         ::testing::ValuesIn(replies::ownHalf(replies::answerGroups())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
