// Item ids from the server reach storage and picture paths ("product/" + id + ".png"). Whatever the
// reply, an id that is not letters, digits and underscores is left out with a log line, as the order
// entries and stand slots already leave theirs: on the loaded own farm each reply enters through the
// dispatcher and credits nothing, and the readers of the other replies drop or clear such records.
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemShopGuild.h"
#include "Game/Guild/net/ReceiveGetDataShopGuild.h"
#include "Game/Helper/net/ReceiveBuyItemHireZava.h"
#include "Game/Helper/net/ReceiveGetDataZava.h"
#include "Game/Helper/net/ReceiveRequestItemHireZava.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/net/ReceiveMineMapData.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/OrderBoat/CrateObject.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// Ids a server might send that must never reach a path or a store.
const char* const kBadIds[] = {"../../etc/passwd", "/abs/pic", "crop wheat", "a\\b"};

// Snapshot of everything a reply could credit: the three counters and the whole contents of both
// stores. One is taken before a reply and compared with one taken after it, so a single equality
// covers all five.
struct Holdings {
    int gold, ruby, exp;
    Inventory::ItemMap silo, ware;
    // Both stores are compared whole, not just by the amount of wheat. An entry filed under a bad
    // id therefore makes the snapshots differ even though no known item's count moved.
    bool operator==(const Holdings& o) const {
        return gold == o.gold && ruby == o.ruby && exp == o.exp && silo == o.silo && ware == o.ware;
    }
};

// Reads the live player and inventory at the moment of the call, so a fresh call is needed on each
// side of the step being checked.
Holdings holdings() {
    UserInfo* me = dataMgr->getMyInfo();
    Inventory* stores = dataMgr->getInventory();
    return {me->getGold(), me->getXu(), me->getExp(), stores->getSiloList(), stores->getWareList()};
}

// Loads a player session under the home market setting and gives the tests a way to feed replies
// in as if they had come from the server. The market setting is global, so it is saved first and
// put back last.
class UnusableItemIds : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        // Saved before the override below, otherwise the restore in TearDown would write back 0
        // instead of the setting that was in force.
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;  // the zoo event is open only in the home market
        // Runs after the market is set, so that whatever the session sets up already sees the home
        // market.
        PlayerSession::SetUp();
    }
    void TearDown() override {
        PlayerSession::TearDown();
        // Restored after the session is gone, so its teardown still runs under the market it was
        // set up with. TearDown also runs when an ASSERT ends the test early, so later tests do
        // not inherit the 0.
        ConfigBuild::LANGUAGE_VERSION = market;
    }
    // Goes through the listener rather than calling a handler, so the choice of handler by command
    // is exercised too. The packet is a temporary that lives until onReceived returns.
    void deliver(int command, const Bytes& body) {
        listener->onReceived(testsupport::replyPacket(command, 0, body).get());
    }
    int wheat() const { return dataMgr->getNumItemInventory("crop_wheat"); }
    int market = 0;
};

