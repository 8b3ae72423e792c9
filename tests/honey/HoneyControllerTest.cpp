// The controller: the farm's trees and flowers rebuilt from the data replies, bees sent to the
// flowers and flying home with nectar on the game clock, collecting honey into the storage, upgrading
// the tree (with nectar, with ruby, refused), the ruby fill, and bush flowers dying and being cut.
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/HoneyConfig.h"
#include "HoneyFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"

namespace {

constexpr int kTree = 901;

class HoneyControllerTest : public HoneyFixture {
  protected:
    BeehiveTreeObject* record() { return honey->getBeehiveTree(kTree); }
    BeehiveObject* beehive(int i) { return record() ? record()->getBeehiveObject(i) : nullptr; }
    int working(int i) {
        int n = 0;
        for (const auto& [index, bee] : beehive(i)->getBeeList()) n += bee->isIdle() ? 0 : 1;
        return n;
    }
    int ruby() { return dataMgr->getMyInfo()->getXu(); }
};

TEST_F(HoneyControllerTest, RepliesRebuildTheRecordsAndTheirModels) {
    EXPECT_EQ(honey->getLevelBeehiveTree(), 0);
    EXPECT_TRUE(reply(cmd::kBushFlowerData, flowerReply({{55, 4, 20, 20}, {56, 0, 22, 20}})));
    EXPECT_TRUE(reply(cmd::kBeehiveTreeData,
                      treeReply(kTree, 1, 12, {{3, {{1, 55, kNow + 40}, {0, 56, kNow - 5}}}, {0, {}}})));
    ASSERT_NE(record(), nullptr);
    EXPECT_EQ(honey->getTrees().size(), 1u);
    EXPECT_EQ(honey->getLevelBeehiveTree(), 2);
    EXPECT_EQ(record()->getNectarTotal(), 12);
    EXPECT_EQ(honey->getNumTotalBees(), 2);
    EXPECT_EQ(honey->getNumBeesCanBuy(), 2 * hive->beeNum);
    EXPECT_EQ(honey->getCurNumBeehive(kTree), 2);
    EXPECT_EQ(honey->getCurNumBeehive(1), 0);
    ASSERT_NE(record()->getBeehiveModel(), nullptr);
    EXPECT_EQ(record()->getBeehiveModel()->getPosLogic(), eng::Point(10, 10));
    const BeeObject* out = beehive(0)->getBeeObj(0);
    const BeeObject* back = beehive(0)->getBeeObj(1);
    ASSERT_TRUE(out && back);
    EXPECT_EQ(out->getIdTargetFlower(), 55);
    EXPECT_EQ(out->getBusyUntil(), static_cast<int>(kNow + 40));
    EXPECT_FALSE(out->isAddedNectar());
    // The bee whose trip was over is idle again and the scheduling has sent it to the living flower.
    EXPECT_FALSE(back->isIdle());
    EXPECT_EQ(back->getIdTargetFlower(), 55);
    EXPECT_NE(out->getBeeModel(), nullptr);
    EXPECT_TRUE(honey->hadAnyBushFlower());
    EXPECT_TRUE(honey->hadAnyBushFlowerLive());
    EXPECT_TRUE(honey->getBushFlower(56)->isDead());
    // A second tree reply replaces the record; a short one changes nothing.
    EXPECT_TRUE(reply(cmd::kBeehiveTreeData, treeReply(kTree + 1, 0, 0, {{0, {}}})));
    EXPECT_EQ(record(), nullptr);
    EXPECT_NE(honey->getBeehiveTree(kTree + 1), nullptr);
    standin::Bytes cut = treeReply(kTree, 0, 0, {{0, idleBees(2)}});
    cut.resize(cut.size() - 3);
    EXPECT_TRUE(reply(cmd::kBeehiveTreeData, cut));
    EXPECT_NE(honey->getBeehiveTree(kTree + 1), nullptr);
    EXPECT_TRUE(reply(cmd::kCutBushFlower, {}));
}

TEST_F(HoneyControllerTest, AFlowerTheMapRefusesLeavesNoRecordBehindForTheNextReply) {
    // A flower off the map is not placed: its model stays out of the world with its record.
    const std::vector<HoneyFixture::Flower> offMap = {{55, 4, 400, 400}};
    EXPECT_TRUE(reply(cmd::kBushFlowerData, flowerReply(offMap)));
    // The next farm load clears the records and takes that model again: it must not reach the old one.
    EXPECT_TRUE(reply(cmd::kBushFlowerData, flowerReply(offMap)));
    ASSERT_NE(honey->getBushFlower(55), nullptr);
    EXPECT_EQ(honey->getBushFlower(55)->getCurNectar(), 4);
}

TEST_F(HoneyControllerTest, AVisitedFarmShowsOccupiedBeehivesFull) {
    UserInfo friendInfo;
    friendInfo.setUId(8);
    dataMgr->getMyInfo()->setUId(7);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(friendInfo));
    ASSERT_FALSE(Game::isMyFarm());
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 1, 0, {{2, idleBees(1)}, {3, {}}}));
    EXPECT_EQ(beehive(0)->getCurNectar(), hive->nectarStore);
    EXPECT_EQ(beehive(1)->getCurNectar(), 3);
    dataMgr->showOwnFarm();
}

