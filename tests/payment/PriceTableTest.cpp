// The price tables, the store amounts and the money value of a credit.
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"

using standin::WireWriter;

namespace {

// A 1036 body from its six texts (SMS ruby, card ruby, portal-card ruby, card gold, SMS gold,
// portal-card gold) and the money per ruby.
standin::Bytes tablesBody(const std::vector<std::string>& tables, int moneyPerRuby) {
    WireWriter out;
    for (const std::string& table : tables) out.text(table);
    return out.i32(moneyPerRuby).bytes();
}

using Table = std::map<int, int>;

}  // namespace

class PriceTableTest : public PaymentTest {};

TEST_F(PriceTableTest, ServerTablesFillEachTableAndABadStringLeavesOnlyItsOwnEmpty) {
    deliver(cmd::kGetInfoExchange, tablesBody({"{\"5000\":5,\"10000\":14}", "not json", "{\"20000\":42}",
                                               "{\"20000\":10000}", "{\"3000\":1500}", "{}"},
                                              500));
    EXPECT_EQ(hub->getSmsRubyTable(), (Table{{5000, 5}, {10000, 14}}));
    EXPECT_TRUE(hub->getCardRubyTable().empty());
    EXPECT_EQ(hub->getPcardRubyTable(), (Table{{20000, 42}}));
    EXPECT_EQ(hub->getCardGoldTable(), (Table{{20000, 10000}}));
    EXPECT_EQ(hub->getSmsGoldTable(), (Table{{3000, 1500}}));
    EXPECT_TRUE(hub->getPcardGoldTable().empty());
    EXPECT_EQ(hub->getMoneyPerRuby(), 500);
    EXPECT_FALSE(hub->isTablesPending());

    // A later reply replaces every table whole.
    deliver(cmd::kGetInfoExchange, tablesBody({"{}", "{\"10000\":20}", "{}", "{}", "{}", "{}"}, 400));
    EXPECT_TRUE(hub->getSmsRubyTable().empty());
    EXPECT_EQ(hub->getCardRubyTable(), (Table{{10000, 20}}));
}

