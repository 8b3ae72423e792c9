// The own farm's load against the stand-in server's farm: the requests after the player information,
// the reply chain ending on the machines, then the loading screen hidden, the farm loaded and the
// post-load requests sent; the records on the map; the once-per-process requests; a newer server
// version.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Game/BaseNPC.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/MineInputHandler.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "engine/audio/AudioEngine.h"
#include "host/DesktopHost.h"
#include "support/FarmSessionFixture.h"
#include "support/ServerRequests.h"

namespace {

using farmtest::kServerTime;
using standin::WireWriter;

class FarmLoad : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        game->editMap.start();
    }
};

TEST_F(FarmLoad, OwnFarmLoadsThroughTheChainAndEndsOnTheMachines) {
    ASSERT_TRUE(loadOwnFarm());
    const std::vector<int> sent = from(cmd::kDeviceInfo);
    // The first requests of the own farm, in order, right after the device report.
    ASSERT_GE(sent.size(), 9u);
    EXPECT_EQ(std::vector<int>(sent.begin(), sent.begin() + 9),
              (std::vector<int>{cmd::kDeviceInfo, cmd::kGetFarmData, cmd::kGetStorageData,
                                cmd::kGetStorageData, cmd::kGetFruitTreeData, cmd::kGetDataNewspaperAds,
                                cmd::kGetMapItemData, cmd::kGetDecoData, cmd::kGetAchievementData}));
    const auto storage = server.requestsFor(cmd::kGetStorageData);
    EXPECT_EQ(storage[0].body, WireWriter().u8(2).bytes());  // warehouse first, then silo
    EXPECT_EQ(storage[1].body, WireWriter().u8(1).bytes());
    // The chain: 7004 and 3001 after the fields, 3002 and 16001 after the coops, 5001 after the
    // animals, 16002 after the pet houses; the load ends on 5001 with 11002, 9007, 1002, 9008, 1023.
    auto position = [&](int command) { return std::find(sent.begin(), sent.end(), command) - sent.begin(); };
    EXPECT_LT(position(cmd::kGetFarmData), position(cmd::kGetExpansionData));
    EXPECT_LT(position(cmd::kGetExpansionData), position(cmd::kGetCoopData));
    EXPECT_LT(position(cmd::kGetCoopData), position(cmd::kGetAnimalData));
    EXPECT_LT(position(cmd::kGetAnimalData), position(cmd::kGetDataPetCoop));
    EXPECT_LT(position(cmd::kGetAnimalData), position(cmd::kGetMachineData));
    EXPECT_LT(position(cmd::kGetDataPetCoop), position(cmd::kGetDataPet));
    // On the first load of the process the payment and feature requests come between 1002 and 9008.
    auto next = sent.begin();
    for (int command :
         {cmd::kGetShopData, cmd::kGetPosStorage, cmd::kUpdateRuby, cmd::kGetDataMine, cmd::kGetEventInfo}) {
        next = std::find(next, sent.end(), command);
        EXPECT_NE(next, sent.end()) << command;
    }
    EXPECT_EQ(server.requestsFor(cmd::kGetExpansionData)[0].body,
              WireWriter().i32(dataMgr->getMyInfo()->getUId()).bytes());
    EXPECT_EQ(server.requestsFor(cmd::kGetShopData)[0].body,
              WireWriter().i32(dataMgr->getMyInfo()->getUId()).bytes());
    for (int empty : {cmd::kGetFarmData, cmd::kGetCoopData, cmd::kGetAnimalData, cmd::kGetMachineData,
                      cmd::kGetFruitTreeData, cmd::kGetMapItemData, cmd::kGetDataPetCoop, cmd::kGetDataPet,
                      cmd::kGetPosStorage, cmd::kGetDataMine})
        EXPECT_EQ(server.requestsFor(empty)[0].body, WireWriter().text("").bytes()) << empty;
    EXPECT_EQ(server.requestsFor(cmd::kUpdateRuby)[0].body, WireWriter().i32(111).bytes());
    EXPECT_EQ(server.requestsFor(cmd::kGetEventInfo)[0].body, WireWriter().i32(11).bytes());
    EXPECT_FALSE(preloader.isVisible());
    EXPECT_TRUE(game->farmLoaded);
}