// Nectar store minus 2 with three idle bees: two start; the flowers share them by nectar, lower id first.
TEST_F(HoneyControllerTest, IdleBeesGoToTheRichestFlowersUntilTheBeehiveWillBeFull) {
    reply(cmd::kBushFlowerData, flowerReply({{56, 5, 12, 10}, {55, 5, 12, 12}, {57, 0, 11, 10}}));
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{hive->nectarStore - 2, idleBees(3)}}));
    EXPECT_EQ(working(0), 2);
    EXPECT_EQ(honey->getBushFlower(55)->getCurNectar(), 4);
    EXPECT_EQ(honey->getBushFlower(56)->getCurNectar(), 4);
    EXPECT_EQ(honey->getBushFlower(57)->getCurNectar(), 0);
    EXPECT_EQ(honey->getBushFlower(55)->getNumInteracting(), 1);
    for (const auto& [index, bee] : beehive(0)->getBeeList()) {
        if (bee->isIdle()) continue;
        // 2 tiles away: a 4 s trip, stretched to the configured minimum.
        EXPECT_EQ(bee->getBusyUntil(), static_cast<int>(kNow) + 30);
    }
}

TEST_F(HoneyControllerTest, NoFlowerNectarSendsNoBee) {
    reply(cmd::kBushFlowerData, flowerReply({{55, 0, 12, 10}}));
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, idleBees(3)}}));
    EXPECT_EQ(working(0), 0);
}

// The bee flies out, works until its time is nearly up, flies home and brings one nectar; the flower
// with its last nectar dies only once the bee has left it.
TEST_F(HoneyControllerTest, BeesFlyToTheFlowerAndBringNectarHomeOnTheGameClock) {
    reply(cmd::kBushFlowerData, flowerReply({{55, 1, 13, 10}}));
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, idleBees(1)}}));
    BeeObject* bee = beehive(0)->getBeeObj(0);
    BeeModel* model = bee->getBeeModel();
    BushFlowerObject* flower = honey->getBushFlower(55);
    ASSERT_TRUE(model && flower);
    ASSERT_NE(flower->getBushFlowerModel(), nullptr);
    EXPECT_EQ(flower->getBushFlowerModel()->getPosLogic(), eng::Point(13, 10));
    EXPECT_EQ(record()->getBeehiveModel()->getPosLogic(), eng::Point(10, 10));
    EXPECT_EQ(model->getOneWayTime(), 3);
    EXPECT_TRUE(model->isWaiting());
    EXPECT_TRUE(flower->isDead());
    EXPECT_FALSE(flower->isRealDead());
    seconds(5);
    EXPECT_EQ(model->getFlightState(), BeeModel::kWorking);
    EXPECT_EQ(beehive(0)->getCurNectar(), 0);
    seconds(21);  // the clock reaches busy-until minus the one-way time: the bee turns home
    EXPECT_EQ(model->getFlightState(), BeeModel::kWorking);
    seconds(2);
    EXPECT_EQ(model->getFlightState(), BeeModel::kFlyingHome);
    EXPECT_TRUE(flower->isRealDead());
    seconds(5);
    EXPECT_EQ(beehive(0)->getCurNectar(), 1);
    EXPECT_EQ(record()->getNectarTotal(), 1);
    EXPECT_TRUE(bee->isIdle());
}

