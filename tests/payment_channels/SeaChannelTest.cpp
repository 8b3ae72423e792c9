// One purchase per channel of the Southeast-Asian markets, from the window to the stand-in server and
// back: the request's bytes, the device's SMS or page, the credit and the congratulation; and the
// refusals, which credit nothing.
#include "ChannelFixture.h"
#include "Game/Payment/GUIInfoSmsDCB.h"
#include "Game/Payment/GUIInputMobileNumber.h"
#include "Gui/CToast.h"
#include "Network/packet/CommandId.h"
#include "engine/ui/EditBox.h"
#include "server/standin/Wire.h"

using standin::WireReader;

namespace {

struct PaySea {
    int type = 0;
    std::string first, second, mail, country, kind;
    int price = 0;
};

PaySea readPaySea(const standin::Bytes& body) {
    WireReader in(body);
    PaySea p;
    p.type = in.i32();
    p.first = in.text();
    p.second = in.text();
    p.mail = in.text();
    p.country = in.text();
    p.kind = in.text();
    p.price = in.i32();
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.left(), 0u);
    return p;
}

template <int Market>
class SeaTest : public ChannelTest {
  protected:
    int market() const override { return Market; }
    void SetUp() override {
        ChannelTest::SetUp();
        // SEA prices: SMS packs of 10, 50 and 100, cards of 50 and 100.
        scenario.tables[0] = "{\"10\":10,\"50\":55,\"100\":120}";
        scenario.tables[4] = "{\"10\":1000,\"50\":5500}";
        scenario.tables[1] = "{\"50\":100,\"100\":220}";
        scenario.tables[3] = "{\"50\":10000}";
        loadTables();
    }
    // Opens the ruby window on its SMS tab, as the notice's "ruby by SMS" action does.
    void openSmsTab(bool gold = false) { hub->showGuiPayment(true, gold, false); }
    PaySea lastPaySea() {
        auto bodies = sent(cmd::kInfoPaySea);
        return bodies.empty() ? PaySea{} : readPaySea(bodies.back());
    }
    void typeInto(eng::EditBox* box, const std::string& text) {
        box->openKeyboard();
        box->commitEntry(text);
    }
};

using Thailand = SeaTest<3>;
using Indonesia = SeaTest<2>;
using Malaysia = SeaTest<4>;
using Myanmar = SeaTest<5>;

TEST_F(Thailand, AnSmsPackIsConfirmedTwiceSentByTheDeviceAndCreditedOnce) {
    device.operatorCode = 52003;  // AIS
    openSmsTab();
    ASSERT_EQ(window()->getTypeSmsTeleUsing(), 4);
    tapPack(10);
    // The pack's confirm: the amount with the event percent, the price and the currency.
    const std::string pack = confirmText();
    EXPECT_NE(pack.find("10"), std::string::npos) << pack;
    EXPECT_NE(pack.find("THB"), std::string::npos) << pack;
    answerConfirm(true);
    const PaySea request = lastPaySea();
    EXPECT_EQ(request.type, 4);
    EXPECT_EQ(request.first, "");
    EXPECT_EQ(request.second, "");
    EXPECT_EQ(request.mail, "farmer@example.org");
    EXPECT_EQ(request.country, "th");
    EXPECT_EQ(request.kind, "ruby");
    EXPECT_EQ(request.price, 10);

    // The premium SMS waits for a second yes that shows the number, the text and the price.
    ASSERT_TRUE(nettest::stepUntil([&] { return hub->hasPendingSms() && confirm()->isVisible(); }));
    const std::string sms = confirmText();
    EXPECT_NE(sms.find("4541010"), std::string::npos) << sms;
    EXPECT_NE(sms.find("20293T1"), std::string::npos) << sms;
    EXPECT_TRUE(device.sentSms().empty());
    answerConfirm(true);
    ASSERT_EQ(device.sentSms().size(), 1u);
    EXPECT_EQ(device.sentSms()[0].number, "4541010");
    EXPECT_EQ(device.sentSms()[0].text, "20293T1");
    EXPECT_TRUE(hub->showProcessingOnReturn);
    ASSERT_TRUE(credited(30));
    EXPECT_FALSE(window()->isVisible());

    // The carrier repeating the SMS pays nothing more.
    scenario.deliverSms(server, "4541010", "20293T1");
    settle();
    EXPECT_EQ(me()->getXu(), 30);
    EXPECT_EQ(scenario.ruby(), 30);
}

