// The own farm's load against the stand-in server when the server refuses a reply of the load with its
// header alone: the load goes on as the refusal's error path says and the farm is shown, without the
// load-error box that a success cut short opens. Then a refused crate fill shows the server-error popup.
#include <ostream>
#include <string>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIErrorLoadGame.h"
#include "Game/OrderBoat/CrateObject.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Utility/DataMgr.h"
#include "server/standin/OrderBoatScenario.h"
#include "support/AchievementSeed.h"
#include "support/PlayerSession.h"

namespace {

using standin::FrameServer;
using standin::Request;

class RefusedLoad : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        npcOrderMgr = new NpcOrderMgr();  // the orders and the order boat of the load
    }
    void TearDown() override {
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        PlayerSession::TearDown();
    }
    // The server answers the command with its header and the error byte, nothing else.
    void refuse(int command, int error) {
        server.on(command, [command, error](FrameServer& s, const Request& r) {
            s.reply(r, {command, error, {}});
        });
    }
    bool loadErrorShown() const { return guiMgr->errorLoadGame && guiMgr->errorLoadGame->isVisible(); }
    testsupport::LogCapture log;
};

struct LoadRefusal {
    int command;
    const char* what;
};

void PrintTo(const LoadRefusal& refusal, std::ostream* out) {
    *out << refusal.command << " " << refusal.what;
}

class RefusedLoadReply : public RefusedLoad, public ::testing::WithParamInterface<LoadRefusal> {};

TEST_P(RefusedLoadReply, TheLoadGoesOnAndTheFarmIsShown) {
    refuse(GetParam().command, 5);
    ASSERT_TRUE(loadOwnFarm()) << GetParam().what;
    EXPECT_FALSE(loadErrorShown());
    EXPECT_FALSE(log.has("is shorter than its records, the load stops"));
    switch (GetParam().command) {
        case 1001:  // no player to load: the clock and the records keep what they had
            EXPECT_EQ(game->getCurrentTime(), 0);
            EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
            EXPECT_FALSE(server.requestsFor(1021).empty());
            break;
        case 2001:  // no fields, and the chain asks on
            EXPECT_TRUE(game->world->getFields().empty());
            EXPECT_FALSE(server.requestsFor(3001).empty());
            EXPECT_FALSE(server.requestsFor(7004).empty());
            break;
        case 3001:
            EXPECT_TRUE(game->world->getCoops().empty());
            EXPECT_FALSE(server.requestsFor(3002).empty());
            EXPECT_FALSE(server.requestsFor(16001).empty());
            break;
        case 5001:
            EXPECT_TRUE(game->world->getMachines().empty());
            break;
        case 9023:  // the list stays as it was (empty before the first answer)
            EXPECT_TRUE(AchivementMgr::getInstance()->getListAchivement().empty());
            break;
        case 16001:  // the pets are asked for whatever the answer
            EXPECT_FALSE(server.requestsFor(16002).empty());
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, RefusedLoadReply,
                         ::testing::Values(LoadRefusal{1001, "player information"},
                                           LoadRefusal{2001, "fields"}, LoadRefusal{3001, "coops"},
                                           LoadRefusal{3002, "animals"}, LoadRefusal{5001, "machines"},
                                           LoadRefusal{7001, "map items"}, LoadRefusal{8001, "fruit trees"},
                                           LoadRefusal{9003, "storage"}, LoadRefusal{9023, "achievements"},
                                           LoadRefusal{16001, "pet houses"}, LoadRefusal{16002, "pets"}),
                         [](const auto& info) { return std::to_string(info.param.command); });

TEST_F(RefusedLoad, ASuccessCutShortStillStopsTheLoadWithTheLoadErrorBox) {
    server.on(2001, [](FrameServer& s, const Request& r) { s.reply(r, {2001, 0, {0x00, 0x03}}); });
    preloader.setVisible(true);
    game->connectToServer();
    ASSERT_TRUE(waitFor([&] { return loadErrorShown(); }));
    EXPECT_TRUE(log.has("farm reply 2001 is shorter than its records, the load stops"));
    EXPECT_FALSE(game->farmLoaded);
}

TEST_F(RefusedLoad, PlayerInfoAndAchievementsRefusedThenRefusedCrateFills) {
    standin::OrderBoatScenario boats;
    standin::BoatRecord record;
    record.departure = farmtest::kServerTime + 3600;
    for (const char* item : {"crop_wheat", "crop_corn"}) {
        standin::BoatCrate crate;
        crate.item = item;
        crate.count = 1;
        crate.gold = 10;
        record.crates.push_back(crate);
    }
    boats.setRecord(100001, record);  // the new player the stand-in makes at the login
    boats.install(server);
    refuse(1001, 5);
    refuse(9023, 5);
    testsupport::seedAchievements();  // the list an earlier load of the process left
    ASSERT_TRUE(loadOwnFarm());
    EXPECT_FALSE(loadErrorShown());
    // The refused list keeps the earlier one, and the details of its three timed types are asked for.
    EXPECT_EQ(AchivementMgr::getInstance()->getListAchivement().size(), 25u);
    EXPECT_TRUE(server.waitForCommand(9025, 3));
    OrderBoatMgr* boat = npcOrderMgr->getOrderBoatMgr();
    ASSERT_TRUE(waitFor([&] { return boat->getCrateObject(1) != nullptr; }));

    // Another error than "filled already": the server-error popup names the error and the command.
    refuse(6002, 9);
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    ASSERT_EQ(boat->doFillCrate(boat->getCrateObject(0), 0), 1);
    ASSERT_TRUE(waitFor([&] { return guiMgr->disconnect->isShown(); }));
    EXPECT_EQ(guiMgr->disconnect->getErrorCode(), 9);
    EXPECT_FALSE(boat->getCrateObject(0)->filled);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat - 1);

    // "Filled already": the crate closes and what was taken comes back.
    refuse(6002, standin::OrderBoatScenario::kAlreadyFilled);
    const int corn = dataMgr->getNumItemInventory("crop_corn");
    const int gold = dataMgr->getMyInfo()->getGold();
    ASSERT_EQ(boat->doFillCrate(boat->getCrateObject(1), 0), 1);
    ASSERT_TRUE(waitFor([&] { return boat->getCrateObject(1)->filled; }));
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), corn);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);  // nothing paid for a crate someone else filled
}

}  // namespace
