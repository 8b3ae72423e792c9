// The home market's channels: the bank-link page, the SMS pack through the messaging service's SDK,
// the card request (1017) and their refusals.
#include "ChannelFixture.h"
#include "Game/Payment/GUISelectProviderSms.h"
#include "Gui/CToast.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"

using standin::WireReader;

namespace {

// Follows the home market's payments from the tap or hub call to the server's request and on to
// the player's balance. The callbacks on the device play the bank page or the messaging SDK and
// make the server credit the payment, after which credited() waits for the new balance and the
// congratulation. Each test starts with 20 rubies and the price tables loaded, so the expected
// balances are 20 plus what was bought.
class HomeMarket : public ChannelTest {
  protected:
    int market() const override { return 0; }
    void SetUp() override {
        ChannelTest::SetUp();
        // The device does know its number, so the empty phone field in the card request means that
        // it was left out on purpose.
        device.phoneNumber = "0900123456";
        loadTables();
    }
    void fetchBankLinks() {
        hub->doGetLinkAtmExchange();
        // One call sends two requests, gold first and ruby second, so the wait is for the link
        // asked for last.
        ASSERT_TRUE(nettest::stepUntil([&] { return !hub->getLinkUrlAtmRubi().empty(); }));
    }
};

TEST_F(HomeMarket, TheBankLinkPageOpensInTheBrowserAndIsCreditedWhenPaid) {
    fetchBankLinks();
    auto requests = sent(cmd::kGetLinkPayAtm, 2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(WireReader(requests[0]).text(), "gold");
    EXPECT_EQ(WireReader(requests[1]).text(), "ruby");
    EXPECT_EQ(hub->getLinkUrlAtmGold(), "https://pay.stand-in.example/atm?kind=gold");

    // Opening the page counts as paying 20000. At 400 for each ruby that is 50, which takes the
    // balance from 20 to 70.
    device.onPage = [this](const std::string&) { scenario.payBankLink(server, "ruby", 20000); };
    hub->showGuiPayment(false, false, false);
    tapTab(GUIExchangePayment::BTN_TAB_ATM);
    ASSERT_TRUE(window()->getButton(GUIExchangePayment::BTN_PAY_ATM)->getVisible());
    EXPECT_EQ(window()->getLbGuideAtm()->getString(), "Pay with your bank card: 400 for each ruby.");
    press(window()->getButton(GUIExchangePayment::BTN_PAY_ATM));
    ASSERT_EQ(device.openedPages(), std::vector<std::string>{"https://pay.stand-in.example/atm?kind=ruby"});
    ASSERT_TRUE(credited(70));
}

TEST_F(HomeMarket, BankLinkPagesThatAreNotHttpsOnAnAllowedHostAreRefused) {
    hub->showGuiPayment(false, false, false);
    // Before the server sent any page, and with pages that are not allowed.
    for (const std::string host : {"", "pay.elsewhere.example"}) {
        SCOPED_TRACE(host);
        if (!host.empty()) {
            scenario.pageHost = host;
            fetchBankLinks();
        }
        tapTab(GUIExchangePayment::BTN_TAB_ATM);
        press(window()->getButton(GUIExchangePayment::BTN_PAY_ATM));
        EXPECT_TRUE(laterWarned());
        EXPECT_TRUE(device.openedPages().empty());
        // Without this pause the warning of the first round could still be on its layer and
        // satisfy the check of the second.
        step(3);  // the warning floats away
    }
    // Scheme and host are compared without regard to case, and a numeric port is accepted. The
    // host must match as a whole, so a longer name that merely begins with the allowed one is
    // refused, as are a user part before the host, a port that is no number, a space and an empty
    // host.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {{"https://pay.stand-in.example/atm", true},
                 {"HTTPS://PAY.STAND-IN.EXAMPLE:8443/x?y=1", true},
                 {"http://pay.stand-in.example/atm", false},
                 {"https://pay.stand-in.example.evil.example/", false},
                 {"https://evil.example@pay.stand-in.example/", false},
                 {"https://pay.stand-in.example:x/", false},
                 {"https://pay.stand-in.example/a b", false},
                 {"javascript:alert(1)", false},
                 {"https://", false}};
    for (const auto& c : cases)
        EXPECT_EQ(GameConfig::shared()->isPaymentPageAllowed(c.url), c.allowed) << c.url;
}

TEST_F(HomeMarket, AnSmsPackGoesThroughTheMessagingServiceAndGoldBySmsIsNotOffered) {
    // The SDK's part is played at once: a transaction is opened for the kind and price it was
    // handed, then completed, so the credit comes from the server and not from the tap.
    device.onSdkPayment = [this](const host::DeviceStandin::SdkPayment& payment) {
        scenario.completeTransaction(server, scenario.openSdkTransaction(payment.kind, payment.price));
    };
    hub->showGuiPayment(true, false, false);
    tapPack(10000);
    ASSERT_EQ(device.sdkPayments().size(), 1u);
    EXPECT_EQ(device.sdkPayments()[0].method, "callPaymentSms");
    EXPECT_EQ(device.sdkPayments()[0].kind, "ruby");
    EXPECT_EQ(device.sdkPayments()[0].price, 10000);
    // The SDK path does not go through the game's own confirmation, unlike the channel request
    // used when the service is off.
    EXPECT_FALSE(confirm()->isVisible());
    // The pack of 10000 is worth 14 rubies here: 20 + 14 = 34.
    ASSERT_TRUE(credited(34));

    // Gold by SMS through the service is not offered.
    guiMgr->congratulation->hide();
    // The congratulation was hidden first, and the window now opens for gold, where a tap on the
    // SMS tab must end in the warning.
    hub->showGuiPayment(true, true, false);
    hub->setCanPayVuri(true);
    tapTab(GUIExchangePayment::BTN_TAB_SMS);
    EXPECT_TRUE(laterWarned());
}

TEST_F(HomeMarket, ACardIsSentWithItsProviderAndWithoutThePhoneNumber) {
    scenario.cards.push_back({"123", "456", 20000, true});
    hub->doSendCard(false, 4, "123", "456", 20000);
    auto bodies = sent(cmd::kUseCardTelco);
    ASSERT_EQ(bodies.size(), 1u);
    WireReader in(bodies[0]);
    // The provider's number 4 travels as this text. The reader moves on with each call, so the
    // checks below also fix the order of the fields.
    EXPECT_EQ(in.text(), "PC");
    EXPECT_EQ(in.text(), "123");
    EXPECT_EQ(in.text(), "456");
    EXPECT_EQ(in.text(), "");  // the device's number goes only with carrier billing
    EXPECT_EQ(in.text(), "ruby");
    // The price of 20000 was passed to doSendCard, yet nothing follows the kind in the body.
    EXPECT_EQ(in.left(), 0u);  // no price in this market
    ASSERT_TRUE(credited(62));
    EXPECT_EQ(toastText(), localized("text_card_payment_success"));
    EXPECT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kUpdateRuby).empty(); }));

    // Used again, or with a number without a provider, the card is refused and nothing is credited.
    guiMgr->congratulation->hide();
    // Number 4 repeats the card that has just been spent, and 7 belongs to no provider.
    for (int number : {4, 7}) {
        SCOPED_TRACE(number);
        hub->doSendCard(false, number, "123", "456", 0);
        ASSERT_TRUE(
            nettest::stepUntil([&] { return toastText() == localized("text_card_payment_unsuccess"); }));
        // Both rounds wait for the same text, so the first toast must be gone or the second wait
        // would end at once.
        guiMgr->toast->finishShow();
    }
    // The third request is the one for number 7: the paid card came first and its repeat second.
    EXPECT_EQ(WireReader(sent(cmd::kUseCardTelco, 3)[2]).text(), "");
    // Gives a late credit time to arrive before the balances of client and server are compared
    // with 62.
    settle();
    EXPECT_EQ(me()->getXu(), 62);
    EXPECT_EQ(scenario.ruby(), 62);
    EXPECT_FALSE(guiMgr->congratulation->isVisible());
}

TEST_F(HomeMarket, WithoutTheMessagingServiceAnSmsPackIsConfirmedAndAskedForAsAChannelRequest) {
    // Switched off before the window opens, so that the tap on the pack leads to the confirmation
    // and not to the SDK.
    hub->setCanPaySmsVuri(false);
    hub->showGuiPayment(true, false, false);
    tapPack(5000);
    const std::string detail = confirmText();
    EXPECT_EQ(detail, "Buy 5 rubies for 5.000 VND?");
    answerConfirm(true);
    auto bodies = sent(cmd::kUseCardTelco);
    ASSERT_EQ(bodies.size(), 1u);
    // The device cannot tell the home market's operators: the request names none, and is refused.
    EXPECT_EQ(WireReader(bodies[0]).text(), "");
    ASSERT_TRUE(nettest::stepUntil([&] { return toastText() == localized("text_card_payment_unsuccess"); }));
    EXPECT_FALSE(guiMgr->selectProviderSms->isVisible()) << "the home market has no carriers to pick";
    EXPECT_EQ(me()->getXu(), 20);
}

}  // namespace