TEST_F(PriceTableTest, BadRowsAreSkippedAndTheRestOfTheTableKept) {
    const struct {
        const char* json;
        Table expected;
    } cases[] = {
        {"{\"10000\":20,\"20000\":\"42\",\"30000\":66}", {{10000, 20}, {30000, 66}}},  // a text amount
        {"{\"10000\":20,\"20000\":4.5}", {{10000, 20}}},                               // a fraction
        {"{\"10000\":20,\"x\":7}", {{10000, 20}, {0, 7}}},                             // no digits: price 0
        {"{\"150abc\":9}", {{150, 9}}},                                                // leading digits
        {"{\"10000\":20,\"10000\":99}", {{10000, 20}}},       // the first amount holds
        {"{\"-5000\":9,\"10000\":20}", {{10000, 20}}},        // a price below 0
        {"{\"10000\":-20,\"20000\":5}", {{20000, 5}}},        // an amount below 0
        {"{\"99999999999\":5,\"10000\":20}", {{10000, 20}}},  // a price past the int range
        {"[1,2,3]", {}},                                      // not an object
        {"", {}},
        {"{\"10000\":{\"a\":1}}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        deliver(cmd::kGetInfoExchange, tablesBody({"{}", c.json, "{}", "{}", "{}", "{}"}, 400));
        EXPECT_EQ(hub->getCardRubyTable(), c.expected);
    }
}

TEST_F(PriceTableTest, AFailedOrShortReplyChangesNoTable) {
    deliver(cmd::kGetInfoExchange, tablesBody({"{}", "{\"10000\":20}", "{}", "{}", "{}", "{}"}, 400));
    hub->sendGetDataInfoCard();  // waiting again, tables pending
    deliver(cmd::kGetInfoExchange, tablesBody({"{}", "{\"50000\":110}", "{}", "{}", "{}", "{}"}, 400), 3);
    EXPECT_EQ(hub->getCardRubyTable(), (Table{{10000, 20}}));
    EXPECT_FALSE(hub->isWaitingReply());  // the error still ends the wait
    EXPECT_TRUE(hub->isTablesPending());

    // Cut anywhere, the reply is dropped; nothing is read past its bytes.
    const standin::Bytes whole = tablesBody({"{\"1\":1}", "{\"50000\":110}", "{}", "{}", "{}", "{}"}, 900);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        deliver(cmd::kGetInfoExchange, standin::Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        ASSERT_EQ(hub->getCardRubyTable(), (Table{{10000, 20}})) << cut;
    }
}

TEST_F(PriceTableTest, BuiltInTablesByMarket) {
    struct Expect {
        int market;
        Table sms;
        size_t cards;
        size_t portal;
    };
    const Expect cases[] = {
        {0, {{5000, 5}, {10000, 14}, {15000, 23}}, 8, 7},
        {2, {{3000, 2}, {5000, 5}, {10000, 14}, {20000, 30}, {50000, 80}}, 8, 0},
        {3, {{10, 10}, {30, 42}, {50, 80}, {100, 170}, {150, 270}, {300, 570}, {500, 1000}}, 9, 0},
        {4, {{3, 32}, {5, 54}, {10, 110}, {30, 360}, {50, 613}}, 9, 0},
        {5, {{300, 32}, {500, 54}, {1000, 110}, {3000, 360}, {5000, 613}, {10000, 1300}}, 0, 0},
        {1, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.market);
        ConfigBuild::setLanguageVersion(c.market);
        hub->processInfoDataDefault();
        EXPECT_EQ(hub->getSmsRubyTable(), c.sms);
        EXPECT_EQ(hub->getCardRubyTable().size(), c.cards);
        EXPECT_EQ(hub->getPcardRubyTable().size(), c.portal);
        EXPECT_TRUE(hub->getSmsGoldTable().empty());
        EXPECT_TRUE(hub->getCardGoldTable().empty());
    }
}

TEST_F(PriceTableTest, TheScreenGateFillsTheBuiltInTablesUntilTheServersArrive) {
    ConfigBuild::setLanguageVersion(3);
    hub->sendGetDataInfoCard();
    EXPECT_TRUE(hub->canShowGui());
    EXPECT_EQ(hub->getCardRubyTable().size(), 9u);
    deliver(cmd::kGetInfoExchange, tablesBody({"{}", "{\"50\":100}", "{}", "{}", "{}", "{}"}, 400));
    EXPECT_TRUE(hub->canShowGui());
    EXPECT_EQ(hub->getCardRubyTable(), (Table{{50, 100}}));
    hub->setDealingPayment(false);
    EXPECT_FALSE(hub->canShowGui());
}

TEST_F(PriceTableTest, MoneyValueOfACredit) {
    ConfigBuild::setLanguageVersion(0);
    hub->putMapMoneyToLog(false, 230, 100000);
    hub->putMapMoneyToLog(true, 5000, 20000);
    const struct {
        bool gold;
        int added;
        int rubyPercent;
        int goldPercent;
        int money;
    } cases[] = {
        {false, 230, 0, 0, 100000},   {false, 460, 100, 0, 100000},  // the event doubled the 230 bought
        {false, 250, 0, 0, 100000},                                  // 250 x 400, a bank-link amount
        {false, 125, 0, 0, 0},                                       // 50000 is not above 50000
        {false, 130, 0, 0, 0},                                       // 52000 is no multiple of 50000
        {false, 0, 0, 0, 0},          {false, -5, 0, 0, 0},         {true, 5000, 0, 0, 20000},
        {true, 7500, 0, 50, 20000},   {true, 5001, 0, 0, 0},  // not in the log, and gold has no bank link
        {false, 2000000000, 0, 0, 0},  // too large for any price; no overflow on the way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        hub->setParamEventRubi(c.rubyPercent);
        hub->setParamEventGold(c.goldPercent);
        EXPECT_EQ(hub->getMoneyByRubyAdded(c.gold, c.added), c.money);
    }
}

TEST_F(PriceTableTest, StoreAmountsAndProductIds) {
    deliver(cmd::kGetInfoIapPayment,
            WireWriter()
                .text("{\"sku_ruby_1\":70,\"sku_ruby_2\":\"190\",\"sku_ruby_1\":5}")
                .text("{\"sku_gold_6\":900000}")
                .bytes(),
            7);  // taken whatever the error byte
    EXPECT_EQ(hub->getRubyIAPByIdSku("sku_ruby_1"), 70);
    EXPECT_EQ(hub->getRubyIAPByIdSku("sku_ruby_2"), 0);  // a text amount is skipped
    EXPECT_EQ(hub->getGoldIAPByIdSku("sku_gold_6"), 900000);
    EXPECT_EQ(hub->getGoldIAPByIdSku("sku_ruby_1"), 0);

    deliver(cmd::kGetInfoIapPayment, WireWriter().text("broken").text("{\"sku_gold_1\":1}").bytes());
    EXPECT_EQ(hub->getRubyIAPByIdSku("sku_ruby_1"), 0);
    EXPECT_EQ(hub->getGoldIAPByIdSku("sku_gold_1"), 1);

    EXPECT_EQ(hub->getIdIAPItem(0), "sku_gold_1");
    EXPECT_EQ(hub->getIdIAPItem(6), "sku_ruby_1");
    EXPECT_EQ(hub->getIdIAPItem(11), "sku_ruby_6");
    EXPECT_EQ(hub->getIdIAPItem(12), "");
    EXPECT_EQ(hub->getIdIAPItem(-1), "");
}
