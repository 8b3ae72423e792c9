// Production on a built machine: what queueing takes and refuses, the timeline of the queue on the game
// clock, single machines, quick finish, upgrade arithmetic, collection into the warehouse and the
// automation operations, with the requests the server receives.
#include <string>
#include <vector>

#include "Game/Production/GuiUpgradeMachine.h"
#include "MachineFixture.h"

namespace {

using machinetest::MachineTest;
using standin::WireWriter;

// The 3 by 2 area comes from the width and height columns of the feed_mill row. The dairy gets a
// tile of its own because load() returns null when the world does not take the model.
TEST_F(MachineTest, InitTakesTheTableRowAndUnknownMachinesAreNotMade) {
    Machine* mill = load("feed_mill");
    ASSERT_NE(mill, nullptr);
    EXPECT_EQ(mill->getArea().width, 3);
    EXPECT_EQ(mill->getArea().height, 2);
    // load() sets the capacity itself from getSizeInitQueueMachine(), so the 2 proves that Config
    // read the initQueueSize column, not that the machine did.
    EXPECT_EQ(mill->getQueueCapacity(), 2);
    EXPECT_FALSE(mill->isSingleMachine());
    Machine* dairy = load("mini_dairy", 0, 20, 20);
    ASSERT_NE(dairy, nullptr);
    EXPECT_TRUE(dairy->isSingleMachine());
    EXPECT_EQ(world->createModel(ModelKind::Machine, "no_such_machine"), nullptr);
}

// Five wheat leave plenty after the recipe takes one, so the question about the last crop, which
// the third argument switches on, stays out of this test.
TEST_F(MachineTest, EnqueueTakesTheRecipeQueuesAndTellsTheServer) {
    Machine* mill = load("feed_mill");
    give("crop_wheat", 5);
    EXPECT_TRUE(mill->enqueueProduct("food_chicken", 0, true));
    EXPECT_EQ(stock("crop_wheat"), 4);
    ASSERT_EQ(mill->getNumProductInQueue(), 1);
    EXPECT_EQ(mill->getProduct(0)->getItemId(), "food_chicken");
    EXPECT_EQ(mill->getQueueStartTime(), 1000);
    EXPECT_EQ(mill->getLastProduct(), "food_chicken");
    EXPECT_EQ(mill->getLastInQueueTime(), 1000);
    // The request carries the machine's server id, the product id and a byte that is 0 when the
    // inputs came from storage and 1 when they were bought.
    EXPECT_EQ(sent(5003),
              std::vector<standin::Bytes>{WireWriter().i32(77).text("food_chicken").u8(0).bytes()});

    // A second product does not move the start of the head.
    game->currentTime = 1030;
    EXPECT_TRUE(mill->enqueueProduct("food_chicken", 0, true));
    // The head still runs from 1000. If the second enqueue moved the start to 1030, the first
    // product would finish 30 seconds late.
    EXPECT_EQ(mill->getQueueStartTime(), 1000);
    EXPECT_EQ(mill->getLastInQueueTime(), 1030);
}

// Each row fails for its own reason while one wheat is in storage. That wheat would otherwise
// raise the last-crop question and leave a pending product, so the empty pending product shows
// that the refusal comes before the inputs are looked at.
TEST_F(MachineTest, RefusedEnqueuesKeepTheStorageAndSendNothing) {
    struct Case {
        const char* what;
        const char* product;
        int queued;
        int completed;
    };
    const Case cases[] = {
        {"not unlocked at the player's level", "food_late", 0, 0},
        {"not made by this machine", "product_bread", 0, 0},
        {"queue full", "food_chicken", 2, 0},
        {"200 finished products waiting", "food_chicken", 0, Machine::kMaxCompleted},
    };
    // The mill is 3 tiles wide, so steps of 4 keep the footprints of the four mills apart.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine* mill = load("feed_mill", 0, x, 30);
        x += 4;
        // addProductQueue and addProductComplete fill the lists directly, without taking inputs or
        // sending a request, so the storage and server checks below see just the refused call.
        for (int i = 0; i < c.queued; ++i) mill->addProductQueue(product("food_chicken"));
        for (int i = 0; i < c.completed; ++i) mill->addProductComplete(product("food_chicken"));
        mill->initCompletedProduct();
        give("crop_wheat", 1);
        EXPECT_FALSE(mill->enqueueProduct(c.product, 0, true));
        EXPECT_EQ(stock("crop_wheat"), 1);
        EXPECT_EQ(mill->getNumProductInQueue(), c.queued);
        EXPECT_TRUE(mill->getPendingProduct().empty());
        // Takes the wheat back, because the next row expects a stock of exactly 1 after its own
        // give().
        give("crop_wheat", -1);
    }
    // sent() waits for requests to come, which does not suit proving that none came. The frames
    // give a wrongly sent request time to arrive before the server's record is read.
    frames(20);
    EXPECT_TRUE(server.requestsFor(5003).empty());
}

