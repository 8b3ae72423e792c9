// Lists of the replies as long as their frame holds, delivered through the dispatcher on the loaded
// own farm: each is held to what the game can hold (the tree's beehives at its level and the bees
// each beehive takes, the lobster pool's slots at its level), what lies past it is left out with a
// log line, and the map shows what was kept.
#include <gtest/gtest.h>

#include <string>

#include "Effect/EffectMgr.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeehiveObject.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::WireWriter;

class HostileLists : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        ASSERT_TRUE(loadOwnFarm());
        frames(30);
    }
    void deliver(int command, const standin::Bytes& body) {
        testsupport::askFor(command);  // the server answers the game's request
        listener->onReceived(testsupport::replyPacket(command, 0, body).get());
        frame();
    }

    testsupport::LogCapture log;
};

// 20,000 bees (260 KB) in the five beehives of a tree whose level has two: each bee used to cost a
// record, a map model and a re-sort of its beehive, minutes of a standing main loop.
TEST_F(HostileLists, ATreeOfTwentyThousandBeesKeepsTheBeehivesOfItsLevelAndTheBeesEachTakes) {
    HoneyConfig::shared()->loadConfig();  // the feature tables the game reads as it starts
    const Beehive_Config* hive = HoneyConfig::shared()->getBeehiveConfig();
    const BeehiveTree_Config* table = HoneyConfig::shared()->getBeehiveTreeConfig();
    ASSERT_TRUE(hive && table && table->getInfoLevel(1));
    const int beehives = table->getInfoLevel(1)->beehiveNum;
    ASSERT_GT(hive->beeNum, 0);
    constexpr int kTree = 4343;
    constexpr int kListed = 5;
    constexpr int kBeesEach = 4000;
    WireWriter body;
    body.i16(1).i32(0).i32(10).i32(10).i32(kTree).i32(kListed);
    for (int h = 0; h < kListed; ++h) {
        body.i32(2).i32(kBeesEach);
        for (int b = 0; b < kBeesEach; ++b) body.u8(0).i32(-1).i64(0);
    }
    deliver(cmd::kBeehiveTreeData, body.bytes());

    HoneyObjectMgr* honey = HoneyObjectMgr::shared();
    BeehiveTreeObject* tree = honey->getBeehiveTree(kTree);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getBeehiveList().size(), static_cast<size_t>(beehives));
    EXPECT_TRUE(log.has("beehive tree 4343 at level 1: " + std::to_string(kListed - beehives) +
                        " beehives past its " + std::to_string(beehives) + " left out"));
    for (int h = 0; h < beehives; ++h) {
        SCOPED_TRACE(h);
        BeehiveObject* beehive = tree->getBeehiveObject(h);
        ASSERT_NE(beehive, nullptr);
        EXPECT_EQ(beehive->getNumBees(), hive->beeNum);
        EXPECT_FALSE(beehive->canPutBee(1));
        EXPECT_EQ(beehive->getSortedBees().size(), static_cast<size_t>(hive->beeNum));
        for (size_t i = 0; i < beehive->getSortedBees().size(); ++i)
            EXPECT_EQ(beehive->getSortedBees()[i]->getBeeIndex(), static_cast<int>(i));
        EXPECT_TRUE(log.has("beehive " + std::to_string(h) +
                            " of tree 4343: " + std::to_string(kBeesEach - hive->beeNum) + " bees past the " +
                            std::to_string(hive->beeNum) + " it takes left out"));
    }
    EXPECT_EQ(honey->getNumTotalBees(), beehives * hive->beeNum);
    EXPECT_EQ(honey->getNumBeesCanBuy(), beehives * hive->beeNum);
    // The map shows the tree with the bees kept.
    ASSERT_NE(tree->getBeehiveModel(), nullptr);
    EXPECT_EQ(tree->getBeehiveModel()->getBees().size(), static_cast<size_t>(beehives * hive->beeNum));
    frames(60);
}

// Bush flowers past the tiles of the map, each of its own id: the first the map's tiles can take are
// kept (each used to become a record and a map model).
TEST_F(HostileLists, BushFlowersPastTheMapsTilesAreLeftOut) {
    constexpr int kSide = GameWorld::kMaxTile - GameWorld::kMinTile;
    constexpr int kListed = 6000;
    WireWriter body;
    body.i32(kListed);
    for (int i = 0; i < kListed; ++i)
        body.i16(5)
            .i32(0)
            .i32(GameWorld::kMinTile + i % kSide)
            .i32(GameWorld::kMinTile + i / kSide % kSide)
            .i32(700000 + i);
    deliver(cmd::kBushFlowerData, body.bytes());
    HoneyObjectMgr* honey = HoneyObjectMgr::shared();
    EXPECT_EQ(honey->getFlowers().size(), static_cast<size_t>(kSide * kSide));
    EXPECT_NE(honey->getBushFlower(700000 + kSide * kSide - 1), nullptr);
    EXPECT_EQ(honey->getBushFlower(700000 + kSide * kSide), nullptr);
    EXPECT_TRUE(log.has("bush flowers: " + std::to_string(kListed - kSide * kSide) + " past the map's " +
                        std::to_string(kSide * kSide) + " tiles left out"));
    frames(10);
}