TEST_F(Thailand, DecliningThePremiumSmsSendsNothing) {
    device.operatorCode = 52005;  // DTAC
    openSmsTab();
    tapPack(50);
    answerConfirm(true);
    ASSERT_TRUE(nettest::stepUntil([&] { return hub->hasPendingSms(); }));
    answerConfirm(false);
    settle();
    EXPECT_TRUE(device.sentSms().empty());
    EXPECT_FALSE(hub->hasPendingSms());
    EXPECT_EQ(me()->getXu(), 20);
}

TEST_F(Thailand, APrepaidCardIsSentWithItsBothTextsAndCreditedOnce) {
    scenario.cards.push_back({"SERIAL01", "CODE1234", 50});
    hub->showGuiPayment(false, false, false);
    tapTab(GUIExchangePayment::BTN_TAB_CARD);
    press(window()->getButton(6));  // DTAC, through the blue-card provider
    ASSERT_EQ(window()->getTypeCardSelected(), 3);
    tapPack(50);
    ASSERT_TRUE(window()->getNodeInputCard()->isVisible());
    typeInto(window()->getEdtNumberCard(), "SERIAL01");
    typeInto(window()->getEdtCodeCard(), "CODE1234");
    press(window()->getButton(GUIExchangePayment::BTN_SEND_CARD));
    // The texts leave the boxes as soon as they are sent.
    EXPECT_STREQ(window()->getEdtCodeCard()->getText(), "");
    EXPECT_STREQ(window()->getEdtNumberCard()->getText(), "");
    const PaySea request = lastPaySea();
    EXPECT_EQ(request.type, 3);
    EXPECT_EQ(request.first, "SERIAL01");
    EXPECT_EQ(request.second, "CODE1234");
    EXPECT_EQ(request.price, 0);
    ASSERT_TRUE(credited(120));
    EXPECT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kUpdateRuby).empty(); }));

    // The same card again is refused and credits nothing.
    guiMgr->congratulation->hide();
    hub->doSendCard(false, 3, "SERIAL01", "CODE1234", 0);
    ASSERT_TRUE(nettest::stepUntil([&] { return toastText() == localized("text_card_payment_unsuccess"); }));
    settle();
    EXPECT_EQ(me()->getXu(), 120);
    EXPECT_EQ(scenario.ruby(), 120);
}

TEST_F(Indonesia, CarrierBillingAsksForThePhoneAndSendsTheServersSmsOnlyWhenThePackageListsIt) {
    device.operatorCode = 51010;  // TELK, carrier billing without the coda provider
    hub->showGuiPayment(false, false, false);
    ASSERT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_DCB);
    ASSERT_EQ(window()->getTypeSmsTeleUsing(), 52);
    tapPack(10);
    answerConfirm(true);
    // No number on the device: the dialog asks for it, and sends only once it is typed.
    GUIInputMobileNumber* phone = guiMgr->inputMobileNumber;
    ASSERT_TRUE(phone->isVisible());
    EXPECT_FALSE(phone->getConfirmButton()->isEnable());
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kInfoPaySea).empty());
    typeInto(phone->getEditBox(), "0812345678");
    EXPECT_TRUE(phone->getConfirmButton()->isEnable());
    press(phone->getConfirmButton());
    EXPECT_FALSE(phone->isVisible());
    const PaySea request = lastPaySea();
    EXPECT_EQ(request.type, 52);
    EXPECT_EQ(request.first, "0812345678");
    EXPECT_EQ(request.country, "id");
    EXPECT_EQ(request.price, 10);

    ASSERT_TRUE(nettest::stepUntil([&] { return hub->hasPendingSms(); }));
    answerConfirm(true);
    ASSERT_EQ(device.sentSms().size(), 1u);
    EXPECT_EQ(device.sentSms()[0].number, "40104");
    EXPECT_EQ(device.sentSms()[0].text, "FARM 10 T1");
    ASSERT_TRUE(credited(30));

    // The next carrier purchase opens on the number typed last; it is sent again once an edit ends.
    guiMgr->congratulation->hide();
    hub->showGuiPayment(false, false, false);
    tapPack(10);
    answerConfirm(true);
    ASSERT_TRUE(phone->isVisible());
    EXPECT_STREQ(phone->getEditBox()->getText(), "0812345678");
    EXPECT_FALSE(phone->getConfirmButton()->isEnable());
    phone->getEditBox()->openKeyboard();
    phone->getEditBox()->commitEntry("0812345678");
    press(phone->getConfirmButton());
    EXPECT_EQ(lastPaySea().first, "0812345678");
}