// enqueueProduct returns false here but remembers the product, and the dialog's answer finishes
// the job through onDoMissItemListener.
TEST_F(MachineTest, MissingInputsWaitForTheDialogThenQueueAsBought) {
    Machine* mill = load("feed_mill");
    EXPECT_FALSE(mill->enqueueProduct("food_chicken", 0, true));
    EXPECT_EQ(mill->getPendingProduct(), "food_chicken");
    EXPECT_FALSE(mill->hasProductInQueue());
    // The dialog added the bought wheat, then answers.
    give("crop_wheat", 1);
    // The non-empty map marks the inputs as bought and turns the last byte of the request into 1.
    // The recipe is still taken from storage, so the wheat has to be there before this call.
    mill->onDoMissItemListener({{"crop_wheat", 1}});
    EXPECT_EQ(mill->getNumProductInQueue(), 1);
    EXPECT_EQ(stock("crop_wheat"), 0);
    EXPECT_EQ(sent(5003),
              std::vector<standin::Bytes>{WireWriter().i32(77).text("food_chicken").u8(1).bytes()});
}

TEST_F(MachineTest, TheLastCropAsksFirstOnlyFromTheWindow) {
    // One wheat, and no field grows wheat: queueing would use the last of it.
    Machine* mill = load("feed_mill");
    give("crop_wheat", 1);
    // False does not mean refused here: the wheat suffices, but it stays in storage and the
    // product stays pending until the player answers.
    EXPECT_FALSE(mill->enqueueProduct("food_chicken", 0, true));
    EXPECT_EQ(mill->getPendingProduct(), "food_chicken");
    EXPECT_EQ(stock("crop_wheat"), 1);
    // An empty map says that nothing was bought, so the request goes out with 0 as its last byte.
    mill->onDoLassItemListener({});
    EXPECT_EQ(mill->getNumProductInQueue(), 1);
    EXPECT_EQ(stock("crop_wheat"), 0);
    EXPECT_EQ(sent(5003),
              std::vector<standin::Bytes>{WireWriter().i32(77).text("food_chicken").u8(0).bytes()});

    give("crop_wheat", 1);
    // With false as the third argument the question is skipped and the last wheat is used at once.
    // This also fills the queue, whose capacity is 2.
    EXPECT_TRUE(mill->enqueueProduct("food_chicken", 0, false));
    EXPECT_EQ(mill->getNumProductInQueue(), 2);
}

// A missing ticket is handled unlike missing wheat: no product is left pending, so there is
// nothing for a later dialog answer to queue.
TEST_F(MachineTest, AMissingAnimalTicketOnlyShowsText) {
    Machine* mill = load("feed_mill");
    EXPECT_FALSE(mill->enqueueProduct("food_ticket", 0, true));
    EXPECT_TRUE(mill->getPendingProduct().empty());
    EXPECT_FALSE(mill->hasProductInQueue());
}

