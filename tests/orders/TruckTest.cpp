// The order truck's drive with a delivery and back, its animations and speeds, and the collection of
// its reward with the server's extras and ticket.
#include <climits>

#include "Game/MapLayer.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "OrderFixture.h"
#include "support/LogCapture.h"

namespace ordertest {
namespace {

// Cases load a reward by feeding in a server reply, or start a trip directly, and then step frames
// by hand, so a drive moves on just as far as the case lets it. The animation id tells the
// outcome: car3_4 after a delivery trip or with a reward to collect, car1_1 when the truck stands
// empty.
class TruckTest : public OrderTest {
  protected:
    std::string movement() { return truck()->getAnimation()->getCurrentAnimationId(); }
    // Frames until the truck stands still (bounded).
    bool driveHome(float dt = 0.05f) {
        // A trip counts down before it drives, so both states must be over before the truck counts
        // as home. The bound is 4000 frames, 200 s at the default step; a truck that never stops
        // gives false instead of hanging the run.
        for (int i = 0; i < 4000; ++i) {
            frames(1, dt);
            if (!truck()->isMoving() && !truck()->isDeparting()) return true;
        }
        return false;
    }
    void loadTruck(int gold, int exp, int extraGold, int extraExp) {
        // The reward comes first in the payload and its extras last, with three fixed values
        // between them: loadTruck(300, 40, 5, 6) writes 300, 40, 10, 10, 0, 5, 6.
        reply(cmd::kGetTruckData, 0,
              WireWriter().i32(gold).i32(exp).i32(10).i32(10).i32(0).i32(extraGold).i32(extraExp).bytes());
    }
};

TEST_F(TruckTest, EachDrivingDirectionHasItsMovementAndSpeed) {
    struct Case {
        int direction;
        const char* movement;
        float speed;
    };
    // The order of the rows matters, as directions 7 and 8 set no speed of their own. They expect
    // 700 because 6 ran just before them; placed after 4 they would read 9000.
    const Case cases[] = {{1, "car3_3", 900}, {2, "car2_1", 900}, {3, "car2_3", 900}, {4, "car2_3", 9000},
                          {5, "car3_2", 700}, {6, "car2_2", 700}, {7, "car1_1", 700}, {8, "car1_1", 700}};
    Car* car = truck();
    // The direction picks a movement only while the truck is in a moving state; the idle state
    // checked at the end has its own name.
    car->setMovingState(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        car->setDirection(c.direction);
        EXPECT_EQ(car->getArmatureName(), c.movement);
        EXPECT_EQ(car->getVelocity(), c.speed);  // 7 and 8 keep the last speed
    }
    // The speed is read after the name has been asked for, so this also holds the idle lookup to
    // leaving a speed set by hand alone.
    car->setMovingState(BaseNPC::kIdle);
    car->setVelocity(123);
    EXPECT_EQ(car->getArmatureName(), "car1_1");
    EXPECT_EQ(car->getVelocity(), 123);
}

TEST_F(TruckTest, RoutesAreTheirTilesOnTheMap) {
    Car* car = truck();
    MapLayer* map = world->getMapLayer();
    // The sizes are asserted, not just expected, because front() and back() on an empty route
    // would be undefined.
    ASSERT_EQ(car->getOutRoute().size(), 4u);
    ASSERT_EQ(car->getBackRoute().size(), 4u);
    EXPECT_EQ(car->getOutRoute().front(), map->logicToLocation(eng::Point(15.5f, 21)));
    EXPECT_EQ(car->getOutRoute().back(), map->logicToLocation(eng::Point(-14, 34.5f)));
    // The two routes meet only at the stop. The way out ends at (-14, 34.5), but the way back
    // begins at (30, 34.5), so the truck changes place between the legs without driving there.
    EXPECT_EQ(car->getBackRoute().front(), map->logicToLocation(eng::Point(30, 34.5f)));
    EXPECT_EQ(car->getBackRoute().back(), car->getOutRoute().front());
    EXPECT_EQ(car->getPosition(), car->getOutRoute().front());
}

TEST_F(TruckTest, ADeliveryTripWaitsDrivesOutComesBackLoaded) {
    Car* car = truck();
    car->playMovingPayOrder(Car::kDepartDelay);
    EXPECT_TRUE(car->isDeparting());
    EXPECT_EQ(movement(), "car2_1");
    EXPECT_FALSE(car->isTouched(nullptr));
    frames(40, 0.05f);  // 2.0 s
    EXPECT_TRUE(car->isDeparting());
    car->playMovingPayOrder(Car::kDepartDelay);  // a delivery in the countdown restarts it
    EXPECT_FLOAT_EQ(car->getDepartCountdown(), 2.5f);
    // 51 frames are 2.55 s, just past the restarted 2.5 s. After 40 frames the first countdown had
    // 0.5 s left, so the restart is what keeps the truck at the stop this long.
    frames(51, 0.05f);
    EXPECT_FALSE(car->isDeparting());
    EXPECT_TRUE(car->isMoving());
    // The first leg is timed from the stop.
    EXPECT_EQ(car->getPosLogic(), world->getMapLayer()->locationToLogic(car->getOutRoute().front()));

    // The load shows only during part of the drive and is cleared on arrival, so it has to be
    // sampled after each frame and remembered; a check at the end would miss it.
    bool turned = false;
    for (int i = 0; i < 4000 && car->isMoving(); ++i) {
        frames(1, 0.05f);
        turned = turned || car->isLoaded();
    }
    EXPECT_TRUE(turned);
    EXPECT_FALSE(car->isMoving());
    EXPECT_FALSE(car->isLoaded());
    EXPECT_EQ(movement(), "car3_4");  // chosen before loaded was cleared
    EXPECT_EQ(car->getPosition(), car->getOutRoute().front());
}

TEST_F(TruckTest, TheTutorialDriveInScrollsTheMapWithTheTruck) {
    Car* car = truck();
    car->playTutOrder();
    EXPECT_EQ(car->getTutorialStage(), 1);
    EXPECT_EQ(car->getPosition(), car->getBackRoute().front());
    MapLayer* map = world->getMapLayer();
    map->stopAllActions();  // the centring glide; what is left is the following
    // Two frames let the following take hold before the reference positions are read.
    frames(2, 0.05f);
    const eng::Point onScreen = map->locationToScreen(car->getPosition());
    const eng::Point mapAt = map->getPosition();
    frames(10, 0.05f);
    ASSERT_TRUE(car->isMoving());
    // The map must have moved too. Otherwise a truck and a map that both stood still would pass
    // the screen checks below, which allow a drift of one unit on each axis.
    EXPECT_NE(map->getPosition(), mapAt);
    const eng::Point now = map->locationToScreen(car->getPosition());
    EXPECT_NEAR(now.x, onScreen.x, 1.0);
    EXPECT_NEAR(now.y, onScreen.y, 1.0);
    ASSERT_TRUE(driveHome());
    // The stage goes from 1 during the drive in to 2 at the stop, and the first delivery trip ends
    // it at 0. Arriving for the tutorial leaves the truck empty, the delivery trip does not.
    EXPECT_EQ(car->getTutorialStage(), 2);  // waiting for the first delivery to come back
    EXPECT_EQ(movement(), "car1_1");
    car->playMovingPayOrder(0);
    ASSERT_TRUE(driveHome());
    EXPECT_EQ(car->getTutorialStage(), 0);
    EXPECT_EQ(movement(), "car3_4");
}

TEST_F(TruckTest, ARewardWithExpAndGoldIsCollectedWithItsExtras) {
    loadTruck(300, 40, 5, 6);
    ASSERT_TRUE(npcOrderMgr->hasTruckBonus());
    EXPECT_EQ(movement(), "car3_4");
    const int gold = stock("gold");
    const int exp = stock("exp");
    ASSERT_TRUE(npcOrderMgr->receiveTruckBonus());
    // The extras are in the stock at once, 300 + 5 gold and 40 + 6 exp, before a single frame has
    // run. The flights queued below only show the payment.
    EXPECT_EQ(stock("gold"), gold + 305);
    EXPECT_EQ(stock("exp"), exp + 46);
    EXPECT_EQ(effMgr->getQueuedCount(), 2u);  // "exp", listened, and "gold"
    EXPECT_EQ(sent(cmd::kReceiveTruckBonus).at(0), (Bytes{0, 0}));
    EXPECT_EQ(movement(), "car1_1");
    EXPECT_TRUE(truck()->getBonusEffect()->isVisible());
    EXPECT_FALSE(npcOrderMgr->receiveTruckBonus());  // nothing left
    // The bonus flights follow the first flight's arrival.
    nettest::stepUntil([&] {
        frames();
        return npcOrderMgr->getTruckExtraGold() == 0;
    });
    EXPECT_EQ(npcOrderMgr->getTruckExtraExp(), 0);
    // The arrival clears the extras but must not add them again, so the stock is still the 305
    // paid at the collection.
    EXPECT_EQ(stock("gold"), gold + 305);
}

// Amounts below 0 in the truck's load (10010) and in a delivery's extras (10002) are refused where they
// are read, with a log line: the collection pays the rest and never takes gold or experience away.
TEST_F(TruckTest, ARewardBelowZeroIsRefusedAndTheCollectionPaysOnlyTheRest) {
    // A refused amount counts as 0 and the others still add up: the second row pays 300 + 5 = 305
    // gold and 0 + 6 = 6 exp. INT_MIN covers the lowest value the field can hold.
    const struct {
        int gold, exp, extraGold, extraExp;
        int paidGold, paidExp;
        const char* logged;
    } cases[] = {
        {-500, 40, 0, 0, 0, 40, "truck gold -500 refused"},
        {300, -40, 5, 6, 305, 6, "truck exp -40 refused"},
        {300, 40, -5, 6, 300, 46, "truck extra gold -5 refused"},
        {300, 40, 5, INT_MIN, 305, 40, "truck extra exp -2147483648 refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // A capture for each row keeps a line logged by an earlier row from satisfying this one.
        // It has to exist before loadTruck, since the refusal is logged while the reply is read.
        testsupport::LogCapture log;
        dataMgr->getMyInfo()->setExp(0);  // well below the next level
        loadTruck(c.gold, c.exp, c.extraGold, c.extraExp);
        EXPECT_TRUE(log.has(c.logged));
        const int gold = stock("gold");
        const int exp = stock("exp");
        ASSERT_TRUE(npcOrderMgr->receiveTruckBonus());
        EXPECT_EQ(stock("gold"), gold + c.paidGold);
        EXPECT_EQ(stock("exp"), exp + c.paidExp);
        // The next row must not begin while flights of this one are under way, because their
        // arrival clears the extras that the next reply loads.
        nettest::stepUntil([&] {
            frames();
            return effMgr->getQueuedCount() == 0 && npcOrderMgr->getTruckExtraGold() == 0;
        });
    }
    // A delivery's extras below 0 are refused the same way.
    loadList(R"({"0":{"require":{"crop_wheat":1},"reward":{"gold":80,"exp":8},"avaiable":1,"timeRenew":0,)"
             R"("isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0}})",
             2);
    give("crop_wheat", 4);
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, 2, 0, true));
    testsupport::LogCapture log;
    dataMgr->getMyInfo()->setExp(0);
    // The extras close this payload. Both are refused, so the collection pays exactly the 80 gold
    // and 8 exp of the order itself.
    reply(cmd::kDeliverOrder, 0, WireWriter().u8(2).u8(0).i64(kNow + 60).u8(0).i32(-30).i32(-4).bytes());
    EXPECT_TRUE(log.has("truck extra gold -30 refused"));
    EXPECT_TRUE(log.has("truck extra exp -4 refused"));
    const int gold = stock("gold");
    const int exp = stock("exp");
    ASSERT_TRUE(npcOrderMgr->receiveTruckBonus());
    EXPECT_EQ(stock("gold"), gold + 80);
    EXPECT_EQ(stock("exp"), exp + 8);
}

