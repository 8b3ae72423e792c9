// What the stand-in server does with the player's actions once the farm is loaded: missing items
// bought with ruby (and the ruby given back when it refuses), and the bonus item a field harvest drops.
#include <gtest/gtest.h>

#include "Game/Production/net/SendHarvestOnField.h"
#include "Network/packet/CommandId.h"
#include "support/FarmSessionFixture.h"
#include "support/ServerRequests.h"

namespace {

using standin::WireWriter;

class ServerActions : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        ASSERT_TRUE(loadOwnFarm());
        // The load's balance answer has set the ruby count of the server's farm: it asks for the
        // gift-box data a second time.
        ASSERT_TRUE(nettest::stepUntil([&] { return server.requestsFor(cmd::kGetDataPayRubi).size() >= 2; }));
        ASSERT_EQ(dataMgr->getMyInfo()->getXu(), 30);
        testsupport::clearRequests(server);
    }
    UserInfo* me() { return dataMgr->getMyInfo(); }
};

TEST_F(ServerActions, BoughtItemsArriveAndARefusedPurchaseGivesItsRubyBack) {
    const int axes = dataMgr->getNumItemInventory("tool_axe");
    ASSERT_TRUE(dataMgr->sendBuyItemMiss("tool_axe", 2, 5));
    EXPECT_EQ(me()->getXu(), 25);  // taken at once
    ASSERT_TRUE(nettest::stepUntil([&] { return dataMgr->getNumItemInventory("tool_axe") == axes + 2; }));
    EXPECT_EQ(me()->getXu(), 25);
    EXPECT_EQ(server.requestsFor(cmd::kBuyMissItem)[0].body, WireWriter().text("tool_axe").i32(2).bytes());

    // Refused by the server: the 4 ruby come back, nothing is added.
    ASSERT_TRUE(dataMgr->sendBuyItemMiss("", 1, 4));
    EXPECT_EQ(me()->getXu(), 21);
    ASSERT_TRUE(nettest::stepUntil([&] { return me()->getXu() == 25; }));
    EXPECT_EQ(dataMgr->getNumItemInventory("tool_axe"), axes + 2);

    // One the player cannot pay is not sent and costs nothing.
    EXPECT_FALSE(dataMgr->sendBuyItemMiss("tool_axe", 1, 1000));
    for (int i = 0; i < 10; ++i) nettest::director()->step(0.025f);
    EXPECT_EQ(server.requestsFor(cmd::kBuyMissItem).size(), 2u);
    EXPECT_EQ(me()->getXu(), 25);
}

TEST_F(ServerActions, AFieldHarvestDropsABonusItemOnTheHarvestedTile) {
    const int screws = dataMgr->getNumItemInventory(standin::FarmScenario::kHarvestDrop);
    game->actionBatches.addHarvestField(103);
    game->actionBatches.addHarvestField(101);
    game->doSendMsgAction();
    ASSERT_TRUE(nettest::stepUntil(
        [&] { return dataMgr->getNumItemInventory(standin::FarmScenario::kHarvestDrop) == screws + 1; }));
    // The harvested fields are empty in the server's farm now.
    const std::string farmNow = farm.ownFarmJson();
    EXPECT_EQ(farmNow.find("\"crop\":\"crop_carrot\""), std::string::npos);
    EXPECT_EQ(farmNow.find("\"crop\":\"crop_wheat\""), std::string::npos);
    EXPECT_NE(farmNow.find("\"crop\":\"crop_corn\""), std::string::npos);
}

}  // namespace
