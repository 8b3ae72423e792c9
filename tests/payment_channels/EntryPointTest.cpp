// Every way the game opens a payment screen, in every market: the market's screen on the right tab,
// with the tabs the market and the kind give.
#include "ChannelFixture.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Notice/GuiNoticeView.h"
#include "Game/Notice/NoticeContentData.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUIFirstPay.h"
#include "Game/Payment/GUISelectProviderSms.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "server/standin/SellOffScenario.h"

namespace {

// Opens payment from the HUD, the ruby check, the first offer, the payment event, notices and a
// deal, once per market, and compares the screen that comes up. A test triggers one entry,
// opened() takes a snapshot of the windows, and the expectations apply the market's rule to it.
// closeAll() has to run between two entries, or the screen left by the first would pass for the
// result of the second. The parameter is the market's number: 1 has the pack windows, the others
// the exchange window.
class EntryPointTest : public MarketTest {
  protected:
    // The screen a request for rubies or gold opens: the pack window (English market) or the exchange
    // window on its tab.
    struct Opened {
        bool goldPacks = false;
        bool rubyPacks = false;
        bool exchange = false;
        int tab = 0;
        bool gold = false;
    };
    Opened opened() {
        Opened o;
        o.goldPacks = guiMgr->exchangeGold->isVisible();
        o.rubyPacks = guiMgr->exchangeRuby->isVisible();
        o.exchange = window()->isVisible();
        // The tab and the kind are read only from an open window. Otherwise they keep 0 and false,
        // so check exchange before relying on them.
        if (o.exchange) {
            o.tab = window()->getCurTab();
            o.gold = window()->getIsGold();
        }
        return o;
    }
    void closeAll() {
        // The carrier list is closed as well, although opened() does not report it and no test
        // here would notice it left open.
        for (BaseGUI* screen : std::initializer_list<BaseGUI*>{guiMgr->exchangeGold, guiMgr->exchangeRuby,
                                                               window(), guiMgr->selectProviderSms})
            screen->hide();
        // Half a second of game time lets the screens go before the next button is pressed.
        step(0.5f);
    }
    // What each market shows for a request of the kind without asking for the SMS tab.
    void expectScreen(bool gold, const std::string& how) {
        // The helper runs several times in a test, so a failure has to name the entry that led to
        // it.
        SCOPED_TRACE(how);
        const Opened o = opened();
        if (GetParam() == 1) {
            EXPECT_EQ(o.goldPacks, gold);
            EXPECT_EQ(o.rubyPacks, !gold);
            EXPECT_FALSE(o.exchange);
        } else {
            EXPECT_FALSE(o.goldPacks);
            EXPECT_FALSE(o.rubyPacks);
            ASSERT_TRUE(o.exchange);
            EXPECT_EQ(o.gold, gold);
            // Indonesia starts on carrier billing for both kinds. Malaysia starts on SMS for
            // rubies but on the card for gold, and the remaining markets start on the card.
            int tab = GetParam() == 2 ? GUIExchangePayment::TAB_DCB : GUIExchangePayment::TAB_CARD;
            if (GetParam() == 4 && !gold) tab = GUIExchangePayment::TAB_SMS;
            EXPECT_EQ(o.tab, tab);
        }
        closeAll();
    }
};

TEST_P(EntryPointTest, TheHudButtonsTheRubyCheckAndTheFirstOfferOpenTheMarketsScreen) {
    loadTables();
    GUIGoldInfo* hud = guiMgr->goldInfo;
    press(hud->getButton(GUIGoldInfo::BTN_ADD_RUBY));
    expectScreen(false, "add ruby");
    press(hud->getButton(GUIGoldInfo::BTN_ADD_GOLD));
    expectScreen(true, "add gold");

    // One ruby more than the player owns: the fixture gives 20, so 21 are asked for. The check
    // fails either way, and its second argument decides whether the ruby screen opens too.
    EXPECT_FALSE(dataMgr->checkUseGem(me()->getXu() + 1, true));
    expectScreen(false, "not enough rubies");
    EXPECT_FALSE(dataMgr->checkUseGem(me()->getXu() + 1, false));
    EXPECT_FALSE(opened().exchange || opened().rubyPacks);

    guiMgr->firstPay->show();
    press(guiMgr->firstPay->getButton(GUIFirstPay::BTN_PAY));
    expectScreen(false, "the first offer's buy now");

    // The payment event opens the screen by itself, once.
    hub->setEvent(true, 3600);
    expectScreen(false, "the payment event");
}

TEST_P(EntryPointTest, TheNoticeActionsAskForTheSmsOrTheCardTab) {
    loadTables();
    // The four actions pair the two tabs with the two kinds: 4 and 5 are for rubies, 6 and 7 for
    // gold, and the even ones ask for SMS.
    const struct {
        int action;
        bool sms;
        bool gold;
    } actions[] = {{4, true, false}, {5, false, false}, {6, true, true}, {7, false, true}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.action);
        NoticeContentData notice;
        notice.type = a.action;
        notice.buttonText = "Go";
        guiMgr->noticeView->show(&notice);
        guiMgr->noticeView->doActionCommon();
        const Opened o = opened();
        if (GetParam() == 1) {
            EXPECT_EQ(o.goldPacks, a.gold);
            EXPECT_EQ(o.rubyPacks, !a.gold);
        } else {
            ASSERT_TRUE(o.exchange);
            // A request for SMS wins in every market that has the window. The other actions fall
            // back to the market's own first tab, so action 5 still ends on SMS in Malaysia, while
            // action 7 ends on the card there.
            int tab = a.sms ? GUIExchangePayment::TAB_SMS
                            : (GetParam() == 2 ? GUIExchangePayment::TAB_DCB : GUIExchangePayment::TAB_CARD);
            if (GetParam() == 4 && !a.gold) tab = GUIExchangePayment::TAB_SMS;
            EXPECT_EQ(o.tab, tab);
        }
        // closeAll() does not know the notice view, so it is hidden here before the next action.
        guiMgr->noticeView->hide();
        closeAll();
    }
}

