// The orders end to end against the stand-in server's farm: the load brings both lists and the truck's
// reward, a board delivery comes back with the server's extras and a ticket, and a slot's next order
// arrives once its wait is over.
#include "Game/BaseNPC.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Network/packet/CommandId.h"
#include "server/standin/OrderScenario.h"
#include "support/FarmSessionFixture.h"

namespace {

class StandinOrdersTest : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        std::string error;
        ASSERT_TRUE(
            orders.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        orders.install(server);
        npcOrderMgr = new NpcOrderMgr();
    }
    void TearDown() override {
        game->world->clean();
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        FarmSession::TearDown();
    }
    int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }

    standin::OrderScenario orders;
};

TEST_F(StandinOrdersTest, TheOwnFarmLoadBringsBothListsAndTheTruck) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetTruckData).empty(); }));
    const auto lists = server.requestsFor(cmd::kGetOrderNpc);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].body, standin::Bytes{1});
    EXPECT_EQ(lists[1].body, standin::Bytes{2});
    EXPECT_EQ(npcOrderMgr->getOrderMap(1)->size(), 3u);
    EXPECT_EQ(npcOrderMgr->getOrderMap(2)->size(), 4u);
    EXPECT_EQ(npcOrderMgr->getOrder(2, 1)->getGoldNumber(), 312);
    EXPECT_EQ(npcOrderMgr->getOrder(2, 3)->getTimeToWait(), 300);
    EXPECT_EQ(npcOrderMgr->getVisitingSlots(), std::vector<int>{0});
    EXPECT_TRUE(game->world->getNpcById(2)->isVisible());
    EXPECT_TRUE(game->world->getNpcById(6)->isVisible());
}

TEST_F(StandinOrdersTest, ABoardDeliveryIsPaidWithTheServersExtrasAndATicket) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetTruckData).empty(); }));
    const int wheat = stock("crop_wheat");
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, 2, 0, true));
    EXPECT_EQ(stock("crop_wheat"), wheat - 3);
    ASSERT_TRUE(nettest::stepUntil([&] { return npcOrderMgr->hasTruckBonus(); }));
    EXPECT_EQ(npcOrderMgr->getOrder(2, 0)->getTimeToWait(), 120);
    EXPECT_EQ(orders.truckGold(), 200);

    const int gold = stock("gold");
    const int tickets = stock("ticket_blue");
    ASSERT_TRUE(npcOrderMgr->receiveTruckBonus());
    EXPECT_EQ(stock("gold"), gold + 220);
    ASSERT_TRUE(nettest::stepUntil([&] { return stock("ticket_blue") == tickets + 1; }));
    EXPECT_EQ(orders.truckGold(), 0);

    // The wait ends on both clocks; one request brings the slot's next order.
    server.scenario().serverTime += 121;
    game->currentTime += 121;
    npcOrderMgr->updateTime();
    ASSERT_TRUE(nettest::stepUntil([&] { return npcOrderMgr->getOrder(2, 0)->getAvaiable(); }));
    // The server's next orders, in turn: the visitor slot whose 30 s wait also ended took the first.
    EXPECT_EQ(npcOrderMgr->getOrder(2, 0)->getGoldNumber(), 110);
    int boardRequests = 0;
    for (const auto& r : server.requestsFor(cmd::kGetNewOrder))
        boardRequests += r.body == standin::Bytes{2, 0, 0};
    EXPECT_EQ(boardRequests, 1);
}

TEST_F(StandinOrdersTest, ANewOrderAskedForTooEarlyIsRetriedThenShown) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(nettest::stepUntil([&] { return npcOrderMgr->getOrder(2, 3) != nullptr; }));
    npcOrderMgr->sendGetNewOrder(3, 2, 0);  // 300 s before its time: refused with 16
    ASSERT_TRUE(nettest::stepUntil([&] { return server.requestsFor(cmd::kGetNewOrder).size() >= 5; }));
    nettest::stepUntil([&] { return npcOrderMgr->getRetryCount(2, 3) > 3; });
    EXPECT_EQ(npcOrderMgr->getRetryCount(2, 3), 4);
    EXPECT_FALSE(npcOrderMgr->getOrder(2, 3)->getAvaiable());
    // Paid, it comes at once.
    npcOrderMgr->sendGetNewOrder(3, 2, 1);
    ASSERT_TRUE(nettest::stepUntil([&] { return npcOrderMgr->getOrder(2, 3)->getAvaiable(); }));
    EXPECT_EQ(npcOrderMgr->getRetryCount(2, 3), 0);
}

}  // namespace

namespace {

// A board order's note promises its gold and experience with the bonus share it shows; the truck brings
// exactly that, and the server counts it as the client does.
TEST_F(StandinOrdersTest, TheTruckBringsTheShareItsNotePromises) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetTruckData).empty(); }));
    OrderSlot* order = npcOrderMgr->getOrder(NpcOrderMgr::kBoard, 1);  // 260 gold with 20 %, 36 exp with 10 %
    ASSERT_NE(order, nullptr);
    const int promisedGold = order->getGoldNumber();
    const int promisedExp = order->getExpNumber();
    EXPECT_EQ(promisedGold, 312);
    EXPECT_EQ(promisedExp, 39);
    const int gold = stock("gold");
    const int exp = stock("exp");
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(1, NpcOrderMgr::kBoard, 0, true));
    ASSERT_TRUE(nettest::stepUntil([&] { return npcOrderMgr->hasTruckBonus(); }));
    ASSERT_TRUE(npcOrderMgr->receiveTruckBonus());
    EXPECT_EQ(stock("gold"), gold + promisedGold);
    EXPECT_EQ(stock("exp"), exp + promisedExp);
    const int me = server.state().currentUser();
    EXPECT_TRUE(nettest::stepUntil([&] { return server.player(me).gold == gold + promisedGold; }))
        << "the server pays what the client shows: " << server.player(me).gold;
}

}  // namespace
