// The guild house on the own farm, tapped through the map's touch handling against the stand-in
// server: the unlock paid and confirmed, the build on the game clock, the quick finish from the
// progress window and the opening that makes the guild features and the chat button reachable.
#include <gtest/gtest.h>

#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/GuildHouseModel.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIMain.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "guild/GuildFixture.h"
#include "support/ServerRequests.h"

namespace {

using namespace guildtest;

class GuildHouseTest : public GuildSession {
  protected:
    void SetUp() override {
        GuildSession::SetUp();
        game->editMap.start();  // the map layout, which places the guild house
        guilds.setHouse(kLeader, -1);
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
        ASSERT_TRUE(playAs(kLeader));
        guiMgr->hideAll();
        house =
            dynamic_cast<GuildHouseModel*>(game->world->getModelByType(ModelKind::GuildHouse, "guild_house"));
        ASSERT_NE(house, nullptr);
    }
    void TearDown() override {
        inputHandler = nullptr;
        GuildSession::TearDown();
    }
    // A finger on the house's middle tile, as a player taps it.
    void tapHouse() {
        const eng::Point tile = house->getPosLogic();
        tapAt(game->world->getMapLayer()->logicToScreen(eng::Point(tile.x + 1.5f, tile.y + 1.5f)));
        settle();
    }
    bool until(const std::function<bool()>& done) { return nettest::stepUntil(done); }

    InputHandler* input = nullptr;
    GuildHouseModel* house = nullptr;
};

TEST_F(GuildHouseTest, UnlockedByTapAndConfirmBuiltByTheClockThenOpened) {
    ASSERT_EQ(mgr()->getStateGuild(), GuildMgr::kLocked);
    ASSERT_NE(house->getImageModel(), nullptr);
    EXPECT_TRUE(house->getImageModel()->isVisible());
    const int gold = me()->getGold();

    tapHouse();
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getItems().at("gold"), GuildConfig::share()->getPriceUnlock());
    tapButton(dialog->getButton(GUIInfoItemMiss::BTN_CHECK));
    ASSERT_TRUE(until([&] { return mgr()->getStateGuild() == GuildMgr::kBuilding; }));
    EXPECT_EQ(me()->getGold(), gold - GuildConfig::share()->getPriceUnlock());
    EXPECT_EQ(server.requestsFor(cmd::kUnlockGuild).at(0).body, (standin::Bytes{0}));
    ASSERT_NE(house->getFoundation(), nullptr);
    EXPECT_EQ(house->foundationName(false), "foundation3x3");
    EXPECT_FALSE(house->getImageModel()->isVisible());

    // Building lasts the settings' time on the game clock: still building at its end, built a second later.
    const long long start = mgr()->getBuiltSince();
    game->currentTime = start + GuildConfig::share()->getTimeUnlock();
    EXPECT_EQ(mgr()->getStateGuild(), GuildMgr::kBuilding);
    game->currentTime += 1;
    EXPECT_EQ(mgr()->getStateGuild(), GuildMgr::kBuilt);
    house->refresh();

    // Built is not open: one more tap sends the opening, whose answer opens the house.
    tapHouse();
    ASSERT_TRUE(until([&] { return mgr()->getStateGuild() == GuildMgr::kOpen; }));
    EXPECT_EQ(server.requestsFor(cmd::kFinishUnlockGuild).at(0).body, standin::Bytes{});
    EXPECT_EQ(guilds.house(kLeader), 0);
    ASSERT_TRUE(until([&] { return !server.requestsFor(cmd::kGetAllGuild).empty(); }));

    // Open: a tap shows the guild window.
    ASSERT_TRUE(until([&] { return !mgr()->isWaiting(); }));
    tapHouse();
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(GuildHouseTest, TheProgressWindowFinishesTheBuildAtOnceForTheFullRubyPrice) {
    mgr()->doUnlockGuild(false);
    ASSERT_TRUE(until([&] { return mgr()->getStateGuild() == GuildMgr::kBuilding && !mgr()->isWaiting(); }));
    me()->addXu(GuildConfig::share()->getRubyQuickTime(0) - me()->getXu());

    tapHouse();
    ContextProgressbar* progress = guiMgr->contextProgressbar;
    ASSERT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->getModel(), house);
    // The ruby button asks twice.
    tapButton(progress->getRubyButton());
    tapButton(progress->getRubyButton());
    ASSERT_TRUE(until([&] { return mgr()->getStateGuild() == GuildMgr::kBuilt; }));
    EXPECT_EQ(server.requestsFor(cmd::kQuickFinishUnlockGuild).at(0).body, (standin::Bytes{111}));
    EXPECT_EQ(house->foundationName(true), "foundation3x3finish");
    EXPECT_LT(mgr()->getBuiltSince() + GuildConfig::share()->getTimeUnlock(), game->currentTime);
}