TEST_F(MachineTest, TheQueueRunsOnTheGameClockOneProductPerFrame) {
    Machine* mill = load("feed_mill");
    give("crop_wheat", 5);
    ASSERT_TRUE(mill->enqueueProduct("food_chicken", 0, false));
    game->currentTime = 1030;
    ASSERT_TRUE(mill->enqueueProduct("food_chicken", 0, false));
    // The head started at 1000 and takes 60 seconds, so 1060 - 1030 leaves 30.
    EXPECT_EQ(mill->getTimeRemain(), 30);
    game->currentTime = 1059;
    frames();
    EXPECT_EQ(mill->getNumItemComplete(), 0);
    game->currentTime = 1060;
    frames();
    EXPECT_EQ(mill->getNumItemComplete(), 1);
    EXPECT_EQ(mill->getTimeRemain(), 60);  // the second started at 1060, due at 1120

    // A long pause: the second is due at once and moves on the next frame.
    game->currentTime = 1200;
    // The second product was due at 1120, and 1120 - 1200 gives -80. The time left goes below zero
    // until a frame moves the product over.
    EXPECT_EQ(mill->getTimeRemain(), -80);
    frames();
    EXPECT_EQ(mill->getNumItemComplete(), 2);
    EXPECT_EQ(mill->getCompletedCount(), 2);
    // With the queue empty the time left reads -1 instead of 0.
    EXPECT_EQ(mill->getTimeRemain(), -1);

    // Two waiting after a long pause move over one per frame.
    Machine* other = load("feed_mill", 0, 20, 20, 78);
    game->currentTime = 2000;
    ASSERT_TRUE(other->enqueueProduct("food_chicken", 0, false));
    game->currentTime = 2030;
    ASSERT_TRUE(other->enqueueProduct("food_chicken", 0, false));
    game->currentTime = 2200;
    // The products are due at 2060 and 2120, both past. The second one's start is the first one's
    // due time, not the clock of the frame. Starting at 2200 it would be due at 2260, and the next
    // frame would move nothing.
    frames();
    EXPECT_EQ(other->getNumItemComplete(), 1);
    frames();
    EXPECT_EQ(other->getNumItemComplete(), 2);
}

// The mill's unlock list names food_lost, but the product table has no row for it. A start of 0
// puts 1000 seconds behind the head, so it is the missing row that holds it back, not the clock.
TEST_F(MachineTest, AHeadMissingFromTheProductTableNeverAdvances) {
    Machine* mill = load("feed_mill");
    mill->addProductQueue(product("food_lost"));
    mill->setQueueStartTime(0);
    frames(3);
    EXPECT_EQ(mill->getNumProductInQueue(), 1);
    EXPECT_EQ(mill->getNumItemComplete(), 0);
}

TEST_F(MachineTest, SingleMachinesWorkSlowerAndStayBoundForADay) {
    Machine* dairy = load("mini_dairy");
    EXPECT_EQ(dairy->getTimeProduct("product_cheese"), 91);  // 61 x 1.5 truncated
    dairy->setUpgradeLevel(1);
    EXPECT_EQ(dairy->getTimeProduct("product_cheese"), 81);  // 91 less 10 percent, truncated
    dairy->setUpgradeLevel(0);

    // The cheese is due 91 seconds after it is queued, but the machine stays bound for 86400
    // seconds from the enqueue, so the binding far outlasts the work.
    EXPECT_TRUE(dairy->isFreeEnqueue());
    EXPECT_EQ(dairy->getTimeRefresh(), 0);
    give("good_milk", 3);
    ASSERT_TRUE(dairy->enqueueProduct("product_cheese", 0, true));
    EXPECT_FALSE(dairy->isFreeEnqueue());
    EXPECT_EQ(dairy->getTimeRefresh(), 86399);
    game->currentTime = 1000 + 86399;
    frames();
    EXPECT_FALSE(dairy->isFreeEnqueue());
    // The reading starts at 86399, one below the full day, yet with 86399 seconds gone it is still
    // 1. A reading of 0 goes with a machine that is free again.
    EXPECT_EQ(dairy->getTimeRefresh(), 1);
    game->currentTime = 1000 + 86400;
    frames();
    EXPECT_TRUE(dairy->isFreeEnqueue());
    EXPECT_EQ(dairy->getTimeRefresh(), 0);
}

