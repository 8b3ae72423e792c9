// Extreme values in the economy's replies, delivered through the dispatcher while their screens are
// open, then the screens' main buttons tapped, in every market: the payment bonus percents and price
// tables, the sell-off pack, the board's speed-up refused, the boat's call price, the missing-item
// price of an order's need, the gift code's gifts and the storage bubble. What the player holds
// stays as the server and the rules have it, what the screens show stays in range, and what is
// refused is logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game/GameWorld.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/MapLayer.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Payment/AddPackSlot.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUISelectProviderSms.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/ItemBtnExPaymentSms.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/DockBoatConfig.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"
#include "gui/GuiTestSupport.h"
#include "hostile/ReplyShapes.h"
#include "server/standin/OrderBoatScenario.h"
#include "server/standin/Wire.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::WireWriter;

const int kPercents[] = {INT_MIN, -100, -1, 0, 2, 100, INT_MAX};

// The amount with its bonus as the screens must show it: in range whatever the percent.
// A boat's data with no crates and wheat as the next boat's goods: its arrival, departure, dock build
// start and call-now count.
standin::Bytes boatData(long long arrival, long long departure, long long dockBuilt, int calls) {
    return WireWriter()
        .text("ticket_blue")
        .i16(5)
        .i64(arrival)
        .i64(departure)
        .i64(dockBuilt)
        .i32(calls)
        .u8(0)
        .i16(0)
        .i16(1)
        .text("crop_wheat")
        .text("")
        .u8(0)
        .bytes();
}

long long shownWithBonus(long long amount, int percent) {
    const long long v = amount * (100LL + percent) / 100;
    return std::min<long long>(std::max<long long>(v, INT_MIN), INT_MAX);
}

class HostileEconomy : public farmtest::PlayerSession, public ::testing::WithParamInterface<int> {
  protected:
    // Pictures the payment screens and the HUD's sell-off button measure, which the shared packs do
    // not draw: sizes that keep the buttons apart and give the lists their cells.
    void addFrames() override {
        guitest::addFrame("gui_sell_off/icon_sell_off.png", 60, 60);
        for (const char* tab :
             {"payment_gem/btn_card_rubi.png", "payment_gem/btn_sms_rubi.png", "payment_gem/btn_atm_rubi.png",
              "payment_gem/btn_tab_iap.png", "payment_gem/btn_dcb.png"})
            guitest::addFrame(tab, 80, 100);
        guitest::addFrame("payment_gem/bg_exchange_rubi.png", 800, 560);
        guitest::addFrame("payment_gem/bgSlotBagExchange.png", 100, 80);
        guitest::addFrame("payment_gem/slot_bag_money.png", 180, 100);
        guitest::addFrame("guiInventory/btnCloseInventory.png", 60, 60);
        guitest::addFrame("bg/btn_bg_1.png", 120, 40);
    }
    void SetUp() override {
        held = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::setLanguageVersion(GetParam());
        PlayerSession::SetUp();
        // The order and gift-code managers the game makes with its screens.
        npcOrderMgr = new NpcOrderMgr();
        giftCodeMgr = new GiftCodeMgr();
        boats.install(server);  // a built dock
        ASSERT_TRUE(loadOwnFarm());
        ExchangePaymentObject::share();
        SellOffItemMgr::share();
        frames(5);
        me = dataMgr->getMyInfo();
    }
    void TearDown() override {
        frames(150);  // reward flights free themselves when they land
        game->world->clean();
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        delete giftCodeMgr;
        giftCodeMgr = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::setLanguageVersion(held);
    }
    int market() const { return GetParam(); }

    // The server's answer to a request the game makes by itself (its data, an offer's news, the board
    // and the boat as the farm is shown, a gift code typed in): noted in flight as the game's send
    // notes it.
    void deliver(int command, const standin::Bytes& body, int error = 0) {
        testsupport::expectAnswer(command, body);
        answer(command, body, error);
    }
    // The answer to a request a tap of the test sent.
    void answer(int command, const standin::Bytes& body, int error = 0) {
        listener->onReceived(testsupport::replyPacket(command, error, body).get());
        frame();
    }
    void closeScreens() {
        const std::vector<BaseGUI*> screens = {
            guiMgr->exchangePayment, guiMgr->exchangeRuby, guiMgr->confirm,
            guiMgr->sellOffItem,     guiMgr->infoItemMiss, guiMgr->orderTable,
            guiMgr->orderNextBoat,   guiMgr->receiveGift,  guiMgr->selectProviderSms};
        for (BaseGUI* screen : screens)
            if (screen) screen->hide();
        frames(10);
    }
    // A screen's button released, as its touch delegate hands it over (the shared picture packs leave
    // some of these buttons without the picture a finger would find).
    void press(BaseGUI* screen, int id) {
        screen->onButtonRelease(id, nullptr);
        frames(5);
    }
    std::string points(long long n) const { return utility->pointNumber(static_cast<long>(n)); }
    long long now() const { return game->currentTime; }

