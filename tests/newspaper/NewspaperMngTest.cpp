// The newspaper's replies and manager: listings with their help flags and levels, bad bodies, the
// cached pages and their refresh, the discount offer's price and purchase, and the visits to sellers.
#include <gtest/gtest.h>

#include "Game/Newspaper/net/ReceiveGetNewspaperAdsData.h"
#include "Game/Newspaper/net/ReceiveGetNewspaperData.h"
#include "Network/packet/CommandId.h"
#include "NewspaperFixture.h"
#include "engine/ui/MessageBox.h"

namespace newspapertest {
namespace {

// Replies reach the newspaper either as hand-built payloads read by the reply class alone or
// through the fixture's deliver helpers. The tests then compare the manager's state, the player's
// rubies and inventory, and whether the newspaper is on show. The cached-page test moves the clock
// itself with updateTime, so it waits for no real time. The purchase tests follow a batch from
// offer to payment to the server's answer; rubies and items move before that answer, so a refusal
// has to undo a change already made.
class NewspaperMngTest : public NewspaperTest {};

TEST_F(NewspaperMngTest, ListingsTakeTheHelpFlagAndLevelAtTheirOwnPosition) {
    // Levels 7, 8 and 9 and mixed help flags differ per listing, so a value taken from a
    // neighbour's position shows up as a mismatch.
    standin::Bytes body = standin::RoadShopScenario::newspaperBody(
        60, {listing("crop_wheat", 3, 11, false, 7), listing("crop_corn", 0, 12, true, 8),
             listing("crop_carrot", 9, 13, true, 9)});
    Bytes payload = replyPayload(cmd::kGetDataNewspaper, 0, body);
    // Help flags are any non-zero byte: the third listing's is the fifth byte from the end.
    payload[payload.size() - 5] = 0x7F;
    // The reader gets the whole payload, header included. The byte changed above is counted from
    // the end, so the header's length does not matter there.
    ReceiveGetNewspaperData reply(reinterpret_cast<const char*>(payload.data()),
                                  static_cast<int>(payload.size()));
    reply.readData();
    ASSERT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.refreshSeconds, 60);
    ASSERT_EQ(reply.listings.size(), 3u);
    struct Want {
        const char* item;
        int count, seller, level;
        bool help;
    };
    const Want want[] = {
        {"crop_wheat", 3, 11, 7, false}, {"crop_corn", 0, 12, 8, true}, {"crop_carrot", 9, 13, 9, true}};
    for (size_t i = 0; i < 3; ++i) {
        const NewspaperItem* got = reply.listings[i].get();
        EXPECT_EQ(got->itemId, want[i].item);
        EXPECT_EQ(got->count, want[i].count);
        // The helper prices a listing at ten times its count, giving 30, 0 and 90 here.
        EXPECT_EQ(got->price, 10 * want[i].count);
        EXPECT_EQ(got->sellerId, want[i].seller);
        EXPECT_EQ(got->sellerName, "Seller" + std::to_string(want[i].seller));
        EXPECT_EQ(got->sellerLevel, want[i].level);
        EXPECT_EQ(got->sellerNeedsHelp, want[i].help);
    }
}

TEST_F(NewspaperMngTest, ShortAndLyingBodiesAreRejectedAndEmptyOnesSaySo) {
    const standin::Bytes whole = standin::RoadShopScenario::newspaperBody(60, {listing("crop_wheat", 3, 11)});
    // The last five bytes are the only listing's help flag and its four-byte level, so this body
    // announces one listing but lacks that pair.
    standin::Bytes pairsMissing(whole.begin(), whole.end() - 5);
    standin::Bytes lying = whole;
    // The count follows the four-byte refresh time, high byte first, so byte 5 is its low half.
    lying[5] = 50;  // 50 listings announced, one present
    // The third body, two bytes long, ends inside the refresh time itself.
    for (const standin::Bytes& bad : {pairsMissing, lying, standin::Bytes{0, 0}}) {
        Bytes payload = replyPayload(cmd::kGetDataNewspaper, 0, bad);
        ReceiveGetNewspaperData reply(reinterpret_cast<const char*>(payload.data()),
                                      static_cast<int>(payload.size()));
        reply.readData();
        EXPECT_TRUE(reply.readPastEnd());
    }
    // A short reply never reaches the manager.
    eng::MessageBox::clearShown();
    deliver(cmd::kGetDataNewspaper, lying);
    EXPECT_TRUE(eng::MessageBox::shown().empty());
    EXPECT_FALSE(paper()->isVisible());

    // None, or a negative count, is an empty newspaper with its developer box; it still opens.
    for (int n : {0, -4}) {
        eng::MessageBox::clearShown();
        // A refresh time and a count are a complete body when there is nothing to list, so this is
        // not treated as a short reply.
        deliver(cmd::kGetDataNewspaper, standin::WireWriter().i32(60).i16(n).bytes());
        EXPECT_TRUE(mng()->getListings().empty());
        ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
        EXPECT_EQ(eng::MessageBox::shown()[0].text, "Du lieu sv tra ve trong!");
        EXPECT_EQ(eng::MessageBox::shown()[0].title, "NewspaperData");
        EXPECT_TRUE(paper()->isVisible());
        paper()->setVisible(false);
    }
}

TEST_F(NewspaperMngTest, CachedPagesShowUntilRefreshPlusFiveSeconds) {
    // The first opening always asks: nothing is cached.
    mng()->requestShowShop();
    EXPECT_FALSE(paper()->isVisible());
    deliverPaper(60, {listing("crop_wheat", 3, 11)});
    ASSERT_TRUE(paper()->isVisible());
    paper()->setVisible(false);
    // 60 - 64 leaves the countdown at -4, one second before the cached pages lapse at -5.
    for (int i = 0; i < 64; ++i) mng()->updateTime(1.0f);
    mng()->requestShowShop();
    EXPECT_TRUE(paper()->isVisible()) << "64 s after: the cached pages";
    paper()->setVisible(false);
    mng()->updateTime(1.0f);
    EXPECT_FLOAT_EQ(mng()->getRefreshCountdown(), -5.0f);
    mng()->updateTime(100.0f);
    EXPECT_FLOAT_EQ(mng()->getRefreshCountdown(), -5.0f) << "never below";
    mng()->requestShowShop();
    EXPECT_FALSE(paper()->isVisible()) << "65 s after: asks again and waits for the reply";
}

TEST_F(NewspaperMngTest, OfferPricesTheBatchAtItsPercentAndNamesTheDiscount) {
    // 15 carrots at 3 rubies each are worth 45; at 70 % they cost 31.
    deliverOffer({"crop_carrot", 15, 70, false});
    ASSERT_EQ(mng()->getOffers().size(), 1u);
    const NewspaperAdsItem* offer = mng()->getOffers()[0];
    EXPECT_EQ(offer->getDefaultPrice(), 45);
    // 70 % of 45 is 31.5; the fraction is dropped.
    EXPECT_EQ(offer->getPrice(), 31);
    // The text names what is taken off, 100 - 70, and not the percent that is paid.
    EXPECT_EQ(offer->getDescription(), "30% off!");
    EXPECT_EQ(offer->getHeader(), "Today's deal");
    EXPECT_FALSE(offer->getBought());
}

TEST_F(NewspaperMngTest, OffersThatWouldPayOutOrTakeAwayAreDropped) {
    struct Case {
        int count, percent;
    };
    // Each case breaks one bound: a count must be at least 1, and a percent must lie between 0 and
    // 100. 101 is the first value past full price.
    for (const Case& c : {Case{0, 50}, Case{-3, 50}, Case{5, -20}, Case{5, 101}}) {
        eng::MessageBox::clearShown();
        deliverOffer({"crop_carrot", c.count, c.percent, false});
        EXPECT_TRUE(mng()->getOffers().empty()) << c.count << " " << c.percent;
        EXPECT_EQ(eng::MessageBox::shown().size(), 1u);
    }
    // 0 percent is the lower bound and is still accepted: the five carrots are free.
    deliverOffer({"crop_carrot", 5, 0, false});
    ASSERT_EQ(mng()->getOffers().size(), 1u);
    EXPECT_EQ(mng()->getOffers()[0]->getPrice(), 0);
}

TEST_F(NewspaperMngTest, BuyingTheOfferNeedsItsWholePrice) {
    deliverOffer({"crop_carrot", 15, 70, false});
    NewspaperAdsItem* offer = mng()->getOffers()[0];
    // One ruby short of the price of 31. Neither rubies nor carrots may move, and the offer stays
    // open.
    me()->setXu(30);
    mng()->requestBuyDiscount(offer);
    EXPECT_EQ(me()->getXu(), 30);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 0);
    EXPECT_FALSE(offer->getBought());