TEST_F(HoneyControllerTest, ABeeWhoseWorkEndsFirstFliesHomeOnceWithOneNectar) {
    const std::string tool = HoneyConfig::shared()->getBushFlowerConfig()->toolCut;
    dataMgr->addItemInventory(tool, 1, false);
    reply(cmd::kBushFlowerData, flowerReply({{55, 1, 13, 10}}));
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, idleBees(1)}}));
    BeeModel* model = beehive(0)->getBeeObj(0)->getBeeModel();
    BushFlowerObject* flower = honey->getBushFlower(55);
    seconds(5);
    ASSERT_EQ(model->getFlightState(), BeeModel::kWorking);
    // Dead, but a bee still works on it: not cut.
    honey->cutBussFlower(flower->getBushFlowerModel());
    EXPECT_EQ(honey->getBushFlower(55), flower);
    EXPECT_EQ(dataMgr->getNumItemInventory(tool), 1);
    // The "work" movement ends before the clock would call the bee home.
    model->onAnimationEvent(0, "work");
    EXPECT_EQ(model->getFlightState(), BeeModel::kFlyingHome);
    EXPECT_TRUE(flower->isRealDead());
    seconds(40);  // past the time the clock would have sent it
    EXPECT_EQ(beehive(0)->getCurNectar(), 1);
    EXPECT_EQ(record()->getNectarTotal(), 1);
    EXPECT_EQ(flower->getNumInteracting(), 0);
    // Really dead now: the cut goes ahead.
    honey->cutBussFlower(flower->getBushFlowerModel());
    EXPECT_EQ(honey->getBushFlower(55), nullptr);
}

TEST_F(HoneyControllerTest, CollectingAFullBeehiveSendsItAndTheReplyFillsTheStorage) {
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 1, 0, {{hive->nectarStore, idleBees(1)}, {3, {}}}));
    const int before = dataMgr->getNumItemInventory(hive->product);
    const int exp = dataMgr->getMyInfo()->getExp();
    record()->doHarvestBeehive(1);  // not full: nothing
    record()->doHarvestBeehive(0);
    EXPECT_EQ(beehive(0)->getCurNectar(), 0);
    EXPECT_EQ(dataMgr->getNumItemInventory(hive->product), before);
    const auto requests = sent(cmd::kCollectHoney);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, ints({0}));
    EXPECT_TRUE(reply(cmd::kCollectHoney, ints({0, kTree})));
    EXPECT_EQ(dataMgr->getNumItemInventory(hive->product), before + 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + hive->harvestExp);
    EXPECT_TRUE(reply(cmd::kCollectHoney, ints({5, kTree})));  // no such beehive: nothing added
    EXPECT_EQ(dataMgr->getNumItemInventory(hive->product), before + 1);
}

TEST_F(HoneyControllerTest, ARefusedCollectLeavesTheBeehiveFullAndAddsNothing) {
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 1, 0, {{hive->nectarStore, idleBees(1)}, {0, {}}}));
    const int before = dataMgr->getNumItemInventory(hive->product);
    const int exp = dataMgr->getMyInfo()->getExp();
    record()->doHarvestBeehive(0);
    ASSERT_EQ(beehive(0)->getCurNectar(), 0);
    const std::vector<char> refusal = testsupport::replyPayload(cmd::kCollectHoney, 3, ints({0, kTree}));
    EXPECT_TRUE(
        honey->onListenerNetwork(cmd::kCollectHoney, refusal.data(), static_cast<int>(refusal.size())));
    EXPECT_EQ(beehive(0)->getCurNectar(), hive->nectarStore);
    EXPECT_TRUE(record()->canHarvestBeehive(0));
    EXPECT_EQ(dataMgr->getNumItemInventory(hive->product), before);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp);
    // Collected again, the answer the server takes fills the storage once.
    record()->doHarvestBeehive(0);
    EXPECT_TRUE(reply(cmd::kCollectHoney, ints({0, kTree})));
    EXPECT_EQ(dataMgr->getNumItemInventory(hive->product), before + 1);
}

