// The ruby-payment gift boxes: the packaged box table, the paid total and the boxes taken from the
// server, the claim of a box from its window and the grant of its rewards once the server agrees.
#include "Game/Hud/GUIGiftcode.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/GUIPayRubiReceiveGift.h"
#include "Game/Payment/ObjectItemBoxGift.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/TableViewGiftReceivePayRubi.h"
#include "Gui/BaseButton.h"
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/ui/EditBox.h"
#include "server/standin/PayRubiScenario.h"
#include "support/WorldBox.h"

using standin::WireReader;
using standin::WireWriter;

namespace {

standin::Bytes dataReply(int total, const std::vector<int>& taken) {
    WireWriter out;
    out.i32(total).i16(static_cast<int>(taken.size()));
    for (int number : taken) out.i32(number);
    return out.bytes();
}

}  // namespace

class PayRubiTest : public PaymentTest {
  protected:
    void SetUp() override {
        PaymentTest::SetUp();
        boxes = PayRubiObject::share();
    }
    GUIPayRubiReceiveGift* window() { return boxes->getGui(); }
    PayRubiObject* boxes = nullptr;
};

TEST_F(PayRubiTest, TheBoxTableComesFromThePackageAndAPaidTotalUnlocksBoxesUpToIt) {
    ASSERT_EQ(boxes->getBoxCount(), 5);
    ObjectItemBoxGift* first = boxes->getObjectItemBoxGift(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ruby, 100);
    EXPECT_EQ(first->iconGift, "payment_gem/icon_gift_box_1.png");
    ASSERT_EQ(first->gifts.size(), 2u);
    EXPECT_EQ(first->gifts[0].getItemId(), "gold");  // the members' order
    EXPECT_EQ(first->gifts[1].getItemId(), "tool_screw");
    EXPECT_EQ(first->gifts[1].getCount(), 2);

    deliver(cmd::kGetDataPayRubi, dataReply(300, {1}));
    EXPECT_EQ(boxes->getTotalRubiPayed(), 300);
    const struct {
        int index;
        bool can;
        bool received;
    } cases[] = {{0, false, true},   // taken
                 {1, true, false},   // total equals the threshold
                 {2, false, false},  // above the total
                 {5, false, true},   // no box: counts as taken
                 {-1, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(boxes->canReceiveGift(c.index), c.can) << c.index;
        EXPECT_EQ(boxes->isReceiveGiftByIndex(c.index), c.received) << c.index;
    }
}

TEST_F(PayRubiTest, TheTakenListOnlyEverAddsBoxesAndIgnoresNumbersOutsideTheTable) {
    deliver(cmd::kGetDataPayRubi, dataReply(5000, {0, 6, 2}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(boxes->isReceiveGiftByIndex(i), i == 1) << i;
    deliver(cmd::kGetDataPayRubi, dataReply(5000, {}));
    EXPECT_TRUE(boxes->isReceiveGiftByIndex(1));
    // A reply cut short is dropped whole.
    deliver(cmd::kGetDataPayRubi, WireWriter().i32(9).i16(3).i32(4).bytes());
    EXPECT_EQ(boxes->getTotalRubiPayed(), 5000);
    EXPECT_FALSE(boxes->isReceiveGiftByIndex(3));
}

TEST_F(PayRubiTest, NothingPaidShowsTheIntroductionAndOffersNoBox) {
    boxes->doOpenGui();
    ASSERT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->getLbIntro()->isVisible());
    EXPECT_FALSE(window()->getLbReceived()->isVisible());
    EXPECT_FALSE(window()->getTableReward()->isVisible());
    EXPECT_FLOAT_EQ(window()->getProgressBar()->getPercentage(), 0);
    EXPECT_FALSE(window()->getButton(GUIPayRubiReceiveGift::BTN_RECEIVE)->isEnable());
    EXPECT_EQ(window()->getLbTotal()->getString(), "0");
}

TEST_F(PayRubiTest, TouchingABoxListsItsRewardsOrItsStampAndEnablesReceiveOnlyForATakeableOne) {
    deliver(cmd::kGetDataPayRubi, dataReply(700, {1}));
    boxes->doOpenGui();
    // The first box that can be taken is chosen, its rewards listed and the bar brought to it.
    EXPECT_EQ(window()->getSelectedBox(), 1);
    EXPECT_TRUE(window()->getTableReward()->isVisible());
    EXPECT_EQ(window()->getTableReward()->getSizeList(), 1u);
    EXPECT_GT(window()->getProgressBar()->getPercentage(), 0);
    EXPECT_TRUE(window()->getButton(GUIPayRubiReceiveGift::BTN_RECEIVE)->isEnable());
    EXPECT_EQ(window()->getLbTotal()->getString(), "700");

    const struct {
        int index;
        bool stamp;
        bool receive;
    } cases[] = {{0, true, false}, {2, false, true}, {3, false, false}, {1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        window()->onButtonRelease(GUIPayRubiReceiveGift::BTN_BOX + c.index, nullptr);
        EXPECT_EQ(window()->getSelectedBox(), c.index);
        EXPECT_EQ(window()->getLbReceived()->isVisible(), c.stamp);
        EXPECT_EQ(window()->getTableReward()->isVisible(), !c.stamp);
        EXPECT_EQ(window()->getButton(GUIPayRubiReceiveGift::BTN_RECEIVE)->isEnable(), c.receive);
    }
    // The reward buttons answer nothing.
    window()->onButtonRelease(GUIPayRubiReceiveGift::BTN_REWARD, nullptr);
    EXPECT_EQ(window()->getSelectedBox(), 1);
}

TEST_F(PayRubiTest, TheGiftCodeTabHidesTheBoxButtonsAndThePayTabClearsTheCode) {
    boxes->doOpenGui();
    EXPECT_EQ(giftCodeMgr, nullptr);  // this fixture has none; the window still switches
    window()->switchGiftTab();
    EXPECT_TRUE(window()->getGiftcode()->isVisible());
    EXPECT_FALSE(window()->getButton(GUIPayRubiReceiveGift::BTN_RECEIVE)->getVisible());
    EXPECT_FALSE(window()->getButton(GUIPayRubiReceiveGift::BTN_CLOSE)->getVisible());
    window()->getGiftcode()->getCodeBox()->setText("ABC");
    window()->switchPayTab();
    EXPECT_FALSE(window()->getGiftcode()->isVisible());
    EXPECT_STREQ(window()->getGiftcode()->getCodeBox()->getText(), "");
    EXPECT_TRUE(window()->getButton(GUIPayRubiReceiveGift::BTN_RECEIVE)->getVisible());
}

TEST_F(PayRubiTest, TheSideTabsShowTheirLabelsOutOfTheFrameAndTheFanPagesTextEndsInsideItsButton) {
    // The window and its tabs as the package draws them, the labels across the tabs' middle three
    // quarters.
    guitest::addFrame("guiGiftcode/button_goiqua1.png", 120, 50);
    guitest::addFrame("guiGiftcode/button_gc1.png", 120, 50);
    guitest::addFrame("bg_common_popup.png", 800, 560);
    guitest::addFrame("guiGiftcode/face.png", 660, 60);
    GUIPayRubiReceiveGift fresh;
    fresh.initWithParent(2, true);
    fresh.show();
    step(0.5f);  // opened to its size
    const eng::Rect frame = testsupport::worldBox(fresh.getBackground());
    for (int id : {GUIPayRubiReceiveGift::BTN_TAB_PAY, GUIPayRubiReceiveGift::BTN_TAB_GIFTCODE}) {
        SCOPED_TRACE(id);
        const eng::Rect tab = testsupport::worldBox(fresh.getButton(id)->image);
        // At -0.533 and -0.525 of the background's width, the tab not chosen hid its label's end under
        // the background's left edge.
        EXPECT_LE(tab.getMidX() + 0.375f * tab.size.width, frame.getMinX());
        EXPECT_GT(tab.getMaxX(), frame.getMinX()) << "the tab stands against the background";
        EXPECT_GE(tab.getMinX(), 0) << "on the frame";
    }
    // The fan page's text on its button, clear of the button's right end.
    fresh.switchGiftTab();
    step(0.5f);
    BaseButton* fanPage = fresh.getGiftcode()->getButton(GUIGiftcode::BTN_FAN_PAGE);
    const eng::Rect button = testsupport::worldBox(fanPage->image);
    const eng::Rect text = testsupport::worldBox(fanPage->getLabel());
    EXPECT_EQ(fanPage->getLabel()->getString(), localized("text_info_giftcode_fan_page"));
    EXPECT_TRUE(testsupport::within(text, button));
    EXPECT_LE(text.getMaxX(), button.getMaxX() - 0.08f * button.size.width);
    fresh.hide();
    boxes->doOpenGui();
    press(window()->getButton(GUIPayRubiReceiveGift::BTN_TAB_GIFTCODE));
    EXPECT_TRUE(window()->getGiftcode()->isVisible());
    press(window()->getButton(GUIPayRubiReceiveGift::BTN_TAB_PAY));
    EXPECT_FALSE(window()->getGiftcode()->isVisible());
}

class PayRubiServerTest : public PaymentServerTest {
  protected:
    void SetUp() override {
        PaymentServerTest::SetUp();
        gifts.install(server);
        boxes = PayRubiObject::share();
        // Box pictures apart from each other, so that a tap finds one box.
        for (int box = 1; box <= 5; ++box)
            guitest::addFrame("payment_gem/icon_gift_box_" + std::to_string(box) + ".png", 40, 40);
        guitest::addFrame("guiInventory/btnCheck.png", 50, 50);
        me()->setGold(500);
    }
    GUIPayRubiReceiveGift* window() { return boxes->getGui(); }
    BaseButton* receiveButton() { return window()->getButton(GUIPayRubiReceiveGift::BTN_RECEIVE); }
    // The total as the game learns it: a ruby balance from the server brings the gift-box data.
    void learnTotal(int total, const std::set<int>& taken = {}) {
        gifts.setTotalPaid(total);
        gifts.setTaken(taken);
        const size_t asked = server.requestsFor(cmd::kGetDataPayRubi).size();
        server.push({cmd::kUpdateRuby, 0, WireWriter().i64(20).bytes()});
        ASSERT_EQ(sent(cmd::kGetDataPayRubi, asked + 1).size(), asked + 1);
        ASSERT_TRUE(nettest::stepUntil([&] { return boxes->getTotalRubiPayed() == total; }));
    }

    standin::PayRubiScenario gifts;
    PayRubiObject* boxes = nullptr;
};

TEST_F(PayRubiServerTest, AClaimedBoxIsGrantedOnceWhenTheServerAgrees) {
    learnTotal(350, {1});
    boxes->doOpenGui();
    ASSERT_EQ(window()->getSelectedBox(), 1);
    press(receiveButton());
    EXPECT_FALSE(window()->isVisible());  // the window closes at once; the rewards come with the reply
    auto claims = sent(cmd::kReceiveGiftPayRubi);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], standin::Bytes{2});
    EXPECT_TRUE(boxes->isReceiveGiftByIndex(1));
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getGold() == 3500; }));
    EXPECT_EQ(gifts.taken(), (std::set<int>{1, 2}));

    // Claiming again sends nothing; a repeated confirmation grants nothing more.
    boxes->doReceiveGift(1);
    server.push({cmd::kReceiveGiftPayRubi, 0, WireWriter().u8(2).bytes()});
    settle();
    EXPECT_EQ(server.requestsFor(cmd::kReceiveGiftPayRubi).size(), 1u);
    EXPECT_EQ(me()->getGold(), 3500);
}

