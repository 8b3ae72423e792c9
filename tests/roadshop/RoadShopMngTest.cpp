// The road-side shop manager on its own: what each action changes at once, the advert cooldown and
// the advert end, the buy replies and the sold push, and the neighbour choice over the friend list.
#include <gtest/gtest.h>

#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "RoadShopFixture.h"
#include "Utility/FriendObj.h"

namespace roadshoptest {
namespace {

class RoadShopMngTest : public RoadShopTest {};

TEST_F(RoadShopMngTest, CooldownFromTheServerCountsDownByFrameTimeToExactlyZero) {
    struct Case {
        int serverSeconds;
        float afterOneSecond;
        bool freeAtOnce;
    };
    // The case of 2 seconds must stay last: the steps after the loop go on from the 1 second it
    // leaves. Zero and negative values count as free at once, and a negative one is neither
    // counted down nor raised to zero.
    for (const Case& c : {Case{0, 0, true}, Case{-7, -7, true}, Case{2, 1, false}}) {
        loadStand({}, c.serverSeconds);
        EXPECT_EQ(mng()->isFreeAds(), c.freeAtOnce) << c.serverSeconds;
        mng()->updateTime(1.0f);
        EXPECT_FLOAT_EQ(mng()->getCooldown(), c.afterOneSecond) << c.serverSeconds;
    }
    // 1 - 0.75 leaves 0.25 seconds, which getTimeAdsLeft reports as 0, so a zero from it does not
    // prove that the cooldown is over.
    mng()->updateTime(0.75f);
    EXPECT_FLOAT_EQ(mng()->getCooldown(), 0.25f);
    EXPECT_EQ(mng()->getTimeAdsLeft(), 0);
    // A plain subtraction would give 0.25 - 0.5 = -0.25; the exact comparison below requires the
    // value to stop at zero.
    mng()->updateTime(0.5f);
    EXPECT_EQ(mng()->getCooldown(), 0.0f);  // never below
    EXPECT_TRUE(mng()->isFreeAds());
}

TEST_F(RoadShopMngTest, PuttingOnSaleTakesTheStackAndAdvertisesOnlyWhileTheAdvertIsFree) {
    dataMgr->addItemInventory("crop_wheat", 12, false);
    loadStand({RoadShopItem(), RoadShopItem()}, 0);
    // The arguments are item, count, price, whether to advertise, and slot index. The stack leaves
    // the inventory within the call, before any reply: 12 - 5 = 7.
    mng()->requestPutOnShop("crop_wheat", 5, 30, true, 0);
    RoadShopItem* first = mng()->getShopItem(0);
    EXPECT_EQ(first->itemId, "crop_wheat");
    EXPECT_EQ(first->count, 5);
    EXPECT_EQ(first->price, 30);
    EXPECT_TRUE(first->advertised);
    // Two separate times start here: the advert's end is an absolute device time 10800 seconds
    // ahead, while the cooldown is a remaining 300 seconds that updateTime reduces.
    EXPECT_EQ(first->advertEnd, fakeNow + 10800);
    EXPECT_FLOAT_EQ(mng()->getCooldown(), 300.0f);
    EXPECT_EQ(held("crop_wheat"), 7);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(13), 1);

    // A second advert while the cooldown runs is dropped without a word; the sale goes ahead.
    mng()->updateTime(10);
    mng()->requestPutOnShop("crop_wheat", 2, 8, true, 1);
    EXPECT_FALSE(mng()->getShopItem(1)->advertised);
    EXPECT_EQ(mng()->getShopItem(1)->count, 2);
    // 300 - 10 = 290: the dropped advert does not restart the cooldown, and achievement 13 stays
    // at 1 because it advances with the advert, not with the sale.
    EXPECT_FLOAT_EQ(mng()->getCooldown(), 290.0f);
    EXPECT_EQ(held("crop_wheat"), 5);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(13), 1);
}

TEST_F(RoadShopMngTest, AdvertEndsOnTheDeviceClockAndIsClearedOnlyWhileTheStandIsShown) {
    // The screen has to exist before the advert is requested, since this test depends on its
    // visibility.
    stand();
    loadStand({slot("crop_wheat", 3, 9)});
    mng()->requestCreateAds(0);
    EXPECT_TRUE(stand()->isVisible()) << "advertising shows the stand again";
    stand()->hide();
    RoadShopItem* record = mng()->getShopItem(0);
    ASSERT_TRUE(record->advertised);
    EXPECT_EQ(record->advertEnd, fakeNow + 10800);
    // One second more than the advert's length, because an advert still runs during its end
    // second.
    fakeNow += 10801;  // the device clock ran on, e.g. while the app was paused
    // The tiny frame step shows that expiry does not depend on accumulated frame time. The same
    // step is repeated after show(), so visibility is the only difference between the two results.
    mng()->updateTime(0.025f);
    EXPECT_TRUE(record->advertised) << "the stand screen is hidden";
    stand()->show();
    mng()->updateTime(0.025f);
    EXPECT_FALSE(record->advertised);
}

