// The road-side shop against the stand-in server: what each action sends, byte for byte, and how the
// server's stands, buy answers and sold pushes come back through the dispatcher.
#include <gtest/gtest.h>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Network/packet/CommandId.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "engine/io/FileUtils.h"
#include "server/standin/RoadShopScenario.h"
#include "support/ServerRequests.h"
#include "support/SessionFixture.h"

namespace roadshoptest {
namespace {

using standin::Bytes;
using standin::StandSlot;
using standin::WireWriter;

// In request bodies this id is the four bytes 0x00, 0x0D, 0xBB, 0xA2.
constexpr int kFriend = 900002;

// A logged-in session whose shop requests are answered by a scenario on the test server. Replies
// arrive over frames, so the tests wait with stepUntil before they check what an answer changed.
class RoadShopServer : public nettest::SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The search paths must be in place before Config reads its files.
        eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
        config = new Config();
        config->readAllConfig();
        friendMgr = new FriendMgr();
        ASSERT_TRUE(logIn());
        own = dataMgr->getMyInfo()->getUId();
        // A silo of the first level, whatever the stand-in's player information said.
        dataMgr->getInventory()->setLevelSilo(0);
        // Installed after the login, since the scenario needs the id of the logged-in player.
        shops.install(server, own);
        // Comes last, so that the requests made by logging in are not counted by a test.
        testsupport::clearRequests(server);
    }
    // The shop manager and the other helpers go while the session still exists, and the remaining
    // singletons after it. The two globals are set to null so that nothing later uses a deleted
    // object.
    void TearDown() override {
        dataMgr->showOwnFarm();
        RoadShopMng::purge();
        AchivementMgr::destroyInstance();
        delete friendMgr;
        friendMgr = nullptr;
        delete config;
        config = nullptr;
        SessionTest::TearDown();
        SingletonBase::destroyAll();
    }

    // Shows a farm and asks for its stand, as the end of a farm load does.
    void showStand(int owner) {
        if (owner == own) {
            dataMgr->showOwnFarm();
        } else {
            // The visited player is handed over as a copy, so the fixture's own UserInfo can be
            // reused for the next farm.
            shown.setUId(owner);
            dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(shown));
        }
        // With the held stand emptied, the wait below can only end through the new reply. The
        // owner's stand therefore needs at least one slot; an empty one would let the wait fail.
        mng()->processGetShopData(0, {});  // forget the stand held, to see the new one arrive
        // Counted beforehand, so that a request from an earlier call does not satisfy the wait.
        const size_t before = server.requestsFor(cmd::kGetShopData).size();
        mng()->requestShopData(owner);
        ASSERT_TRUE(server.waitForCommand(cmd::kGetShopData, before + 1));
        ASSERT_TRUE(nettest::stepUntil([&] { return RoadShopMng::shared()->getCountOfSlot() > 0; }));
    }

    // Waits for the command and returns the body of its latest request. The check is a non-fatal
    // one because a fatal assertion cannot be used in a function that returns a value; without a
    // request the result is empty.
    Bytes lastBody(int command) {
        EXPECT_TRUE(server.waitForCommand(command));
        auto requests = server.requestsFor(command);
        return requests.empty() ? Bytes{} : requests.back().body;
    }

    RoadShopMng* mng() { return RoadShopMng::shared(); }
    UserInfo* me() { return dataMgr->getMyInfo(); }

    standin::RoadShopScenario shops;
    UserInfo shown;
    int own = 0;
};

// Follows one sale from storage to payment: 5 of 8 corn go into slot 1, a push marks it sold, and
// collecting adds the 60 gold.
TEST_F(RoadShopServer, PuttingOnSaleSellingAndCollectingTheGold) {
    shops.setStand(own, {StandSlot(), StandSlot()});
    showStand(own);
    dataMgr->addItemInventory("crop_corn", 8, false);
    mng()->requestPutOnShop("crop_corn", 5, 60, true, 1);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), 3) << "the stack leaves the storage at once";
    EXPECT_EQ(lastBody(cmd::kPutOnShop),
              (Bytes{0, 9, 'c', 'r', 'o', 'p', '_', 'c', 'o', 'r', 'n', 0, 5, 0, 0, 0, 60, 1, 1}));

    // Another player buys it: the push marks the slot, the owner collects the price at once.
    shops.pushSold(server, 1, 900077, "Buyer", "https://pictures.invalid/77.jpg");
    ASSERT_TRUE(nettest::stepUntil([&] { return mng()->getShopItem(1)->sold; }));
    EXPECT_EQ(mng()->getShopItem(1)->buyerId, 900077);
    const int gold = me()->getGold();
    // The gold is added without waiting for the server, unlike a purchase, which pays only when
    // the answer comes.
    mng()->processGetSoldItem(1);
    EXPECT_EQ(me()->getGold(), gold + 60);
    EXPECT_EQ(lastBody(cmd::kGetSoldItemMoney), (Bytes{1}));
}

