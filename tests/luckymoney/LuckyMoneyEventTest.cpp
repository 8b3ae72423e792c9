// The lucky-money event's requests, replies and table, the stock rules of exchanges, purchases and
// draws with what a refusal gives back, the exchange screen's recipe rows and the draw screen's reveal,
// on the own farm of the stand-in server with every screen of the game.
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/EventHorse2014Config.h"
#include "Game/HorseYearEvent/GUIExchangeItemToLixi.h"
#include "Game/HorseYearEvent/GUISelectLixi.h"
#include "Game/HorseYearEvent/net/ReceiveGetDataHorse2014.h"
#include "Game/HorseYearEvent/net/SendBuyItemEvent.h"
#include "Game/HorseYearEvent/net/SendDrawLuckHorse2014.h"
#include "Game/HorseYearEvent/net/SendGetDataHorse2014.h"
#include "Game/Hud/GUITextInfo.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "luckymoney/LuckyMoneyFrames.h"
#include "server/standin/LuckyMoneyScenario.h"
#include "server/standin/Wire.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::LuckyMoneyScenario;
using standin::WireWriter;

template <class Packet, class... Args>
Bytes body(Args... args) {
    Packet packet;
    packet.putData(args...);
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

std::vector<char> payload(int command, int error, const Bytes& b) {
    return testsupport::replyPayload(command, error, b);
}

TEST(LuckyMoneyProtocol, RequestsRepliesAndTheEventTable) {
    EXPECT_EQ(body<SendDrawLuckHorse2014>(std::string("ei_vip")),
              (Bytes{0, 6, 'e', 'i', '_', 'v', 'i', 'p'}));
    EXPECT_EQ(body<SendBuyItemEvent>(std::string("ei_a"), 3), (Bytes{0, 4, 'e', 'i', '_', 'a', 0, 0, 0, 3}));
    EXPECT_EQ(body<SendGetDataHorse2014>(std::string()), (Bytes{0, 0}));

    std::vector<char> p = payload(cmd::kGetDataHorse, 0,
                                  LuckyMoneyScenario::itemsBody({{"ei_a", 2}, {"ei_a", 9}, {"ei_vip", 1}}));
    ReceiveGetDataHorse2014 stock(p.data(), static_cast<int>(p.size()));
    stock.readData();
    EXPECT_FALSE(stock.readPastEnd());
    ASSERT_EQ(stock.items.size(), 3u);
    p = payload(cmd::kGetDataHorse, 0, WireWriter().i16(-4).bytes());
    ReceiveGetDataHorse2014 none(p.data(), static_cast<int>(p.size()));
    none.readData();
    EXPECT_TRUE(none.items.empty());
    p = payload(cmd::kGetDataHorse, 0, WireWriter().i16(5000).text("ei_a").i32(1).bytes());
    ReceiveGetDataHorse2014 bounded(p.data(), static_cast<int>(p.size()));
    bounded.readData();
    EXPECT_TRUE(bounded.readPastEnd());
    EXPECT_LE(bounded.items.size(), 1u);

    EventHorse2014Config* table = EventHorse2014Config::share();
    table->initWithText(
        R"({"level": 20, "luckyExchange": {"ei_lucky": {"ei_a": 1, "ei_a": 7}, "ei_vip": {"ei_a": 3, "ei_b": 2}},
            "ruby": {"ei_a": 40, "ei_vip": 1200}, "spec": {"ei_group_1": {"gold": 100, "exp": 5}}} trailing)");
    EXPECT_EQ(table->getLevelUnlock(), 20);
    EXPECT_EQ(table->getNumItemRequire("ei_lucky", "ei_a"), 1);  // the first of a repeated key
    EXPECT_EQ(table->getNumItemRequire("ei_vip", "ei_vip"), 1);
    EXPECT_EQ(table->getNumItemRequire("ei_none", "ei_a"), 0);
    EXPECT_EQ(table->getRuBuyItem("ei_b"), 0);
    EXPECT_TRUE(table->isItemGroupBonus("ei_group_1"));
    for (const auto& [id, event] : std::vector<std::pair<std::string, bool>>{
             {"ei_a", true}, {"ei", true}, {"e", false}, {"eix_a", false}, {"gold", false}})
        EXPECT_EQ(EventHorse2014Config::isItemEvent(id), event) << id;
    table->initWithText("not json");
    EXPECT_EQ(table->getItemRequire("ei_lucky"), nullptr);
    SingletonBase::destroyAll();
}