// The server refuses the house's requests from here on.
void refuseHouse(standin::GameServerStandin& server) {
    for (int command : {cmd::kUnlockGuild, cmd::kFinishUnlockGuild, cmd::kQuickFinishUnlockGuild})
        server.on(command, [command](standin::FrameServer& s, const standin::Request& r) {
            s.reply(r, {command, 7, {}});
        });
}

TEST_F(GuildHouseTest, ARefusedUnlockGivesTheGoldBackAndTheHouseStaysLocked) {
    const int gold = me()->getGold();
    refuseHouse(server);
    tapHouse();
    tapButton(guiMgr->infoItemMiss->getButton(GUIInfoItemMiss::BTN_CHECK));
    ASSERT_TRUE(until([&] { return !server.requestsFor(cmd::kUnlockGuild).empty() && !mgr()->isWaiting(); }));
    EXPECT_EQ(me()->getGold(), gold);
    EXPECT_EQ(mgr()->getStateGuild(), GuildMgr::kLocked);
    EXPECT_EQ(house->getFoundation() == nullptr || !house->getFoundation()->isVisible(), true);
    EXPECT_TRUE(house->getImageModel()->isVisible());
}

TEST_F(GuildHouseTest, ARefusedQuickFinishGivesTheRubiesBackAndTheHouseBuildsOn) {
    mgr()->doUnlockGuild(false);
    ASSERT_TRUE(until([&] { return mgr()->getStateGuild() == GuildMgr::kBuilding && !mgr()->isWaiting(); }));
    const long long since = mgr()->getBuiltSince();
    me()->addXu(3 * GuildConfig::share()->getRubyQuickTime(0) - me()->getXu());
    const int rubies = me()->getXu();
    server.off(cmd::kQuickFinishUnlockGuild);  // the answer is the test's

    ContextProgressbar* progress = guiMgr->contextProgressbar;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The first window moved the map to the house; the second opens as the context manager opens it.
        if (attempt == 0)
            tapHouse();
        else
            mgr()->doOpendContext(house);
        ASSERT_TRUE(progress->isVisible());
        tapButton(progress->getRubyButton());  // the ruby button asks twice
        tapButton(progress->getRubyButton());
    }
    // The second finish, while the first waits for its answer, is neither sent nor charged.
    const int charged = rubies - me()->getXu();
    EXPECT_GT(charged, 0);
    ASSERT_TRUE(until([&] { return !server.requestsFor(cmd::kQuickFinishUnlockGuild).empty(); }));
    settle();
    EXPECT_EQ(server.requestsFor(cmd::kQuickFinishUnlockGuild).size(), 1u);
    EXPECT_TRUE(mgr()->isWaiting());

    deliver(cmd::kQuickFinishUnlockGuild, {}, 7);
    EXPECT_FALSE(mgr()->isWaiting());
    EXPECT_EQ(me()->getXu(), rubies);
    EXPECT_EQ(mgr()->getBuiltSince(), since);
    EXPECT_EQ(mgr()->getStateGuild(), GuildMgr::kBuilding);
}

TEST_F(GuildHouseTest, ARefusedOpeningLeavesTheHouseBuiltToBeOpenedAgain) {
    guilds.setHouse(kLeader,
                    static_cast<int>(farmtest::kServerTime) - GuildConfig::share()->getTimeUnlock() - 10);
    mgr()->doGetData();
    ASSERT_TRUE(until([&] { return mgr()->getStateGuild() == GuildMgr::kBuilt && !mgr()->isWaiting(); }));
    refuseHouse(server);
    tapHouse();
    ASSERT_TRUE(
        until([&] { return !server.requestsFor(cmd::kFinishUnlockGuild).empty() && !mgr()->isWaiting(); }));
    EXPECT_EQ(mgr()->getStateGuild(), GuildMgr::kBuilt);
    EXPECT_FALSE(guiMgr->mainHud->getButton(GUIMain::BTN_CHAT)->getVisible());
    EXPECT_TRUE(server.requestsFor(cmd::kGetAllGuild).empty());
    // The house still answers a tap with the opening.
    server.off(cmd::kFinishUnlockGuild);
    tapHouse();
    ASSERT_TRUE(testsupport::flushRequests(server));
    EXPECT_EQ(server.requestsFor(cmd::kFinishUnlockGuild).size(), 2u);
}

TEST_F(GuildHouseTest, BelowTheUnlockLevelATapPaysNothingAndSendsNothing) {
    me()->addLevel(GuildConfig::share()->getLevelUnlock() - 1 - me()->getLevel());
    tapHouse();
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
    mgr()->doReadyUnlockGuild();
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kUnlockGuild).empty());
    EXPECT_EQ(mgr()->getStateGuild(), GuildMgr::kLocked);
}

}  // namespace