TEST_F(MachineTest, QuickFinishPriceFollowsTheTimeLeft) {
    Machine* bakery = load("bakery");
    // An empty queue is priced at 1, not 0, so the price does not tell whether there is anything
    // to finish. The empty string from doQuickDoneProduct does.
    EXPECT_EQ(bakery->getRubiQuickProduct(), 1);
    EXPECT_EQ(bakery->doQuickDoneProduct(), "");
    give("crop_wheat", 5);
    ASSERT_TRUE(bakery->enqueueProduct("product_bread", 0, false));
    struct Case {
        long long at;
        int price;
    };
    // The price is the product's instantPrice of 10 times the share of time left, rounded up: 75
    // of 100 seconds give 7.5, so 8, and one second gives 0.1, so 1. It reaches 0 when the product
    // is due.
    for (const Case& c : {Case{1000, 10}, Case{1025, 8}, Case{1099, 1}, Case{1100, 0}}) {
        game->currentTime = c.at;
        EXPECT_EQ(bakery->getRubiQuickProduct(), c.price) << "at " << c.at;
    }
    game->currentTime = 1010;
    // Quick finish just brings the time left to 0 and returns the product id. The move to the
    // finished list is left to the next frame, as for a product that ran its full time.
    EXPECT_EQ(bakery->doQuickDoneProduct(), "product_bread");
    EXPECT_EQ(bakery->getTimeRemain(), 0);
    EXPECT_EQ(bakery->getNumItemComplete(), 0);
    frames();
    EXPECT_EQ(bakery->getNumItemComplete(), 1);
}

TEST_F(MachineTest, UpgradeShrinksTheHeadsRemainingTime) {
    Machine* mill = load("feed_mill");
    give("crop_corn", 2);
    ASSERT_TRUE(mill->enqueueProduct("food_slow", 0, false));
    ASSERT_TRUE(mill->enqueueProduct("food_slow", 0, false));
    game->currentTime = 1050;  // 50 of 100 seconds left
    // The remaining time shrinks in proportion to the duration: 50 x 90 / 100 = 45, which makes
    // the head due at 1095 instead of 1100.
    mill->doUpgrade();
    EXPECT_EQ(mill->getUpgradeLevel(), 1);
    EXPECT_EQ(mill->getTimeProduct("food_slow"), 90);
    EXPECT_EQ(mill->getTimeRemain(), 45);
    game->currentTime = 1095;
    frames();
    EXPECT_EQ(mill->getNumItemComplete(), 1);
    EXPECT_EQ(mill->getTimeRemain(), 90);  // the next one takes the new duration

    // Further upgrades at the top level change nothing, so the level cannot run past the table's
    // level columns.
    for (int i = 0; i < 10; ++i) mill->doUpgrade();
    EXPECT_EQ(mill->getUpgradeLevel(), GuiUpgradeMachine::MAX_LEVEL);
}

TEST_F(MachineTest, LevelDataReadsEntriesUpToTheFirstMissingOne) {
    Machine* bakery = load("bakery");
    // Bonuses: time:10, gold:5, time:5, exp:3, (missing), time:50.
    EXPECT_EQ(bakery->getPercentTimeBonus(0), 0);
    // Time bonuses add up over the levels: 10 from level 1 and 5 from level 3. The gold entry
    // between them is skipped without ending the sum.
    EXPECT_EQ(bakery->getPercentTimeBonus(3), 15);
    // The empty entry at level 5 ends the reading, so the 50 percent of level 6 is not added and
    // the sum stays 15 instead of 65.
    EXPECT_EQ(bakery->getPercentTimeBonus(6), 15);
    EXPECT_EQ(bakery->getTypeBonusAtLevel(2), "gold");
    EXPECT_EQ(bakery->getTypeBonusAtLevel(5), "");
    // For a time level this is the running sum, 10 + 5. For the gold and exp levels below it is
    // that level's own number, 5 and 3.
    EXPECT_EQ(bakery->getPercentBonusAtLevel(3), 15);
    EXPECT_EQ(bakery->getPercentBonusAtLevel(2), 5);
    EXPECT_EQ(bakery->getPercentBonusAtLevel(4), 3);
    EXPECT_EQ(bakery->getPercentBonusAtLevel(6), 15);
    // The column names are built from the level number.
    EXPECT_EQ(bakery->getNameRequireInConfig(3), "requirementLevel3");
    EXPECT_EQ(bakery->getNameRewardInConfig(6), "rewardLevel6");
    // Requirements: tool_nail:2, then "x" and "" (missing).
    EXPECT_EQ(bakery->getProductRequire(), "tool_nail");
    // The requirement is that of the next level: a bakery at level 0 reads requirementLevel1.
    EXPECT_EQ(bakery->getProductRequireNumber(), 2);
    // The entry "x" has no colon and count, so it reads as missing: an empty type and a count of
    // 0.
    EXPECT_EQ(bakery->getTypeRequireAtLevel(2), "");
    EXPECT_EQ(bakery->getNumberRequireAtLevel(2), 0);
    EXPECT_EQ(bakery->getConfigGemUpdate(2), 8);
    // At level 6 there is no next level to read, so the requirement is empty with a count of 0.
    bakery->setUpgradeLevel(6);
    EXPECT_EQ(bakery->getProductRequire(), "");
    EXPECT_EQ(bakery->getProductRequireNumber(), 0);
    // A level above the top is cut to 6, not refused.
    bakery->setUpgradeLevel(9);
    EXPECT_EQ(bakery->getUpgradeLevel(), 6);
}

