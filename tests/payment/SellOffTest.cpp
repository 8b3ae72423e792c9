// The sell-off deal: fetched from the stand-in server, shown on the HUD with its countdown, laid out in
// its popup, and an item pack bought with ruby, which the server may refuse.
#include <cmath>

#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"
#include "Utility/CCLocalizedString.h"
#include "server/standin/SellOffScenario.h"

using standin::WireWriter;

// Runs the real client against an in-process test server and checks a deal from its fetch to its
// end. A deal is set on the server side, the manager asks for it, and the tests then read the HUD
// button, the popup, the player's balance and the requests the server recorded. Ruby is held
// twice, by the client's player and by the server's scenario, and both start at 60. Time also has
// two sources: the deal's end is absolute, while the clock that ends it is the game's current
// time, which tests move by hand.
class SellOffTest : public PaymentServerTest {
  protected:
    // The base sets up the server and the player first, because the lines after it change both.
    // The ruby balance is written to the scenario and to the client alike; a price of 50 then
    // leaves 10 on either side.
    void SetUp() override {
        PaymentServerTest::SetUp();
        // The deal reaches the fixture's beginner as it reaches a player past the offers' level.
        server.scenario().offersFromLevel = 1;
        deals.install(server);
        scenario.setBalance(500, 60);
        me()->setXu(60);
        server.scenario().serverTime = kNow;
    }
    // A deal from the server, as the farm's load asks for it.
    void offer(int type, const std::string& json, long long endsIn, int price = 0) {
        // The end is given as seconds from kNow and stored as an absolute time, so an offset of 0
        // ends at the very moment the test starts.
        deals.setDeal({type, json, kNow + endsIn, price});
        // Requests add up over a test, so the count before asking is the base for the wait.
        // Without it a second offer in the same test would be satisfied by the first one's
        // request.
        const size_t answered = server.requestsFor(cmd::kGetInfoPackageSellOff).size();
        manager()->doGetInfo();
        // A failed ASSERT leaves only this helper, not the test that called it; settle() is then
        // skipped and the test goes on to its own checks.
        ASSERT_EQ(sent(cmd::kGetInfoPackageSellOff, answered + 1).size(), answered + 1);
        settle();
    }
    SellOffItemMgr* manager() { return SellOffItemMgr::share(); }
    GUISellOffITem* popup() { return guiMgr->sellOffItem; }
    BaseButton* hudButton() { return guiMgr->goldInfo->getButton(GUIGoldInfo::BTN_SELL_OFF); }
    int stock(const char* id) { return dataMgr->getNumItemInventory(id); }
    // One frame of the session loop: the screens and the deal's clock.
    void frame(float dt = 0.025f) {
        // Stepping comes first, so packets that arrive in this frame are handled before the
        // screens and the countdown are updated.
        step(dt);
        guiMgr->onUpdate(dt);
        manager()->updateTime(dt);
    }

    // Built from the address of the inherited scenario, which exists by then because base members
    // are constructed before those of the derived class.
    standin::SellOffScenario deals{&scenario};
};