TEST_F(TruckTest, AGoldOnlyRewardCarriesTheListenerOnItsOneFlight) {
    loadTruck(300, 0, 7, 0);
    ASSERT_TRUE(npcOrderMgr->receiveTruckBonus());
    // With exp in the reward, the "exp" flight is the one listened to. Here there is none, so the
    // gold flight has to carry the listener, or the 7 extra gold would never be cleared.
    EXPECT_EQ(effMgr->getQueuedCount(), 1u);
    EXPECT_EQ(npcOrderMgr->getTruckExtraGold(), 7);
    nettest::stepUntil([&] {
        frames();
        return npcOrderMgr->getTruckExtraGold() == 0;
    });
    EXPECT_EQ(npcOrderMgr->getTruckExtraGold(), 0);
}

TEST_F(TruckTest, ABusyTruckIsNotCollectedAndATapOpensTheBoard) {
    loadTruck(100, 10, 0, 0);
    truck()->playMovingPayOrder(2.5f);
    // A refused collection must leave the reward in place, which is why it can still be paid once
    // the truck is home.
    EXPECT_FALSE(npcOrderMgr->receiveTruckBonus());
    truck()->doSelected(nullptr);
    EXPECT_TRUE(guiMgr->orderTable->isVisible());
    EXPECT_TRUE(npcOrderMgr->hasTruckBonus());
    // Closed by hand, so that the last check can tell whether the second tap opened the board
    // again.
    guiMgr->orderTable->setVisible(false);
    ASSERT_TRUE(driveHome());
    const int gold = stock("gold");
    truck()->doSelected(nullptr);  // now it pays, and the board stays shut
    EXPECT_EQ(stock("gold"), gold + 100);
    EXPECT_FALSE(guiMgr->orderTable->isVisible());
}

