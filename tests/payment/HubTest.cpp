// The payment hub's switches, its event and the screen it opens per market.
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"
#include "Utility/GameConfig.h"

using standin::WireWriter;

// Sends the hub switch texts as server messages, or calls it directly, and checks what it then
// answers about its own channels, the card and SMS providers, the running event, the stored
// version and the currency unit. The hub keeps its state from one message to the next within a
// test, so loops that need a known start set it again for each row. The market is a global
// setting: the fixture starts at 1 and puts 1 back afterwards, which lets tests change it freely.
class HubTest : public PaymentTest {
  protected:
    void switches(const std::string& json) {
        deliver(cmd::kGetInfoPaymentUrl, WireWriter().text(json).bytes());
    }
    void storeOldVersion(int version) {
        DataUtility::sharedUserDefault()->setIntegerForKey("localUserOldPayment", version);
    }
};

TEST_F(HubTest, TheVersionAndLevelSwitchesOnlyEverTurnTheOwnChannelsOff) {
    const int running = GameConfig::shared()->getCurrentVersion();
    // Each row is one switch text with the stored version and farm level it meets. With "testVer"
    // 120, a stored 119 leaves dealing on and a stored 120 turns it off. With "testPublisher" the
    // running version is compared instead, so the stored 1 does not matter. A "customPayment" of
    // true does not bring back what the version step turned off.
    const struct {
        const char* json;
        int stored;  // 0: nothing stored
        int level;
        bool dealing;
    } cases[] = {
        {"{\"testVer\":120}", 119, 5, true},
        {"{\"testVer\":120}", 120, 5, false},
        {"{\"testVer\":120,\"testPublisher\":true}", 1, 5, running < 120},
        {"{\"testVer\":120,\"customPayment\":true}", 121, 5, false},  // the later step wins
        {"{}", 0, 0, false},                                          // no "localLevel": level 1 needed
        {"{}", 0, 1, true},
        {"{\"localLevel\":10}", 0, 9, false},
        {"{\"localLevel\":10}", 0, 10, true},
        {"{\"customPayment\":false}", 0, 5, false},
        {"{\"testVer\":\"120\"}", 500, 5, true},  // a text where a number belongs is not read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        DataUtility::sharedUserDefault()->setIntegerForKey("localUserOldPayment", c.stored);
        setLevel(c.level);
        // Needed before each text, because the switches only turn dealing off: the false left by
        // the second row would otherwise still stand when a later row expects true.
        hub->setDealingPayment(true);
        switches(c.json);
        EXPECT_EQ(hub->canDealingPayment(), c.dealing);
    }
}

TEST_F(HubTest, ProviderSwitches) {
    EXPECT_TRUE(hub->canDealingCardProvider("VNP"));  // absent codes count as on
    // One text covers several reading rules: codes set one by one, a plain false for a whole
    // channel, and groups that lack the code that makes them count.
    switches(
        "{\"mcard\":{\"VTT\":true,\"VNP\":false,\"VMS\":true},\"sms\":{\"VNP\":false},\"atm\":false,"
        "\"pcard\":false,\"coda\":false,\"bluecard\":{\"ais12call\":false},\"molcard\":{\"dtac\":true}}");
    EXPECT_TRUE(hub->canDealingCardProvider("VTT"));
    EXPECT_FALSE(hub->canDealingCardProvider("VNP"));
    EXPECT_FALSE(hub->canDealingCardProvider("atm"));
    // The text's "pcard" is asked for here by the code "PC".
    EXPECT_FALSE(hub->canDealingCardProvider("PC"));
    EXPECT_TRUE(hub->canDealingSms("VNP"));                           // "sms" without "VTT" is not read
    EXPECT_TRUE(hub->canPayProviderSea("sms", PROVIDER_CODA));        // only the presence of "coda" counts
    EXPECT_TRUE(hub->canPayProviderSea("ais12call", PROVIDER_BLUE));  // "bluecard" without "dtac"
    EXPECT_TRUE(hub->canPayProviderSea("dtac", PROVIDER_MOL));
    EXPECT_FALSE(hub->canPayProviderSea("sms", PROVIDER_UNIPIN));
    // 5 and 0 name no provider the hub knows, so the answer is false rather than an error.
    EXPECT_FALSE(hub->canPayProviderSea("sms", 5));
    EXPECT_FALSE(hub->canPayProviderSea("sms", 0));
    hub->setPayProviderSea(true, "sms", 5);  // ignored
    EXPECT_FALSE(hub->canPayProviderSea("sms", 5));

    // Market 5 gives provider 3 without "molpay" and 1 with it; market 3 gives 2 even though
    // "molpay" is false, and SMS through MOL is then on as well.
    const struct {
        int market;
        bool molpay;
        int provider;
        bool molSms;
    } molCases[] = {{5, false, 3, false}, {5, true, 1, true}, {3, false, 2, true}};
    for (const auto& c : molCases) {
        SCOPED_TRACE(c.market);
        // Set before the text is delivered, so that its reading and the questions below meet the
        // same market.
        ConfigBuild::setLanguageVersion(c.market);
        switches(std::string("{\"molpay\":") + (c.molpay ? "true" : "false") + "}");
        EXPECT_EQ(hub->getProvider(), c.provider);
        EXPECT_EQ(hub->canPayProviderSea("sms", PROVIDER_MOL), c.molSms);
    }
}