TEST_F(UnusableItemIds, RepliesThroughTheDispatcherCreditNothingForThem) {
    ASSERT_TRUE(loadOwnFarm());
    // The managers that take these replies listen from their first use, as the game's screens make them.
    if (!game->mineMapWorld) game->mineMapWorld = new MineMapWorld();  // the session owns it
    LuckyBoxObject::share();
    SpinCar::share();
    AnimalManager::share();
    GuildMgr::share();
    // Starts after the farm is loaded and the managers are made, so lines logged by those steps
    // are not in it.
    testsupport::LogCapture log;

    // A good drop is stored, so that the rows below show that theirs reached the handler and were left out.
    const int before = wheat();
    deliver(cmd::kDropItemMineMap, WireWriter().text("crop_wheat").i32(2).i32(1).i32(1).bytes());
    // Fatal on purpose: if a good drop of 2 is not stored, an unchanged inventory further down
    // would prove nothing. From here on the expected wheat is before + 2.
    ASSERT_EQ(wheat(), before + 2);

    // One reply to try with each bad id: body builds it around the id, logged is the text the
    // handler must leave in the log, and check looks at state that the holdings do not show.
    struct Row {
        int command;
        std::function<Bytes(const std::string&)> body;
        const char* logged;
        std::function<void()> check;
    };
    // A do-nothing function rather than an empty std::function, because the loop calls check for
    // every row and calling an empty one throws.
    const auto none = [] {};
    const std::vector<Row> rows = {
        {cmd::kDropItemMineMap,
         [](const std::string& id) { return WireWriter().text(id).i32(5).i32(1).i32(1).bytes(); },
         "mine drop with an unusable item id", none},
        {cmd::kSpinCar, [](const std::string& id) { return WireWriter().text(id).i32(3).bytes(); },
         "spin car prize with an unusable item id", none},
        {cmd::kFeedEventAnimal,
         [](const std::string& id) {
             // The bad id appears twice, followed by 5 and by 1, while the usable name gold is
             // followed by 0. Nothing in this body can properly change the holdings, so any
             // difference comes from the bad id.
             return WireWriter()
                 .text("cute_fox")
                 .i32(2)
                 .text(id)
                 .i32(5)
                 .text("gold")
                 .i32(0)
                 .text(id)
                 .i32(1)
                 .bytes();
         },
         "feeding reward with an unusable item id", none},
        {cmd::kNotifyBuyItemGuild,
         [](const std::string& id) {
             // The player's own id is read when the body is built, which happens inside the loop,
             // after the farm has loaded.
             return WireWriter()
                 .i32(dataMgr->getMyInfo()->getUId())
                 .i32(5)
                 .i32(10)
                 .text(id)
                 .text("")
                 .text("me")
                 .i32(0)
                 .u8(0)
                 .bytes();
         },
         "guild shop sale with an unusable item id", none},
        {cmd::kGetLuckyBox,
         [](const std::string& id) { return WireWriter().text(id).i16(2).u8(0).i32(0).bytes(); },
         "lucky box offer with an unusable item id",
         [] { EXPECT_FALSE(LuckyBoxObject::share()->getItem().hasItem()); }},
        {cmd::kGetDataNewspaper,
         [](const std::string& id) {
             // The bad listing comes first and a good one follows. The reader has to consume all
             // the fields of the record it drops, or the second would be read from the wrong place
             // and crop_wheat would not come out.
             return WireWriter()
                 .i32(60)
                 .i16(2)
                 .text(id)
                 .i16(3)
                 .i32(40)
                 .i32(7)
                 .text("Ann")
                 .text("")
                 .text("crop_wheat")
                 .i16(4)
                 .i32(50)
                 .i32(8)
                 .text("Bob")
                 .text("")
                 .u8(0)
                 .i32(10)
                 .u8(0)
                 .i32(12)
                 .bytes();
         },
         "listing with an unusable item id",
         [] {
             const auto listings = NewspaperMng::shared()->getListings();
             // Guards the index below. Inside a lambda a failed ASSERT leaves only the lambda, so
             // the loop still goes on to the next id.
             ASSERT_EQ(listings.size(), 1u);
             EXPECT_EQ(listings[0]->itemId, "crop_wheat");
         }},
        {cmd::kGetDataNewspaperAds,
         [](const std::string& id) { return WireWriter().text(id).i16(3).i32(20).u8(0).bytes(); },
         "discount offer with an unusable item id",
         [] { EXPECT_TRUE(NewspaperMng::shared()->getOffers().empty()); }},
    };
    // Seven rows with four ids each make 28 deliveries, all in the same session, so state left by
    // one is there for the next.
    for (const Row& row : rows) {
        for (const char* id : kBadIds) {
            SCOPED_TRACE(std::to_string(row.command) + " " + id);
            // Taken before the request as well as before the reply, so the comparison also covers
            // anything that sending the request does to the holdings.
            const Holdings held = holdings();
            // Without this, the line logged for the previous id would satisfy the log check for
            // this one.
            log.clear();
            // A feeding's, a spin's, an offer's and a paper's answers are read only for one asked.
            if (row.command == cmd::kGetLuckyBox) LuckyBoxObject::share()->doGetDataLuckyBox(false);
            if (row.command == cmd::kGetDataNewspaper) {
                NewspaperMng::shared()->updateTime(3600);  // the listings shown have expired
                NewspaperMng::shared()->requestShowShop();
            }
            if (row.command == cmd::kGetDataNewspaperAds) NewspaperMng::shared()->requestPaperDiscountData();
            if (row.command == cmd::kFeedEventAnimal)
                AnimalManager::share()->sendFeedEventAnimal("cute_fox", 0);
            if (row.command == cmd::kSpinCar) SpinCar::share()->doSpinCar();
            deliver(row.command, row.body(id));
            // The log and the holdings are checked together because neither is enough alone:
            // unchanged holdings could mean that the reply never reached its handler, and a log
            // line could come from a handler that credited the item anyway.
            EXPECT_TRUE(log.has(row.logged)) << log.text();
            EXPECT_EQ(holdings(), held);
            row.check();
        }
    }
    // A drop of a good id with a count below one takes nothing away.
    for (int count : {0, -5, -2147483647 - 1}) {
        log.clear();
        // The last count is the lowest int, written as a subtraction because 2147483648 does not
        // fit an int. It has no positive counterpart, so code that negated the count would
        // overflow.
        deliver(cmd::kDropItemMineMap, WireWriter().text("crop_wheat").i32(count).i32(1).i32(1).bytes());
        EXPECT_EQ(wheat(), before + 2) << count;
        EXPECT_TRUE(log.has("count below one")) << count;
    }
}