// Follows one pack from the HUD to the bought goods. Ruby is taken when the button is pressed, the
// items come only with the server's answer, and the deal is then over although its 100 seconds
// have not run out.
TEST_F(SellOffTest, AnItemPackShowsOnTheHudAndIsBoughtWithRubyOnce) {
    offer(2, "{\"ruby\":50,\"item\":{\"tool_screw\":3,\"crop_wheat\":10}}", 100, 50);
    ASSERT_TRUE(manager()->isRunning());
    EXPECT_TRUE(hudButton()->getVisible());
    frame();
    // 100 seconds read as one minute and forty seconds. The frame before this line is what runs
    // the countdown.
    EXPECT_EQ(guiMgr->goldInfo->getSellOffTime()->getString(), "01:40");

    press(hudButton());
    ASSERT_TRUE(popup()->isVisible());
    const float w = popup()->getBackground()->getWidth();
    // Two slots stand symmetrically about the popup's middle, 0.3 of its width apart. They follow
    // the order in the JSON text, not the alphabet: tool_screw is written first and stands on the
    // left.
    EXPECT_FLOAT_EQ(popup()->getItemSlot("tool_screw")->getPositionX(), -0.15f * w);
    EXPECT_FLOAT_EQ(popup()->getItemSlot("crop_wheat")->getPositionX(), 0.15f * w);
    EXPECT_EQ(popup()->getItemLabel("crop_wheat")->getString(), "10");
    const std::string action = popup()->getActionLabel()->getString();
    // Only the last two characters are compared, so the localized words before the price are free
    // to change.
    EXPECT_EQ(action.substr(action.size() - 2), "50");
    EXPECT_TRUE(popup()->getBuyButton()->getVisible());
    EXPECT_FALSE(popup()->getPayButton()->getVisible());
    EXPECT_TRUE(popup()->getTimeLabel()->isVisible());

    // Screws are compared with the stock before the purchase, since the player may own some
    // already.
    const int screws = stock("tool_screw");
    press(popup()->getBuyButton());
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(me()->getXu(), 10);  // taken at once
    manager()->doBuyPacket();      // a second buy before the answer does nothing
    auto buys = sent(cmd::kBuyPackageSellOff);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0], WireWriter().i32(123).bytes());
    ASSERT_TRUE(nettest::stepUntil([&] { return stock("tool_screw") == screws + 3; }));
    EXPECT_EQ(stock("crop_wheat"), 10);
    EXPECT_FALSE(hudButton()->getVisible());
    // Buying ends the deal for the player, so it counts as expired well before its end time.
    EXPECT_TRUE(manager()->checkTimeExpire());
    EXPECT_EQ(me()->getXu(), 10);
    EXPECT_EQ(scenario.ruby(), 10);
    // A second request could still be under way; settling first gives it time to arrive before the
    // count is checked.
    settle();
    EXPECT_EQ(server.requestsFor(cmd::kBuyPackageSellOff).size(), 1u);
    EXPECT_EQ(deals.purchases(), 1);
}

// Checks the layout by geometry instead of fixed positions, so spacing may change as long as the
// slots stay inside, apart and between the labels.
TEST_F(SellOffTest, APackOfMoreThanFiveItemsShowsThemAllInTwoRowsInsideThePopup) {
    offer(2,
          "{\"ruby\":5,\"item\":{\"tool_screw\":3,\"crop_wheat\":10,\"crop_corn\":2,\"crop_carrot\":2,"
          "\"good_egg\":2,\"fruit_apple\":2,\"tool_axe\":2}}",
          100, 5);
    press(hudButton());
    ASSERT_TRUE(popup()->isVisible());
    const float w = popup()->getBackground()->getWidth();
    // Every slot inside the background, none over another; its count in its lower right corner, in
    // from its right and bottom edges.
    std::vector<eng::Rect> slots;
    // The ids are in the order of the JSON text. The first and last rectangles collected here
    // later stand for the upper and the lower row.
    for (const char* id :
         {"tool_screw", "crop_wheat", "crop_corn", "crop_carrot", "good_egg", "fruit_apple", "tool_axe"}) {
        SCOPED_TRACE(id);
        Image* slot = popup()->getItemSlot(id);
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->isVisible());
        // A slot's position is its centre, so half its size is taken off to get the lower left
        // corner. A slot 40 wide at x = -30 covers -50 to -10.
        const eng::Rect box(slot->getPositionX() - slot->getWidth() / 2,
                            slot->getPositionY() - slot->getHeight() / 2, slot->getWidth(),
                            slot->getHeight());
        EXPECT_GE(box.getMinX(), -w / 2);
        EXPECT_LE(box.getMaxX(), w / 2);
        // Each slot is compared with those before it, which covers all 21 pairs of the seven
        // slots.
        for (const eng::Rect& other : slots) EXPECT_FALSE(box.intersectsRect(other));
        slots.push_back(box);
        LabelBM* count = popup()->getItemLabel(id);
        ASSERT_TRUE(count->isVisible());
        const eng::Point anchor = count->getAnchorPoint();
        // The label need not be anchored at its centre, so its rectangle is worked out from the
        // anchor: 20 wide at x = 50 with anchor x = 1 covers 30 to 50.
        const eng::Rect written(count->getPositionX() - anchor.x * count->getWidth(),
                                count->getPositionY() - anchor.y * count->getHeight(), count->getWidth(),
                                count->getHeight());
        EXPECT_LE(written.getMaxX(), box.getMaxX());
        EXPECT_GE(written.getMinY(), box.getMinY());
        EXPECT_GT(written.getMidX(), box.getMidX());
    }
    // Two rows, between the explanation above and the time left below.
    EXPECT_GT(popup()->getItemSlot("tool_screw")->getPositionY(),
              popup()->getItemSlot("tool_axe")->getPositionY());
    // y grows upwards, so the first slot's upper edge is the top of the block and the last slot's
    // lower edge is its bottom.
    const float top = slots.front().getMaxY(), bottom = slots.back().getMinY();
    EXPECT_LT(top, popup()->getDetailLabel()->getPositionY() - popup()->getDetailLabel()->getHeight() / 2);
    EXPECT_GT(bottom, popup()->getTimeLabel()->getPositionY() + popup()->getTimeLabel()->getHeight() / 2);
}