    standin::OrderBoatScenario boats;
    UserInfo* me = nullptr;
    int held = 1;
    testsupport::LogCapture log;
};

// The deal's percents from 18003 at each extreme: a negative one is refused with its log line and the
// bonus held stays; every pack the market's ruby screen shows, the bank link's figure before the bonus
// and the confirmation of a tapped pack stay in range; no tap changes a balance. Then the deal's pack
// with a price and items that would pay the player.
TEST_P(HostileEconomy, PaymentPercentsAndTheSellOffPackAtTheirExtremes) {
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    hub->setCanPaySmsVuri(false);
    hub->setCanPayVuri(false);
    hub->setPayProviderSea(true, "sms", PROVIDER_BLUE);
    // Tables of every channel, so that whichever tab a market opens lists packs.
    const std::string table = "{\"10\":10,\"30\":2147483647,\"20000\":1000,\"50000\":2147483647}";
    deliver(cmd::kGetInfoExchange, WireWriter()
                                       .text(table)
                                       .text(table)
                                       .text(table)
                                       .text(table)
                                       .text(table)
                                       .text(table)
                                       .i32(400)
                                       .bytes());
    const int gold = me->getGold();
    const int ruby = me->getXu();
    for (int percent : kPercents) {
        SCOPED_TRACE(percent);
        log.clear();
        const int before = hub->getParamEventRubi();
        const std::string deal =
            "{\"ruby\":" + std::to_string(percent) + ",\"gold\":" + std::to_string(percent) + "}";
        deliver(cmd::kGetInfoPackageSellOff,
                WireWriter().text("").u8(1).text(deal).i32(static_cast<int>(now())).i32(3600).bytes());
        const int bonus = hub->getParamEventRubi();
        if (percent < 0) {
            EXPECT_EQ(bonus, before);
            EXPECT_TRUE(log.has("sell-off bonus of " + std::to_string(percent) + "% on ruby refused"));
        } else {
            EXPECT_EQ(bonus, percent);
        }
        ASSERT_TRUE(hub->getEvent());

        // The sell-off popup names the percents and its pay button opens the payment screen.
        closeScreens();  // the event may have opened the payment screen by itself
        press(guiMgr->goldInfo, GUIGoldInfo::BTN_SELL_OFF);
        ASSERT_TRUE(guiMgr->sellOffItem->isVisible());
        closeScreens();

        press(guiMgr->goldInfo, GUIGoldInfo::BTN_ADD_RUBY);
        if (market() == 1) {
            GUIExchangeRuby* packs = guiMgr->exchangeRuby;
            ASSERT_TRUE(packs->isVisible());
            for (int i = 0; i < AddPackSlot::kPacks; ++i) {
                AddPackSlot* slot = packs->getSlot(i);
                EXPECT_EQ(slot->getBonusLabel()->getString(),
                          std::to_string(shownWithBonus(slot->getAmount(), bonus)))
                    << i;
            }
            press(packs, packs->getSlot(0)->getId());
        } else {
            GUIExchangePayment* window = guiMgr->exchangePayment;
            ASSERT_TRUE(window->isVisible());
            press(window, market() == 2 ? GUIExchangePayment::BTN_TAB_DCB : GUIExchangePayment::BTN_TAB_SMS);
            int listed = 0;
            ItemBtnExPaymentSms* first = nullptr;
            int firstId = 0;
            for (const auto& [id, button] : window->getButtons()) {
                auto* pack = dynamic_cast<ItemBtnExPaymentSms*>(button);
                if (id < GUIExchangePayment::BTN_PACK || !pack || !pack->getVisible()) continue;
                ++listed;
                if (!first) {
                    first = pack;
                    firstId = id;
                }
                EXPECT_EQ(pack->getLbTextMoney()->getString(),
                          points(shownWithBonus(pack->getConfig().ruby, bonus)))
                    << pack->getConfig().value;
            }
            EXPECT_GT(listed, 0);
            ASSERT_NE(first, nullptr);
            press(window, firstId);
            // A player whose carrier the device does not tell picks it first; the window then lists
            // that carrier's packs, and the tapped one asks for its confirmation.
            GUISelectProviderSms* carriers = guiMgr->selectProviderSms;
            if (carriers && carriers->isVisible()) {
                ASSERT_FALSE(carriers->getProviders().empty());
                press(carriers, carriers->getProviders().begin()->first);
                first = nullptr;
                for (const auto& [id, button] : window->getButtons()) {
                    auto* pack = dynamic_cast<ItemBtnExPaymentSms*>(button);
                    if (id < GUIExchangePayment::BTN_PACK || !pack || !pack->getVisible()) continue;
                    first = pack;
                    firstId = id;
                    break;
                }
                ASSERT_NE(first, nullptr);
                press(window, firstId);
            }
            // The tapped pack's confirmation names its rubies with the bonus, in range.
            ASSERT_TRUE(guiMgr->confirm->isVisible());
            EXPECT_NE(guiMgr->confirm->getLabelBM(GUIConfirm::LABEL_DETAIL)
                          ->getString()
                          .find(points(shownWithBonus(first->getConfig().ruby, bonus))),
                      std::string::npos);
            if (market() == 0) {
                guiMgr->confirm->hide();
                press(window, GUIExchangePayment::BTN_TAB_ATM);
                const long long money = hub->getMoneyPerRuby();
                const long long figure = 100LL + bonus > 0 ? money * 100 / (100LL + bonus) : money;
                EXPECT_NE(window->getLbOldAtm()->getString().find(points(figure)), std::string::npos)
                    << window->getLbOldAtm()->getString();
            }
        }
        closeScreens();
        EXPECT_EQ(me->getGold(), gold);
        EXPECT_EQ(me->getXu(), ruby);
    }

    // The sell-off pack: a price below 0 offers no pack; items below 1 or with an unusable id are
    // left out of it, and the purchase through the popup pays the price and stores the rest.
    log.clear();
    server.off(cmd::kBuyPackageSellOff);  // answered below
    const int start = static_cast<int>(now());
    SellOffItemMgr* deals = SellOffItemMgr::share();
    deliver(cmd::kGetInfoPackageSellOff, WireWriter()
                                             .text("")
                                             .u8(DEAL_ITEM_RUBY)
                                             .text(R"({"ruby":-5,"item":{"food_chicken":2}})")
                                             .i32(start)
                                             .i32(3600)
                                             .bytes());
    EXPECT_TRUE(log.has("sell-off pack without a ruby price, not offered"));
    EXPECT_FALSE(deals->isRunning());
    EXPECT_FALSE(guiMgr->goldInfo->getButton(GUIGoldInfo::BTN_SELL_OFF)->getVisible());

    log.clear();
    deliver(cmd::kGetInfoPackageSellOff,
            WireWriter()
                .text("")
                .u8(DEAL_ITEM_RUBY)
                .text(R"({"ruby":5,"item":{"food_chicken":2,"crop_corn":-3,"../x":1,"crop_wheat":0}})")
                .i32(start)
                .i32(3600)
                .bytes());
    EXPECT_EQ(log.count("left out"), 3u);
    ASSERT_TRUE(deals->isRunning());
    dataMgr->updateGem(8);
    const int chicken = dataMgr->getNumItemInventory("food_chicken");
    const int corn = dataMgr->getNumItemInventory("crop_corn");
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    press(guiMgr->goldInfo, GUIGoldInfo::BTN_SELL_OFF);
    ASSERT_TRUE(guiMgr->sellOffItem->isVisible());
    press(guiMgr->sellOffItem, GUISellOffITem::BTN_BUY);
    EXPECT_EQ(me->getXu(), 3);
    answer(cmd::kBuyPackageSellOff, {});
    frames(150);  // the items fly in
    EXPECT_EQ(me->getXu(), 3);
    EXPECT_EQ(dataMgr->getNumItemInventory("food_chicken"), chicken + 2);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), corn);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);
}

