// A store purchase from the pack window through the host's store and the server's confirmation,
// and the purchase notice that credits it.
#include <optional>

#include "CDialog.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Payment/AddPackSlot.h"
#include "Game/Payment/GUICongratulation.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"
#include "Utility/GameConfig.h"
#include "engine/director/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/touch/HostInput.h"
#include "host/StoreSheet.h"
#include "host/StoreStandin.h"
#include "support/LogCapture.h"

using standin::WireReader;
using standin::WireWriter;

// Drives a purchase from a tap in the ruby window through the host's store, the receipt sent to
// the server, and the notice that credits the player. The store consumes a purchase only after the
// server has accepted its receipt, and the hub holds further purchases until the store is done.
// Tests wait for toasts, balances and popups with stepUntil, and settle before checking that
// something did not happen. Client and server balances both start at 500 gold and 20 ruby. A
// second fixture below skips the store and delivers the server's packets directly.
class StorePurchaseTest : public PaymentServerTest {
  protected:
    // The log capture starts last, so it holds only what the test itself causes and not the
    // setup's own lines.
    void SetUp() override {
        PaymentServerTest::SetUp();
        GameConfig::shared()->setStoreType(2);
        CDialog::registerNatives();
        store.install();
        scenario.setBalance(500, 20);
        me()->setGold(500);
        me()->setXu(20);
        log.emplace();
    }
    void TearDown() override {
        // Ends the capture before the base takes the session down; as an optional, the member can
        // be destroyed here instead of with the fixture.
        log.reset();
        PaymentServerTest::TearDown();
    }

    GUIExchangeRuby* ruby() { return guiMgr->exchangeRuby; }
    bool congratulated() { return guiMgr->congratulation->isVisible(); }
    // Opens the ruby window and taps a pack.
    void buyRubyPack(int index) {
        // The window has to be open before the tap. Slots count from 0 and product names from 1,
        // so index 2 buys sku_ruby_3.
        ruby()->show();
        press(ruby()->getSlot(index));
    }
    bool logged(const std::string& text) { return log->has(text); }

    host::StoreStandin store;
    std::optional<testsupport::LogCapture> log;
};

TEST_F(StorePurchaseTest, TheServersConfirmationCreditsThePackAndConsumesThePurchase) {
    buyRubyPack(2);
    EXPECT_EQ(store.requestedProducts(), std::vector<std::string>{"sku_ruby_3"});
    EXPECT_TRUE(hub->returningFromPayment);

    auto receipts = sent(cmd::kBuyItemOnGoogle);
    ASSERT_EQ(receipts.size(), 1u);
    // The receipt is read in wire order: purchase data, signature, store type. The checks on ok()
    // and left() then show that the body held these three texts and nothing more.
    WireReader in(receipts[0]);
    EXPECT_EQ(in.text(),
              "{\"orderId\":\"ORDER.1\",\"productId\":\"sku_ruby_3\",\"purchaseToken\":\"token-1\"}");
    EXPECT_EQ(in.text(), "sig:sku_ruby_3:token-1");
    EXPECT_EQ(in.text(), "2");
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.left(), 0u);
    EXPECT_TRUE(hub->isDealingGoogle());  // held while the receipt is with the server

    // Consumption and the popup are awaited together, since nothing here fixes which of them comes
    // first.
    ASSERT_TRUE(nettest::stepUntil([&] { return !store.consumedTokens().empty() && congratulated(); }));
    EXPECT_EQ(store.consumedTokens(), std::vector<std::string>{"token-1"});
    // The balance is up by 360 from 20, and gold is untouched: a ruby purchase asks for the ruby
    // balance only.
    EXPECT_EQ(me()->getXu(), 380);
    EXPECT_EQ(me()->getGold(), 500);
    EXPECT_EQ(sent(cmd::kUpdateRuby).size(), 1u);
    EXPECT_TRUE(server.requestsFor(cmd::kUpdateGold).empty());
    EXPECT_FALSE(ruby()->isVisible());
    ASSERT_TRUE(nettest::stepUntil([&] { return !hub->isDealingGoogle(); }));  // the store ended it

    // The receipt is the player's secret: it never reaches the log.
    EXPECT_FALSE(logged("token-1"));
    EXPECT_FALSE(logged("sig:"));
}