TEST_F(TruckTest, AnEmptyTruckReplyLeavesNoRewardAndAFailedOneChangesNothing) {
    // Extras alone make no reward: with gold and exp at 0, the two 9s do not count.
    loadTruck(0, 0, 9, 9);
    EXPECT_FALSE(npcOrderMgr->hasTruckBonus());
    EXPECT_EQ(movement(), "car1_1");
    // The error code decides before the amounts do: 500 gold under error 1 is ignored. The reply
    // after it has no error but holds one of the seven values, and is dropped whole.
    reply(cmd::kGetTruckData, 1, WireWriter().i32(500).i32(50).i32(0).i32(0).i32(0).i32(0).i32(0).bytes());
    EXPECT_FALSE(npcOrderMgr->hasTruckBonus());
    EXPECT_EQ(npcOrderMgr->getTruckGold(), 0);
    reply(cmd::kGetTruckData, 0, WireWriter().i32(500).bytes());  // short: dropped
    EXPECT_EQ(npcOrderMgr->getTruckGold(), 0);
}

TEST_F(TruckTest, ABoardDeliveryShowsTheRewardButPaysOnlyAfterItsReply) {
    loadList(R"({"0":{"require":{"crop_wheat":1},"reward":{"gold":80,"exp":8},"avaiable":1,"timeRenew":0,)"
             R"("isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0}})",
             2);
    give("crop_wheat", 4);
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, 2, 0, true));
    // The truck shows its load as soon as the order is sent, while the collection still waits for
    // the server's answer.
    EXPECT_EQ(movement(), "car3_4");
    EXPECT_FALSE(npcOrderMgr->receiveTruckBonus());
    reply(cmd::kDeliverOrder, 0, WireWriter().u8(2).u8(0).i64(kNow + 60).u8(0).i32(0).i32(0).bytes());
    const int gold = stock("gold");
    EXPECT_TRUE(npcOrderMgr->receiveTruckBonus());
    EXPECT_EQ(stock("gold"), gold + 80);
}

TEST_F(TruckTest, TheTicketOfTheCollectionIsAddedOnlyWhenKnown) {
    struct Case {
        const char* ticket;
        int error;
        int added;
    };
    // The rows cover an empty name, an unknown one, a known one under an error and a known one
    // that is granted. The stock is read anew in each row, as the last one changes it.
    const Case cases[] = {{"", 0, 0}, {"ticket_unknown", 0, 0}, {"ticket_blue", 3, 0}, {"ticket_blue", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticket) + "/" + std::to_string(c.error));
        const int before = stock("ticket_blue");
        npcOrderMgr->sendReceiveTruckBonus();  // the answer to the collection's request
        reply(cmd::kReceiveTruckBonus, c.error, WireWriter().text(c.ticket).bytes());
        EXPECT_EQ(stock("ticket_blue"), before + c.added);
    }
    // An answer to no collection adds nothing.
    const int before = stock("ticket_blue");
    // This repeats the reply that just added a ticket. That reply used up the pending request, so
    // a second copy of it must add nothing.
    reply(cmd::kReceiveTruckBonus, 0, WireWriter().text("ticket_blue").bytes());
    EXPECT_EQ(stock("ticket_blue"), before);
}

}  // namespace
}  // namespace ordertest
