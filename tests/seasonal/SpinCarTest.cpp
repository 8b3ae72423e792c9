// The lucky spin car's rules entered directly: the wheel's order from the state reply, the jackpots,
// the new-day rule at the car and on the open wheel, the fling and the landing plan, the price check
// of a bought spin, the car's drives and the bounded readers.
#include <cmath>
#include <string>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MapLayer.h"
#include "Game/SpinCar/CircleSpinWheel.h"
#include "Game/SpinCar/GUISpinCar.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/SpinCar/SpinCarModel.h"
#include "Game/SpinCar/net/ReceiveGetSpinCar.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "farmload/FarmBytes.h"
#include "gui/GuiTestSupport.h"
#include "support/AchievementSeed.h"
#include "support/PlayerSession.h"

namespace {

using farmtest::ReplyBuilder;

// The reply's order on purpose differs from the wheel's: "respin" comes at index 2 and "jack" at
// 7, so the tests can see them move. "crop_corn" at 4 is touched by neither move, which the
// landing plans rely on.
const std::vector<std::string> kTwelve = {"gold",       "exp",      "respin",        "ruby",
                                          "crop_corn",  "good_egg", "ore_iron",      "jack",
                                          "crop_wheat", "tool_axe", "product_bread", "food_chicken"};

// Replies are handed straight to the car's listener and the game clock is moved by hand, so a test
// decides exactly what arrives and when. Work that needs frames, such as a landing, a drive or a
// request reaching the server, is waited for separately.
class SpinCarTest : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        server.scenario().newPlayerLevel = 10;
    }
    // The wheel's picture is 240 across, so the flings' radius of 80 falls inside its half-width
    // of 120.
    void addFrames() override {
        guitest::addFrame("spin_car/img_cirle_spin_car.png", 240, 240);
        guitest::addFrame("spin_car/icon_arrow_spin_car.png", 24, 40);
        guitest::addFrame("spin_car/icon_star1.png", 40, 40);
    }
    // The achievement records are seeded after the load; the tests that read the spin count depend
    // on them. The result is returned instead of asserted, so each test has to stop on false
    // itself.
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        guiMgr->textInfo->hide();
        frames(20);
        testsupport::seedAchievements();
        return true;
    }
    static SpinCar* car() { return SpinCar::share(); }
    CircleSpinWheel* wheel() const { return car()->getGuiSpinCar()->getCircleSpinWheel(); }
    // A reply as the dispatcher offers it; a state answers the game's request for it.
    bool send(const farmtest::Bytes& bytes) {
        // The command is read from bytes 1 and 2, high byte first. Sending a state therefore also
        // issues a game request, which matters to a test that counts kGetSpinCar.
        if ((bytes[1] << 8 | bytes[2]) == cmd::kGetSpinCar) car()->sendGetSpinCar();
        return car()->onListenerNetwork(bytes[1] << 8 | bytes[2], reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    }
    // Body order: free-spin flag, ruby price of a bought spin (5), jackpots already won, gold unit
    // of a jackpot (500), arrival flag, then the id count and the ids. The reader depends on this
    // order, and the cut reply below finds the count by its offset.
    static farmtest::Bytes state(const std::vector<std::string>& items, bool free = true, int jackpots = 0,
                                 bool arrives = false) {
        ReplyBuilder r(cmd::kGetSpinCar, 0);
        r.putByte(free ? 1 : 0);
        r.putInt(5);
        r.putByte(jackpots);
        r.putInt(500);
        r.putByte(arrives ? 1 : 0);
        r.putShort(static_cast<int>(items.size()));
        for (const std::string& id : items) r.putString(id);
        return r.bytes();
    }
    static farmtest::Bytes won(const std::string& item, int count) {
        ReplyBuilder r(cmd::kSpinCar, 0);
        r.putString(item);
        r.putInt(count);
        return r.bytes();
    }
    int gold() const { return dataMgr->getMyInfo()->getGold(); }
    size_t requests(int command) const { return server.requestsFor(command).size(); }
    // The game clock moved to the first second of the next local day.
    void nextDay() {
        // Steps of 600 s stop within ten minutes after local midnight: from 23:55 the clock lands
        // on 00:05. Asking localDayOf() keeps the helper independent of the time zone.
        const int today = SpinCar::localDayOf(game->currentTime);
        while (SpinCar::localDayOf(game->currentTime) == today) game->currentTime += 600;
    }
    // Turns the wheel so that slot `slot` stands under the arrow.
    void standAt(int slot) {
        // The wheel turns back by the slot's angle, and the further 10 degrees keep the arrow off
        // the exact multiple of a slot. The landing test confirms the result through
        // getSlotUnderArrow().
        wheel()->getWheelPicture()->setRotation(-slot * CircleSpinWheel::kSlotDegrees - 10);
    }
};

