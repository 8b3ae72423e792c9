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
#include "Network/packet/CommandId.h"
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
        case cmd::kGetPlayerInfo:  // no player to load: the clock and the records keep what they had
            EXPECT_EQ(game->currentTime, 0);
            EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 0);
            EXPECT_FALSE(server.requestsFor(cmd::kDeviceInfo).empty());
            break;
        case cmd::kGetFarmData:  // no fields, and the chain asks on
            EXPECT_TRUE(game->world->getFields().empty());
            EXPECT_FALSE(server.requestsFor(cmd::kGetCoopData).empty());
            EXPECT_FALSE(server.requestsFor(cmd::kGetExpansionData).empty());
            break;
        case cmd::kGetCoopData:
            EXPECT_TRUE(game->world->getCoops().empty());
            EXPECT_FALSE(server.requestsFor(cmd::kGetAnimalData).empty());
            EXPECT_FALSE(server.requestsFor(cmd::kGetDataPetCoop).empty());
            break;
        case cmd::kGetMachineData:
            EXPECT_TRUE(game->world->getMachines().empty());
            break;
        case cmd::kGetAchievementData:  // the list stays as it was (empty before the first answer)
            EXPECT_TRUE(AchivementMgr::getInstance()->getListAchivement().empty());
            break;
        case cmd::kGetDataPetCoop:  // the pets are asked for whatever the answer
            EXPECT_FALSE(server.requestsFor(cmd::kGetDataPet).empty());
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, RefusedLoadReply,
                         ::testing::Values(LoadRefusal{cmd::kGetPlayerInfo, "player information"},
                                           LoadRefusal{cmd::kGetFarmData, "fields"},
                                           LoadRefusal{cmd::kGetCoopData, "coops"},
                                           LoadRefusal{cmd::kGetAnimalData, "animals"},
                                           LoadRefusal{cmd::kGetMachineData, "machines"},
                                           LoadRefusal{cmd::kGetMapItemData, "map items"},
                                           LoadRefusal{cmd::kGetFruitTreeData, "fruit trees"},
                                           LoadRefusal{cmd::kGetStorageData, "storage"},
                                           LoadRefusal{cmd::kGetAchievementData, "achievements"},
                                           LoadRefusal{cmd::kGetDataPetCoop, "pet houses"},
                                           LoadRefusal{cmd::kGetDataPet, "pets"}),
                         [](const auto& info) { return std::to_string(info.param.command); });

TEST_F(RefusedLoad, ASuccessCutShortStillStopsTheLoadWithTheLoadErrorBox) {
    server.on(cmd::kGetFarmData, [](FrameServer& s, const Request& r) {
        s.reply(r, {cmd::kGetFarmData, 0, {0x00, 0x03}});
    });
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
    refuse(cmd::kGetPlayerInfo, 5);
    refuse(cmd::kGetAchievementData, 5);
    testsupport::seedAchievements();  // the list an earlier load of the process left
    ASSERT_TRUE(loadOwnFarm());
    EXPECT_FALSE(loadErrorShown());
    // The refused list keeps the earlier one, and the details of its three timed types are asked for.
    EXPECT_EQ(AchivementMgr::getInstance()->getListAchivement().size(), 25u);
    EXPECT_TRUE(server.waitForCommand(cmd::kGetAchievementDetail, 3));
    OrderBoatMgr* boat = npcOrderMgr->getOrderBoatMgr();
    ASSERT_TRUE(waitFor([&] { return boat->getCrateObject(1) != nullptr; }));

    // Another error than "filled already": the server-error popup names the error and the command, and
    // what the fill took comes back.
    refuse(cmd::kFillCrateOrderBoat, 9);
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    ASSERT_EQ(boat->doFillCrate(boat->getCrateObject(0), 0), 1);
    ASSERT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat - 1);
    ASSERT_TRUE(waitFor([&] { return guiMgr->disconnect->isShown(); }));
    EXPECT_EQ(guiMgr->disconnect->getErrorCode(), 9);
    EXPECT_FALSE(boat->getCrateObject(0)->filled);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);

    // "Filled already": the crate closes and what was taken comes back.
    refuse(cmd::kFillCrateOrderBoat, standin::OrderBoatScenario::kAlreadyFilled);
    const int corn = dataMgr->getNumItemInventory("crop_corn");
    const int gold = dataMgr->getMyInfo()->getGold();
    ASSERT_EQ(boat->doFillCrate(boat->getCrateObject(1), 0), 1);
    ASSERT_TRUE(waitFor([&] { return boat->getCrateObject(1)->filled; }));
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), corn);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);  // nothing paid for a crate someone else filled
}

}  // namespace
