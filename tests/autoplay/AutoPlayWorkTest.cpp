// The work routines on the farm's objects: the UFO flies to the first ripe field and works every
// ripe field of the crop once it is there, sending the harvests once; sowing stops when what grows
// covers the order; a machine enqueues until its queued output (counted once) covers the order; a
// coop's good is collected and the food its animals lack ordered down to the crop, with the UFO left
// where it stands for the next order of the pass; a fruit tree is picked; hungry animals are fed.
#include "AutoPlayFixture.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"

namespace {

using autoplaytest::Bytes;
using autoplaytest::WireWriter;

class AutoPlayWorkTest : public autoplaytest::AutoPlayFixture {
  protected:
    void SetUp() override {
        AutoPlayFixture::SetUp();
        running(0, kNow + 3600);
        shown();
    }
    ItemAutoObject* order(const std::string& item, int count) {
        service->doOrderItemAuto(item, count);
        return record(item);
    }
    // The field ids of the sowing requests, in order.
    std::vector<int> sownFields() {
        std::vector<int> ids;
        for (const Bytes& body : sent(cmd::kSeedingOnField)) {
            standin::WireReader in(body);
            const int seeds = in.i16();
            for (int i = 0; i < seeds; ++i) in.text();
            const int n = in.i16();
            for (int i = 0; i < n; ++i) ids.push_back(in.i32());
        }
        return ids;
    }
};

TEST_F(AutoPlayWorkTest, TheUfoFliesToTheFirstRipeFieldThenHarvestsThemAllAndSows) {
    Farm* first = ripeField("crop_wheat", 2, 2, 11);
    ripeField("crop_wheat", 3, 2, 12);
    field("empty_field", 4, 2, 13);
    give("crop_wheat", 5);
    ItemAutoObject* wheat = order("crop_wheat", 10);
    service->doAutoItem(wheat);
    EXPECT_TRUE(ufo->isMovingToDoAuto());
    EXPECT_EQ(ufo->getTargetPoint(), first->getPosition());
    EXPECT_EQ(wheat->getNumRequire(), 10);
    for (int i = 0; i < 4000 && ufo->isFlyingToTarget(); ++i) frames(1);
    ASSERT_FALSE(ufo->isFlyingToTarget());
    // Both harvested in one call and reported in one request; the empty field is sown.
    EXPECT_EQ(sent(cmd::kHarvestOnField), std::vector<Bytes>{WireWriter().i16(2).i32(11).i32(12).bytes()});
    EXPECT_EQ(sownFields(), std::vector<int>{13});
    EXPECT_EQ(ufo->getStateToDoAuto(), UFOS_IDLE);
    // 10 - 4 harvested, + 1 for the seed taken out of the new harvest.
    EXPECT_EQ(wheat->getNumRequire(), 7);
}

TEST_F(AutoPlayWorkTest, SowingStopsWhenWhatGrowsCoversTheOrder) {
    for (int i = 0; i < 8; ++i) field("empty_field", static_cast<float>(i), 6, 20 + i);
    give("crop_wheat", 20);
    // Nothing of the crop on the map: every sown field adds its yield of 2 until 10 are growing.
    service->doAutoItem(order("crop_wheat", 10));
    EXPECT_EQ(sownFields().size(), 5u);

    // Covered by what grows: another order of 8 sows nothing more.
    service->doAutoItem(order("crop_wheat", 8));
    EXPECT_EQ(sownFields().size(), 5u);
}

TEST_F(AutoPlayWorkTest, AMachineEnqueuesUntilItsQueuedOutputCoversTheOrder) {
    Machine* mill = machine("feed_mill", 6, 10, 401);
    ASSERT_NE(mill, nullptr);
    give("crop_wheat", 10);
    ufo->setStateToDoAuto(UFOS_ARRIVED);
    // Six food for chickens: one product gives 3; one is queued and the rest waits for a later pass.
    ItemAutoObject* food = order("food_chicken", 6);
    service->doAutoItem(food);
    EXPECT_EQ(mill->getNumProductInQueue(), 1);
    EXPECT_EQ(sent(cmd::kEnqueueProduct).size(), 1u);
    // With 3 queued, 6 still want 3 more: a second product goes in.
    ufo->setStateToDoAuto(UFOS_ARRIVED);
    service->doAutoItem(food);
    EXPECT_EQ(mill->getNumProductInQueue(), 2);
    // Covered: nothing more.
    ufo->setStateToDoAuto(UFOS_ARRIVED);
    service->doAutoItem(food);
    EXPECT_EQ(mill->getNumProductInQueue(), 2);
}

TEST_F(AutoPlayWorkTest, ACoopsGoodOrdersTheMissingFoodAndTheUfoWorksTheNextOrderWhereItStands) {
    Coop* coop = chickenCoop(-6, 14, 900, 2, 1);
    ASSERT_NE(coop, nullptr);
    Farm* wheatField = ripeField("crop_wheat", 20, 2, 31);
    ASSERT_NE(wheatField, nullptr);
    ItemAutoObject* eggs = order("good_egg", 5);
    ItemAutoObject* wheat = order("crop_wheat", 1);
    ItemAutoObject* food = record("food_chicken");
    ASSERT_NE(food, nullptr);
    ASSERT_EQ(food->getNumRequire(), 0);
    service->doSendListRequire();  // as the UFO screen's closing sorts and reports the orders

    // The pass starts with the largest order: the UFO flies to the coop and the pass waits.
    service->doAuto();
    EXPECT_TRUE(service->isDoingAuto());
    EXPECT_EQ(ufo->getTargetPoint(), coop->getPosition());
    landed();
    ASSERT_FALSE(ufo->isFlyingToTarget());

    // Two eggs collected; no food in stock, so all three chickens stay hungry and three food are
    // ordered, and with them the wheat of the one run that makes three.
    EXPECT_EQ(stock("good_egg"), 2);
    EXPECT_EQ(eggs->getNumRequire(), 3);
    EXPECT_TRUE(coop->isHasHungryAnimal());
    EXPECT_EQ(food->getNumRequire(), 3);
    // The wheat order (1 + 1 for the food) went on where the UFO stood: the far field was harvested
    // without a flight (2 - 2).
    EXPECT_EQ(sent(cmd::kHarvestOnField), std::vector<Bytes>{WireWriter().i16(1).i32(31).bytes()});
    EXPECT_NE(ufo->getPosition(), wheatField->getPosition());
    EXPECT_EQ(wheat->getNumRequire(), 0);
    // The pass has ended and reported what is left.
    EXPECT_FALSE(service->isDoingAuto());
    EXPECT_FALSE(sent(cmd::kItemAutoMap).empty());
}

TEST_F(AutoPlayWorkTest, AFruitOrderPicksTheRipeTreeOfItsFruit) {
    FruitTree* first = ripeTree("fruit_apple", -4, 4, 57);
    FruitTree* second = ripeTree("fruit_apple", 8, 14, 58);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ItemAutoObject* apples = order("fruit_apple", 50);
    service->doAutoItem(apples);
    ASSERT_TRUE(ufo->isMovingToDoAuto());
    EXPECT_EQ(ufo->getTargetPoint(), first->getPosition());
    landed();
    // Both trees picked in the arrival's call; what they gave is off the order.
    const int picked = stock("fruit_apple");
    EXPECT_GT(picked, 0);
    EXPECT_EQ(apples->getNumRequire(), 50 - picked);
    EXPECT_FALSE(first->canHarvest());
    EXPECT_FALSE(second->canHarvest());
    EXPECT_EQ(ufo->getStateToDoAuto(), UFOS_IDLE);
}

TEST_F(AutoPlayWorkTest, HungryAnimalsAreFedFromTheWarehouseOnArrival) {
    Coop* coop = chickenCoop(-6, 14, 900, 0, 2);
    ASSERT_NE(coop, nullptr);
    ItemAutoObject* food = record("food_chicken");
    ASSERT_NE(food, nullptr);
    // No food in the warehouse: nothing to do, and the pass is over.
    service->setDoingAuto(true);
    service->doFeedCoopAuto(food);
    EXPECT_FALSE(ufo->isMovingToDoAuto());
    EXPECT_FALSE(service->isDoingAuto());

    give("food_chicken", 5);
    service->setDoingAuto(true);
    service->doFeedCoopAuto(food);
    ASSERT_TRUE(ufo->isMovingToDoAuto());
    EXPECT_TRUE(service->isDoingAuto());
    // The order wants nothing, so the arrival feeds.
    landed();
    EXPECT_FALSE(coop->isHasHungryAnimal());
    EXPECT_EQ(stock("food_chicken"), 3);
    EXPECT_EQ(ufo->getStateToDoAuto(), UFOS_IDLE);
    EXPECT_FALSE(service->isDoingAuto());
}

}  // namespace