// 32,767 slots (the count's top), each a cooking lobster, for a pool whose level has two and for one
// at the top of the level's byte: each occupied slot used to become a lobster on the machine.
TEST_F(HostileLists, ALobsterPoolOfAllItsCountsSlotsKeepsTheSlotsOfItsLevel) {
    FishingObject* fishing = FishingObject::share();
    const int started = static_cast<int>(game->currentTime) - 10;
    for (int level : {2, 127}) {
        SCOPED_TRACE(level);
        log.clear();
        WireWriter body;
        body.i64(0).i16(0).i16(32767);
        for (int i = 0; i < 32767; ++i) body.i32(started);
        body.i64(0).u8(level).i32(20).i32(30).u8(0);
        deliver(cmd::kGetFishingData, body.bytes());

        LobsterPool* pool = fishing->getLobsterPool();
        EXPECT_EQ(pool->getLevel(), level);
        EXPECT_EQ(pool->getSlotEmpty(), 0);
        EXPECT_TRUE(log.has("lobster pool at level " + std::to_string(level) + ": " +
                            std::to_string(32767 - level) + " slots past its " + std::to_string(level) +
                            " left out"));
        EXPECT_TRUE(pool->isCooking());
        EXPECT_EQ(pool->getIndexCooking(), 0);
        auto* machine = dynamic_cast<LobsterMachine*>(
            game->world->getModelByType(ModelKind::LobsterMachine, "lobster_machine"));
        ASSERT_NE(machine, nullptr);
        int lobsters = 0;
        for (int slot = 0; slot < 32767; ++slot) lobsters += machine->getLobster(slot) ? 1 : 0;
        EXPECT_EQ(lobsters, level);
        frames(10);
        fishing->clean();
    }
}

// A zoo feeding's answer of 200,000 rewards of one gold (2 MB): the gold is credited and flown once
// (each reward used to be a credit and a flight: seconds for the reply, then seconds a frame).
TEST_F(HostileLists, AFeedingOfTwoHundredThousandRewardsCreditsAndFliesEachItemOnce) {
    const int market = ConfigBuild::LANGUAGE_VERSION;
    ConfigBuild::LANGUAGE_VERSION = 0;  // the zoo's market
    AnimalManager* zoo = AnimalManager::share();
    ASSERT_NE(game->world->getModelByType(ModelKind::EventAnimal, "cute_fox"), nullptr);
    constexpr int kRewards = 200000;
    WireWriter body;
    body.text("cute_fox").i32(kRewards + 2);
    for (int i = 0; i < kRewards; ++i) body.text("gold").i32(1);
    body.text("exp").i32(3).text("gold").i32(-4);
    body.text("crop_wheat").i32(2);
    const int gold = dataMgr->getMyInfo()->getGold();
    const size_t flights = effMgr->getQueuedCount() + effMgr->getInFlightCount();
    log.clear();
    zoo->sendFeedEventAnimal("cute_fox", 0);  // the feeding the answer answers
    deliver(cmd::kFeedEventAnimal, body.bytes());
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + kRewards);
    EXPECT_EQ(effMgr->getQueuedCount() + effMgr->getInFlightCount(), flights + 2) << "gold and exp";
    EXPECT_EQ(log.count("feeding reward gold with a count of -4, left out"), 1u) << log.text();
    EXPECT_LT(log.lines.size(), 20u);
    frames(60);
    ConfigBuild::LANGUAGE_VERSION = market;
}

// A Christmas gift bag of 32,767 gifts of one wheat: credited once, one row in the gift popup.
TEST_F(HostileLists, AGiftBagOfAllItsCountsGiftsCreditsAndListsEachItemOnce) {
    NoelEventMgr* noel = NoelEventMgr::shared();
    deliver(cmd::kGetMyNoelEventInfo, WireWriter().i32(5).i32(250).bytes());
    ASSERT_EQ(noel->getMyCurCandy(), 250);
    guiMgr->exchangeCandyToGift->showGui();
    frames(5);
    guiMgr->exchangeCandyToGift->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 1, nullptr);
    WireWriter body;
    body.i16(32767);
    for (int i = 0; i < 32766; ++i) body.text("crop_wheat").i32(1);
    body.text("crop_corn").i32(2);
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    const int corn = dataMgr->getNumItemInventory("crop_corn");
    log.clear();
    deliver(cmd::kSelectNoelBonus, body.bytes());
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat + 32766);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), corn + 2);
    const std::vector<ObjectItemGift*>& listed = guiMgr->receiveGift->getItemList();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->getItemId(), "crop_wheat");
    EXPECT_EQ(listed[0]->getCount(), 32766);
    EXPECT_EQ(listed[1]->getCount(), 2);
    EXPECT_LT(log.lines.size(), 20u);
    frames(30);
}

}  // namespace