// "respin" trades places with index 5 and "jack" with index 11, so "good_egg" goes to 2 and
// "food_chicken" to 7; the other ids stay put.
TEST_F(SpinCarTest, TheStateReplyPutsRespinAndJackOnTheirSlotsOfAFullWheel) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(state(kTwelve)));
    const std::vector<std::string>& list = car()->getListItemToSpin();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[5], "respin");
    EXPECT_EQ(list[11], "jack");
    EXPECT_EQ(list[2], "good_egg");
    EXPECT_EQ(list[7], "food_chicken");

    // These eleven still hold "respin" at 2 and "jack" at 7, and both stay there: the exchange is
    // made for a list of twelve, not for a shorter one.
    const std::vector<std::string> eleven(kTwelve.begin(), kTwelve.begin() + 11);
    ASSERT_TRUE(send(state(eleven)));
    EXPECT_EQ(car()->getListItemToSpin(), eleven);

    // Six ids fill the twelve slots twice, in order.
    const std::vector<std::string> six = {"gold", "exp", "ruby", "crop_corn", "good_egg", "ore_iron"};
    ASSERT_TRUE(send(state(six)));
    // The wheel takes its items from the list on refresh. Slot 7, for example, shows six[1],
    // "exp".
    car()->getGuiSpinCar()->refresh();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(wheel()->getItem(i), six[i % 6]) << i;

    // A refused or cut state changes nothing.
    farmtest::Bytes refused = ReplyBuilder(cmd::kGetSpinCar, 4).bytes();
    // True means the listener took the message, not that the state was applied; the unchanged list
    // at the end shows that.
    EXPECT_TRUE(send(refused));
    farmtest::Bytes cut = state(kTwelve);
    // Four header bytes and eleven body bytes come before the count, so index 15 is its high byte:
    // 12 becomes 0x7f0c, or 32524 ids.
    cut[4 + 1 + 4 + 1 + 4 + 1] = 0x7f;  // the count: far more ids than the bytes hold
    EXPECT_TRUE(send(cut));
    EXPECT_EQ(car()->getListItemToSpin(), six);
}

// With a unit of 500 the first three jackpots pay 500, 1000 and 1500 and the fourth pays nothing,
// though it is still counted and still returns the spin.
TEST_F(SpinCarTest, JackpotsPayTheirMultipleOfTheUnitUpToTheThirdAndGiveTheSpinBack) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(state(kTwelve)));
    for (int n = 1; n <= 4; ++n) {
        const int before = gold();
        car()->doSpinCar();
        EXPECT_FALSE(car()->canSpinFree());
        ASSERT_TRUE(send(won("jack", 1)));
        EXPECT_TRUE(car()->canSpinFree()) << n;
        EXPECT_EQ(car()->getNumCurJack(), n);
        // Gold is compared before the wheel lands, so this also fixes that a jackpot is paid when
        // the reply arrives.
        EXPECT_EQ(gold() - before, n <= 3 ? n * 500 : 0) << n;
        ASSERT_TRUE(waitFor([&] { return !wheel()->isRotating(); }));
    }
    // getGoldJack() itself has no cap: 4 * 500 is 2000. The limit of three applies to the payment
    // alone.
    EXPECT_EQ(car()->getGoldJack(car()->getNumCurJack()), 2000);
    car()->doSpinCar();
    ASSERT_TRUE(send(won("respin", 0)));
    EXPECT_TRUE(car()->canSpinFree());
    // Four jackpots and one respin: spins that give themselves back count too.
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(SpinCar::kSpinAchievement), 5);
}