// A label of a floating text the effects put on the popup layer.
bool floated(const std::string& text) {
    for (eng::Node* child : layerMgr->getLayerByIndex(3)->getChildren()) {
        auto* label = dynamic_cast<LabelBM*>(child);
        if (label && label->getString() == text) return true;
    }
    return false;
}

// The board's orders with a need and a reward out of range, the speed-up refused and retried, the
// missing-item price of a need at the top of the range, the boat's call count at its extremes and the
// gift code's gifts flying to a silo that stands at the top of the range.
TEST_P(HostileEconomy, OrdersBoatAndGiftsAtTheirExtremes) {
    server.off(cmd::kGetNewOrder);  // the refusals below are the server's answers
    const long long at = now();
    const std::string board =
        R"({"0":{"require":{"crop_wheat":2147483647,"crop_corn":-5},"reward":{"gold":-10,"exp":5},"avaiable":1,)"
        R"("timeRenew":0,"isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":2147483647,)"
        R"("curExpPercent":0},"1":{"require":{},"reward":{},"avaiable":0,"timeRenew":)" +
        std::to_string(at + 600) +
        R"(,"isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,)" + R"("curExpPercent":0}})";
    deliver(cmd::kGetOrderNpc, WireWriter().text(board).u8(NpcOrderMgr::kBoard).bytes());
    EXPECT_TRUE(log.has("order require entry crop_corn x-5 out of range, left out"));
    EXPECT_TRUE(log.has("order reward entry gold x-10 out of range, left out"));
    OrderSlot* order = npcOrderMgr->getOrder(NpcOrderMgr::kBoard, 0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getRequire(), (std::map<std::string, int>{{"crop_wheat", INT_MAX}}));

    GUIOrderTable* table = guiMgr->orderTable;
    table->show();
    frames(20);
    dataMgr->updateGem(10);
    const std::string refusedText = CCLocalizedString("text_order_speed_up_refused", "");
    auto waitForAsk = [&](size_t asked) {
        return waitFor([&] { return server.requestsFor(cmd::kGetNewOrder).size() > asked; });
    };
    const std::string newOrder =
        R"({"require":{"crop_corn":1},"reward":{"gold":4},"avaiable":1,"timeRenew":0})";
    const standin::Bytes withBody = WireWriter().text(newOrder).u8(NpcOrderMgr::kBoard).u8(1).bytes();
    // Each answer follows a speed-up tap, which takes 3 rubies: a refusal (as its header alone or
    // with its body) gives them back and says so; the retry error asks again, still paid, and the
    // success keeps them.
    struct Answer {
        int error;
        standin::Bytes body;
        int rubies;  // after the answer
    };
    const std::vector<Answer> answers = {{5, {}, 10}, {5, withBody, 10}, {16, withBody, 7}, {0, withBody, 7}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.error);
        log.clear();
        const size_t asked = server.requestsFor(cmd::kGetNewOrder).size();
        if (a.error != 0) {  // the success answers the retry's own request
            press(table, GUIOrderTable::BTN_WAIT + 1);
            press(table, GUIOrderTable::BTN_SPEED_UP);
            ASSERT_EQ(me->getXu(), 7);
            ASSERT_TRUE(waitForAsk(asked));
        }
        answer(cmd::kGetNewOrder, a.body, a.error);
        EXPECT_EQ(me->getXu(), a.rubies);
        const bool givenBack = a.error == 5;
        EXPECT_EQ(log.has("new order refused (error 5): 3 rubies given back"), givenBack);
        EXPECT_EQ(floated(refusedText), givenBack);
        if (a.error == 16) {
            EXPECT_TRUE(waitForAsk(asked + 1));
        }
        frames(120);  // the floating text leaves
    }
    EXPECT_TRUE(npcOrderMgr->getOrder(NpcOrderMgr::kBoard, 1)->getAvaiable());

    // The need at the top of the range: the missing-item price saturates, and the player cannot pay it.
    dataMgr->updateGem(50);
    press(table, GUIOrderTable::BTN_NOTE);
    press(table, GUIOrderTable::BTN_DELIVER);
    GUIInfoItemMiss* miss = guiMgr->infoItemMiss;
    ASSERT_TRUE(miss->isVisible());
    // The need less the silo's stock, at the table's ruby price each, in 64 bits and clamped.
    const long long missing = INT_MAX - static_cast<long long>(dataMgr->getNumItemInventory("crop_wheat"));
    const long long each = config->calculateGemToBuyItem("crop_wheat", 1);
    EXPECT_EQ(miss->getPriceLabel()->getString(), points(std::min<long long>(missing * each, INT_MAX)));
    press(miss, GUIInfoItemMiss::BTN_RUBY);
    EXPECT_EQ(me->getXu(), 50);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat") < INT_MAX, true);
    closeScreens();

    // The boat's call count at its extremes: below 0 is refused, the price saturates.
    server.off(cmd::kGetDataOrderBoat);  // the call-now asks for the boat again: this test answers
    OrderBoatMgr* boat = npcOrderMgr->getOrderBoatMgr();
    const int base = DockBoatConfig::share()->getRubyCallArrive();
    bool called = false;  // a paid call asks for the boat itself
    for (int calls : {INT_MIN, -1, 0, INT_MAX}) {
        SCOPED_TRACE(calls);
        log.clear();
        const int held = boat->getCallNowCount();
        const standin::Bytes data = boatData(at + 3600, 0, 1, calls);
        if (called)
            answer(cmd::kGetDataOrderBoat, data);
        else
            deliver(cmd::kGetDataOrderBoat, data);
        EXPECT_EQ(boat->getCallNowCount(), calls < 0 ? held : calls);
        EXPECT_EQ(log.has("boat call count " + std::to_string(calls) + " refused"), calls < 0);
        const int count = boat->getCallNowCount();
        const long long price = std::min<long long>(static_cast<long long>(base) * (count + 1LL), INT_MAX);
        Dock* dock = game->world->getDock();
        ASSERT_NE(dock, nullptr);
        // The map's selection of the dock, as a finished tap on it makes it (a figure walking in front
        // takes a finger on some markets' layouts).
        eng::Touch finger(1);
        const eng::Point on = game->world->getMapLayer()->locationToScreen(dock->getPosition());
        finger.setTouchInfo(on, on);
        input->onObjectSelected(dock, &finger);
        frames(20);
        GUIOrderNextBoat* next = guiMgr->orderNextBoat;
        ASSERT_TRUE(next->isVisible());
        EXPECT_EQ(next->getPriceLabel()->getString(), std::to_string(price));
        dataMgr->updateGem(10);
        press(next, GUIOrderNextBoat::BTN_GET_NOW);
        called = price <= 10;
        EXPECT_EQ(me->getXu(), called ? 10 - price : 10);
        closeScreens();
    }

    // Gifts of the code: an amount below 1 and an unusable id are left out; the silo saturates and its
    // bubble counts up to the top of the range.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        log.clear();
        deliver(cmd::kGiftCode, WireWriter()
                                    .i32(0)
                                    .i32(3)
                                    .text("crop_wheat")
                                    .i32(INT_MAX)
                                    .text("crop_corn")
                                    .i32(-4)
                                    .text("../x")
                                    .i32(2)
                                    .bytes());
        EXPECT_TRUE(log.has("gift crop_corn x-4 left out"));
        EXPECT_TRUE(log.has("unusable item id"));
        GUIReiceiveGift* popup = guiMgr->receiveGift;
        ASSERT_TRUE(popup->isVisible());
        ASSERT_EQ(popup->getItemList().size(), 1u);
        const int corn = dataMgr->getNumItemInventory("crop_corn");
        press(popup, GUIReiceiveGift::BTN_RECEIVE);
        frames(150);  // the gift flies to the silo
        EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), INT_MAX);
        EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), corn);
        EXPECT_EQ(dataMgr->getInventory()->getTotalSilo(), INT_MAX);
        const std::string bubble = guiMgr->expInfo->getSiloCount()->getString();
        EXPECT_EQ(bubble.substr(0, bubble.find('/')), std::to_string(INT_MAX));
        closeScreens();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMarket, HostileEconomy, ::testing::Values(0, 1, 2, 3, 4, 5));

