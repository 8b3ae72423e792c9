// The hub's channel tables and request bodies: the operator of a SIM, the SMS text of a pack, the
// 1024 body per market and the phone number only where carrier billing needs it.
#include "ChannelFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/Config.h"
#include "server/standin/Wire.h"
#include "support/LogCapture.h"

using standin::WireReader;

namespace {

// Calls the hub without going through the payment window and checks the channel type, SMS text or
// request body that comes out. The tests begin in market 3 and move to others with
// ConfigBuild::setLanguageVersion(), which stays in force until the next call, so a check must
// follow the switch it belongs to. paySea() turns the newest 1024 request into a list of strings
// that can be compared field by field.
class HubChannels : public ChannelTest {
  protected:
    int market() const override { return 3; }
    std::vector<std::string> paySea() {
        // The count goes up before the wait, so each call stands for exactly one new request.
        // Sending two and reading once would leave the count behind and break later checks.
        auto bodies = sent(cmd::kInfoPaySea, ++expected);
        WireReader in(bodies.back());
        std::vector<std::string> fields;
        // The layout is the type, five texts and the price. The numbers become strings too, so
        // index 0 is the type and index 1 the first text.
        fields.push_back(std::to_string(in.i32()));
        for (int i = 0; i < 5; ++i) fields.push_back(in.text());
        fields.push_back(std::to_string(in.i32()));
        EXPECT_TRUE(in.ok());
        return fields;
    }
    size_t expected = 0;
};

TEST_F(HubChannels, TheSimsOperatorGivesTheChannelTypeBySwitches) {
    // A result of -1 means that the SIM has no channel. Where two providers serve an operator, the
    // switches decide: 52003 gives 4 with blue on and 17 with only mol, whereas 41405 gives 42
    // with both and 55 once mol is off. The billing flag moves 51010 from 30 to 52, and coda on
    // top of it to 60.
    const struct {
        int code;
        bool billing;
        bool blue, mol, coda;
        int type;
    } cases[] = {
        {52003, false, true, true, false, 4},   {52003, false, false, true, false, 17},
        {52000, false, true, true, false, 5},   {52018, false, false, true, false, 19},
        {51010, false, true, true, false, 30},  {51010, true, true, true, false, 52},
        {51010, true, true, true, true, 60},    {51001, true, true, true, false, 53},
        {51008, true, true, true, false, 54},   {51011, true, true, true, true, 62},
        {51089, false, true, true, false, 63},  {41405, false, true, true, false, 42},
        {41405, false, true, false, false, 55}, {41406, false, true, true, false, -1},
        {50216, false, true, true, false, 37},  {50218, false, true, true, false, 38},
        {502156, false, true, true, false, 45}, {0, false, true, true, false, -1},
        {45201, false, true, true, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The hub keeps its switches from one case to the next, so all three are set again each
        // time.
        hub->setPayProviderSea(c.blue, "sms", PROVIDER_BLUE);
        hub->setPayProviderSea(c.mol, "sms", PROVIDER_MOL);
        hub->setPayProviderSea(c.coda, "sms", PROVIDER_CODA);
        device.operatorCode = c.code;
        EXPECT_EQ(hub->getTypeSmsByTeleUsing(c.billing), c.type);
    }
}

TEST_F(HubChannels, SmsTextsPerMarketAndType) {
    auto pack = config->getItemPaymentConfigSeaByPrice(10);
    // The pack is dereferenced below, so the test has to stop here if the price is not in the
    // table.
    ASSERT_TRUE(pack.has_value());
    // The text depends on the market as well as the type: 30 has a text in Indonesia but gives an
    // empty one in Thailand. Types 4 and 6 put the transaction id straight after the prefix, while
    // 18 sets it between spaces.
    const struct {
        int market;
        int type;
        const char* text;
    } cases[] = {{3, 4, "20293T1"},
                 {3, 6, "20293T1"},
                 {3, 18, "4204 T1 50009"},
                 {3, 30, ""},
                 {4, 37, "FARM 10 4275 T1 50009"},
                 {2, 30, "FARM 10 4256 T1 50009"},
                 {5, 42, ""},
                 {0, 4, ""}};
    for (const auto& c : cases) {
        ConfigBuild::setLanguageVersion(c.market);
        EXPECT_EQ(hub->getContentSmsSea(*pack, "T1", c.type), c.text) << c.market << " " << c.type;
    }
    EXPECT_EQ(ExchangePaymentObject::getProviderSmsByTypeCard(17), "MOL_SMS_THAI");
    EXPECT_EQ(ExchangePaymentObject::getProviderSmsByTypeCard(52), "");
}

TEST_F(HubChannels, TheCardBodyOfEachMarket) {
    // The two halves 1234 and 5678 are not sent alike. Type 13 joins them into the first field,
    // type 56 sends only the second half and puts it first, and the others keep both fields. An
    // unused second field is sent empty, so the places of the later ones do not shift.
    const struct {
        int market;
        int type;
        std::vector<std::string> body;  // type, first, second, mail, country, kind, price
    } cases[] = {
        {3, 13, {"13", "12345678", "", "farmer@example.org", "th", "gold", "0"}},
        {3, 3, {"3", "1234", "5678", "farmer@example.org", "th", "gold", "0"}},
        {5, 56, {"56", "5678", "", "farmer@example.org", "mm", "gold", "0"}},
        {2, 21, {"21", "1234", "5678", "farmer@example.org", "id", "gold", "0"}},
        {4, 40, {"40", "1234", "5678", "farmer@example.org", "my", "gold", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.market);
        ConfigBuild::setLanguageVersion(c.market);
        hub->doSendCard(true, c.type, "1234", "5678", 0);
        EXPECT_EQ(paySea(), c.body);
    }
    // The English market has no channel of its own.
    ConfigBuild::setLanguageVersion(1);
    hub->doSendCard(true, 3, "1234", "5678", 0);
    settle();
    // Nothing may have been added to the five requests read above; the settle before it gives a
    // stray one time to show up.
    EXPECT_EQ(server.requestsFor(cmd::kInfoPaySea).size(), expected);
    EXPECT_TRUE(server.requestsFor(cmd::kUseCardTelco).empty());
}

TEST_F(HubChannels, ThePhoneNumberGoesOnlyWithTheCarrierBillingThatNeedsIt) {
    device.phoneNumber = "0812";
    ConfigBuild::setLanguageVersion(2);
    // Type 52 is carrier billing, so the device's own number fills the first text of the body.
    hub->doGetTransIdSmsSea(false, 10000, 52, "");
    EXPECT_EQ(paySea()[1], "0812");
    // Type 30 is a plain SMS channel: neither the device's number nor the typed one may go out.
    hub->doGetTransIdSmsSea(false, 10000, 30, "0899");
    EXPECT_EQ(paySea()[1], "");
    device.phoneNumber = "";
    // With no number on the device, the one passed in takes its place.
    hub->doGetTransIdSmsSea(false, 10000, 63, "0899");  // typed in the dialog
    EXPECT_EQ(paySea()[1], "0899");
}

TEST_F(HubChannels, CardTextsCodesAndPhoneNumbersNeverReachTheLog) {
    // Capturing starts before the first request, so that lines written while a body is being built
    // are searched as well.
    testsupport::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    device.phoneNumber = "0812999";
    ConfigBuild::setLanguageVersion(2);
    hub->doSendCard(false, 21, "SERIAL777", "SECRET888", 0);
    hub->doGetTransIdSmsSea(false, 10, 54, "");
    hub->doVerifyOtp("T1", "ctx", 54, "OTP4242");
    ConfigBuild::setLanguageVersion(0);
    hub->doSendCard(false, 1, "SERIAL777", "SECRET888", 0);
    // Waits until the server has the requests. Searching earlier could miss what is logged while
    // they are sent.
    sent(cmd::kOtpVerifyPaymentSea);
    sent(cmd::kUseCardTelco);
    settle();
    // The lines are held by reference, so capturing ends before the loop walks over them.
    log.stop();
    for (const std::string& line : lines)
        for (const char* secret : {"SERIAL777", "SECRET888", "0812999", "OTP4242"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(HubChannels, APriceMissingFromTheSmsTableIsRefusedNotChargedAtAnotherPacksNumber) {
    ConfigBuild::setLanguageVersion(3);
    scenario.tables[0] = "{\"20\":30}";  // the server sells a pack the package does not know
    loadTables();
    // This SIM leads to type 4, the type passed below, so the operator is not what gets the pack
    // refused.
    device.operatorCode = 52003;
    hub->doGetTransIdSmsSea(false, 20, 4, "");
    ASSERT_TRUE(nettest::stepUntil([&] { return laterWarned(); }));
    // The warning alone is not enough: no payment may be left waiting and no SMS may have gone
    // out, as either could still cost the player money.
    EXPECT_FALSE(hub->hasPendingSms());
    EXPECT_TRUE(device.sentSms().empty());
}

}  // namespace

namespace {

// Filling a token is plain text work, so no server or fixture is needed. A text with the token
// twice shows the limit: "%RUBI% and %RUBI%" becomes "5 and %RUBI%", so a text that needs the
// value in two places would keep the second token visible.
TEST(PaymentTexts, ATextLackingATokenKeepsTheRestAndOnlyTheFirstIsFilled) {
    const struct {
        const char* text;
        const char* token;
        const char* filled;
    } cases[] = {{"Buy %RUBI% rubies for %TIEN%", "%UNIT%", "Buy %RUBI% rubies for %TIEN%"},
                 {"Buy %RUBI% rubies", "%RUBI%", "Buy 5 rubies"},
                 {"%RUBI% and %RUBI%", "%RUBI%", "5 and %RUBI%"},
                 {"", "%RUBI%", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ExchangePaymentObject::fillToken(c.text, c.token, "5"), c.filled) << c.text;
}

}  // namespace