TEST_F(RoadShopMngTest, ServerAdvertSecondsBecomeADeviceClockEnd) {
    RoadShopItem advertised = slot("crop_corn", 2, 5, false, true);
    advertised.setTimeAdsLeft(60);
    EXPECT_EQ(advertised.advertEnd, fakeNow + 60);
    fakeNow += 60;
    EXPECT_FALSE(advertised.checkTimeAds()) << "still running at its end second";
    fakeNow += 1;
    EXPECT_TRUE(advertised.checkTimeAds());
    EXPECT_FALSE(advertised.advertised);
    // The call that clears the advert returns true; a later one finds no advert running and
    // returns false, so the expiry is reported once.
    EXPECT_FALSE(advertised.checkTimeAds());
}

TEST_F(RoadShopMngTest, BuyRepliesPayOnSuccessAndEmptyTheSlotEitherWay) {
    me()->setGold(100);
    loadStand({slot("crop_corn", 4, 40), slot("crop_wheat", 2, 10)}, 0, 900002);
    // The arguments are the slot index and the result code, where 0 means bought. The price is for
    // the whole stack, not for each item: 100 - 40 = 60 for four corn.
    mng()->processResultBuyItem(0, 0);
    EXPECT_EQ(me()->getGold(), 60);
    EXPECT_EQ(held("crop_corn"), 4);
    EXPECT_TRUE(mng()->getShopItem(0)->isFree());

    // Someone else was first: nothing changes hands, the slot still empties.
    mng()->processResultBuyItem(1, 3);
    EXPECT_EQ(me()->getGold(), 60);
    EXPECT_EQ(held("crop_wheat"), 0);
    EXPECT_TRUE(mng()->getShopItem(1)->isFree());
    // A slot number outside the stand is ignored.
    mng()->processResultBuyItem(7, 0);
    mng()->processResultBuyItem(-1, 0);
    EXPECT_EQ(me()->getGold(), 60);
}

TEST_F(RoadShopMngTest, DeliveredStackIsStoredEvenWhenTheStorageFilledMeanwhile) {
    me()->setGold(50);
    const int room = dataMgr->getInventory()->getCapacitySiloStorage();
    // With no capacity the next line would add nothing, and the storage would not be full when the
    // delivery arrives.
    ASSERT_GT(room, 0);
    dataMgr->addItemInventory("crop_wheat", room, false);
    loadStand({slot("crop_corn", 5, 20)}, 0, 900002);
    // The purchase has to go through with the silo already at its limit: 50 - 20 = 30 gold, and
    // all five corn are stored on top.
    mng()->processResultBuyItem(0, 0);
    EXPECT_EQ(me()->getGold(), 30);
    EXPECT_EQ(held("crop_corn"), 5) << "the server delivered it and took the gold";
}

TEST_F(RoadShopMngTest, SoldPushMarksOnlyTheOwnStand) {
    loadStand({slot("crop_wheat", 3, 9), RoadShopItem()});
    mng()->notifyOtherBuy(0, 77, "Buyer", "https://pictures.invalid/77.jpg");
    RoadShopItem* sold = mng()->getShopItem(0);
    EXPECT_TRUE(sold->sold);
    EXPECT_EQ(sold->buyerId, 77);
    EXPECT_EQ(sold->buyerName, "Buyer");
    mng()->notifyOtherBuy(5, 78, "Nobody", "");  // outside the stand

    // While another farm's stand is held, a push about the own stand must not mark that one.
    loadStand({slot("crop_corn", 2, 4)}, 0, 900002);
    // Slot 0 exists on the visited stand too, so the index alone would not stop this push; what
    // counts is whose stand is loaded.
    mng()->notifyOtherBuy(0, 79, "Late", "");
    EXPECT_FALSE(mng()->getShopItem(0)->sold);
}

TEST_F(RoadShopMngTest, CollectingASoldSlotPaysAtOnceAndCountsTheAchievement) {
    me()->setGold(10);
    loadStand({slot("crop_wheat", 3, 25, true)});
    mng()->processGetSoldItem(0);
    EXPECT_EQ(me()->getGold(), 35);
    // Achievement 2 grows by the gold collected, here the slot's price of 25, and not by one for
    // each sale.
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(2), 25);
    EXPECT_TRUE(mng()->getShopItem(0)->isFree());
    EXPECT_FALSE(mng()->getShopItem(0)->sold);
}