class LuckyMoneyEvent : public farmtest::PlayerSession {
  protected:
    void addFrames() override { luckymoneytest::addLuckyMoneyFrames(); }
    void SetUp() override {
        PlayerSession::SetUp();
        // The event's commands go unanswered: each test hands the replies over itself.
        ASSERT_TRUE(loadOwnFarm());
        guiMgr->textInfo->hide();
        EventHorse2014Config::share()->initWithText(
            R"({"luckyExchange": {"ei_lucky": {"ei_a": 1}, "ei_vip": {"ei_a": 3, "ei_b": 2, "ei_lucky": 1}},
                "ruby": {"ei_a": 40, "ei_b": 400, "ei_lucky": 5, "ei_vip": 1200},
                "spec": {"ei_group_1": {"gold": 100, "exp": 5}}})");
        event()->checkEventValid(true);
        screen()->setTab(GUIExchangeItemToLixi::BTN_TAB_LUCKY);
    }
    static EventHorse2014* event() { return EventHorse2014::share(); }
    static GUIExchangeItemToLixi* screen() { return event()->getExchangeGui(); }
    static GUISelectLixi* draw() { return event()->getSelectGui(); }
    // A reply as the socket client hands it to the game's dispatcher, with the event's manager made.
    static void deliver(int command, int error, const Bytes& b = {}) {
        event();
        testsupport::deliverReply(*game->clientListener, command, error, b);
    }
    // The stock as the answer to the game's request for it.
    static void stock(const LuckyMoneyScenario::Items& items) {
        EventHorse2014::share()->sendGetData();
        deliver(cmd::kGetDataHorse, 0, LuckyMoneyScenario::itemsBody(items));
    }
    static int ruby() { return dataMgr->getMyInfo()->getXu(); }
};

TEST_F(LuckyMoneyEvent, ExchangesPurchasesAndDrawsTakeAtOnceAndRefusalsGiveBack) {
    stock({{"ei_a", 2}, {"ei_a", 9}});
    EXPECT_EQ(event()->getNumItem("ei_a"), 2);

    // An exchange takes the recipe at once; a refusal gives it back and credits no envelope.
    event()->exchangeLixi("ei_lucky");
    EXPECT_EQ(event()->getNumItem("ei_a"), 1);
    deliver(cmd::kExchangeLuckHorse, 1);
    EXPECT_EQ(event()->getNumItem("ei_a"), 2);
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 0);
    event()->exchangeLixi("ei_lucky");
    deliver(cmd::kExchangeLuckHorse, 0, LuckyMoneyScenario::itemBody("ei_lucky", 1));
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 1);
    EXPECT_TRUE(draw()->isVisible());
    // Short of materials: nothing is sent.
    const size_t exchanges = sentCount(cmd::kExchangeLuckHorse);
    event()->exchangeLixi("ei_vip");
    EXPECT_EQ(sentCount(cmd::kExchangeLuckHorse), exchanges);

    // A draw takes the envelope at once; a refused one gives it back.
    event()->selectLixi(event()->getLixiToDraw());
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 0);
    deliver(cmd::kDrawLuckHorse, 1);
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 1);

    // Ruby purchases: a refusal gives the ruby back; an envelope bought twice at once charges once.
    dataMgr->addXu(5000 - ruby());
    event()->buyItem("ei_a", 3);
    EXPECT_EQ(ruby(), 5000 - 120);
    deliver(cmd::kBuyItemEvent, 2);
    EXPECT_EQ(ruby(), 5000);
    EXPECT_EQ(event()->getNumItem("ei_a"), 1);
    event()->buyItem("ei_vip", 1);
    event()->buyItem("ei_vip", 1);
    EXPECT_EQ(ruby(), 5000 - 1200);
    EXPECT_TRUE(event()->isBuyingLixi());
    deliver(cmd::kBuyItemEvent, 0, LuckyMoneyScenario::itemBody("ei_vip", 1));
    EXPECT_FALSE(event()->isBuyingLixi());
    EXPECT_EQ(event()->getNumItem("ei_vip"), 1);
    EXPECT_EQ(event()->getLixiToDraw(), "ei_vip");
    // An item without a price costs nothing and is still asked for.
    const size_t buys = sentCount(cmd::kBuyItemEvent);
    event()->buyItem("ei_free", 2);
    EXPECT_EQ(ruby(), 5000 - 1200);
    EXPECT_EQ(sentCount(cmd::kBuyItemEvent), buys + 1);
}