TEST_F(PayRubiServerTest, ARefusedClaimGrantsNothingAndGivesTheBoxBack) {
    learnTotal(350, {1});
    gifts.thresholds[2] = 5000;  // the server counts otherwise than the package
    boxes->doOpenGui();
    press(receiveButton());
    ASSERT_EQ(sent(cmd::kReceiveGiftPayRubi).size(), 1u);
    ASSERT_TRUE(nettest::stepUntil([&] { return !boxes->isReceiveGiftByIndex(1); }));
    settle();
    EXPECT_EQ(me()->getGold(), 500);
    EXPECT_TRUE(boxes->canReceiveGift(1));
    EXPECT_EQ(gifts.taken(), std::set<int>{1});
}

// Two claims in flight are answered in the order they went out: a refusal as its header alone gives back
// the first box only, a success naming another box grants the second, and an answer to no claim or a
// cut one grants nothing.
TEST_F(PayRubiServerTest, ClaimsInFlightAreAnsweredOldestFirst) {
    learnTotal(100000);
    server.off(cmd::kReceiveGiftPayRubi);
    ASSERT_TRUE(boxes->canReceiveGift(0) && boxes->canReceiveGift(1) && boxes->canReceiveGift(2));
    boxes->doReceiveGift(0);
    boxes->doReceiveGift(1);
    ASSERT_EQ(sent(cmd::kReceiveGiftPayRubi, 2).size(), 2u);
    const int gold = me()->getGold();
    server.push({cmd::kReceiveGiftPayRubi, 5, {}});
    ASSERT_TRUE(nettest::stepUntil([&] { return boxes->canReceiveGift(0); }));
    EXPECT_TRUE(boxes->isReceiveGiftByIndex(1));
    server.push({cmd::kReceiveGiftPayRubi, 0, WireWriter().u8(99).bytes()});
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getGold() > gold; }));
    EXPECT_TRUE(boxes->isReceiveGiftByIndex(1));
    const int granted = me()->getGold();
    for (uint8_t box : {1, 3}) server.push({cmd::kReceiveGiftPayRubi, 0, WireWriter().u8(box).bytes()});
    settle();
    EXPECT_EQ(me()->getGold(), granted);
    EXPECT_TRUE(boxes->canReceiveGift(0));
    EXPECT_TRUE(boxes->canReceiveGift(2));

    // A success cut short settles its claim: the next answer is the next claim's.
    boxes->doReceiveGift(2);
    boxes->doReceiveGift(0);
    ASSERT_EQ(sent(cmd::kReceiveGiftPayRubi, 4).size(), 4u);
    server.push({cmd::kReceiveGiftPayRubi, 0, {}});
    server.push({cmd::kReceiveGiftPayRubi, 5, {}});
    ASSERT_TRUE(nettest::stepUntil([&] { return boxes->canReceiveGift(0); }));
    EXPECT_TRUE(boxes->isReceiveGiftByIndex(2));
    EXPECT_EQ(me()->getGold(), granted);
}

TEST_F(PayRubiServerTest, ABoxThatCannotBeTakenSendsNothingAndTheReceiveButtonStillCloses) {
    learnTotal(50);
    boxes->doOpenGui();
    EXPECT_FALSE(receiveButton()->isEnable());
    window()->onButtonRelease(GUIPayRubiReceiveGift::BTN_RECEIVE, nullptr);
    EXPECT_FALSE(window()->isVisible());
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kReceiveGiftPayRubi).empty());
}

TEST_F(PayRubiServerTest, TheDataRequestIsTheFillerByte) {
    boxes->doGetData();
    auto requests = sent(cmd::kGetDataPayRubi);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], standin::Bytes{111});
}