// The gift popup, which every feature's gifts pass through, names a picture for each entry.
TEST_F(UnusableItemIds, TheGiftPopupLeavesThemOut) {
    ASSERT_TRUE(loadOwnFarm());
    ObjectItemGift good("crop_wheat", 2), bad("../../x", 3);
    testsupport::LogCapture log;
    // The bad entry is passed first, so finding crop_wheat at index 0 shows that the list closed
    // up instead of keeping an empty place.
    guiMgr->receiveGift->addItemList({&bad, &good}, nullptr);
    ASSERT_EQ(guiMgr->receiveGift->getItemList().size(), 1u);
    EXPECT_EQ(guiMgr->receiveGift->getItemList()[0]->getItemId(), "crop_wheat");
    EXPECT_TRUE(log.has("gift popup entry with an unusable item id"));
}

// Records whose place matters are kept and emptied; lists lose the record.
TEST(UnusableItemIdReaders, RecordsAreClearedOrLeftOut) {
    // No session is needed here: each reader is built straight on a payload and asked to parse it.
    // This capture is never cleared, so it gathers the lines of all ids and readers.
    testsupport::LogCapture log;
    for (const char* id : kBadIds) {
        SCOPED_TRACE(id);
        {
            // Boat crates are named by their place: the crate stays, with nothing to load.
            const Bytes body = WireWriter()
                                   .text("")
                                   .i16(0)
                                   .i64(0)
                                   .i64(0)
                                   .i64(0)
                                   .i32(0)
                                   .u8(0)
                                   .i16(2)
                                   .text(id)
                                   .i16(4)
                                   .i16(10)
                                   .i16(2)
                                   .u8(0)
                                   .u8(0)
                                   .i32(0)
                                   .text("")
                                   .text("crop_wheat")
                                   .i16(3)
                                   .i16(10)
                                   .i16(2)
                                   .u8(0)
                                   .u8(0)
                                   .i32(0)
                                   .text("")
                                   .i16(2)
                                   .text(id)
                                   .text("crop_corn")
                                   .text(id)
                                   .u8(2)
                                   .bytes();
            const std::vector<char> payload = testsupport::replyPayload(cmd::kGetDataOrderBoat, 0, body);
            // The reader is given a pointer into payload, so payload is a named variable that
            // outlives it.
            ReceiveGetDataOrderBoat reply(payload.data(), static_cast<int>(payload.size()));
            reply.readData();
            // A dropped or cleared record must still be read to its end. Running past the end
            // would mean the fields had gone out of step, and the values below would mean nothing.
            ASSERT_FALSE(reply.readPastEnd());
            ASSERT_EQ(reply.crates.size(), 2u);
            EXPECT_EQ(reply.crates[0].itemId, "");
            // Both crates carry the same zero bytes after their numbers, yet only this one reads
            // as filled. The flag comes from clearing the crate, not from the reply.
            EXPECT_TRUE(reply.crates[0].filled);
            EXPECT_EQ(reply.crates[1].itemId, "crop_wheat");
            EXPECT_FALSE(reply.crates[1].filled);
            // The list was sent as two entries, the bad id and crop_corn. Position carries no
            // meaning here, so it shrinks to one.
            EXPECT_EQ(reply.nextItems, std::vector<std::string>{"crop_corn"});
            EXPECT_EQ(reply.bonusItem, "");
            // The reply said 2. The count goes with the id, so no amount is left without an item.
            EXPECT_EQ(reply.bonusItemCount, 0);
        }
        {
            // Guild shop slots keep their place and show free.
            const Bytes body =
                WireWriter().i16(1).i32(3).text(id).i32(5).i32(70).i32(99).i32(4).text("n").text("").bytes();
            const std::vector<char> payload = testsupport::replyPayload(cmd::kGetShopGuild, 0, body);
            ReceiveGetDataShopGuild reply(payload.data(), static_cast<int>(payload.size()));
            reply.readData();
            ASSERT_EQ(reply.offers.size(), 1u);
            // Slot 3 survives while its item and its count of 5 are emptied.
            EXPECT_EQ(reply.offers[0].slot, 3);
            EXPECT_EQ(reply.offers[0].itemId, "");
            EXPECT_EQ(reply.offers[0].num, 0);
        }
        {
            // The helper's wanted, found and bought items.
            WireWriter data;
            data.i64(100).i64(50).text(id);
            // Plain filler that keeps the fields between the two ids in step; the same goes for
            // the nine numbers after the second id.
            for (int i = 0; i < 6; ++i) data.i16(3);
            data.text(id).i16(9).u8(0);
            for (int i = 0; i < 9; ++i) data.i32(1);
            const std::vector<char> payload = testsupport::replyPayload(cmd::kGetDataZava, 0, data.bytes());
            ReceiveGetDataZava reply(payload.data(), static_cast<int>(payload.size()));
            reply.readData();
            EXPECT_EQ(reply.itemRequest, "");
            EXPECT_EQ(reply.itemStore, "");
            // Sent as 9 and zeroed along with the id, as the bought count of 4 is below.
            EXPECT_EQ(reply.numItemStore, 0);
            const std::vector<char> bought =
                testsupport::replyPayload(cmd::kBuyItemHireZava, 0, WireWriter().text(id).i32(4).bytes());
            ReceiveBuyItemHireZava buy(bought.data(), static_cast<int>(bought.size()));
            buy.readData();
            EXPECT_EQ(buy.itemId, "");
            EXPECT_EQ(buy.count, 0);
        }
        {
            // A mine chest keeps only the entries it may give.
            const std::string contents = std::string("{\"") + id + "\":5,\"crop_wheat\":2,\"crop_corn\":-4}";
            // The id is pasted into the JSON unescaped. For the one with a backslash, JSON reads
            // the backslash and b as a backspace, so the key differs from the id sent but is still
            // not made of letters, digits and underscores.
            const Bytes body = WireWriter()
                                   .i64(0)
                                   .i64(0)
                                   .i64(0)
                                   .i32(0)
                                   .i32(0)
                                   .i16(0)
                                   .i16(0)
                                   .i16(0)
                                   .i16(1)
                                   .text(contents)
                                   .i32(2)
                                   .i32(3)
                                   .bytes();
            const std::vector<char> payload = testsupport::replyPayload(cmd::kGetDataMineMap, 0, body);
            ReceiveMineMapData reply(payload.data(), static_cast<int>(payload.size()));
            reply.readData();
            const MineGridItem* chest = reply.getCell(2, 3);
            // Cell 2, 3 is the position written at the end of the body. Fatal, since the pointer
            // is used next.
            ASSERT_NE(chest, nullptr);
            // Of three entries only crop_wheat with 2 remains: one is dropped for its id, and
            // crop_corn for its count of -4.
            ASSERT_EQ(chest->getGifts().size(), 1u);
            EXPECT_EQ(chest->getGifts()[0].getItemId(), "crop_wheat");
        }
    }
    // Matches the wording common to the messages, so it shows that at least one reader logged, not
    // that each of them did.
    EXPECT_TRUE(log.has("unusable item id"));
}

}  // namespace