TEST_F(HoneyControllerTest, ARefusedCutGivesTheToolBackAndTheDeadFlowerStaysToBeCutAgain) {
    const std::string tool = HoneyConfig::shared()->getBushFlowerConfig()->toolCut;
    reply(cmd::kBushFlowerData, flowerReply({{55, 0, 12, 10}}));
    dataMgr->addItemInventory(tool, 1 - dataMgr->getNumItemInventory(tool), false);
    honey->cutBussFlower(honey->getBushFlower(55)->getBushFlowerModel());
    ASSERT_EQ(honey->getBushFlower(55), nullptr);
    ASSERT_EQ(dataMgr->getNumItemInventory(tool), 0);
    step(2.0f);  // the cut plays out and its model leaves the map
    const std::vector<char> refusal = testsupport::replyPayload(cmd::kCutBushFlower, 1, {});
    EXPECT_TRUE(
        honey->onListenerNetwork(cmd::kCutBushFlower, refusal.data(), static_cast<int>(refusal.size())));
    EXPECT_EQ(dataMgr->getNumItemInventory(tool), 1);
    BushFlowerObject* flower = honey->getBushFlower(55);
    ASSERT_NE(flower, nullptr);
    EXPECT_TRUE(flower->isRealDead());
    ASSERT_NE(flower->getBushFlowerModel(), nullptr);
    EXPECT_EQ(flower->getBushFlowerModel()->getPosLogic(), eng::Point(12, 10));
    EXPECT_EQ(flower->getBushFlowerModel()->getParent(), world->getMapLayer());
    honey->cutBussFlower(flower->getBushFlowerModel());
    EXPECT_EQ(honey->getBushFlower(55), nullptr);
    EXPECT_EQ(sent(cmd::kCutBushFlower).size(), 2u);
}

TEST_F(HoneyControllerTest, UpgradeWithNectarWithRubyOrRefused) {
    const int unlock = tree->getInfoLevel(1)->nectarUnlock;
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, unlock, {{0, {}}}));
    dataMgr->getMyInfo()->setXu(100);
    honey->doUpgradeBeehiveTree(record());
    EXPECT_EQ(ruby(), 100);
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, unlock - 10, {{0, {}}}));
    const int price = (10 + tree->nectarPerRubi - 1) / tree->nectarPerRubi;
    EXPECT_EQ(record()->getRubyUpgrade(), price);
    honey->doUpgradeBeehiveTree(record());
    EXPECT_EQ(ruby(), 100 - price);
    dataMgr->getMyInfo()->setXu(price - 1);
    honey->doUpgradeBeehiveTree(record());
    EXPECT_EQ(ruby(), price - 1);
    const auto requests = sent(cmd::kUpgradeBeehiveTree);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, standin::Bytes{0});
    EXPECT_EQ(requests[1].body, standin::Bytes{1});
    EXPECT_TRUE(reply(cmd::kUpgradeBeehiveTree, ints({kTree, 1})));
    EXPECT_EQ(record()->getLevel(), 1);
    EXPECT_EQ(record()->getNectarTotal(), 0);
    EXPECT_NE(beehive(1), nullptr);
    EXPECT_EQ(honey->getNumBeesCanBuy(), 2 * hive->beeNum);
}