TEST_F(SpinCarTest, ANewLocalDayIsNoticedOnceAtTheCarOnTheOpenWheelAndAtTheFirstSpin) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(state(kTwelve)));
    GUISpinCar* screen = car()->getGuiSpinCar();
    const size_t asked = requests(cmd::kGetSpinCar);

    // The tap after midnight asks again and opens nothing; the next one opens the wheel.
    nextDay();
    // Asking is what marks the day as noticed. The test enters no new state before the second tap,
    // yet that tap opens the wheel.
    car()->doOpenSpineCar();
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(waitFor([&] { return requests(cmd::kGetSpinCar) == asked + 1; }));
    car()->doOpenSpineCar();
    EXPECT_TRUE(screen->isVisible());

    // Midnight with the wheel open closes it and asks again.
    nextDay();
    // One frame is enough, since the open wheel compares the day as it updates, without a tap.
    frame();
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(waitFor([&] { return requests(cmd::kGetSpinCar) == asked + 2; }));

    // The first spin of a new day starts the day's count again.
    car()->doSpinCar();
    ASSERT_TRUE(send(won("respin", 0)));
    car()->doSpinCar();
    ASSERT_TRUE(send(won("respin", 0)));
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(SpinCar::kSpinAchievement), 2);
    nextDay();
    car()->doSpinCar();
    ASSERT_TRUE(send(won("gold", 10)));
    // Without the restart this would be 3, the two respins of the day before included.
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(SpinCar::kSpinAchievement), 1);
}

// Each fling has a single move, so its step is also the last one. Angles are negated because
// positive steps mean clockwise while y points up.
TEST_F(SpinCarTest, AFlingSetsItsSpeedFromTheLastStepAndTheLandingPlansItsTurns) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(state(kTwelve)));
    GUISpinCar* screen = car()->getGuiSpinCar();
    car()->doOpenSpineCar();
    frames(30);
    const eng::Point centre = wheel()->getWheelPicture()->convertToWorldSpace(eng::Point(0, 0));
    auto fling = [&](float step) {
        eng::Touch touch(1);
        const float r = 80;
        auto at = [&](float deg) {
            const float rad = -deg * 3.14159265f / 180;
            return centre + eng::Point(r * std::cos(rad), r * std::sin(rad));
        };
        touch.setTouchInfo(at(0), at(0));
        EXPECT_TRUE(screen->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(at(step), at(0));
        screen->onTouchMoved(&touch, nullptr);
        screen->onTouchEnded(&touch, nullptr);
    };
    const size_t spinsSent = requests(cmd::kSpinCar);
    fling(0.4f);
    EXPECT_FALSE(wheel()->isRotating());
    // Frames let a request reach the server; an unchanged count right after the fling would prove
    // little.
    frames(5);
    EXPECT_EQ(requests(cmd::kSpinCar), spinsSent);

    // The sign carries the direction: 3 degrees gives speed 5 and 12 gives 10, mirrored for the
    // other way. No frame runs before the speed is read.
    const struct { float step, speed; } flings[] = {{3, 5}, {12, 10}, {-3, -5}, {-12, -10}};
    for (const auto& f : flings) {
        wheel()->cancelSpin();
        car()->getGuiSpinCar()->getCircleSpinWheel()->setCanSpin(true);
        // The previous fling used up the free spin; a fresh state gives it back.
        ASSERT_TRUE(send(state(kTwelve)));
        fling(f.step);
        EXPECT_TRUE(wheel()->isRotating()) << f.step;
        EXPECT_FLOAT_EQ(wheel()->getSpeed(), f.speed) << f.step;
    }
    wheel()->cancelSpin();

    // "crop_corn" is slot 4. Clockwise, the arrow over slot 6 has it two slots ahead (one more full
    // turn, at no less than 7.5 degrees a frame); over slot 2, ten slots ahead (no extra turn, at no
    // more than 7.5).
    const struct {
        int under;
        float speed;
        // Slots to go clockwise, (under - 4 + 12) % 12: from 6 it is 2, from 2 it is 10.
        int distance;
        bool extra;
        float speedAfter;
    } plans[] = {{6, 10, 2, true, 10}, {6, 5, 2, true, 7.5f}, {2, 10, 10, false, 7.5f}, {2, 5, 10, false, 5}};
    ASSERT_EQ(car()->getListItemToSpin()[4], "crop_corn");
    car()->getGuiSpinCar()->refresh();
    for (const auto& p : plans) {
        ASSERT_TRUE(send(state(kTwelve)));
        // The spin must be under way before its answer, and angle and speed must be set before it
        // too, because the plan is made from them when the reply comes in.
        car()->doSpinCar();
        standAt(p.under);
        wheel()->setSpeed(p.speed);
        ASSERT_TRUE(send(won("crop_corn", 1)));
        EXPECT_EQ(wheel()->getSlotUnderArrow(), p.under);
        EXPECT_EQ(wheel()->getPrizeSlot(), 4);
        EXPECT_EQ(wheel()->hasExtraTurn(), p.extra) << p.under;
        // Travel is counted in slots: 2 + 12 = 14 with the extra turn, 10 without.
        EXPECT_EQ(wheel()->getTravel(), p.distance + (p.extra ? 12 : 0));
        EXPECT_FLOAT_EQ(wheel()->getSpeed(), p.speedAfter) << p.under << " " << p.speed;
        ASSERT_TRUE(waitFor([&] { return !wheel()->isRotating(); }));
        car()->resetItem();
    }
}