TEST_F(FarmLoad, RecordsLandOnTheirTilesWithTheServersIdsAndTimes) {
    ASSERT_TRUE(loadOwnFarm());
    GameWorld* world = game->world;

    auto* wheat = dynamic_cast<Farm*>(at(2, 9, 8));
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->getTypeId(), "crop_wheat");
    EXPECT_EQ(wheat->getAutoId(), 101);
    EXPECT_TRUE(wheat->isVisible());  // on the map and no land locked
    ASSERT_NE(wheat->getContract(), nullptr);
    EXPECT_EQ(wheat->getContract()->getStartTime(), kServerTime - 60);  // the server's start, whole
    auto* empty = dynamic_cast<Farm*>(at(2, 10, 9));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTypeId(), "empty_field");
    EXPECT_EQ(empty->getContract(), nullptr);
    EXPECT_TRUE(empty->isRotated());
    EXPECT_EQ(world->getFields().size(), 5u);
    EXPECT_EQ(world->getModelByPosLogic(eng::Point(9, 8), false), wheat);

    Model* chickens = at(3, 16, 6);
    ASSERT_NE(chickens, nullptr);
    EXPECT_EQ(chickens->getAutoId(), 201);
    // The animals sit in their coops: fed ones grow from the server's time, the unfed one is hungry.
    ASSERT_EQ(game->coopById.count(201), 1u);
    ASSERT_EQ(game->coopById.count(202), 1u);
    EXPECT_EQ(game->coopById[201], chickens);
    const std::vector<Animal*>& hens = game->coopById[201]->getAnimals();
    ASSERT_EQ(hens.size(), 3u);
    std::map<int, Animal*> byId;
    for (Animal* hen : hens) byId[hen->getAutoId()] = hen;
    ASSERT_EQ(byId.count(301), 1u);
    ASSERT_NE(byId[301]->getContract(), nullptr);
    EXPECT_EQ(byId[301]->getContract()->getStartTime(), kServerTime - 300);
    ASSERT_EQ(byId.count(303), 1u);
    EXPECT_EQ(byId[303]->getContract(), nullptr);
    EXPECT_EQ(game->coopById[202]->getAnimals().size(), 2u);

    auto* mill = dynamic_cast<Machine*>(at(5, 7, 2));
    ASSERT_NE(mill, nullptr);
    EXPECT_EQ(mill->getAutoId(), 401);
    EXPECT_EQ(mill->getQueueCapacity(), 3);
    EXPECT_EQ(mill->getQueueStartTime(), kServerTime - 120);
    EXPECT_EQ(mill->getLastProduct(), "food_cow");
    EXPECT_EQ(mill->getLastInQueueTime(), kServerTime - 100);
    EXPECT_EQ(mill->getBuiltSince(), 0);
    auto* bakery = dynamic_cast<Machine*>(at(5, 13, 9));
    ASSERT_NE(bakery, nullptr);
    EXPECT_EQ(bakery->getBuiltSince(), kServerTime - 600);
    EXPECT_EQ(bakery->getUpgradeLevel(), 2);
    EXPECT_TRUE(bakery->isRotated());

    auto* apple = dynamic_cast<FruitTree*>(at(8, 15, 3));
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->getCutItem(), "tool_axe");
    EXPECT_EQ(apple->getAutoId(), 501);
    ASSERT_NE(at(12, 3, 5), nullptr);
    EXPECT_TRUE(at(12, 3, 5)->isRotated());
    EXPECT_EQ(at(13, 10, 1)->getAutoId(), 801);
    EXPECT_EQ(game->petCoopById.count(801), 1u);

    // The layout's fixed buildings join the farm; its "item_none" entries only block their tiles.
    ASSERT_NE(world->getTempleHouse(), nullptr);
    EXPECT_EQ(world->getTempleHouse()->getPosLogic(), eng::Point(10, 4));
    EXPECT_NE(world->getOrderTable(), nullptr);
    EXPECT_NE(world->getMailBox(), nullptr);
    EXPECT_EQ(world->getModelByPosLogic(eng::Point(0, 0), false), nullptr);
    EXPECT_FALSE(world->canPlace(eng::Point(0, 0), eng::Size(1, 1), false, -1));
    for (Model* model : world->getModels()) EXPECT_NE(model->getTypeId(), "item_none");

    // The storage positions come after the completion.
    ASSERT_TRUE(nettest::stepUntil([&] { return at(9, 0, 2) && at(10, 4, 2); }));
    EXPECT_EQ(at(9, 0, 2)->getTypeId(), "silo");
    EXPECT_EQ(at(10, 4, 2)->getTypeId(), "wareHouse");
}

TEST_F(FarmLoad, AQueueSizeBeyondTheTablesIsClampedWithALogLine) {
    farm.editOwnFarm([](rapidjson::Value& own, rapidjson::Document::AllocatorType&) {
        own["machines"][0]["slots"] = 2000000000;
        own["machines"][1]["slots"] = -4;
    });
    testsupport::LogCapture log;
    ASSERT_TRUE(loadOwnFarm());
    auto* mill = dynamic_cast<Machine*>(at(5, 7, 2));
    auto* bakery = dynamic_cast<Machine*>(at(5, 13, 9));
    ASSERT_NE(mill, nullptr);
    ASSERT_NE(bakery, nullptr);
    // The queue window expands a queue to nine places at most.
    EXPECT_EQ(mill->getQueueCapacity(), 9);
    EXPECT_EQ(bakery->getQueueCapacity(), 0);
    EXPECT_TRUE(log.has("machine 401: queue size 2000000000 clamped to 9"));
    EXPECT_TRUE(log.has("machine 402: queue size -4 clamped to 0"));
}