TEST_F(SellOffTest, TheTimeLeftStandsASpaceAfterItsCaption) {
    // 86340 seconds are 23 hours and 59 minutes, a long time left that still has to clear its
    // caption.
    offer(2, "{\"ruby\":5,\"item\":{\"tool_screw\":3}}", 86340, 5);
    press(hudButton());
    frame();
    LabelBM* time = popup()->getTimeLabel();
    ASSERT_TRUE(time->isVisible());
    // The caption: the screen's label that reads the time-left text.
    const std::string captionText = CCLocalizedString("text_time_remain", "text_time_remain");
    LabelBM* caption = nullptr;
    for (eng::Node* child : popup()->getSurface()->getChildren())
        if (auto* label = dynamic_cast<LabelBM*>(child); label && label->getString() == captionText)
            caption = label;
    ASSERT_NE(caption, nullptr);
    // The caption is measured from its centre and the time from its left edge, so the difference
    // checked next is the visible gap between the two texts.
    const float captionEnd = caption->getPositionX() + caption->getWidth() / 2;
    EXPECT_GE(time->getPositionX() - captionEnd, 3) << "\"" << captionText << time->getString() << "\"";
}

// The ruby is taken before the server has agreed, so a refusal must put it back: 60, then 10, then
// 60 again. The second purchase also shows that the refusal lifted the block on further buying.
TEST_F(SellOffTest, ARefusedPurchaseGivesTheRubyBackAndKeepsTheDeal) {
    offer(2, "{\"ruby\":50,\"item\":{\"tool_screw\":3}}", 100, 50);
    deals.setRefuseBuy(true);
    const int screws = stock("tool_screw");
    manager()->doBuyPacket();
    EXPECT_EQ(me()->getXu(), 10);
    ASSERT_EQ(sent(cmd::kBuyPackageSellOff).size(), 1u);
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getXu() == 60; }));
    EXPECT_EQ(stock("tool_screw"), screws);
    EXPECT_TRUE(manager()->isRunning());
    EXPECT_TRUE(hudButton()->getVisible());

    // The player can try again, and this time the server agrees.
    deals.setRefuseBuy(false);
    manager()->doBuyPacket();
    ASSERT_TRUE(nettest::stepUntil([&] { return stock("tool_screw") == screws + 3; }));
    EXPECT_EQ(me()->getXu(), 10);
}