// The price of 5 is taken at the purchase, 40 to 35. The reply's 7 does not match it, so the reply
// is not applied: no spin, the price still 5, and the 5 rubies stay taken.
TEST_F(SpinCarTest, ABoughtSpinWhosePriceDiffersOpensTheDisconnectBoxAndGrantsNothing) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(state(kTwelve, false)));
    dataMgr->getMyInfo()->addXu(40 - dataMgr->getMyInfo()->getXu());
    ASSERT_TRUE(car()->doBuySpinRuby());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 35);
    ReplyBuilder r(cmd::kBuySpinCar, 0);
    r.putInt(7);
    r.putInt(12);
    ASSERT_TRUE(send(r.bytes()));
    EXPECT_TRUE(guiMgr->disconnect->isVisible());
    EXPECT_FALSE(car()->canSpinFree());
    EXPECT_EQ(car()->getRubiNeed(), 5);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 35);

    // Without the rubies nothing is sent.
    dataMgr->getMyInfo()->addXu(2 - dataMgr->getMyInfo()->getXu());
    ASSERT_TRUE(waitFor(
        [&] { return requests(cmd::kBuySpinCar) == 1; }));  // the first purchase has reached the server
    // Counted only once the first purchase has arrived; otherwise its late arrival would look like
    // a second one.
    const size_t bought = requests(cmd::kBuySpinCar);
    EXPECT_FALSE(car()->doBuySpinRuby());
    frames(5);
    EXPECT_EQ(requests(cmd::kBuySpinCar), bought);
}

TEST_F(SpinCarTest, TheCarCannotBeTappedWhileDrivingAndANewArrivalStartsFromTheRoad) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(state(kTwelve, true, 0, true)));
    SpinCarModel* model = car()->getCar();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->isMoving());
    eng::Touch anywhere(3);
    const eng::Point at = game->world->getMapLayer()->locationToScreen(model->getPosition());
    // The touch lies on the car's own screen position, so it is the driving that refuses it, not a
    // miss.
    anywhere.setTouchInfo(at, at);
    EXPECT_FALSE(model->isTouched(&anywhere));
    ASSERT_TRUE(waitFor([&] { return !model->isMoving(); }));
    EXPECT_EQ(model->getPosLogic(), SpinCarModel::homeTile());

    ASSERT_TRUE(send(state(kTwelve, true, 0, true)));
    // Checked before any frame runs, while the car still stands at the start of its road. A car
    // already parked is put back there by a new arrival.
    EXPECT_NEAR(model->getPosLogic().x, 22, 0.01);
    EXPECT_NEAR(model->getPosLogic().y, 37, 0.01);
    EXPECT_TRUE(model->isMoving());
    EXPECT_EQ(model->getArmatureName(), "run");
}

}  // namespace