TEST_F(Indonesia, AServerNumberTheSmsTableDoesNotListIsRefused) {
    device.operatorCode = 51001;  // INDOMOR, carrier billing type 53
    device.phoneNumber = "0811";
    scenario.carrierShortCodes[{53, 10}] = 99999;
    hub->showGuiPayment(false, false, false);
    tapPack(10);
    answerConfirm(true);
    EXPECT_EQ(lastPaySea().first, "0811");  // the device's own number
    ASSERT_TRUE(nettest::stepUntil([&] { return laterWarned(); }));
    settle();
    EXPECT_FALSE(hub->hasPendingSms());
    EXPECT_FALSE(confirm()->isVisible());
    EXPECT_TRUE(device.sentSms().empty());
    EXPECT_EQ(me()->getXu(), 20);
}

TEST_F(Indonesia, AOneTimeCodeIsCheckedByTheServerAndAWrongOneCanBeTypedAgain) {
    device.operatorCode = 51008;  // XL: the carrier sends a one-time code
    device.phoneNumber = "0819";
    hub->showGuiPayment(false, false, false);
    tapPack(10);
    answerConfirm(true);
    GUIInfoSmsDCB* dialog = guiMgr->infoSmsDcb;
    ASSERT_TRUE(nettest::stepUntil([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->getTransactionId(), "T1");
    EXPECT_EQ(dialog->getOtpContext(), "ctx-T1");
    EXPECT_EQ(dialog->getType(), 54);

    typeInto(dialog->getEditBox(), "000000");
    press(dialog->getConfirmButton());
    EXPECT_STREQ(dialog->getEditBox()->getText(), "000000");
    auto checks = sent(cmd::kOtpVerifyPaymentSea);
    ASSERT_EQ(checks.size(), 1u);
    WireReader in(checks[0]);
    EXPECT_EQ(in.text(), "000000");
    EXPECT_EQ(in.text(), "T1");
    EXPECT_EQ(in.text(), "ctx-T1");
    EXPECT_EQ(in.i32(), 54);
    ASSERT_TRUE(nettest::stepUntil([&] { return toastText() == "fail input OTP"; }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_STREQ(dialog->getEditBox()->getText(), "000000");
    EXPECT_EQ(me()->getXu(), 20);

    typeInto(dialog->getEditBox(), "123456");
    press(dialog->getConfirmButton());
    ASSERT_TRUE(credited(30));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Indonesia, TheCodaProviderAnswersWithAGuideAndNoInput) {
    hub->setPayProviderSea(true, "sms", PROVIDER_CODA);
    device.operatorCode = 51010;
    device.phoneNumber = "0812";
    hub->showGuiPayment(false, false, false);
    ASSERT_EQ(window()->getTypeSmsTeleUsing(), 60);
    tapPack(10);
    answerConfirm(true);
    GUIInfoSmsDCB* dialog = guiMgr->infoSmsDcb;
    ASSERT_TRUE(nettest::stepUntil([&] { return dialog->isVisible(); }));
    EXPECT_TRUE(dialog->getGuideLabel()->isVisible());
    EXPECT_NE(dialog->getGuideLabel()->getString().find("T1"), std::string::npos);
    EXPECT_FALSE(dialog->getConfirmButton()->getVisible());
    EXPECT_FALSE(dialog->getInputBackground()->isVisible());
    // The player pays at the carrier; the server credits it.
    scenario.completeTransaction(server, "T1");
    ASSERT_TRUE(credited(30));
}

TEST_F(Indonesia, ARefusedRequestSaysSoAndCreditsNothing) {
    scenario.refuseChannels = true;
    device.operatorCode = 51010;
    hub->showGuiPayment(true, false, false);  // the SMS tab: TELK device SMS, type 30
    ASSERT_EQ(window()->getTypeSmsTeleUsing(), 30);
    tapPack(10);
    answerConfirm(true);
    ASSERT_TRUE(nettest::stepUntil([&] { return toastText() == localized("text_card_payment_unsuccess"); }));
    settle();
    EXPECT_TRUE(device.sentSms().empty());
    EXPECT_EQ(me()->getXu(), 20);
}

TEST_F(Malaysia, TheDeviceSmsCarriesThePacksPrefixAndTheTransaction) {
    device.operatorCode = 50210;              // DIGI
    hub->showGuiPayment(false, true, false);  // gold: the card tab first
    tapTab(GUIExchangePayment::BTN_TAB_SMS);
    ASSERT_EQ(window()->getTypeSmsTeleUsing(), 37);
    tapPack(10);
    answerConfirm(true);
    EXPECT_EQ(lastPaySea().kind, "gold");
    EXPECT_EQ(lastPaySea().country, "my");
    ASSERT_TRUE(nettest::stepUntil([&] { return hub->hasPendingSms(); }));
    answerConfirm(true);
    ASSERT_EQ(device.sentSms().size(), 1u);
    EXPECT_EQ(device.sentSms()[0].number, "40108");
    EXPECT_EQ(device.sentSms()[0].text, "FARM 10 4275 T1 50009");
    ASSERT_TRUE(
        nettest::stepUntil([&] { return me()->getGold() == 1500 && guiMgr->congratulation->isVisible(); }));
}

TEST_F(Myanmar, APaymentPageOpensOnlyOnAnAllowedHostAndIsCreditedWhenPaid) {
    device.operatorCode = 41405;  // Telenor with the MOL provider's SMS on: a payment page
    device.onPage = [this](const std::string& url) {
        scenario.completeTransaction(server, standin::PaymentScenario::transactionOfPage(url));
    };
    openSmsTab();
    ASSERT_EQ(window()->getTypeSmsTeleUsing(), 42);
    tapPack(10);
    answerConfirm(true);
    const PaySea request = lastPaySea();
    EXPECT_EQ(request.type, 42);
    EXPECT_EQ(request.country, "mm");
    ASSERT_TRUE(credited(30));
    ASSERT_EQ(device.openedPages().size(), 1u);
    EXPECT_EQ(device.openedPages()[0], "https://pay.stand-in.example/pay?tx=T1");
    EXPECT_TRUE(hub->returningFromPayment);
    EXPECT_TRUE(hub->showProcessingOnReturn);

    // A page on another host is refused with the warning, and nothing opens.
    guiMgr->congratulation->hide();
    scenario.pageHost = "pay.elsewhere.example";
    openSmsTab();
    tapPack(10);
    answerConfirm(true);
    ASSERT_TRUE(nettest::stepUntil([&] { return laterWarned(); }));
    EXPECT_EQ(device.openedPages().size(), 1u);
    EXPECT_EQ(me()->getXu(), 30);
}

TEST_F(Myanmar, AnEasyPointsCardTakesAnEighteenCharacterCodeOnly) {
    scenario.cards.push_back({"", "123456789012345678", 50});
    hub->showGuiPayment(false, false, false);
    press(window()->getButton(6));
    ASSERT_TRUE(window()->getNodeInputCard()->isVisible()) << "no price list: the form at once";
    EXPECT_FALSE(window()->getEdtNumberCard()->isVisible());
    BaseButton* sendCard = window()->getButton(GUIExchangePayment::BTN_SEND_CARD);
    for (const char* code : {"12345678901234567", "1234567890123456789"}) {
        typeInto(window()->getEdtCodeCard(), code);
        EXPECT_FALSE(sendCard->isEnable()) << code;
    }
    typeInto(window()->getEdtCodeCard(), "123456789012345678");
    EXPECT_TRUE(sendCard->isEnable());
    press(sendCard);
    const PaySea request = lastPaySea();
    EXPECT_EQ(request.type, 56);
    EXPECT_EQ(request.first, "123456789012345678");  // the code goes first, alone
    EXPECT_EQ(request.second, "");
    ASSERT_TRUE(credited(120));
}

}  // namespace