TEST_F(StorePurchaseTest, ACancelledPurchaseSendsNothingGrantsNothingAndSaysSo) {
    store.setOutcome(host::StoreStandin::Outcome::Cancel);
    buyRubyPack(0);
    // The toast marks the end of the cancelled purchase; settling after it gives a stray receipt
    // time to show up.
    ASSERT_TRUE(nettest::stepUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), localized("text_purchase_not_completed"));
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kBuyItemOnGoogle).empty());
    EXPECT_EQ(me()->getXu(), 20);
    EXPECT_FALSE(hub->isDealingGoogle());
    EXPECT_FALSE(congratulated());

    // The next tap buys again.
    store.setOutcome(host::StoreStandin::Outcome::Buy);
    // The ruby window is still open after the cancel, so the slot is tapped without showing it
    // again.
    press(ruby()->getSlot(0));
    // 20 + 66 is the balance with the pack alone. The wait catches it before the first-purchase
    // bonus lifts the same pack to 119, as a later test expects.
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getXu() == 86; }));
}

TEST_F(StorePurchaseTest, TheStoresSheetAsksThePlayerAndOnlyABuyThereCreditsThePack) {
    // In this mode the store opens its sheet and waits for the player, so the outcome depends on
    // which of its boxes is tapped.
    store.setOutcome(host::StoreStandin::Outcome::Ask);
    auto centre = [](const eng::Rect& box) { return eng::Point(box.getMidX(), box.getMidY()); };
    buyRubyPack(1);
    ASSERT_NE(store.sheet(), nullptr);
    // The store's sheet is up: the packs wait for it.
    EXPECT_TRUE(nettest::stepUntil([&] { return hub->isDealingGoogle(); }));
    EXPECT_TRUE(logged("asks to confirm the purchase of sku_ruby_2 (US$5.00)"));

    // The sheet is modal: a tap on another pack beneath it starts nothing.
    press(ruby()->getSlot(3));
    tap(centre(store.sheet()->cancelBox()));
    EXPECT_EQ(store.sheet(), nullptr);
    // Had the tap on slot 3 got through the sheet, sku_ruby_4 would be listed here as well.
    EXPECT_EQ(store.requestedProducts(), std::vector<std::string>{"sku_ruby_2"});
    ASSERT_TRUE(nettest::stepUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), localized("text_purchase_not_completed"));
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kBuyItemOnGoogle).empty());
    EXPECT_FALSE(hub->isDealingGoogle());

    buyRubyPack(1);
    ASSERT_NE(store.sheet(), nullptr);
    tap(centre(store.sheet()->buyBox()));
    EXPECT_EQ(store.sheet(), nullptr);
    ASSERT_TRUE(nettest::stepUntil([&] { return congratulated() && !store.consumedTokens().empty(); }));
    EXPECT_EQ(me()->getXu(), 200);
    EXPECT_EQ(sent(cmd::kBuyItemOnGoogle).size(), 1u);
    // The prefix alone is searched for, so a token of either attempt would be found.
    EXPECT_FALSE(logged("token-"));
}

// The game's root layer, which asks whether to quit on the back key.
struct BackKeyLayer : eng::Layer {
    ENG_CREATE_FUNC(BackKeyLayer)
    int backs = 0;
    // Only counts the key, which lets the test tell a press that reached the game from one the
    // sheet kept.
    void keyBackClicked() override { ++backs; }
};

TEST_F(StorePurchaseTest, TheBackKeyClosesTheStoresSheetAloneAndCancelsThePurchase) {
    BackKeyLayer* root = BackKeyLayer::create();
    // The layer has to listen for keys, or a count of 0 would prove nothing about the sheet.
    root->setKeypadEnabled(true);
    eng::Director::getInstance()->getRunningScene()->addChild(root);
    store.setOutcome(host::StoreStandin::Outcome::Ask);
    buyRubyPack(1);
    ASSERT_NE(store.sheet(), nullptr);

    eng::Director::getInstance()->getHostInput()->backKey();
    // The host's key is followed by one frame, so it has been handed on before the sheet and the
    // counter are checked.
    nettest::stepFrames(1);
    EXPECT_EQ(store.sheet(), nullptr);
    EXPECT_EQ(root->backs, 0);
    ASSERT_TRUE(nettest::stepUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), localized("text_purchase_not_completed"));
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kBuyItemOnGoogle).empty());
    EXPECT_FALSE(hub->isDealingGoogle());

    // With the sheet gone the key is the game's again.
    eng::Director::getInstance()->getHostInput()->backKey();
    nettest::stepFrames(1);
    // Exactly one: the second press arrived, and the first was not kept back and delivered late.
    EXPECT_EQ(root->backs, 1);
    // The layer sits in the running scene, so it is taken out again when the test is done with it.
    root->removeFromParent();
}

