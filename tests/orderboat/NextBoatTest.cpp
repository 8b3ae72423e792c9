// The next-boat screen: the call price, the item row, the countdown and the get-now button.
#include "BoatFixture.h"
#include "LayerMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "support/LogCapture.h"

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

// The paid call's answer as the server may send it. A refusal, alone or with its body, and a success
// cut short give the rubies back and say so, let the boat be called again and keep the countdown to
// the arrival; the cut success also asks the server's ruby balance. A whole success keeps the rubies.
TEST_F(NextBoatTest, ARefusedOrUnreadableCallGivesItsRubiesBackAndTheButtonAgain) {
    server.off(cmd::kGetDataOrderBoat);
    server.off(cmd::kUpdateRuby);  // its answer would set the balance this test counts
    const standin::Bytes whole = standin::OrderBoatScenario::recordBody(boatWith({crate("crop_wheat", 1)}));
    const std::string said = CCLocalizedString("text_boat_call_refused", "");
    auto saysSo = [&] {
        for (eng::Node* child : layerMgr->getLayerByIndex(3)->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child); label && label->getString() == said) return true;
        return false;
    };
    const struct {
        const char* name;
        int error;
        standin::Bytes body;
        bool givenBack;
        bool asksBalance;
    } answers[] = {
        {"refusal alone", 9, {}, true, false},
        {"refusal with its body", 9, whole, true, false},
        {"success cut short", 0, standin::Bytes(whole.begin(), whole.begin() + 5), true, true},
        {"success", 0, whole, false, false},
    };
    testsupport::LogCapture log;
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        waitFor({"crop_wheat"}, 1);
        for (int i = 0; i < 120; ++i) step(0.05f);  // the last floating text leaves
        me()->setXu(50);
        log.clear();
        const size_t rubyAsked = server.requestsFor(cmd::kUpdateRuby).size();
        nextBoat()->onButtonRelease(GUIOrderNextBoat::BTN_GET_NOW, nullptr);
        ASSERT_EQ(me()->getXu(), 50 - 2 * kCallPrice);
        ASSERT_FALSE(boat()->hasOrderNext());
        answer(cmd::kGetDataOrderBoat, a.error, a.body);
        EXPECT_EQ(me()->getXu(), a.givenBack ? 50 : 50 - 2 * kCallPrice);
        EXPECT_EQ(log.has("boat call refused"), a.givenBack);
        EXPECT_EQ(saysSo(), a.givenBack);
        nextBoat()->refresh();
        EXPECT_EQ(getNow()->isEnable(), a.givenBack);
        if (a.givenBack) {
            EXPECT_EQ(boat()->getArrivalTime(), kNow + 125);
        }
        EXPECT_EQ(
            testsupport::flushRequests(server) && server.requestsFor(cmd::kUpdateRuby).size() > rubyAsked,
            a.asksBalance);
    }
    // A plain load refused takes nothing back.
    me()->setXu(50);
    boat()->sendGetDataOrder(kOwn, 0, 0);
    answer(cmd::kGetDataOrderBoat, 9, {});
    EXPECT_EQ(me()->getXu(), 50);
}