TEST_F(RoadShopServer, BuyingFromAFriendPaysOnTheAnswerAndTheLateBuyerGetsNothing) {
    shops.setStand(kFriend, {{"crop_wheat", 6, 40}, {"crop_corn", 2, 500}});
    showStand(kFriend);
    ASSERT_TRUE(mng()->isOnFriendShop());
    // The boundary case: a price equal to the gold held must still go through and leave zero.
    me()->setGold(40);  // exactly the price
    mng()->processBuyItem(0);
    EXPECT_EQ(lastBody(cmd::kBuyRoadsideItem), (Bytes{0x00, 0x0D, 0xBB, 0xA2, 0, 0}));
    EXPECT_EQ(me()->getGold(), 40) << "nothing is paid before the answer";
    ASSERT_TRUE(nettest::stepUntil([&] { return mng()->getShopItem(0)->isFree(); }));
    EXPECT_EQ(me()->getGold(), 0);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 6);

    // One gold short: nothing is sent (the miss-item dialog would open).
    const size_t sent = server.requestsFor(cmd::kBuyRoadsideItem).size();
    me()->setGold(499);
    mng()->processBuyItem(1);
    // Someone else bought it meanwhile; with the gold, this buy is refused.
    shops.setStand(kFriend, {{}, {"crop_corn", 2, 500, false, true}});
    // Now there is enough gold, but the server's stand has slot 1 sold already while the client
    // still shows it for sale.
    me()->setGold(500);
    mng()->processBuyItem(1);
    ASSERT_TRUE(server.waitForCommand(cmd::kBuyRoadsideItem, sent + 1));
    // Exactly one more request than before, so the attempt with 499 gold sent nothing.
    EXPECT_EQ(server.requestsFor(cmd::kBuyRoadsideItem).size(), sent + 1);
    // The refusal frees the slot on screen, yet the gold stays at 500 and no corn arrives.
    ASSERT_TRUE(nettest::stepUntil([&] { return mng()->getShopItem(1)->isFree(); }));
    EXPECT_EQ(me()->getGold(), 500);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), 0);
}

// The neighbour's purchase sends only the slot and a flag, here 0 and 0, and the command for
// buying from players must stay unused.
TEST_F(RoadShopServer, TheNeighboursStandIsBoughtFromWithItsOwnCommand) {
    shops.setStand(standin::RoadShopScenario::kNeighbourId, {{"crop_wheat", 2, 10}});
    showStand(standin::RoadShopScenario::kNeighbourId);
    ASSERT_TRUE(mng()->isNPCShop());
    me()->setGold(10);
    mng()->processBuyItem(0);
    EXPECT_EQ(lastBody(cmd::kBuyNpcShop), (Bytes{0, 0}));
    ASSERT_TRUE(nettest::stepUntil([&] { return mng()->getShopItem(0)->isFree(); }));
    EXPECT_TRUE(server.requestsFor(cmd::kBuyRoadsideItem).empty());
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 2);
}

TEST_F(RoadShopServer, AVisitedStandIsPolledEveryThirtySecondsAndTheOwnNever) {
    shops.setStand(own, {StandSlot()});
    showStand(own);
    testsupport::clearRequests(server);
    // Twice the poll interval passes on the player's own stand. Frames are then stepped and the
    // requests flushed, so that a poll sent by mistake would have arrived before the count is
    // checked.
    mng()->updateTime(30);
    mng()->updateTime(30);
    nettest::stepFrames(20);
    ASSERT_TRUE(testsupport::flushRequests(server));
    EXPECT_TRUE(server.requestsFor(cmd::kGetShopData).empty());

    shops.setStand(kFriend, {{"crop_wheat", 1, 1}});
    showStand(kFriend);
    testsupport::clearRequests(server);
    // Half the interval sends nothing; the second half completes the thirty seconds and sends one
    // request with the friend's id.
    mng()->updateTime(15);
    EXPECT_TRUE(server.requestsFor(cmd::kGetShopData).empty());
    mng()->updateTime(15);
    EXPECT_EQ(lastBody(cmd::kGetShopData), (WireWriter().i32(kFriend).bytes()));
    EXPECT_EQ(server.requestsFor(cmd::kGetShopData).size(), 1u);
}

TEST_F(RoadShopServer, RubyActionsSendTheirCommandsOnlyWhenPaid) {
    shops.setStand(own, {{"crop_wheat", 2, 4}, {"crop_corn", 1, 3}}, 200);
    showStand(own);
    // The four requests below use up the seven rubies exactly, so the fifth finds none.
    me()->setXu(7);
    mng()->requestRemoveSellingItem(0);
    mng()->requestCreateAds(1);
    mng()->requestBuyAds();
    mng()->requestBuySlot(eng::Point());
    EXPECT_EQ(lastBody(cmd::kRemoveSellingItem), (Bytes{0}));
    EXPECT_EQ(lastBody(cmd::kCreateAd), (Bytes{1}));
    EXPECT_EQ(lastBody(cmd::kBuyAds), (Bytes{}));
    EXPECT_EQ(lastBody(cmd::kExpandShop), (Bytes{}));
    EXPECT_EQ(me()->getXu(), 0);
    mng()->requestBuySlot(eng::Point());
    // Time for a wrongly sent request to arrive: the count of one means nothing until the
    // connection is flushed.
    nettest::stepFrames(20);
    ASSERT_TRUE(testsupport::flushRequests(server));
    EXPECT_EQ(server.requestsFor(cmd::kExpandShop).size(), 1u) << "no ruby left for a second slot";
}

}  // namespace
}  // namespace roadshoptest