TEST_P(EntryPointTest, ThePromotionDealsPayNowButtonAndTheStoreTabLeadToTheirScreens) {
    loadTables();
    // The server's clock is set to the moment the deal is measured from, so its end lies an hour
    // ahead.
    server.scenario().serverTime = kNow;
    server.scenario().offersFromLevel = 1;  // the deal reaches the fixture's beginner
    standin::SellOffScenario deals(&scenario);
    deals.setDeal({1, "{\"ruby\":50}", kNow + 3600, 0});
    // The deal has to be in place on the server before the client asks for it in the next line.
    deals.install(server);
    SellOffItemMgr::share()->doGetInfo();
    ASSERT_TRUE(nettest::stepUntil([] { return SellOffItemMgr::share()->isRunning(); }));
    closeAll();  // the event of the deal opened the screen by itself
    press(guiMgr->goldInfo->getButton(GUIGoldInfo::BTN_SELL_OFF));
    ASSERT_TRUE(guiMgr->sellOffItem->isVisible());
    press(guiMgr->sellOffItem->getPayButton());
    expectScreen(false, "pay now");

    if (GetParam() == 1) return;  // no exchange window, no store tab
    for (bool gold : {false, true}) {
        // The first argument asks for the SMS tab and the second for gold. Both kinds are opened
        // without SMS, so the store tab is reached by the tap alone.
        hub->showGuiPayment(false, gold, false);
        tapTab(GUIExchangePayment::BTN_TAB_IAP);
        EXPECT_EQ(guiMgr->exchangeGold->isVisible(), gold);
        EXPECT_EQ(guiMgr->exchangeRuby->isVisible(), !gold);
        EXPECT_TRUE(window()->isVisible()) << "the store packs open over the window";
        closeAll();
    }
}

TEST_P(EntryPointTest, TheWindowShowsTheTabsOfItsMarketAndKind) {
    if (GetParam() == 1) GTEST_SKIP() << "the English market has no exchange window";
    loadTables();
    // Looks the button up without a null check: the window must own all five tab buttons in each
    // market and only hide those that do not apply.
    auto shown = [&](int id) { return window()->getButton(id)->getVisible(); };
    for (bool gold : {false, true}) {
        SCOPED_TRACE(gold);
        // The window is opened directly, so the tabs are checked apart from the way a player gets
        // there.
        window()->showGui(false, gold);
        const bool home = GetParam() == 0;
        const bool indonesia = GetParam() == 2;
        // Card and carrier billing exclude each other: Indonesia shows the second, the other
        // markets the first.
        EXPECT_EQ(shown(GUIExchangePayment::BTN_TAB_CARD), !indonesia);
        EXPECT_EQ(shown(GUIExchangePayment::BTN_TAB_DCB), indonesia);
        EXPECT_TRUE(shown(GUIExchangePayment::BTN_TAB_SMS));
        EXPECT_EQ(shown(GUIExchangePayment::BTN_TAB_ATM), home && !gold);
        EXPECT_TRUE(shown(GUIExchangePayment::BTN_TAB_IAP));
        closeAll();
    }
}

// The end of the range is excluded, which gives markets 0 to 5. The operator and name arrays of
// the fixture are indexed by the same number, so a new market needs an entry in both.
INSTANTIATE_TEST_SUITE_P(Markets, EntryPointTest, ::testing::Range(0, 6), marketName);

}  // namespace
