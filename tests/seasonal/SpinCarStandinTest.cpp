// The lucky spin car played against the stand-in server: the car drives in with the first state of the
// day, a tap on it through the touch dispatch opens the wheel, a fling spins it and it lands on what
// the server chose, a bought spin follows, the achievement counts the spins, and the car drives off
// when its hour is over. Refused spins and purchases give back what they took.
#include <cmath>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/SpinCar/CircleSpinWheel.h"
#include "Game/SpinCar/GUISpinCar.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/SpinCar/SpinCarModel.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "gui/GuiTestSupport.h"
#include "server/standin/SpinCarScenario.h"
#include "support/AchievementSeed.h"
#include "support/PlayerSession.h"

namespace {

class SpinCarStandin : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        server.scenario().newPlayerLevel = 10;
        spins.install(server);
    }
    void addFrames() override {
        guitest::addFrame("spin_car/img_cirle_spin_car.png", 240, 240);
        guitest::addFrame("spin_car/icon_arrow_spin_car.png", 24, 40);
        guitest::addFrame("spin_car/icon_star1.png", 40, 40);
        guitest::addFrame("spin_car/icon_star2.png", 30, 30);
    }
    static SpinCar* car() { return SpinCar::share(); }
    GUISpinCar* screen() const { return car()->getGuiSpinCar(); }
    CircleSpinWheel* wheel() const { return screen()->getCircleSpinWheel(); }
    SpinCarModel* carOnFarm() const {
        auto it = game->world->getNpcs().find(8);
        return it == game->world->getNpcs().end() ? nullptr : dynamic_cast<SpinCarModel*>(it->second);
    }
    int stock(const char* item) const { return dataMgr->getInventory()->getNumByType(item); }
    int rubies() const { return dataMgr->getMyInfo()->getXu(); }

    // The own farm with the car parked at its stop and the achievements' records in place.
    void loadWithTheCarParked() {
        ASSERT_TRUE(loadOwnFarm());
        guiMgr->textInfo->hide();
        ASSERT_TRUE(waitFor([&] { return car()->hasDataSpinCar() && car()->getCar(); }));
        EXPECT_TRUE(carOnFarm()->isVisible());
        EXPECT_TRUE(carOnFarm()->isMoving());
        ASSERT_TRUE(waitFor([&] { return !carOnFarm()->isMoving(); }));
        EXPECT_EQ(carOnFarm()->getPosLogic(), SpinCarModel::homeTile());
        testsupport::seedAchievements();
    }
    void reloadOwnFarm() {
        game->reloadMyFarm(dataMgr->getMyInfo()->getUId());
        ASSERT_TRUE(waitFor([&] { return game->farmLoaded; }));
        frames(5);
    }
    void openTheWheel() {
        tapOn(carOnFarm());
        ASSERT_TRUE(screen()->isVisible());
        frames(30);  // the popup's entrance
    }
    // A finger on the wheel's right side turning it clockwise by `step` degrees three times.
    void fling(float step) {
        const eng::Point centre = wheel()->getWheelPicture()->convertToWorldSpace(eng::Point(0, 0));
        const float r = 80;
        auto at = [&](float degrees) {
            const float rad = -degrees * 3.14159265f / 180;
            return centre + eng::Point(r * std::cos(rad), r * std::sin(rad));
        };
        touches()->touchesBegan({{1, at(0)}});
        for (int k = 1; k <= 3; ++k) touches()->touchesMoved({{1, at(k * step)}});
        touches()->touchesEnded({{1, at(3 * step)}});
        frame();
    }
    // The wheel lands; a tap on the popup's background collects the prize.
    void landAndCollect() {
        ASSERT_TRUE(waitFor([&] { return !car()->isSpinPending() && !wheel()->isRotating(); }));
        Image* bg = screen()->getBackground();
        tapAt(bg->convertToWorldSpace(eng::Point(bg->getWidth() * 0.2f, bg->getHeight() * 0.2f)));
    }
    // The slot whose boundary stands just left of the arrow's tip, where a landing stops.
    int slotAtArrow() const {
        const float a = wheel()->getArrow()->getWidth() * 0.5f;
        for (int i = 0; i < CircleSpinWheel::kSlots; ++i) {
            const eng::Point m = wheel()->markerPosition(i);
            if (m.x > -a && m.x < -a / 4 && m.y > 0) return i;
        }
        return -1;
    }
    int spinsCounted() const { return AchivementMgr::getInstance()->getProgress(SpinCar::kSpinAchievement); }

    standin::SpinCarScenario spins;
};