TEST_F(FarmLoad, OncePerProcessRequestsRunOnTheFirstLoadOnly) {
    ASSERT_TRUE(loadOwnFarm());
    host::DesktopHost& host = host::DesktopHost::shared();
    EXPECT_EQ(host.callsTo("sendLogLogin").size(), 1u);  // the link-Facebook reminder's login record
    EXPECT_FALSE(game->firstFarmLoad);
    Model* firstWheat = at(2, 9, 8);

    // A reload after an account switch: the farm comes back from the pool, the once-per-process
    // requests stay done and the switch's own refresh runs once; without a visit of the spin car (the
    // player is below its level) no car stands on the farm.
    game->accountSwitched = true;
    testsupport::clearRequests(server);
    game->reloadMyFarm(dataMgr->getMyInfo()->getUId());
    EXPECT_FALSE(game->farmLoaded);
    EXPECT_TRUE(game->world->getModels().empty());
    EXPECT_TRUE(preloader.isVisible());
    ASSERT_TRUE(nettest::stepUntil([&] { return game->farmLoaded; }));
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetEventInfo).empty(); }));
    EXPECT_EQ(host.callsTo("sendLogLogin").size(), 1u);
    EXPECT_FALSE(game->accountSwitched);
    EXPECT_EQ(at(2, 9, 8), firstWheat);
    auto car = game->world->getNpcs().find(8);
    EXPECT_TRUE(car == game->world->getNpcs().end() || !car->second->isVisible());
    EXPECT_EQ(server.requestsFor(cmd::kGetFarmData).size(), 1u);
    EXPECT_EQ(server.requestsFor(cmd::kGetShopData).size(), 1u);
}

TEST_F(FarmLoad, VisitedFarmCompletionSendsNoneOfTheOwnFarmsRequests) {
    ASSERT_TRUE(loadOwnFarm());
    UserInfo neighbour;
    neighbour.setUId(900001);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(neighbour));
    testsupport::clearRequests(server);
    game->clean();
    preloader.setVisible(true);
    game->initDataComplete();
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetEventInfo).empty(); }));
    const std::vector<int> sent = commands();
    // The visited farm is asked for its zoo state and whether it offers a lucky box.
    EXPECT_EQ(sent, (std::vector<int>{cmd::kFriendEventAnimal, cmd::kGetLuckyBox, cmd::kGetDataMine,
                                      cmd::kGetEventInfo}));
    EXPECT_TRUE(game->farmLoaded);
    EXPECT_FALSE(preloader.isVisible());
    EXPECT_EQ(game->world->getNpcs().count(8), 0u);  // no spin car on a visit
    dataMgr->showOwnFarm();
}

TEST_F(FarmLoad, ANewerServerVersionShowsOnlyTheUpdateDialog) {
    server.scenario().latestVersion = GameConfig::shared()->getCurrentVersion() + 1;
    server.scenario().updateLink = "https://example.invalid/farm-update";
    preloader.setVisible(true);
    game->connectToServer();
    ASSERT_TRUE(nettest::stepUntil(
        [&] { return GameConfig::shared()->getLinkDownLoad() == "https://example.invalid/farm-update"; }));
    for (int i = 0; i < 10; ++i) nettest::director()->step(0.025f);
    EXPECT_EQ(commands(), (std::vector<int>{cmd::kHandshake, cmd::kLogin,
                                            cmd::kGetPlayerInfo}));  // handshake, login, player information
    EXPECT_FALSE(game->farmLoaded);
    EXPECT_TRUE(preloader.isVisible());
    EXPECT_TRUE(game->world->getModels().empty());
}

TEST_F(FarmLoad, AReloadLeavesTheMineMapAndPlaysTheFarmMusicAgain) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    game->visitMineMap(true);
    EXPECT_TRUE(game->mineMapReady);
    ASSERT_NE(mineInputHandler, nullptr);
    EXPECT_EQ(mineInputHandler->getParent(), layerMgr->getLayerByIndex(2));
    EXPECT_FALSE(game->world->getMapLayer()->isVisible());
    EXPECT_EQ(audio->musicPath(), "sound/music/mine_map_minigame_music.mp3");
    MineInputHandler* handler = mineInputHandler;

    game->clean();
    EXPECT_TRUE(game->world->getMapLayer()->isVisible());
    EXPECT_EQ(audio->musicPath(), "sound/music/music_introduction.mp3");
    EXPECT_TRUE(audio->musicLoops());
    // The mine map's touch handler is made once per process.
    game->visitMineMap(true);
    EXPECT_EQ(mineInputHandler, handler);
    game->visitMineMap(false);
}

}  // namespace