// The economy's replies, whose handlers read the same in every market, played once.
class HostileEconomyReplies : public HostileEconomy {};

// Shapes of the orders, the boat, the road stand, the newspaper, the gift code and the missing-item
// answer (see hostile/ReplyShapes.h).
const std::vector<std::pair<int, const char*>> kEconomyShapes = {
    {cmd::kGetOrderNpc, "sb=2"},
    {cmd::kDeliverOrder, "b=2blbii"},
    {cmd::kDeleteOrder, "b=2blb"},
    {cmd::kGetNewOrder, "sb=2b"},
    {cmd::kGetTruckData, "iiiiiii"},
    {cmd::kReceiveTruckBonus, "s"},
    {cmd::kGetDataOrderBoat, "shllliH[shhhbbis]H[s]sb"},
    {cmd::kFillCrateOrderBoat, "bb"},
    {cmd::kNeedHelpOrderBoat, "b"},
    {cmd::kHelpOrderBoat, "bb"},
    {cmd::kCastOffOrderBoat, "lH[s]"},
    {cmd::kDepartureOrderBoat, "lH[s]"},
    {cmd::kNotifyHelpOrderBoat, "bis"},
    {cmd::kGetShopData, "iH[shibbissi]"},
    {cmd::kBuyRoadsideItem, "b"},
    {cmd::kBuyNpcShop, "b"},
    {cmd::kNotifyItemSold, "biss"},
    {cmd::kGetDataNewspaperAds, "shib"},
    {cmd::kBuyDiscount, ""},
    {cmd::kGiftCode, "i=0I[si]"},
    {cmd::kBuyMissItem, "si"},
};

