// The auto-play service: order records and their caps, the data reply, the offers at the levels and
// on the level-up popup's closing, running out, the passes, and ordering what is missing down to the
// crops, the queued output of the machines counted once.
#include "AutoPlayFixture.h"
#include "Network/packet/CommandId.h"

namespace {

using autoplaytest::Bytes;
using autoplaytest::WireWriter;

class AutoPlayServiceTest : public autoplaytest::AutoPlayFixture {
  protected:
    // The 20022 bodies the client sent.
    std::vector<Bytes> reports() { return sent(cmd::kItemAutoMap); }
};

TEST_F(AutoPlayServiceTest, OrderCountsStayWithinTheCap) {
    ItemAutoObject record("crop_wheat");
    record.setNumrequire(70);
    EXPECT_EQ(record.getNumRequire(), 50);
    record.setNumrequire(-3);
    EXPECT_EQ(record.getNumRequire(), -3);
    EXPECT_FALSE(record.isRequire());
    record.setNumrequire(4);
    record.addNumRequire(-10);
    EXPECT_EQ(record.getNumRequire(), 0);
    record.addNumRequire(80);
    EXPECT_EQ(record.getNumRequire(), 50);

    service->putItemConfigToMap();
    EXPECT_TRUE(service->doOrderItemAuto("crop_wheat", 200));
    EXPECT_EQ(service->getNumItem("crop_wheat"), 50);
    EXPECT_FALSE(service->doOrderItemAuto("crop_wheat", 60));
    EXPECT_FALSE(service->doOrderItemAuto("tool_axe", 3));  // no record
    EXPECT_TRUE(service->doOrderItemAuto("crop_wheat", -1));
    EXPECT_EQ(service->getNumItem("crop_wheat"), 0);
}

TEST_F(AutoPlayServiceTest, TheDataReplySetsRecordsListAndHelpers) {
    running(kNow + 600, kNow + 600, {{"crop_wheat", 7}, {"product_bread", 2}, {"tool_axe", 4}});
    EXPECT_FALSE(service->isExpireUfosAuto());
    EXPECT_FALSE(service->isExpireDogCareAuto());
    EXPECT_EQ(service->getNumItem("crop_wheat"), 7);
    EXPECT_EQ(service->getNumItem("tool_axe"), 0);
    const auto& list = service->getListItemAuto();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->getItemId(), "crop_wheat");  // the highest count first
    EXPECT_EQ(Farm::discountTimeConst, 50);
    EXPECT_TRUE(ufo->isVisible());
    EXPECT_TRUE(dog->isVisible());
    EXPECT_FALSE(AutoPlayObject::isDidInLoopUfos);

    // A refused answer changes nothing.
    reply(service, cmd::kGetDataAutoPlay, 3);
    EXPECT_EQ(service->getNumItem("crop_wheat"), 7);
    EXPECT_EQ(service->getTimeUfos(), static_cast<int>(kNow + 600));
    // An item drawn for the UFO's bubble is one of the list.
    const std::string drawn = service->getItemRandom();
    EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                            [&](const ItemAutoObject* r) { return r->getItemId() == drawn; }));
}

TEST_F(AutoPlayServiceTest, TheOffersOpenAtTheirLevels) {
    GUIActiveAutoPlay* offer = guiMgr->activeAutoPlay;
    // At 7, neither activated: the UFO's offer, then the dog care's in its place.
    setLevel(7);
    data(standin::AutoPlayState());
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->getKind(), 1);
    offer->hide();
    service->showUnlockDogcareLevel();
    EXPECT_EQ(offer->getKind(), 1);
    service->showUnlockUfosLevel();
    EXPECT_EQ(offer->getKind(), 2);
    offer->hide();
    // The UFO's offer at a level-up comes at 7 exactly; below 7 the data reply offers only the dog care.
    setLevel(8);
    service->showUnlockUfosLevel();
    EXPECT_FALSE(offer->isVisible());
    setLevel(6);
    standin::AutoPlayState ufoOnly;
    ufoOnly.dogCareActive = true;
    data(ufoOnly);
    EXPECT_FALSE(offer->isVisible());
    // The play button activates the offered helper.
    offer->showGui(2);
    offer->onButtonRelease(GUIActiveAutoPlay::kPlayNow, nullptr);
    EXPECT_EQ(sent(cmd::kActiveUfos), std::vector<Bytes>{{1}});
    reply(service, cmd::kActiveUfos, 0, WireWriter().i64(kNow + 3600).bytes());
    EXPECT_TRUE(service->isActiveUfos());
    EXPECT_TRUE(ufo->isVisible());
}