TEST_F(LuckyMoneyEvent, ADrawGrantsOnlyThePrizeAndAGroupGrantsItsItems) {
    stock({{"ei_lucky", 3}});
    struct Case {
        LuckyMoneyScenario::Items list;
        std::string item;
        int gained;
    };
    const int gold = dataMgr->getMyInfo()->getGold();
    draw()->showGuiSelectLixi();
    event()->selectLixi("ei_lucky");
    deliver(cmd::kDrawLuckHorse, 0, LuckyMoneyScenario::itemsBody({{"ei_group_1", 99}, {"gold", 7}}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 100);
    event()->selectLixi("ei_lucky");
    deliver(cmd::kDrawLuckHorse, 0, LuckyMoneyScenario::itemsBody({{"gold", 30}, {"gold", 1000}}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 130);
    // An empty result grants nothing and still shows the screen, which can be left.
    event()->selectLixi("ei_lucky");
    deliver(cmd::kDrawLuckHorse, 0, LuckyMoneyScenario::itemsBody({}));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 130);
    EXPECT_TRUE(draw()->isVisible());
    EXPECT_TRUE(draw()->getButton(GUISelectLixi::BTN_CLOSE)->image->isVisible());
}

TEST_F(LuckyMoneyEvent, TheExchangeTabsShowTheShortfallPricesAndSwapTheButtons) {
    stock({{"ei_a", 0}});
    screen()->show();
    // Short by one: the buy button shows its price and exchange-now stands in for exchange.
    EXPECT_TRUE(screen()->getBuyButton("ei_a")->image->isVisible());
    EXPECT_EQ(screen()->getPriceLabel("ei_a")->getString(), "40");
    EXPECT_FALSE(screen()->getButton(GUIExchangeItemToLixi::BTN_EXCHANGE)->image->isVisible());
    EXPECT_TRUE(screen()->getButton(GUIExchangeItemToLixi::BTN_EXCHANGE_NOW)->image->isVisible());
    stock({{"ei_a", 1}});
    screen()->refresh();
    EXPECT_FALSE(screen()->getBuyButton("ei_a")->image->isVisible());
    EXPECT_TRUE(screen()->getButton(GUIExchangeItemToLixi::BTN_EXCHANGE)->image->isVisible());

    // The VIP tab: ei_a short by 2 (80), ei_b by 2 (800), the price of the envelope with a dot; the
    // ordinary envelope as a material is never offered.
    tapOn(screen()->getButton(GUIExchangeItemToLixi::BTN_TAB_VIP));
    EXPECT_EQ(screen()->getTab(), GUIExchangeItemToLixi::BTN_TAB_VIP);
    EXPECT_EQ(screen()->getPriceLabel("ei_a")->getString(), "80");
    EXPECT_EQ(screen()->getPriceLabel("ei_b")->getString(), "800");
    EXPECT_FALSE(screen()->getBuyButton("ei_lucky")->image->isVisible());
    EXPECT_TRUE(screen()->getMaterialButton("ei_lucky")->image->isVisible());
    EXPECT_EQ(screen()->getExchangeNowPrice()->getString(), "1.200");
    // A press buys the whole shortfall at once.
    dataMgr->addXu(2000 - ruby());
    tapOn(screen()->getBuyButton("ei_b"));
    EXPECT_EQ(ruby(), 1200);
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kBuyItemEvent).empty(); }));
    EXPECT_EQ(server.requestsFor(cmd::kBuyItemEvent).at(0).body,
              body<SendBuyItemEvent>(std::string("ei_b"), 2));
    // Back on the first tab the VIP-only materials are hidden.
    tapOn(screen()->getButton(GUIExchangeItemToLixi::BTN_TAB_LUCKY));
    EXPECT_FALSE(screen()->getMaterialButton("ei_b")->image->isVisible());
}

TEST_F(LuckyMoneyEvent, TheRevealPutsThePrizeWhereThePlayerPicked) {
    stock({{"ei_lucky", 2}});
    const LuckyMoneyScenario::Items result = {
        {"gold", 200}, {"ruby", 3}, {"exp", 20}, {"crop_corn", 5}, {"gold", 1}};
    draw()->showGuiSelectLixi();
    tapOn(draw()->getButton(GUISelectLixi::BTN_ENVELOPE + 2));
    EXPECT_EQ(draw()->getPicked(), 2);
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 1);
    // A second tap while waiting does nothing.
    tapOn(draw()->getButton(GUISelectLixi::BTN_ENVELOPE + 3));
    EXPECT_EQ(draw()->getPicked(), 2);
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 1);

    deliver(cmd::kDrawLuckHorse, 0, LuckyMoneyScenario::itemsBody(result));
    EXPECT_FALSE(draw()->getButton(GUISelectLixi::BTN_CLOSE)->image->isVisible());
    EXPECT_FALSE(draw()->getButton(GUISelectLixi::BTN_CONFIRM)->image->isVisible());
    ASSERT_TRUE(waitFor([&] { return draw()->isGiftEffectPending(); }));
    ASSERT_NE(draw()->getShown(2), nullptr);
    EXPECT_EQ(draw()->getShown(2)->itemId, "gold");
    EXPECT_EQ(draw()->getShown(2)->count, 200);
    EXPECT_EQ(draw()->getShown(0)->itemId, "exp");
    EXPECT_EQ(draw()->getShown(1)->itemId, "ruby");
    EXPECT_EQ(draw()->getShown(4)->itemId, "gold");
    EXPECT_FALSE(draw()->getButton(GUISelectLixi::BTN_CLOSE)->image->isVisible());
    EXPECT_TRUE(draw()->getButton(GUISelectLixi::BTN_CONFIRM)->image->isVisible());
    tapOn(draw()->getButton(GUISelectLixi::BTN_CONFIRM));
    EXPECT_FALSE(draw()->isVisible());
    EXPECT_FALSE(draw()->isGiftEffectPending());

    // Picking the first envelope shows every entry at its own place; a short list leaves the first closed.
    draw()->showGuiSelectLixi();
    tapOn(draw()->getButton(GUISelectLixi::BTN_ENVELOPE));
    deliver(cmd::kDrawLuckHorse, 0, LuckyMoneyScenario::itemsBody(result));
    ASSERT_TRUE(waitFor([&] { return draw()->isGiftEffectPending(); }));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(draw()->getShown(i)->itemId, result[i].first) << i;
}

}  // namespace