    me()->setXu(31);
    // The exact price is enough, and the purchase takes effect at once, without waiting for an
    // answer from the server.
    mng()->requestBuyDiscount(offer);
    EXPECT_EQ(me()->getXu(), 0);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 15);
    EXPECT_TRUE(offer->getBought());
    // Tapping the bought offer does nothing, the newspaper stays as it is.
    paper()->setVisible(true);
    mng()->requestShowGuiBuyDiscount(0);
    EXPECT_TRUE(paper()->isVisible());
    // Index 3 lies past the single offer; the call only has to return.
    mng()->requestShowGuiBuyDiscount(3);
}

TEST_F(NewspaperMngTest, ARefusedPurchaseTakesTheBatchBackAndReturnsTheRubies) {
    deliverOffer({"crop_carrot", 15, 70, false});
    NewspaperAdsItem* offer = mng()->getOffers()[0];
    me()->setXu(40);
    mng()->requestBuyDiscount(offer);
    ASSERT_EQ(me()->getXu(), 9);
    ASSERT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 15);
    // Five of the batch are used before the answer comes: what is left goes back.
    dataMgr->addItemInventory("crop_carrot", -5, false);
    // The non-zero result refuses the purchase. The full price comes back, 9 + 31 = 40, but only
    // the 10 carrots still held are taken, so the inventory ends at 0 and not at -5.
    deliver(cmd::kBuyDiscount, {}, 4);
    EXPECT_EQ(me()->getXu(), 40);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 0);
    EXPECT_FALSE(offer->getBought());
    // An answer with no purchase waiting, and an accepted one, change nothing.
    deliver(cmd::kBuyDiscount, {}, 4);
    // The balance checked below also covers the stray refusal above: 40 - 31 = 9, while a second
    // refund would have left 40.
    mng()->requestBuyDiscount(offer);
    deliver(cmd::kBuyDiscount, {});
    EXPECT_EQ(me()->getXu(), 9);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 15);
    EXPECT_TRUE(offer->getBought());
}