// The first purchase adds half the pack's ruby and a gift with 10000 gold; the second adds the
// pack alone. Ruby goes from 20 to 119 and then to 185, while gold stops at 10500.
TEST_F(StorePurchaseTest, TheFirstPurchaseBringsTheOffersGiftOnceAndTheServerCountsItsGold) {
    buyRubyPack(0);
    // Half the pack's 66 rubies again: the balance asked after the notice holds them.
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getXu() == 20 + 66 + 33; }));
    ASSERT_TRUE(nettest::stepUntil([&] { return guiMgr->receiveGift->isVisible(); }));
    // The offer's gold is the server's once the client logged the gift.
    ASSERT_TRUE(nettest::stepUntil([&] { return scenario.gold() == 500 + 10000; }));
    EXPECT_FALSE(scenario.offer.active);
    guiMgr->receiveGift->hide();
    guiMgr->congratulation->hide();

    // The packs wait while a purchase is being dealt with, so a second tap made earlier could be
    // ignored.
    ASSERT_TRUE(nettest::stepUntil([&] { return !hub->isDealingGoogle(); }));
    buyRubyPack(0);
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getXu() == 119 + 66; }));
    settle();
    EXPECT_FALSE(guiMgr->receiveGift->isVisible());
    // The gift is logged once over both purchases, which is why the server adds its gold only
    // once.
    EXPECT_EQ(sent(cmd::kLogFirstPayPopup).size(), 1u);
    EXPECT_EQ(scenario.gold(), 10500);
}

TEST_F(StorePurchaseTest, AProductTheStoreDoesNotListIsNotSold) {
    // Calls the dialog directly with a product name, with no tap on a pack.
    CDialog::shared()->sendBuyItemGooglePlay("sku_gold_7");
    ASSERT_TRUE(nettest::stepUntil([&] { return logged("sku_gold_7 is not for sale"); }));
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kBuyItemOnGoogle).empty());
    EXPECT_FALSE(hub->isDealingGoogle());
}

TEST_F(StorePurchaseTest, ARefusedReceiptIsNotConsumedGrantsNothingAndSaysSo) {
    store.setOutcome(host::StoreStandin::Outcome::BadSignature);
    buyRubyPack(5);
    ASSERT_EQ(sent(cmd::kBuyItemOnGoogle).size(), 1u);
    // The receipt does reach the server, and it is the refusal that brings this toast. The
    // purchase stays unconsumed and neither balance moves.
    ASSERT_TRUE(nettest::stepUntil([&] { return toastText() == localized("text_card_payment_unsuccess"); }));
    settle();
    EXPECT_TRUE(store.consumedTokens().empty());
    EXPECT_EQ(me()->getXu(), 20);
    EXPECT_EQ(scenario.ruby(), 20);
    EXPECT_FALSE(congratulated());
    EXPECT_TRUE(server.requestsFor(cmd::kUpdateRuby).empty());
    EXPECT_FALSE(hub->isDealingGoogle());
}

TEST_F(StorePurchaseTest, AReceiptHandedOverTwiceIsCreditedOnce) {
    scenario.offer.active = false;  // no first-payment gold beside the pack's
    const std::string data =
        "{\"orderId\":\"ORDER.9\",\"productId\":\"sku_gold_1\",\"purchaseToken\":\"token-9\"}";
    // The signature is made by the store's own helper for this product and token, so the server
    // accepts a receipt no purchase window produced.
    const std::string signature = host::StoreStandin::signatureFor("sku_gold_1", "token-9");
    hub->sendReceiptGoogle(data.c_str(), signature.c_str());
    EXPECT_EQ(toastText(), localized("txt_system_processing"));
    // 500 + 20000 from the pack. With the offer still active its 10000 gold would come on top and
    // the sum would not match.
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getGold() == 20500; }));
    EXPECT_EQ(sent(cmd::kUpdateGold).size(), 1u);
    hub->sendReceiptGoogle(data.c_str(), signature.c_str());
    ASSERT_TRUE(nettest::stepUntil([&] { return toastText() == localized("text_card_payment_unsuccess"); }));
    settle();
    EXPECT_EQ(me()->getGold(), 20500);
    EXPECT_EQ(scenario.gold(), 20500);
    // One token in the list although the receipt was sent twice: the refused copy leads to no
    // second consumption.
    EXPECT_EQ(store.consumedTokens(), std::vector<std::string>{"token-9"});
}