TEST_F(SpinCarStandin, AFreeSpinAndABoughtSpinLandOnTheirPrizesAndAreCounted) {
    spins.addResult("crop_corn", 3);
    spins.addResult("ruby", 2);
    loadWithTheCarParked();
    openTheWheel();
    EXPECT_TRUE(wheel()->canSpin());
    EXPECT_FALSE(screen()->getButton(GUISpinCar::kBtnBuy)->isEnable());

    const int corn = stock("crop_corn");
    fling(12);
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kSpinCar).size() == 1; }));
    EXPECT_EQ(server.requestsFor(cmd::kSpinCar).at(0).body, (standin::Bytes{0}));
    landAndCollect();
    ASSERT_GE(slotAtArrow(), 0);
    EXPECT_EQ(wheel()->getItem(slotAtArrow()), "crop_corn");
    EXPECT_EQ(stock("crop_corn"), corn + 3);
    EXPECT_FALSE(car()->canSpinFree());
    EXPECT_FALSE(car()->isReceivedItemSpin());
    EXPECT_EQ(spinsCounted(), 1);

    // No spin left: the wheel is grey and the buy button is on; buying takes the price at once.
    ASSERT_TRUE(waitFor([&] { return rubies() > 0; }));
    dataMgr->getMyInfo()->addXu(50 - rubies());
    EXPECT_FALSE(wheel()->canSpin());
    BaseButton* buy = screen()->getButton(GUISpinCar::kBtnBuy);
    ASSERT_TRUE(buy->isEnable());
    tapOn(buy);
    EXPECT_EQ(rubies(), 45);
    ASSERT_TRUE(waitFor([&] { return car()->canSpinFree(); }));
    EXPECT_EQ(server.requestsFor(cmd::kBuySpinCar).at(0).body, (standin::Bytes{11}));
    EXPECT_EQ(car()->getRubiNeed(), 10);
    EXPECT_TRUE(wheel()->canSpin());

    fling(-3);  // a slow fling the other way spins too
    landAndCollect();
    ASSERT_GE(slotAtArrow(), 0);
    EXPECT_EQ(wheel()->getItem(slotAtArrow()), "ruby");
    EXPECT_EQ(rubies(), 47);
    EXPECT_EQ(spinsCounted(), 2);
    EXPECT_EQ(spins.state().spins, 2);
}

TEST_F(SpinCarStandin, TheCarStaysForItsHourAcrossAReturnHomeAndThenDrivesOff) {
    loadWithTheCarParked();
    const int start = car()->getTimeStart();
    // The own farm loaded again while the visit runs: the car is back at its stop.
    reloadOwnFarm();
    ASSERT_NE(carOnFarm(), nullptr);
    EXPECT_TRUE(carOnFarm()->isVisible());
    EXPECT_EQ(carOnFarm()->getPosLogic(), SpinCarModel::homeTile());

    game->currentTime = start + 3600;
    frame();
    EXPECT_TRUE(car()->isShowed());
    game->currentTime += 1;
    frame();
    EXPECT_FALSE(car()->isShowed());
    EXPECT_TRUE(carOnFarm()->isMoving());
    ASSERT_TRUE(waitFor([&] { return !carOnFarm()->isVisible(); }));
    eng::Touch probe(5);
    probe.setTouchInfo(eng::Point(), eng::Point());
    EXPECT_FALSE(carOnFarm()->isTouched(&probe));

    // After the visit a return home brings no car.
    reloadOwnFarm();
    auto parked = game->world->getNpcs().find(8);
    EXPECT_TRUE(parked == game->world->getNpcs().end() || !parked->second->isVisible());
}

TEST_F(SpinCarStandin, AReturnHomeOnAnotherDayAsksForTheDaysState) {
    loadWithTheCarParked();
    const size_t asked = server.requestsFor(cmd::kGetSpinCar).size();
    // The same day: the state the car has is today's.
    reloadOwnFarm();
    frames(20);
    EXPECT_EQ(server.requestsFor(cmd::kGetSpinCar).size(), asked);
    // Past midnight: the return home asks for the new day's free spin and jackpots, once.
    server.scenario().serverTime = game->currentTime + 86400;
    reloadOwnFarm();
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kGetSpinCar).size() == asked + 1; }));
    reloadOwnFarm();
    frames(20);
    EXPECT_EQ(server.requestsFor(cmd::kGetSpinCar).size(), asked + 1);
}

TEST_F(SpinCarStandin, ARefusedSpinGivesTheSpinBackAndARefusedPurchaseItsRubies) {
    loadWithTheCarParked();
    openTheWheel();
    spins.refuse(cmd::kSpinCar, 6);
    fling(12);
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsFor(cmd::kSpinCar).empty() && !car()->isSpinPending(); }));
    EXPECT_TRUE(car()->canSpinFree());
    EXPECT_FALSE(wheel()->isRotating());
    EXPECT_TRUE(wheel()->canSpin());
    EXPECT_EQ(spinsCounted(), 0);

    spins.refuse(cmd::kSpinCar, 0);
    fling(12);
    landAndCollect();
    ASSERT_FALSE(car()->canSpinFree());
    ASSERT_TRUE(waitFor([&] { return rubies() > 0; }));
    dataMgr->getMyInfo()->addXu(50 - rubies());
    spins.refuse(cmd::kBuySpinCar, 3);
    tapOn(screen()->getButton(GUISpinCar::kBtnBuy));
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kBuySpinCar).empty() && rubies() == 50; }));
    EXPECT_FALSE(car()->canSpinFree());
    EXPECT_TRUE(screen()->getButton(GUISpinCar::kBtnBuy)->isEnable());
}

}  // namespace