TEST_F(NewspaperMngTest, VisitsRememberOneItemPerSellerAndSkipGoneBatches) {
    deliverPaper(60, {listing("crop_wheat", 3, 900002), listing("crop_corn", 2, 900002),
                      listing("crop_carrot", 0, 900003)});
    const auto& listings = mng()->getListings();
    EXPECT_EQ(mng()->gotoFriendFromItem(2), 0) << "the batch is gone";
    // Three listings have the indexes 0 to 2, so 3 and -1 are out of range and give 0, the same
    // answer as a batch that is gone.
    EXPECT_EQ(mng()->gotoFriendFromItem(3), 0);
    EXPECT_EQ(mng()->gotoFriendFromItem(-1), 0);
    EXPECT_FALSE(mng()->isIdVisited(listings[2]));

    // A visit that succeeds returns the seller's id and replaces the newspaper with the road shop.
    EXPECT_EQ(mng()->gotoFriendFromItem(0), 900002);
    EXPECT_FALSE(paper()->isVisible());
    EXPECT_TRUE(guiMgr->roadShop->isVisible());
    EXPECT_TRUE(mng()->isIdVisited(listings[0]));
    // Both listings belong to seller 900002, so the mark has to follow the item and not the seller
    // alone.
    EXPECT_FALSE(mng()->isIdVisited(listings[1]));
    EXPECT_EQ(mng()->gotoFriendFromItem(1), 900002);
    EXPECT_FALSE(mng()->isIdVisited(listings[0])) << "the latest item replaces the one remembered";
    EXPECT_TRUE(mng()->isIdVisited(listings[1]));
}

}  // namespace
}  // namespace newspapertest