TEST_F(MachineTest, ATimeBonusOfAHundredPercentOrMoreStillTakesTime) {
    // Two levels of 60 percent: durations stay positive and the upgrade divides safely.
    Machine* greedy = load("greedy");
    give("crop_wheat", 3);
    ASSERT_TRUE(greedy->enqueueProduct("product_bread", 0, false));
    greedy->doUpgrade();
    greedy->doUpgrade();
    // The first upgrade takes 60 percent off 100 seconds and leaves 40. The second brings the sum
    // to 120, which would give -20, so the duration is held at 1.
    EXPECT_EQ(greedy->getPercentTimeBonus(2), 120);
    EXPECT_EQ(greedy->getTimeProduct("product_bread"), 1);
    EXPECT_GE(greedy->getTimeRemain(), 0);
}

class MachineCollect : public MachineTest {
  protected:
    // The warehouse holds its capacity less `room` tools.
    void fillWarehouse(int room) {
        // This adds a fixed number of tools and does not look at what is stored, so the warehouse
        // has to be empty of other goods for exactly `room` places to stay free.
        give("tool_nail", dataMgr->getInventory()->getCapacityWareStogage() - room);
    }
};

TEST_F(MachineCollect, ATapCollectsTheOldestIntoTheWarehouse) {
    Machine* mill = load("feed_mill");
    mill->addProductComplete(product("food_chicken"));
    mill->addProductComplete(product("food_slow"));
    mill->initCompletedProduct();
    const int exp = dataMgr->getMyInfo()->getExp();
    // One finished food_chicken yields its outputNum of 3 pieces and its expCollect of 2 points.
    EXPECT_TRUE(mill->harvestProduct());
    EXPECT_EQ(stock("food_chicken"), 3);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 2);
    EXPECT_EQ(mill->getNumItemComplete(), 1);
    EXPECT_EQ(mill->getCompletedCount(), 1);
    EXPECT_EQ(mill->getCompletedProducts().front()->getItemId(), "food_slow");
    // The request names just the machine, not the product, so client and server must both take the
    // oldest one.
    EXPECT_EQ(sent(5002), std::vector<standin::Bytes>{WireWriter().i32(77).bytes()});
    EXPECT_TRUE(mill->harvestProduct());
    EXPECT_FALSE(mill->harvestProduct());
    EXPECT_EQ(mill->getCompletedCount(), 0);
    // Collections from a feed mill leave progress 19 alone. The smelter test below shows the
    // machine that raises it.
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(19), 0);
}

TEST_F(MachineCollect, AFullWarehouseKeepsTheProductOnTheMachine) {
    Machine* mill = load("feed_mill");
    mill->addProductComplete(product("food_chicken"));
    mill->initCompletedProduct();
    // Collecting is all or nothing: with two places free, none of the three pieces is stored. The
    // tap and harvestProductWhenPutItem both keep to this.
    fillWarehouse(2);  // three chicken feed do not fit
    EXPECT_FALSE(mill->harvestProduct());
    mill->harvestProductWhenPutItem();
    EXPECT_EQ(mill->getNumItemComplete(), 1);
    EXPECT_EQ(stock("food_chicken"), 0);
    frames(20);
    EXPECT_TRUE(server.requestsFor(5002).empty());
}

