// The road-side shop's packets: request bodies byte for byte, and the replies read from whole, short
// and lying bodies, directly and through the dispatcher.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Game/Newspaper/net/SendRequestBuyAds.h"
#include "Game/RoadShop/net/ReceiveBuyRoadsideItem.h"
#include "Game/RoadShop/net/ReceiveGetShopData.h"
#include "Game/RoadShop/net/ReceiveNotifyItemSold.h"
#include "Game/RoadShop/net/SendRequestBuyNPCShop.h"
#include "Game/RoadShop/net/SendRequestBuyRoadsideItem.h"
#include "Game/RoadShop/net/SendRequestCreateAd.h"
#include "Game/RoadShop/net/SendRequestExpandShop.h"
#include "Game/RoadShop/net/SendRequestGetSoldItemMoney.h"
#include "Game/RoadShop/net/SendRequestPutOnShop.h"
#include "Game/RoadShop/net/SendRequestRemoveSellingItem.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "RoadShopFixture.h"
#include "server/standin/RoadShopScenario.h"
#include "support/Replies.h"

namespace roadshoptest {
namespace {

using Bytes = std::vector<unsigned char>;

// Copies getSize() bytes from the start of the packet's data. The request has to be filled by
// putData first, and the copy can be compared after the packet itself is gone.
Bytes bodyOf(CPacket& request) {
    return Bytes(request.getData(), request.getData() + request.getSize());
}

// A reply payload: controller id, command id, error code, body.
Bytes replyPayload(int command, int error, const standin::Bytes& body) {
    // The shared helper hands back plain chars. They are copied into unsigned bytes so that a test
    // can patch a single byte by its offset before a reply reads the payload.
    const std::vector<char> payload = testsupport::replyPayload(command, error, body);
    return Bytes(payload.begin(), payload.end());
}

// Numbers go out high byte first and a string starts with a two-byte length. For the first case,
// "crop_corn" is 0, 9 and nine letters, count 10 is 0, 10, price 300 is 0, 0, 0x01, 0x2C (256 +
// 44), then one byte each for the advert flag and slot 2.
TEST(RoadShopRequests, BodiesAndCommandsAreByteExact) {
    struct Case {
        const char* name;
        // A factory for each case, because every request is a type of its own and their putData
        // calls take different arguments. The result is handed over as a CPacket so one loop can
        // check them all.
        std::function<std::unique_ptr<CPacket>()> make;
        int command;
        Bytes body;
    };
    const Case cases[] = {
        {"put on shop",
         [] {
             auto r = std::make_unique<SendRequestPutOnShop>();
             r->itemId = "crop_corn";
             r->count = 10;
             r->price = 300;
             r->advertised = true;
             r->slot = 2;
             // This putData takes no arguments and writes what the fields hold at that moment, so
             // the five fields must be set before it.
             r->putData();
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11001,
         {0, 9, 'c', 'r', 'o', 'p', '_', 'c', 'o', 'r', 'n', 0, 10, 0, 0, 0x01, 0x2C, 1, 2}},
        {"buy from a player",
         [] {
             auto r = std::make_unique<SendRequestBuyRoadsideItem>();
             // The owner's id takes four bytes: 900002 is 0x000DBBA2. Slot 3 and the true flag
             // follow as one byte each.
             r->putData(900002, 3, true);
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11003,
         {0x00, 0x0D, 0xBB, 0xA2, 3, 1}},
        {"remove",
         [] {
             auto r = std::make_unique<SendRequestRemoveSellingItem>();
             r->putData(4);
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11004,
         {4}},
        {"advert",
         [] {
             auto r = std::make_unique<SendRequestCreateAd>();
             r->putData(0);
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11005,
         {0}},
        {"collect",
         [] {
             auto r = std::make_unique<SendRequestGetSoldItemMoney>();
             // The slot travels in a single byte; 49 is the last index of a stand of fifty slots.
             r->putData(49);
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11006,
         {49}},
        {"expand",
         [] {
             auto r = std::make_unique<SendRequestExpandShop>();
             // The command id says everything here, so putData adds nothing and bodyOf gives an
             // empty vector.
             r->putData();
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11007,
         {}},
        {"buy advert",
         [] {
             auto r = std::make_unique<SendRequestBuyAds>();
             r->putData();
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11008,
         {}},
        {"buy from the neighbour",
         [] {
             auto r = std::make_unique<SendRequestBuyNPCShop>();
             // Only the slot and the flag are sent. Unlike the purchase from a player, this body
             // carries no owner id.
             r->putData(1, false);
             return std::unique_ptr<CPacket>(std::move(r));
         },
         11010,
         {1, 0}},
    };
    // The expectations do not stop the loop, so one wrong request still lets the others be
    // checked; the case name in each message tells them apart.
    for (const Case& c : cases) {
        std::unique_ptr<CPacket> request = c.make();
        EXPECT_EQ(request->getCommandId(), c.command) << c.name;
        EXPECT_EQ(request->getControllerId(), 1) << c.name;
        EXPECT_EQ(bodyOf(*request), c.body) << c.name;
    }
}

TEST(RoadShopReplies, ShopDataReadsEverySlotField) {
    // After item, count and price a StandSlot takes the advert flag, then the sold flag. This slot
    // is therefore sold and not advertised as written, and its advert flag is only switched on by
    // the patch to the payload below.
    standin::StandSlot sold{
        "crop_wheat", 7, 70, false, true, 900009, "Buyer", "https://pictures.invalid/b.jpg", 0};
    standin::StandSlot advertised{"crop_corn", 300, 9, true, false, 0, "", "", 120};
    Bytes payload =
        replyPayload(cmd::kGetShopData, 0, standin::RoadShopScenario::shopBody(45, {sold, advertised, {}}));
    // Flags are any non-zero byte: the first slot's advert flag (after header, cooldown, count, its
    // item id, count and price).
    payload[4 + 4 + 2 + 2 + 10 + 2 + 4] = 9;
    ReceiveGetShopData reply(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
    reply.readData();
    // Fatal, as is the size check further down, because the rest of the test indexes the slots
    // directly.
    ASSERT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.freeAdSeconds, 45);
    ASSERT_EQ(reply.slots.size(), 3u);
    const RoadShopItem* first = reply.slots[0].get();
    EXPECT_EQ(first->itemId, "crop_wheat");
    EXPECT_EQ(first->count, 7);
    EXPECT_EQ(first->price, 70);
    EXPECT_TRUE(first->sold);
    EXPECT_TRUE(first->advertised);
    EXPECT_EQ(first->buyerId, 900009);
    EXPECT_EQ(first->buyerName, "Buyer");
    EXPECT_EQ(first->buyerAvatar, "https://pictures.invalid/b.jpg");
    // A count of 300 needs both bytes (0x01, 0x2C); a reader that took only the low byte would
    // give 44.
    EXPECT_EQ(reply.slots[1]->count, 300);
    EXPECT_TRUE(reply.slots[1]->advertised);
    // Compared with zero only, so the test does not depend on how the 120 seconds left are turned
    // into an end time.
    EXPECT_GT(reply.slots[1]->advertEnd, 0);
    EXPECT_TRUE(reply.slots[2]->isFree());
}

TEST(RoadShopReplies, ShortOrLyingBodiesAreRejectedWhole) {
    const standin::Bytes whole =
        standin::RoadShopScenario::shopBody(0, {{"crop_wheat", 1, 2}, {"crop_corn", 3, 4}});
    struct Case {
        const char* name;
        standin::Bytes body;
    };
    // The first record stays complete and only the tail of the second is lost, so a reader that
    // kept what it had understood so far would go unnoticed without the check on readPastEnd.
    standin::Bytes cutInRecord(whole.begin(), whole.end() - 5);
    standin::Bytes lyingCount = whole;
    // In a body without the header the cooldown fills bytes 0 to 3 and the slot count bytes 4 and
    // 5. Byte 5 is the low one, so the count goes from 2 to 200.
    lyingCount[5] = 200;  // says 200 slots, holds 2
    // The largest count a signed two-byte number can hold, in a body of just six bytes.
    standin::Bytes hugeCount = standin::WireWriter().i32(0).i16(32767).bytes();
    const Case cases[] = {{"cut inside the last slot", cutInRecord},
                          {"count larger than the body", lyingCount},
                          {"count with nothing after it", hugeCount},
                          {"no count", standin::WireWriter().i32(5).bytes()},
                          {"empty", {}}};
    for (const Case& c : cases) {
        Bytes payload = replyPayload(cmd::kGetShopData, 0, c.body);
        ReceiveGetShopData reply(reinterpret_cast<const char*>(payload.data()),
                                 static_cast<int>(payload.size()));
        reply.readData();
        EXPECT_TRUE(reply.readPastEnd()) << c.name;
    }
    // A negative count is an empty stand, not a failure.
    Bytes negative = replyPayload(cmd::kGetShopData, 0, standin::WireWriter().i32(0).i16(-3).bytes());
    ReceiveGetShopData empty(reinterpret_cast<const char*>(negative.data()),
                             static_cast<int>(negative.size()));
    empty.readData();
    EXPECT_FALSE(empty.readPastEnd());
    EXPECT_TRUE(empty.slots.empty());
}

class RoadShopDispatch : public RoadShopTest {
  protected:
    // Takes a reply or push the way it comes off the network: the header is put in front of the
    // body and parsed back out before the listener sees the packet. The packet lives only for this
    // call and the tests check the result straight after it, so the handling has to finish inside
    // onReceived.
    void deliver(int command, int error, const standin::Bytes& body) {
        testsupport::expectAnswer(command, body);
        Bytes payload = replyPayload(command, error, body);
        CPacket packet(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
        packet.parseHeader();
        listener.onReceived(&packet);
    }
    GameClientListener listener;
};

TEST_F(RoadShopDispatch, ShortRepliesAndPushesChangeNothing) {
    loadStand({slot("crop_wheat", 3, 9), RoadShopItem()});
    me()->setGold(100);
    const standin::Bytes sold = standin::RoadShopScenario::soldBody(0, 77, "Buyer", "x");
    // Only the last two bytes are cut off, so the front of the push still reads well. A handler
    // that marked the slot before it had read to the end would fail the next check.
    deliver(cmd::kNotifyItemSold, 0, standin::Bytes(sold.begin(), sold.end() - 2));
    EXPECT_FALSE(mng()->getShopItem(0)->sold);
    // The error code says success but there is no body to read, so neither buy answer may empty
    // the slot.
    deliver(cmd::kBuyRoadsideItem, 0, {});
    deliver(cmd::kBuyNpcShop, 0, {});
    EXPECT_EQ(mng()->getShopItem(0)->count, 3);
    // Promises five slots and holds none. The two slots already loaded must survive, which means
    // the new stand is read completely before it replaces the old one.
    deliver(cmd::kGetShopData, 0, standin::WireWriter().i32(0).i16(5).bytes());
    EXPECT_EQ(mng()->getCountOfSlot(), 2) << "a short stand keeps the one held";

    // The whole push and reply go through.
    deliver(cmd::kNotifyItemSold, 0, sold);
    EXPECT_TRUE(mng()->getShopItem(0)->sold);
    EXPECT_EQ(mng()->getShopItem(0)->buyerName, "Buyer");
    // A whole stand replaces the held one instead of being merged into it: two slots become one.
    deliver(cmd::kGetShopData, 0, standin::RoadShopScenario::shopBody(0, {{"crop_corn", 1, 5}}));
    EXPECT_EQ(mng()->getCountOfSlot(), 1);
    EXPECT_EQ(mng()->getShopItem(0)->itemId, "crop_corn");
}

TEST_F(RoadShopDispatch, ASlotOfAnUnusableItemIdIsShownFree) {
    // The id holds path separators, while count and price look ordinary, so the id alone decides
    // that the slot is shown free.
    standin::StandSlot bad;
    bad.item = "../../config";
    bad.count = 4;
    bad.price = 20;
    standin::StandSlot good;
    good.item = "crop_corn";
    good.count = 1;
    good.price = 5;
    deliver(cmd::kGetShopData, 0, standin::RoadShopScenario::shopBody(0, {bad, good}));
    // The unusable slot keeps its place in the list. Dropping it would move the corn to index 0,
    // and slot numbers sent in later requests would no longer match the server's.
    ASSERT_EQ(mng()->getCountOfSlot(), 2);
    EXPECT_TRUE(mng()->getShopItem(0)->isFree());
    EXPECT_TRUE(mng()->getShopItem(0)->itemId.empty());
    EXPECT_EQ(mng()->getShopItem(1)->itemId, "crop_corn");
}

}  // namespace
}  // namespace roadshoptest