TEST_F(SellOffTest, TooFewRubiesOpenThePaymentScreenInsteadOfBuying) {
    // One ruby more than the 60 the player has, the smallest shortfall there can be.
    offer(2, "{\"ruby\":61,\"item\":{\"tool_screw\":3}}", 100, 61);
    manager()->doBuyPacket();
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());
    EXPECT_EQ(me()->getXu(), 60);
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kBuyPackageSellOff).empty());
}

TEST_F(SellOffTest, ADealThatHasEndedShowsNothing) {
    // The end equals the current time, and that already counts as ended.
    offer(2, "{\"ruby\":5,\"item\":{\"tool_screw\":3}}", 0, 5);
    EXPECT_FALSE(manager()->isRunning());
    EXPECT_FALSE(hudButton()->getVisible());
    press(hudButton());
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(SellOffTest, APackWithoutItsPriceIsNotOffered) {
    // The price is missing from the JSON, and the price passed beside it stays at its default of
    // 0. The manager drops the whole deal instead of offering the items for nothing.
    offer(2, "{\"item\":{\"tool_screw\":3}}", 100);
    EXPECT_FALSE(manager()->isRunning());
    EXPECT_FALSE(hudButton()->getVisible());
    EXPECT_EQ(manager()->getTypeDeal(), DEAL_NONE);
}

TEST_F(SellOffTest, APaymentPromotionSetsTheEventPercentsAndLeadsToThePaymentScreen) {
    const struct {
        const char* json;
        int gold;  // the hub's gold percent before the deal
        std::string detail;
        std::string percent;
    } cases[] = {
        {"{\"ruby\":50}", 0, "text_detail_promo_rubi", "50%"},
        {"{\"ruby\":50,\"gold\":20}", 0, "text_detail_promo_rubi_gold", "50% ruby & 20% gold"},
        {"{\"gold\":30}", 0, "text_detail_promo_gold", "30%"},
        {"{\"ruby\":1,\"gold\":1}", 1, "text_detail_gui_sell_off", ""},  // the explanation stays
    };
    // The cases share one hub and one popup, so the percents and the explanation are set back each
    // time. Otherwise the last case could not tell a text left alone from one written by the case
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        hub->setParamEventGold(c.gold);
        hub->setParamEventRubi(0);
        popup()->getDetailLabel()->setText(localized("text_detail_gui_sell_off").c_str());
        offer(1, c.json, 3600);
        EXPECT_TRUE(hub->getEvent());
        EXPECT_EQ(hub->getTimeEvent(), kNow + 3600);
        EXPECT_EQ(popup()->getDetailLabel()->getString(), localized(c.detail.c_str()));
        EXPECT_EQ(popup()->getPromoLabel()->getString(), c.percent);
        EXPECT_TRUE(popup()->getPayButton()->getVisible());
        EXPECT_FALSE(popup()->getBuyButton()->getVisible());
        // The promotion opens the payment screen by itself. Hiding it keeps the later check on the
        // pay button from passing on a screen that was already open.
        guiMgr->exchangeRuby->hide();
    }
    popup()->refresh();
    popup()->show();
    press(popup()->getPayButton());
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(SellOffTest, TheDealEndsByTimeAndItsItemsReuseTheirPictures) {
    offer(2, "{\"ruby\":5,\"item\":{\"tool_screw\":3}}", 2, 5);
    popup()->refresh();
    BaseButton* screw = popup()->getItemButton("tool_screw");
    ASSERT_NE(screw, nullptr);
    offer(2, "{\"ruby\":5,\"item\":{\"tool_screw\":4,\"crop_wheat\":1}}", 2, 5);
    // The same pointer shows that the button was kept when the second deal came, while its count
    // changed to 4.
    EXPECT_EQ(popup()->getItemButton("tool_screw"), screw);
    EXPECT_EQ(popup()->getItemLabel("tool_screw")->getString(), "4");

    popup()->show();
    frame();
    EXPECT_TRUE(popup()->getTimeLabel()->isVisible());
    // The end is judged by the game's time, not by the frames passed: one frame of 0.025 seconds
    // is enough once the time reaches kNow + 2.
    game->currentTime = kNow + 2;
    frame();
    EXPECT_FALSE(manager()->isRunning());
    EXPECT_FALSE(popup()->getTimeLabel()->isVisible());
    popup()->hide();
    press(hudButton());
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(SellOffTest, AReloadWhileTheDealRunsAsksAgainAndHoldsPurchasesUntilTheAnswer) {
    offer(2, "{\"ruby\":5,\"item\":{\"tool_screw\":3}}", 100, 5);
    EXPECT_TRUE(manager()->hasItemSellOff());
    popup()->refresh();
    popup()->show();
    const size_t asked = server.requestsFor(cmd::kGetInfoPackageSellOff).size();
    // A reload closes the popup and marks the manager busy, so nothing can be bought on terms that
    // may be about to change.
    manager()->reloadWhenNeed();
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(manager()->isBusy());
    manager()->doBuyPacket();  // refused while the deal is fetched again
    EXPECT_EQ(me()->getXu(), 60);
    ASSERT_EQ(sent(cmd::kGetInfoPackageSellOff, asked + 1).size(), asked + 1);
    ASSERT_TRUE(nettest::stepUntil([&] { return !manager()->isBusy(); }));
    // The purchase tried during the reload was dropped, not queued; it does not go out once the
    // answer is in.
    EXPECT_TRUE(server.requestsFor(cmd::kBuyPackageSellOff).empty());

    // An ended deal is not fetched again.
    game->currentTime = kNow + 100;
    manager()->reloadWhenNeed();
    settle();
    EXPECT_EQ(server.requestsFor(cmd::kGetInfoPackageSellOff).size(), asked + 1);
}

TEST_F(SellOffTest, APromotionKeepsItsPercentsThroughTheFarmLoadsPaymentEventAndEndsWithTheDeal) {
    offer(1, "{\"ruby\":50,\"gold\":20}", 3600);
    ASSERT_TRUE(hub->getEvent());
    ASSERT_TRUE(guiMgr->exchangeRuby->isVisible());  // once per event
    guiMgr->exchangeRuby->hide();
    // A return to the farm: its load's payment event says there is none, then the deal comes again.
    deliver(cmd::kGetEventInfo, WireWriter().u8(0).i64(0).u8(0).i32(0).bytes());
    EXPECT_TRUE(hub->getEvent());
    EXPECT_EQ(hub->getParamEventRubi(), 50);
    EXPECT_EQ(hub->getParamEventGold(), 20);
    // The end moves from 3600 to 3500 seconds, yet this still counts as the same event for opening
    // the payment screen.
    offer(1, "{\"ruby\":50,\"gold\":20}", 3500);
    EXPECT_FALSE(guiMgr->exchangeRuby->isVisible()) << "the payment screen opens once, not on every return";
    // The deal's end takes its bonus away and asks for the server's own payment event again.
    const size_t asked = server.requestsFor(cmd::kGetEventInfo).size();
    game->currentTime = kNow + 3500;
    frame();
    EXPECT_FALSE(hub->getEvent());
    EXPECT_EQ(hub->getParamEventRubi(), 0);
    EXPECT_EQ(hub->getParamEventGold(), 0);
    EXPECT_EQ(sent(cmd::kGetEventInfo, asked + 1).size(), asked + 1);
    // During the deal an answer to this command left the percents alone. With the deal over it
    // applies again, and the ruby percent becomes 100.
    deliver(cmd::kGetEventInfo, WireWriter().u8(1).i64(600).u8(0).i32(0).bytes());
    EXPECT_TRUE(hub->getEvent());
    EXPECT_EQ(hub->getParamEventRubi(), 100);
}