// Every hostile body of every shape through the dispatcher, with the board and the stand open: no
// sanitizer report, a body its reader finds short is logged as dropped, and no body takes more than a
// few frames' work (a 20,000-byte buyer name used to be cut a character at a time as it was drawn).
TEST_P(HostileEconomyReplies, EveryReplySurvivesEveryBody) {
    guiMgr->orderTable->show();
    guiMgr->roadShop->show();
    const std::vector<std::string> texts = {"gold", "ruby", "exp", "crop_wheat", "food_chicken", "key"};
    std::vector<std::string> silent;
    for (const auto& [command, fields] : kEconomyShapes) {
        for (const hostile::Variant& v : hostile::variantsOf(fields, texts)) {
            log.clear();
            deliver(command, v.body);
            bool told = false;
            for (const std::string& line : log.lines)
                told = told || (line.find("IndexOutOfBoundsException") == std::string::npos &&
                                line.rfind("cmd receive:", 0) != 0);
            if (v.malformed && !told)
                silent.push_back(std::to_string(command) + " " + fields + ": " + v.name);
        }
    }
    // Times at the ends of the 64-bit range, counted down on open screens: the board's waiting slot and
    // the next boat's arrival.
    closeScreens();
    server.off(cmd::kGetDataOrderBoat);
    for (long long end : {LLONG_MIN, LLONG_MAX}) {
        SCOPED_TRACE(end);
        const std::string waiting =
            R"({"1":{"require":{},"reward":{},"avaiable":0,"timeRenew":)" + std::to_string(end) +
            R"(,"isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0}})";
        deliver(cmd::kGetOrderNpc, WireWriter().text(waiting).u8(NpcOrderMgr::kBoard).bytes());
        guiMgr->orderTable->show();
        press(guiMgr->orderTable, GUIOrderTable::BTN_WAIT + 1);
        frames(45);
        closeScreens();
        deliver(cmd::kGetDataOrderBoat, boatData(end, end, 0, 0));
        eng::Touch finger(1);
        input->onObjectSelected(game->world->getDock(), &finger);
        frames(45);
        closeScreens();
    }

    // A sold slot's buyer is drawn by name: the name is cut where it is read.
    const std::string longName(20000, 'n');
    deliver(cmd::kGetShopData, WireWriter()
                                   .i32(0)
                                   .i16(1)
                                   .text("crop_wheat")
                                   .i16(2)
                                   .i32(10)
                                   .u8(0)
                                   .u8(1)
                                   .i32(7)
                                   .text(longName)
                                   .text("")
                                   .i32(0)
                                   .bytes());
    RoadShopItem* sold = RoadShopMng::shared()->getShopItem(0);
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->buyerName, std::string(CStringUtils::kPlayerNameBytes, 'n'));
    frames(60);
    EXPECT_TRUE(silent.empty()) << "dropped without a log line:\n"
                                << [&] {
                                       std::string all;
                                       for (const std::string& s : silent) all += "  " + s + "\n";
                                       return all;
                                   }();
}

INSTANTIATE_TEST_SUITE_P(HomeMarket, HostileEconomyReplies, ::testing::Values(0));

}  // namespace