TEST_F(MachineCollect, SmelterCollectionsCountForTheirAchievement) {
    Machine* smelter = load("smelter");
    smelter->addProductComplete(product("product_bar"));
    smelter->initCompletedProduct();
    EXPECT_TRUE(smelter->harvestProduct());
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(19), 1);
}

TEST_F(MachineCollect, EnqueueCollectsOneFinishedProductQuietly) {
    Machine* mill = load("feed_mill");
    mill->addProductComplete(product("food_chicken"));
    mill->addProductComplete(product("food_chicken"));
    mill->initCompletedProduct();
    give("crop_wheat", 3);
    // Queueing first collects a single finished product, although two are waiting and both would
    // fit: one stays on the machine and three pieces reach the storage.
    EXPECT_TRUE(mill->enqueueProduct("food_chicken", 0, true));
    EXPECT_EQ(mill->getNumItemComplete(), 1);
    EXPECT_EQ(stock("food_chicken"), 3);
}

TEST_F(MachineCollect, HarvestAutoStopsAtTheFirstProductThatDoesNotFit) {
    Machine* mill = load("feed_mill");
    for (const char* id : {"food_chicken", "food_chicken", "food_slow"})
        mill->addProductComplete(product(id));
    mill->initCompletedProduct();
    fillWarehouse(4);  // the first three fit, the next three do not
    // The result is -1 although three pieces were stored before the stop, so it does not tell how
    // much was collected.
    EXPECT_EQ(mill->harvestAuto("food_chicken"), -1);
    EXPECT_EQ(stock("food_chicken"), 3);
    EXPECT_EQ(mill->getNumItemComplete(), 2);

    Machine* other = load("feed_mill", 0, 20, 20, 78);
    for (const char* id : {"food_chicken", "food_slow", "food_chicken"})
        other->addProductComplete(product(id));
    other->initCompletedProduct();
    // Gives the negative of what fillWarehouse(4) added, which takes the tools out again and makes
    // room for the second machine.
    give("tool_nail", 4 - dataMgr->getInventory()->getCapacityWareStogage());
    // The food_slow between the two is passed over and stays on the machine. Two products of 3
    // pieces make 6, and 0 then means that none was left, unlike the -1 for a full warehouse.
    EXPECT_EQ(other->harvestAuto("food_chicken"), 6);
    EXPECT_EQ(other->harvestAuto("food_chicken"), 0);
}

TEST_F(MachineCollect, AutomationQueuesWhatItCanAndNamesWhatIsMissing) {
    Machine* mill = load("feed_mill");
    // Automation opens no dialog and returns the missing inputs to its caller instead.
    EXPECT_EQ(mill->enqueueProductAuto("food_chicken"), (Machine::ItemMap{{"crop_wheat", 1}}));
    EXPECT_FALSE(mill->hasProductInQueue());
    // A missing ticket gives an empty map, just as a successful enqueue does, so an empty map
    // alone does not prove that the product was queued.
    EXPECT_TRUE(mill->enqueueProductAuto("food_ticket").empty());
    give("crop_wheat", 4);
    EXPECT_TRUE(mill->enqueueProductAuto("food_chicken").empty());
    EXPECT_EQ(mill->getNumProductInQueue(), 1);
    EXPECT_EQ(stock("crop_wheat"), 3);
    EXPECT_EQ(sent(5003),
              std::vector<standin::Bytes>{WireWriter().i32(77).text("food_chicken").u8(0).bytes()});
    // The count is in pieces and includes products still in the queue: one queued makes 3, and a
    // finished one beside it makes 6.
    EXPECT_EQ(mill->countProductCanHarvest("food_chicken"), 3);
    mill->addProductComplete(product("food_chicken"));
    EXPECT_EQ(mill->countProductCanHarvest("food_chicken"), 6);
    EXPECT_EQ(mill->countProductCanHarvest("food_nowhere"), 0);

    Machine* dairy = load("mini_dairy", 0, 20, 20, 78);
    give("good_milk", 2);
    // A single machine is left out of automatic queueing. The milk is there, yet nothing is queued
    // and nothing is reported missing.
    EXPECT_TRUE(dairy->enqueueProductAuto("product_cheese").empty());
    EXPECT_FALSE(dairy->hasProductInQueue());
}

}  // namespace
