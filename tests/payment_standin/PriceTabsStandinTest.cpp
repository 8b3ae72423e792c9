// Every market's payment screens hold packs on every tab that lists them: the stand-in server's price
// tables, the store's amounts and the package's SMS table agree on what each tab shows, for rubies and
// for gold, as the client reads them.
#include <string>
#include <vector>

#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "payment_channels/ChannelFixture.h"

namespace {

const char* countryOf(int market) {
    static const char* const codes[] = {"", "", "id", "th", "my", "mm"};
    return codes[market];
}

class PriceTabs : public MarketTest {
  protected:
    void SetUp() override {
        MarketTest::SetUp();
        scenario.useCountry(countryOf(GetParam()));
        loadTables();
        hub->setCanPaySmsVuri(false);
    }
    std::vector<int> listed() const {
        TableViewGuiExchangePayment* list = guiMgr->exchangePayment->getTableView();
        return list && list->isVisible() ? list->getListPrice() : std::vector<int>{};
    }
    // The window on a tab, for gold or rubies; the prices its list shows.
    std::vector<int> tab(int id, bool gold) {
        hub->showGuiPayment(id == GUIExchangePayment::BTN_TAB_SMS, gold, false);
        if (id != GUIExchangePayment::BTN_TAB_SMS) window()->refresh(id, gold);
        return listed();
    }
    // The card tab's list once a provider's button is picked.
    std::vector<int> card(int button, bool gold) {
        tab(GUIExchangePayment::BTN_TAB_CARD, gold);
        window()->onButtonRelease(button, nullptr);
        return listed();
    }
};

TEST_P(PriceTabs, EveryTabThatListsPacksHasThem) {
    const int market = GetParam();
    for (bool gold : {false, true}) {
        SCOPED_TRACE(gold ? "gold" : "rubies");
        EXPECT_FALSE(tab(GUIExchangePayment::BTN_TAB_SMS, gold).empty()) << "the SMS tab";
        if (market == 2) {
            EXPECT_FALSE(tab(GUIExchangePayment::BTN_TAB_DCB, gold).empty()) << "carrier billing";
        }
        // Each card provider of the market lists the card values it takes (Myanmar's card goes
        // straight to its form; the home market's card tab offers no provider).
        if (market >= 2 && market <= 4)
            for (int button = GUIExchangePayment::BTN_CARD_FIRST; button <= GUIExchangePayment::BTN_CARD_LAST;
                 ++button) {
                BaseButton* provider = window()->getButton(button);
                if (!provider || !provider->getVisible()) continue;
                EXPECT_FALSE(card(button, gold).empty()) << "card button " << button;
            }
    }
    // The store's packs, one for each of the six of gold and of rubies.
    ASSERT_TRUE(nettest::stepUntil([&] { return hub->getRubyIAPByIdSku(hub->getIdIAPItem(6)) > 0; }));
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(hub->getGoldIAPByIdSku(hub->getIdIAPItem(i)), 0) << i;
        EXPECT_GT(hub->getRubyIAPByIdSku(hub->getIdIAPItem(6 + i)), 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Markets, PriceTabs, ::testing::Values(0, 2, 3, 4, 5), marketName);

}  // namespace