TEST_F(HubTest, ATextThatIsNotAnObjectChangesNothing) {
    // The list mixes broken texts with well-formed JSON whose top level is an array, a null or a
    // string; none of them may be treated as an empty object.
    for (const char* json : {"", "{\"customPayment\":", "[true]", "null", "\"customPayment\""}) {
        SCOPED_TRACE(json);
        hub->setDealingPayment(true);
        // Level 0 makes a wrong reading visible: a text taken for an empty object would ask for
        // level 1 and turn dealing off.
        setLevel(0);
        switches(json);
        EXPECT_TRUE(hub->canDealingPayment());
    }
}

TEST_F(HubTest, TheFirstVersionIsStoredOnce) {
    const int running = GameConfig::shared()->getCurrentVersion();
    // For an old user the version before the running one is stored, which keeps that user below a
    // "testVer" equal to the running version.
    hub->savePaymentOldUser(true);
    EXPECT_EQ(DataUtility::sharedUserDefault()->getIntegerForKey("localUserOldPayment", 0), running - 1);
    // The second call says the opposite, yet the value already stored must stay.
    hub->savePaymentOldUser(false);
    EXPECT_EQ(DataUtility::sharedUserDefault()->getIntegerForKey("localUserOldPayment", 0), running - 1);
}

TEST_F(HubTest, AnEventOpensThePaymentScreenOncePerEvent) {
    hub->setEvent(true, 3600);
    EXPECT_TRUE(hub->getEvent());
    // The hub is given the seconds left and keeps the end as a clock time: 1800000000 + 3600 =
    // 1800003600.
    EXPECT_EQ(hub->getTimeEvent(), kNow + 3600);
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());
    guiMgr->exchangeRuby->hide();
    // The same event reported again with less time left must not reopen a window the player has
    // closed.
    hub->setEvent(true, 3000);
    EXPECT_FALSE(guiMgr->exchangeRuby->isVisible());
    // Ending the event arms the opening again, so the next start shows the window once more.
    hub->setEvent(false, 0);
    EXPECT_FALSE(hub->getEvent());
    hub->setEvent(true, 100);
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());

    // In the English market a report that changes the event closes the pack windows, to draw them
    // again with it; one that repeats it leaves the window it opened.
    hub->setEvent(true, 50);
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());
    // Both pack windows are now up, so the change of event below has two to close.
    guiMgr->exchangeGold->show();
    hub->setEvent(false, 0);
    EXPECT_FALSE(guiMgr->exchangeGold->isVisible());
    EXPECT_FALSE(guiMgr->exchangeRuby->isVisible());
}

TEST_F(HubTest, TheEnglishMarketOpensTheGoldOrTheRubyPackWindow) {
    // In these calls the second argument picks the window: true opens gold, false opens ruby.
    hub->showGuiPayment(false, true, true);
    EXPECT_TRUE(guiMgr->exchangeGold->isVisible());
    EXPECT_FALSE(guiMgr->exchangeRuby->isVisible());
    guiMgr->exchangeGold->hide();
    hub->showGuiPayment(true, false, false);
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());
    EXPECT_FALSE(guiMgr->exchangeGold->isVisible());

    // Markets with the exchange screen open neither pack window themselves.
    guiMgr->exchangeRuby->hide();
    // Market 1 is left out because it is the one that opens the pack windows.
    for (int market : {0, 2, 3, 4, 5}) {
        ConfigBuild::setLanguageVersion(market);
        hub->showGuiPayment(false, true, false);
        hub->showGuiPayment(false, false, false);
        EXPECT_FALSE(guiMgr->exchangeGold->isVisible()) << market;
        EXPECT_FALSE(guiMgr->exchangeRuby->isVisible()) << market;
    }
}

TEST_F(HubTest, CurrencyUnits) {
    const std::pair<int, const char*> cases[] = {{0, "VND"}, {1, ""},    {2, "IDR"},
                                                 {3, "THB"}, {4, "MYR"}, {5, "MMK"}};
    // The same hub is asked after each change of market, so a unit fixed when the hub was made
    // would fail here.
    for (const auto& [market, unit] : cases) {
        ConfigBuild::setLanguageVersion(market);
        EXPECT_EQ(hub->getCurrencyUnit(), unit) << market;
    }
}