TEST_F(RoadShopMngTest, RubyActionsNeedTheirRubyAndChargeItOnce) {
    // The cooldown of 120 seconds gives requestBuyAds something to clear; with a free advert the
    // later isFreeAds check would prove nothing.
    loadStand({slot("crop_wheat", 3, 25)}, 120);
    // With no ruby all three requests must leave the stack, the cooldown and the slot count as
    // they were.
    me()->setXu(0);
    mng()->requestRemoveSellingItem(0);
    mng()->requestBuyAds();
    mng()->requestBuySlot(eng::Point());
    EXPECT_EQ(mng()->getShopItem(0)->count, 3);
    EXPECT_FLOAT_EQ(mng()->getCooldown(), 120.0f);
    EXPECT_EQ(mng()->getCountOfSlot(), 1);

    // Seven is exactly what the three actions cost together. The final zero therefore checks their
    // total, not the price of each one.
    me()->setXu(7);
    mng()->requestRemoveSellingItem(0);
    EXPECT_TRUE(mng()->getShopItem(0)->isFree());
    EXPECT_EQ(held("crop_wheat"), 0) << "a stack taken off sale does not come back";
    mng()->requestBuyAds();
    EXPECT_TRUE(mng()->isFreeAds());
    mng()->requestBuySlot(eng::Point());
    EXPECT_EQ(mng()->getCountOfSlot(), 2);
    EXPECT_EQ(me()->getXu(), 0);
}

// A friend list with the given user ids (and social ids), in the manager's own order.
void giveFriends(const std::vector<std::pair<int, std::string>>& entries) {
    // Written by hand in the order readData expects: controller id, command id, error byte and
    // entry count, then six fields for each friend. Putting a field in another place or width
    // would shift everything read after it.
    CPacket body(2000);
    body.putByte(1);
    body.putShort(12002);
    body.putByte(0);
    body.putShort(static_cast<int>(entries.size()));
    for (const auto& [uid, social] : entries) {
        body.putInt(uid);
        body.putInt(10);
        body.putString("F" + std::to_string(uid));
        body.putString("");
        body.putString("Farm");
        body.putString(social);
    }
    ReceiveGetFriendList reply(body.getData(), body.getSize());
    reply.readData();
    friendMgr->initData(&reply);
}

TEST_F(RoadShopMngTest, NeighbourChoiceWrapsAndStepsOverTheConnectPlaceholder) {
    // With no friends loaded there is no index to give, so the answer is -1.
    EXPECT_EQ(mng()->getFriend(true), -1);
    giveFriends({{900001, "a"}, {900002, "b"}, {900003, FriendObj::kConnectPlaceholderId}, {900004, "d"}});
    const auto& list = friendMgr->getFriendShowList();
    ASSERT_EQ(list.size(), 4u);
    // Positions are looked up by user id because the manager may order its list differently from
    // the entries given above.
    auto indexOf = [&](int uid) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->uid == uid) return static_cast<int>(i);
        return -1;
    };
    const int n = static_cast<int>(list.size());
    const int placeholder = indexOf(900003);
    // The shown farm is not in the list: the first entry forwards, the last backwards.
    dataMgr->showOwnFarm();
    // The expected ends move one step inwards if the placeholder happens to sit there, so the test
    // holds for whichever order the list has.
    int first = 0, last = n - 1;
    if (first == placeholder) first = 1;
    if (last == placeholder) last = n - 2;
    EXPECT_EQ(mng()->getFriend(true), first);
    EXPECT_EQ(mng()->getFriend(false), last);
    // From each entry, both ways, the placeholder is never chosen and the steps wrap.
    for (int i = 0; i < n; ++i) {
        if (i == placeholder) continue;
        // getFriend takes no starting index; it steps from the entry of the farm being shown, so
        // each entry is visited in turn.
        visited.setUId(list[i]->uid);
        dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
        // Adding n - 1 steps back without going negative: with four entries, index 0 gives (0 + 3)
        // % 4 = 3. If the placeholder is at 2, going forwards from 1 gives 3 and backwards from 3
        // gives 1.
        int next = (i + 1) % n, previous = (i + n - 1) % n;
        if (next == placeholder) next = (next + 1) % n;
        if (previous == placeholder) previous = (previous + n - 1) % n;
        EXPECT_EQ(mng()->getFriend(true), next) << i;
        EXPECT_EQ(mng()->getFriend(false), previous) << i;
    }
}

}  // namespace
}  // namespace roadshoptest