TEST_F(HoneyControllerTest, RubyFillChargesTheMissingShareAndTheReplyFillsTheBeehive) {
    reply(cmd::kBeehiveTreeData,
          treeReply(kTree, 1, 5, {{hive->nectarStore - 4, {}}, {hive->nectarStore, {}}}));
    dataMgr->getMyInfo()->setXu(50);
    EXPECT_EQ(honey->doQuickFullNectarBeehive(1, record()), 0);  // already full
    const int price = beehive(0)->getRubiQuickFull();
    EXPECT_EQ(honey->doQuickFullNectarBeehive(0, record()), price);
    EXPECT_EQ(ruby(), 50 - price);
    EXPECT_EQ(beehive(0)->getCurNectar(), hive->nectarStore - 4);  // only the reply fills it
    const auto requests = sent(cmd::kQuickFullNectar);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, ints({0}));
    EXPECT_TRUE(reply(cmd::kQuickFullNectar, ints({0, kTree})));
    EXPECT_EQ(beehive(0)->getCurNectar(), hive->nectarStore);
    EXPECT_EQ(record()->getNectarTotal(), 9);
    // Filled by the bees while the next fill's answer comes: the total stays.
    beehive(0)->setNectar(hive->nectarStore - 4);
    EXPECT_GT(honey->doQuickFullNectarBeehive(0, record()), 0);
    beehive(0)->setNectar(hive->nectarStore);
    EXPECT_TRUE(reply(cmd::kQuickFullNectar, ints({0, kTree})));
    EXPECT_EQ(record()->getNectarTotal(), 9);
    // An answer to no fill fills nothing.
    beehive(0)->setNectar(0);
    EXPECT_TRUE(reply(cmd::kQuickFullNectar, ints({0, kTree})));
    EXPECT_EQ(beehive(0)->getCurNectar(), 0);
}

TEST_F(HoneyControllerTest, OnlyADeadFlowerIsCutAndTheMissingToolIsBoughtFirst) {
    const std::string tool = HoneyConfig::shared()->getBushFlowerConfig()->toolCut;
    reply(cmd::kBushFlowerData, flowerReply({{55, 0, 12, 10}, {56, 3, 14, 10}, {57, 0, 16, 10}}));
    BushFlowerObject* living = honey->getBushFlower(56);
    honey->cutBussFlower(living->getBushFlowerModel());
    dataMgr->addItemInventory(tool, 1, false);
    honey->cutBussFlower(honey->getBushFlower(55)->getBushFlowerModel());
    EXPECT_EQ(honey->getBushFlower(55), nullptr);
    EXPECT_EQ(dataMgr->getNumItemInventory(tool), 0);
    // Without a tool the cut waits for the miss-item dialog's purchase.
    BushFlowerModel* last = honey->getBushFlower(57)->getBushFlowerModel();
    honey->cutBussFlower(last);
    EXPECT_NE(honey->getBushFlower(57), nullptr);
    dataMgr->addItemInventory(tool, 1, false);
    honey->onDoMissItemListener({{tool, 1}});
    EXPECT_EQ(honey->getBushFlower(57), nullptr);
    const auto requests = sent(cmd::kCutBushFlower);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, (standin::Bytes{0, 0, 0, 55, 0}));
    EXPECT_EQ(requests[1].body, (standin::Bytes{0, 0, 0, 57, 1}));
    EXPECT_NE(honey->getBushFlower(56), nullptr);
}

TEST_F(HoneyControllerTest, APlacedFlowerSendsIdleBeesAndAPlacedTreeGetsItsFirstBeehive) {
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, idleBees(2)}}));
    auto* flower = dynamic_cast<BushFlowerModel*>(world->createModel(ModelKind::BushFlower, "bush_flower"));
    ASSERT_NE(flower, nullptr);
    flower->onCreatWhenBuy();
    flower->setPosLogic(eng::Point(14, 10));
    flower->setAutoId(70);
    ASSERT_NE(honey->getBushFlower(70), nullptr);
    honey->processPlaceObj(flower);
    EXPECT_EQ(working(0), 2);
    EXPECT_EQ(honey->getBushFlower(70)->getCurNectar(),
              HoneyConfig::shared()->getBushFlowerConfig()->nectarMax - 2);
    flower->setAutoId(70);  // the same record again stays stored once
    EXPECT_EQ(honey->getFlowers().size(), 1u);
    world->removeModel(flower);

    auto* bought =
        dynamic_cast<BeehiveTreeModel*>(world->createModel(ModelKind::BeehiveTree, "beehive_tree"));
    ASSERT_NE(bought, nullptr);
    bought->onCreatWhenBuy();
    bought->setAutoId(950);
    honey->processPlaceObj(bought);
    BeehiveTreeObject* placed = honey->getBeehiveTree(950);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getBeehiveList().size(), 1u);
    EXPECT_NE(placed->getBeehiveObject(0), nullptr);
    world->removeModel(bought);
}

}  // namespace
