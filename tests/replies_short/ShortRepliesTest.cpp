// Answers cut inside their header (controller id and command id, no error byte; and shorter still),
// on the loaded own farm of the home market. Such an answer is no success: it settles the request it
// answers as refused, so that what the request took comes back and the building is free for its next
// request; with nothing in flight it changes nothing, whichever entry of the catalogue it stands for.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Context/ContextLobsterMachine.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/Mine.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/OrderBoat/Dock.h"
#include "Network/GameClock.h"
#include "Utility/ModelKind.h"
#include "replies/RequestFixture.h"

namespace {

using replies::Cut;
using replies::Reply;

constexpr int kLevel = 50;  // above every building's opening level

class ShortReplies;

// A building's request and how the farm is made ready for it.
struct Building {
    const char* what;
    int reply;  // the answer's command
    // The stand-in's farm before the game loads it, where the load must show a state.
    std::function<void(ShortReplies&)> beforeLoad;
    // The loaded farm made ready for the request.
    std::function<void(ShortReplies&)> ready;
    // The request, sent as the game sends it; false when the game would not send it.
    std::function<bool()> ask;
};

// Named in the test's name and its failures.
void PrintTo(const Building& building, std::ostream* out) {
    *out << building.what;
}

long now() {
    return static_cast<long>(GameClock::now());
}

GUIInfoItemMiss* dialog() {
    return guiMgr->infoItemMiss;
}

// The confirmation that the dialog asks for a price the player has, answered yes.
bool confirmed() {
    if (!dialog()->isVisible() || dialog()->getMode() != GUIInfoItemMiss::MODE_YES_NO) return false;
    dialog()->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    return true;
}

// The progress window's ruby finish of a building under way, the window opened as a tap opens it.
bool finishedWithRuby(Model* building) {
    if (!building) return false;
    guiMgr->contextProgressbar->hide();
    guiMgr->contextMgr->initWithModel(building);
    if (!guiMgr->contextProgressbar->isVisible()) return false;
    guiMgr->contextProgressbar->onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    return true;
}

Model* fishingHouse() {
    return game->world->getModelByType(ModelKind::FishingHouse, "fishing_house");
}

LobsterMachine* lobsterMachine() {
    return dynamic_cast<LobsterMachine*>(
        game->world->getModelByType(ModelKind::LobsterMachine, "lobster_machine"));
}

Model* guildHouse() {
    return game->world->getModelByType(ModelKind::GuildHouse, GuildMgr::kHouseId);
}

class ShortReplies : public replies::RequestFixture, public ::testing::WithParamInterface<Building> {
  protected:
    void SetUp() override {
        RequestFixture::SetUp();
        if (GetParam().beforeLoad) GetParam().beforeLoad(*this);
        enterStillFarm();
        // The level every building opens at, and enough of both to pay any.
        raiseLevel(kLevel);
        hold("gold", 1000000);
        hold("ruby", 1000);
        settle();
    }
};

TEST_P(ShortReplies, SettleTheirRequestAsRefused) {
    const Building& building = GetParam();
    for (const Cut& cut : replies::cuts()) {
        SCOPED_TRACE(replies::shown(cut));
        building.ready(*this);
        settle();
        const replies::State before = replies::state();
        // A building whose last answer did not free it sends nothing.
        ASSERT_TRUE(send(building.reply, building.ask)) << building.what << ": the game did not send it";
        answerCut(entry(building.reply), cut);
        EXPECT_EQ(replies::changes(before, replies::state()), "") << building.what;
    }
    building.ready(*this);
    settle();
    EXPECT_TRUE(send(building.reply, building.ask)) << building.what << ": not sent after the cut answers";
}

std::vector<Building> buildings() {
    auto none = [](ShortReplies&) {};
    return {
        {"the train gate repaired for gold", cmd::kUnlockTrainGate, nullptr,
         [](ShortReplies&) { game->world->getTrainGate()->setTimeBuildSince(-1); },
         [] {
             game->world->getTrainGate()->processSelected(nullptr, false);
             return confirmed();
         }},
        {"the train gate's repair finished with ruby", cmd::kFinishBuildTrainGate, nullptr,
         [](ShortReplies&) { game->world->getTrainGate()->setTimeBuildSince(now() - 10); },
         [] { return finishedWithRuby(game->world->getTrainGate()); }},
        {"the boat's dock repaired for gold", cmd::kBuildDockOrderBoat, nullptr,
         [](ShortReplies&) { game->world->getDock()->setTimeBuildSince(-1); },
         [] {
             game->world->getDock()->processSelected(nullptr, 0);
             return confirmed();
         }},
        {"the boat's dock's repair finished with ruby", cmd::kFinishBuildDockOrderBoat, nullptr,
         [](ShortReplies&) { game->world->getDock()->setTimeBuildSince(now() - 10); },
         [] { return finishedWithRuby(game->world->getDock()); }},
        {"the mine repaired for gold", cmd::kBuildMine, nullptr,
         [](ShortReplies&) { game->world->getMine()->setTimeBuildSince(-1); },
         [] {
             game->world->getMine()->processSelected(nullptr, false);
             return confirmed();
         }},
        {"the mine's repair finished with ruby", cmd::kFinishBuildMine, nullptr,
         [](ShortReplies&) { game->world->getMine()->setTimeBuildSince(now() - 10); },
         [] { return finishedWithRuby(game->world->getMine()); }},
        {"the fishing dock repaired for gold", cmd::kUnlockFishTent, nullptr,
         [](ShortReplies& at) { at.fishingDockSince(-1); },
         [] {
             FishingObject::share()->doSelectedFishingHouse(nullptr);
             return confirmed();
         }},
        {"the fishing dock's repair finished with ruby", cmd::kQuickBuildFishTent, nullptr,
         [](ShortReplies& at) { at.fishingDockSince(now() - 10); },
         [] { return finishedWithRuby(fishingHouse()); }},
        {"the lobster pool's building finished with ruby", cmd::kQuickBuildLobster, nullptr,
         [](ShortReplies&) {
             LobsterPool* pool = FishingObject::share()->getLobsterPool();
             pool->init(now() - 10, {}, 1, static_cast<int>(pool->getPosition().x),
                        static_cast<int>(pool->getPosition().y), pool->isFlip());
         },
         [] {
             guiMgr->contextLobsterMachine->hide();
             FishingObject::share()->doOpenConextLobster(lobsterMachine());
             if (!guiMgr->contextLobsterMachine->isVisible()) return false;
             guiMgr->contextLobsterMachine->onButtonRelease(ContextLobsterMachine::kRubyButton, nullptr);
             return true;
         }},
        {"the guild house unlocked for gold", cmd::kUnlockGuild, nullptr, none,
         [] {
             GuildMgr::share()->openGui();
             return confirmed();
         }},
        {"the guild house's building finished with ruby", cmd::kQuickFinishUnlockGuild,
         [](ShortReplies& at) { at.guildHouseSince(farmtest::kServerTime - 10); }, none,
         [] { return finishedWithRuby(guildHouse()); }},
    };
}

INSTANTIATE_TEST_SUITE_P(Buildings, ShortReplies, ::testing::ValuesIn(buildings()),
                         [](const ::testing::TestParamInfo<Building>& info) {
                             return std::to_string(info.param.reply);
                         });

// Every entry of the catalogue, on either socket, cut inside its header with nothing in flight: it
// changes nothing of the game.
class ShortUnasked : public replies::RequestFixture {};

TEST_F(ShortUnasked, ChangeNothingForAnyEntry) {
    enterStillFarm();
    std::vector<std::string> moved;
    for (const Reply& reply : replies::catalogue())
        for (const Cut& cut : replies::cuts()) {
            const replies::State before = replies::state();
            answerCut(reply, cut);
            const std::string changed = replies::changes(before, replies::state());
            if (!changed.empty())
                moved.push_back(std::to_string(reply.command) + " cut to " + replies::shown(cut) + ":" +
                                changed);
        }
    std::string listed;
    for (const std::string& line : moved) listed += "  " + line + "\n";
    EXPECT_TRUE(moved.empty()) << moved.size() << " cut answers changed the game:\n" << listed;
}

}  // namespace
