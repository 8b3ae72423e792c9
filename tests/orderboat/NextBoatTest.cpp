// The next-boat screen: the call price, the item row, the countdown and the get-now button.
#include "BoatFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"

namespace {
using standin::WireWriter;
}

class NextBoatTest : public BoatFixture {
  protected:
    void waitFor(const std::vector<std::string>& items, int callNowCount = 0) {
        standin::BoatRecord r = boatWith({});
        r.departure = 0;
        r.arrival = kNow + 125;
        r.nextItems = items;
        r.callNowCount = callNowCount;
        load(r);
        nextBoat()->refresh();
        nextBoat()->show();
        step(0.5f);
    }
    BaseButton* getNow() { return nextBoat()->getButton(GUIOrderNextBoat::BTN_GET_NOW); }
    float width() { return nextBoat()->getBackground()->getWidth(); }
    float height() { return nextBoat()->getBackground()->getHeight(); }
};

TEST_F(NextBoatTest, ThePriceRisesWithTheCallCount) {
    for (int count : {0, 1, 4}) {
        waitFor({"crop_wheat"}, count);
        EXPECT_EQ(nextBoat()->getPriceLabel()->getString(), std::to_string(kCallPrice * (count + 1)))
            << count;
    }
}

TEST_F(NextBoatTest, TheItemRowIsCentredAndReusesItsButtons) {
    waitFor({"crop_wheat", "crop_corn", "crop_carrot"});
    const float step = 0.15f * width();
    EXPECT_EQ(nextBoat()->getItemButtons().size(), 3u);
    EXPECT_NEAR(nextBoat()->getItemRow()->getPositionX(), -step, 0.01f);
    EXPECT_NEAR(nextBoat()->getItemRow()->getPositionY(), -0.15f * height(), 0.01f);

    // A repeated id has one button, at its later place; the others hide and stay for later.
    waitFor({"crop_corn", "crop_wheat", "crop_corn"});
    const auto& buttons = nextBoat()->getItemButtons();
    EXPECT_EQ(buttons.size(), 3u);
    EXPECT_NEAR(buttons.at("crop_corn")->image->getPositionX(), 2 * step, 0.01f);
    EXPECT_NEAR(buttons.at("crop_wheat")->image->getPositionX(), step, 0.01f);
    EXPECT_FALSE(buttons.at("crop_carrot")->getVisible());

    waitFor({});
    for (const auto& entry : buttons) EXPECT_FALSE(entry.second->getVisible()) << entry.first;
    EXPECT_NEAR(nextBoat()->getItemRow()->getPositionX(), step / 2, 0.01f);
}

TEST_F(NextBoatTest, TheCountdownEndsAtZero) {
    waitFor({"crop_wheat"});
    LabelBM* countdown = nextBoat()->getLabelBM(GUIOrderNextBoat::LABEL_COUNTDOWN);
    ASSERT_TRUE(countdown->isVisible());
    game->currentTime = kNow + 124;
    nextBoat()->updateTime();
    EXPECT_TRUE(countdown->isVisible());
    game->currentTime = kNow + 125;
    nextBoat()->updateTime();
    EXPECT_FALSE(countdown->isVisible());
}

TEST_F(NextBoatTest, GettingTheBoatNowPaysAndGreysTheButtonUntilThePlaneLands) {
    server.off(cmd::kGetDataOrderBoat);
    waitFor({"crop_wheat"}, 1);
    me()->setXu(50);
    nextBoat()->onButtonRelease(GUIOrderNextBoat::BTN_GET_NOW, nullptr);
    EXPECT_FALSE(nextBoat()->isVisible());
    EXPECT_EQ(me()->getXu(), 50 - 2 * kCallPrice);
    EXPECT_EQ(sent(cmd::kGetDataOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kOwn).u8(1).u8(1).bytes()}));
    nextBoat()->refresh();
    EXPECT_FALSE(getNow()->isEnable());
    boat()->setCallNowState(OrderBoatMgr::kCallLanded);
    nextBoat()->refresh();
    EXPECT_TRUE(getNow()->isEnable());
}