class PurchaseNoticeTest : public PaymentServerTest {
  protected:
    // Delivers the notice as if the server had sent it, with no purchase behind it, so kind and
    // balances can be combined freely.
    void notice(const std::string& kind, int gold, int ruby) {
        deliver(cmd::kNotifyPurchase, standin::PaymentScenario::purchaseNotice(kind, gold, ruby));
    }
};

TEST_F(PurchaseNoticeTest, TheNoticeSetsTheBalanceOfItsKindAndAsksForIt) {
    const struct {
        const char* kind;
        int gold, ruby;
        int expectGold, expectRuby;
        int request;
    } cases[] = {
        {"gold", 15000, 320, 15000, 300, cmd::kUpdateGold},  // the ruby field of a gold notice is ignored
        {"ruby", 0, 530, 10000, 530, cmd::kUpdateRuby},
        {"Gold", 15000, 530, 10000, 530, cmd::kUpdateRuby},  // the kind is compared exactly
        {"ruby", 0, 100, 10000, 100, cmd::kUpdateRuby},      // a lower balance is still taken
    };
    // Recorded requests add up over the cases, so the expected counts do too: one for gold and
    // three for ruby after the last case.
    size_t goldRequests = 0, rubyRequests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both balances are set anew for each case, so the one the notice must not touch can be
        // checked against a known value. Both windows are opened because a notice of either kind
        // has to close the two of them.
        me()->setGold(10000);
        me()->setXu(300);
        guiMgr->exchangeRuby->show();
        guiMgr->exchangeGold->show();
        notice(c.kind, c.gold, c.ruby);
        EXPECT_EQ(me()->getGold(), c.expectGold);
        EXPECT_EQ(me()->getXu(), c.expectRuby);
        (c.request == cmd::kUpdateGold ? goldRequests : rubyRequests) += 1;
        EXPECT_EQ(sent(cmd::kUpdateGold, goldRequests).size(), goldRequests);
        EXPECT_EQ(sent(cmd::kUpdateRuby, rubyRequests).size(), rubyRequests);
        EXPECT_TRUE(guiMgr->congratulation->isVisible());
        EXPECT_FALSE(guiMgr->exchangeRuby->isVisible());
        EXPECT_FALSE(guiMgr->exchangeGold->isVisible());
    }
}

// The second notice reuses the popup that is already up; were they stacked, one press on close
// would leave it visible.
TEST_F(PurchaseNoticeTest, TwoNoticesLeaveOnePopupThatOneCloseHides) {
    GUICongratulation* popup = guiMgr->congratulation;
    notice("ruby", 0, 50);
    notice("ruby", 0, 80);
    EXPECT_TRUE(popup->isVisible());
    press(popup->getButton(GUICongratulation::BTN_CLOSE));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PurchaseNoticeTest, AReceiptCheckOfAnotherStoreCountsOnlyForAReceiptOfOurs) {
    const standin::Bytes body = WireWriter().i32(1).text("ok").bytes();
    // Marks a purchase as started, but no receipt has been sent yet. The check that follows is
    // therefore ignored and the hold stays.
    hub->onStorePurchaseStarted();
    deliver(cmd::kReceiptApple, body);  // nothing of ours is with the server
    EXPECT_FALSE(guiMgr->congratulation->isVisible());
    EXPECT_TRUE(hub->isDealingGoogle());

    hub->sendReceiptGoogle("data", "signature");
    // An error byte or a cut body brings no congratulation, and it does not use up the waiting
    // receipt either: the good answer at the end is still accepted and releases the hold.
    deliver(cmd::kReceiptApple, body, 5);
    EXPECT_FALSE(guiMgr->congratulation->isVisible());
    deliver(cmd::kReceiptApple, WireWriter().i32(40000).bytes());  // a count its bytes cannot hold
    EXPECT_FALSE(guiMgr->congratulation->isVisible());
    deliver(cmd::kReceiptApple, body);
    EXPECT_TRUE(guiMgr->congratulation->isVisible());
    EXPECT_FALSE(hub->isDealingGoogle());
}

TEST_F(PurchaseNoticeTest, ThePicturesLanguageFollowsTheMarket) {
    // The popup was built in the English market.
    EXPECT_EQ(guiMgr->congratulation->getPictureFile(), "payment_gem/bg_congrats_eng.png");
    ConfigBuild::setLanguageVersion(0);
    // A new popup is built after the market changed, since the shared one was set up before it.
    GUICongratulation home;
    home.initWithParent(3, true);
    EXPECT_EQ(home.getPictureFile(), "payment_gem/bg_congrats.png");
}
