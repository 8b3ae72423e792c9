// JSON texts of the replies nested as deep as their 65,535 bytes allow, delivered through the dispatcher
// on the loaded own farm in market 1 and in the home market: each reader refuses the text with the
// parse's line (it used to recurse once a level, past the stack) and goes the way of a malformed text;
// what it held stays and the game runs on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Hud/GUIGoldInfo.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/net/ReceiveMineMapData.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::WireWriter;

const std::string kDeep(65535, '[');
constexpr const char* kRefused = "JSON text nested deeper than 32 levels refused";

class HostileJson : public farmtest::PlayerSession, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        held = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::setLanguageVersion(GetParam());
        PlayerSession::SetUp();
        npcOrderMgr = new NpcOrderMgr();
        if (GetParam() == 0) game->mineMapWorld = new MineMapWorld();
        ASSERT_TRUE(loadOwnFarm());
        ExchangePaymentObject::share();
        SellOffItemMgr::share();
        frames(5);
    }
    void TearDown() override {
        if (game->mineMapWorld) {
            game->visitMineMap(false);
            delete game->mineMapWorld;
            game->mineMapWorld = nullptr;
        }
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::setLanguageVersion(held);
    }
    void deliver(int command, const standin::Bytes& body) {
        ask(command);  // the server answers the game's request
        listener->onReceived(testsupport::replyPacket(command, 0, body).get());
        frame();
    }
    // The request each reader's reply answers, sent as the game sends it; the board's orders, asked
    // from a level above the loaded player's, noted as their send notes them.
    static void ask(int command) {
        if (command == cmd::kGetInfoPackageSellOff)
            SellOffItemMgr::share()->doGetInfo();
        else if (!testsupport::askFor(command))
            testsupport::expectAnswer(command);
    }
    int now() const { return static_cast<int>(game->currentTime); }

    int held = 1;
    testsupport::LogCapture log;
};

TEST_P(HostileJson, EveryReaderRefusesATextNestedAsDeepAsItsBytesAllow) {
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    SellOffItemMgr* deals = SellOffItemMgr::share();
    // What the readers hold before: a running promotion of 7% on ruby, the board's orders and the
    // storage.
    deliver(cmd::kGetInfoPackageSellOff,
            WireWriter().text("").u8(DEAL_PROMO_PAYMENT).text(R"({"ruby":7})").i32(now()).i32(3600).bytes());
    ASSERT_EQ(hub->getParamEventRubi(), 7);
    const size_t boardOrders = npcOrderMgr->getOrderMap(NpcOrderMgr::kBoard)->size();
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");

    struct Case {
        const char* reader;
        int command;
        standin::Bytes body;
        // The reader's own line for a text it cannot read, when it has one.
        const char* line;
        std::function<void()> expect;
    };
    std::vector<Case> cases = {
        {"sell-off percents", cmd::kGetInfoPackageSellOff,
         WireWriter().text("").u8(DEAL_PROMO_PAYMENT).text(kDeep).i32(now()).i32(3600).bytes(), nullptr,
         [&] { EXPECT_EQ(hub->getParamEventRubi(), 7); }},
        {"sell-off pack", cmd::kGetInfoPackageSellOff,
         WireWriter().text("").u8(DEAL_ITEM_RUBY).text(kDeep).i32(now()).i32(3600).bytes(),
         "sell-off pack without a ruby price, not offered",
         [&] {
             EXPECT_FALSE(deals->isRunning());
             EXPECT_FALSE(guiMgr->goldInfo->getButton(GUIGoldInfo::BTN_SELL_OFF)->getVisible());
         }},
        {"board orders", cmd::kGetOrderNpc, WireWriter().text(kDeep).u8(NpcOrderMgr::kBoard).bytes(),
         "order data is not a JSON object, left out",
         [&] { EXPECT_EQ(npcOrderMgr->getOrderMap(NpcOrderMgr::kBoard)->size(), boardOrders); }},
        {"price tables", cmd::kGetInfoExchange,
         WireWriter()
             .text(kDeep)
             .text(kDeep)
             .text(kDeep)
             .text(kDeep)
             .text(kDeep)
             .text(kDeep)
             .i32(400)
             .bytes(),
         "price table is not a JSON object, left empty",
         [&] {
             EXPECT_EQ(log.count("price table is not a JSON object, left empty"), 6u);
             EXPECT_TRUE(hub->getSmsRubyTable().empty());
             EXPECT_TRUE(hub->getCardRubyTable().empty());
         }},
        {"payment switches", cmd::kGetInfoPaymentUrl, WireWriter().text(kDeep).bytes(), nullptr, [] {}},
        {"store amounts", cmd::kGetInfoIapPayment, WireWriter().text(kDeep).text(kDeep).bytes(),
         "store amounts are not a JSON object, left empty",
         [&] { EXPECT_EQ(log.count("store amounts are not a JSON object, left empty"), 2u); }},
        {"storage", cmd::kGetStorageData, WireWriter().text(kDeep).bytes(),
         "Inventory: malformed storage data ignored",
         [&] { EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat); }},
    };
    if (GetParam() == 0)
        // One chest cell whose contents are the text.
        cases.push_back({"mine chest", cmd::kGetDataMineMap,
                         WireWriter()
                             .i64(0)
                             .i64(0)
                             .i64(0)
                             .i32(0)
                             .i32(0)
                             .i16(1)
                             .i16(1)
                             .u8(MineGridItem::kChest)
                             .u8(0)
                             .i32(1)
                             .i16(0)
                             .i16(1)
                             .text(kDeep)
                             .i32(0)
                             .i32(0)
                             .i32(0)
                             .u8(0)
                             .u8(0)
                             .i32(5)
                             .u8(0)
                             .bytes(),
                         nullptr, [&] {
                             const ReceiveMineMapData* map = game->mineMapWorld->getLastMapData();
                             ASSERT_NE(map, nullptr);
                             ASSERT_NE(map->getCell(0, 0), nullptr);
                             EXPECT_TRUE(map->getCell(0, 0)->getGifts().empty());
                         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        log.clear();
        deliver(c.command, c.body);
        EXPECT_GE(log.count(kRefused), 1u);
        if (c.line) {
            EXPECT_TRUE(log.has(c.line));
        }
        c.expect();
    }
    // The game runs on: the loop steps and the farm stays loaded.
    frames(30);
    EXPECT_TRUE(game->farmLoaded);
}

INSTANTIATE_TEST_SUITE_P(MarketOneAndHome, HostileJson, ::testing::Values(1, 0));

}  // namespace
