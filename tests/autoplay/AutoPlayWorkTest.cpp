// The work routines on the farm's objects: the UFO flies to the first ripe field and works every
// ripe field of the crop once it is there, sending the harvests once; sowing stops when what grows
// covers the order; a machine enqueues until its queued output (counted once) covers the order.
#include "AutoPlayFixture.h"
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
        for (const Bytes& body : sent(2002)) {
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
    EXPECT_EQ(sent(2003), std::vector<Bytes>{WireWriter().i16(2).i32(11).i32(12).bytes()});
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
    EXPECT_EQ(sent(5003).size(), 1u);
    // With 3 queued, 6 still want 3 more: a second product goes in.
    ufo->setStateToDoAuto(UFOS_ARRIVED);
    service->doAutoItem(food);
    EXPECT_EQ(mill->getNumProductInQueue(), 2);
    // Covered: nothing more.
    ufo->setStateToDoAuto(UFOS_ARRIVED);
    service->doAutoItem(food);
    EXPECT_EQ(mill->getNumProductInQueue(), 2);
}

}  // namespace