TEST_F(AutoPlayServiceTest, RunningOutClearsTheOrdersOnceAndStopsThePasses) {
    running(kNow + 5, kNow + 5, {{"crop_wheat", 4}});
    shown();
    frames(1);
    service->updateTime(0.025f);
    EXPECT_EQ(service->getNumItem("crop_wheat"), 4);
    game->currentTime = kNow + 5;
    service->updateTime(0.025f);
    EXPECT_EQ(service->getNumItem("crop_wheat"), 0);
    EXPECT_EQ(Farm::discountTimeConst, 0);
    EXPECT_TRUE(AutoPlayObject::isDidInLoopUfos);
    // No pass runs without service time, however long it waits.
    service->doOrderItemAuto("crop_wheat", 3);
    for (int i = 0; i < 500; ++i) service->updateTime(0.025f);
    EXPECT_EQ(service->getNumItem("crop_wheat"), 3);
    EXPECT_TRUE(reports().empty());
}

TEST_F(AutoPlayServiceTest, APassWaitsForTheFlyingUfoAndAContinuationPastTheEndSendsNothing) {
    running(kNow + 3600, kNow + 3600, {{"crop_wheat", 4}});
    ufo->setStateToDoAuto(UFOS_MOVING);
    service->doAuto();
    EXPECT_TRUE(service->isDoingAuto());
    EXPECT_TRUE(reports().empty());
    service->doAutoIndex(static_cast<int>(service->getListItemAuto().size()));
    EXPECT_FALSE(service->isDoingAuto());
    EXPECT_TRUE(reports().empty());
    // Idle and with nothing to work, a pass ends with the list.
    ufo->setStateToDoAuto(UFOS_IDLE);
    service->doOrderItemAuto("crop_wheat", 0);
    service->doAuto();
    EXPECT_FALSE(service->isDoingAuto());
    EXPECT_EQ(reports(), std::vector<Bytes>{(Bytes{0, 0, 0, 0})});
}

TEST_F(AutoPlayServiceTest, OrderingACropPlantedNowhereKeepsASeed) {
    running(0, kNow + 3600);
    const struct {
        int stock;
        int added;
    } cases[] = {{6, 1}, {3, 4}, {0, 6}};
    for (const auto& c : cases) {
        service->doOrderItemAuto("crop_wheat", 0);
        const int held = stock("crop_wheat");
        give("crop_wheat", c.stock - held);
        service->pushItemAuto({{"crop_wheat", 3}}, 2);
        EXPECT_EQ(service->getNumItem("crop_wheat"), c.added) << "stock " << c.stock;
    }
}

TEST_F(AutoPlayServiceTest, TheMachinesQueuedOutputCountsOnceAndInputsAreOrderedPerRun) {
    running(0, kNow + 3600);
    Machine* mill = machine("feed_mill", 4, 4, 401);
    ASSERT_NE(mill, nullptr);
    // One food for chickens queued: three items (its output number) on the way.
    give("crop_wheat", 2);
    ASSERT_TRUE(mill->enqueueProductAuto("food_chicken").empty());
    ASSERT_EQ(mill->countProductCanHarvest("food_chicken"), 3);
    ASSERT_EQ(stock("crop_wheat"), 1);
    // Five ordered: two more items are wanted, one run of three; its one wheat is the one held, kept as
    // seed (wheat grows nowhere), so one wheat is ordered.
    service->pushItemAuto({{"food_chicken", 5}}, 1);
    EXPECT_EQ(service->getNumItem("food_chicken"), 5);
    EXPECT_EQ(service->getNumItem("crop_wheat"), 1);
    // Six more: eight wanted beyond the queued three make three runs, so three wheat, not eight.
    service->doOrderItemAuto("crop_wheat", 0);
    give("crop_wheat", -stock("crop_wheat"));
    service->pushItemAuto({{"food_chicken", 6}}, 1);
    EXPECT_EQ(service->getNumItem("food_chicken"), 11);
    EXPECT_EQ(service->getNumItem("crop_wheat"), 3);
}

}  // namespace
