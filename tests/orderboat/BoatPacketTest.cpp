// The boat and dock commands on the wire: the requests byte for byte, the boat record and the other
// replies read whole, and short or lying bodies flagged instead of read past.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/OrderBoat/net/NotifyHelpOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveCastOffOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveFillOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveNeedHelpOrder.h"
#include "Game/OrderBoat/net/SendBuildDockOrderBoat.h"
#include "Game/OrderBoat/net/SendCastOffOrderBoat.h"
#include "Game/OrderBoat/net/SendDepartureOrderBoat.h"
#include "Game/OrderBoat/net/SendFillCrateOrderBoat.h"
#include "Game/OrderBoat/net/SendFinishBuildDockOrderBoat.h"
#include "Game/OrderBoat/net/SendGetDataOrderBoat.h"
#include "Game/OrderBoat/net/SendHelpOrderBoat.h"
#include "Game/OrderBoat/net/SendNeedHelpOrderBoat.h"
#include "server/standin/OrderBoatScenario.h"
#include "server/standin/Wire.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// Covers the body alone; the command and controller ids are not part of these bytes and are
// checked separately.
Bytes body(const CPacket& p) {
    return Bytes(p.getData(), p.getData() + p.getSize());
}

// A reply payload: controller id 1, the command, error byte, then the body.
template <class Reply>
std::unique_ptr<Reply> reply(int command, const Bytes& b, int error = 0) {
    // The reply is built from a pointer into this buffer, so the buffer must outlive the function.
    // Each Reply type has its own, and the next call for the same type replaces its contents;
    // earlier replies should then be used only through the fields they have already read.
    static std::vector<char> keep;
    keep = testsupport::replyPayload(command, error, b);
    auto r = std::make_unique<Reply>(keep.data(), static_cast<int>(keep.size()));
    // Reading happens here, so a test gets a reply whose fields are already set, or one flagged by
    // readPastEnd() if the body was too short.
    r->readData();
    return r;
}

// Nearly every field gets a value of its own, so two fields read in the wrong order show up as a
// mismatch.
standin::BoatRecord sampleRecord() {
    standin::BoatRecord r;
    r.bonusTicket = "ticket_green";
    r.bonusExp = 45;
    // Needs more than 32 bits: cut to an int it would come back as 0x23456789.
    r.arrival = 0x123456789LL;
    r.departure = 1700003600;
    // A negative time checks that the sign survives the eight bytes.
    r.dockBuildStart = -1;
    r.callNowCount = 3;
    r.planeArrives = true;
    standin::BoatCrate a;
    a.item = "crop_corn";
    a.count = 5;
    a.gold = 120;
    a.exp = 9;
    // Copies the count, gold and experience of the first crate, then sets the fields that the
    // first leaves at their defaults.
    standin::BoatCrate b = a;
    b.item = "food_cow";
    b.filled = true;
    b.helpAsked = true;
    b.friendId = 900002;
    b.friendName = "Lan";
    r.crates = {a, b};
    r.nextItems = {"crop_wheat"};
    r.bonusItem = "tool_screw";
    r.bonusItemCount = 2;
    return r;
}

}  // namespace

// Commands and bodies are written as plain numbers and not through the shared constants, so a
// changed constant or field order fails here.
TEST(BoatPacket, RequestsCarryTheirCommandAndBody) {
    struct Case {
        const char* name;
        // Builds the packet when the case runs and returns it as the base type, so one loop can
        // check all the different requests.
        std::function<std::unique_ptr<CPacket>()> build;
        int command;
        Bytes body;
    };
    const std::vector<Case> cases = {
        {"load",
         [] {
             // Numbers go out with the highest byte first: 900002 is 0x000dbba2, sent as 00 0d bb
             // a2. The two one-byte flags follow.
             auto p = std::make_unique<SendGetDataOrderBoat>();
             p->putData(900002, 1, 0);
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6001,
         {0x00, 0x0d, 0xbb, 0xa2, 1, 0}},
        {"fill",
         [] {
             // Crate index first, then the flag that is 1 when the items were bought with rubies.
             auto p = std::make_unique<SendFillCrateOrderBoat>();
             p->putData(3, 1);
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6002,
         {3, 1}},
        {"ask help",
         [] {
             auto p = std::make_unique<SendNeedHelpOrderBoat>();
             p->putData(2);
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6003,
         {2}},
        {"help",
         [] {
             // Here the player id takes four bytes, so 7 becomes 0, 0, 0, 7; the 4 and the 0 are
             // one byte each.
             auto p = std::make_unique<SendHelpOrderBoat>();
             p->putData(7, 4, 0);
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6004,
         {0, 0, 0, 7, 4, 0}},
        {"cast off",
         [] {
             // Takes no arguments, yet the body is not empty: it is the single byte 11, the same
             // as for departure.
             auto p = std::make_unique<SendCastOffOrderBoat>();
             p->putData();
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6005,
         {11}},
        {"departure",
         [] {
             auto p = std::make_unique<SendDepartureOrderBoat>();
             p->putData();
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6006,
         {11}},
        {"repair",
         [] {
             auto p = std::make_unique<SendBuildDockOrderBoat>();
             p->putData(1);
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6007,
         {1}},
        {"finish",
         [] {
             auto p = std::make_unique<SendFinishBuildDockOrderBoat>();
             p->putData(0);
             return std::unique_ptr<CPacket>(std::move(p));
         },
         6008,
         {0}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CPacket> p = c.build();
        EXPECT_EQ(p->getCommandId(), c.command) << c.name;
        EXPECT_EQ(p->getControllerId(), 1) << c.name;
        EXPECT_EQ(body(*p), c.body) << c.name;
    }
}

TEST(BoatPacket, BoatRecordIsReadWhole) {
    auto r = reply<ReceiveGetDataOrderBoat>(6001, standin::OrderBoatScenario::recordBody(sampleRecord()));
    // Stops the test here, since the fields of a record that ran short would say nothing about the
    // reading order.
    ASSERT_FALSE(r->readPastEnd());
    EXPECT_EQ(r->bonusTicket, "ticket_green");
    EXPECT_EQ(r->bonusExp, 45);
    EXPECT_EQ(r->arrivalTime, 0x123456789LL);  // times stay whole
    EXPECT_EQ(r->departureTime, 1700003600);
    EXPECT_EQ(r->dockBuildStart, -1);
    EXPECT_EQ(r->callNowCount, 3);
    EXPECT_TRUE(r->planeArrives);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(r->crates.size(), 2u);
    // The sample record sets no index; the crates come back numbered by their place in the list,
    // which is the number that the fill and help requests send.
    EXPECT_EQ(r->crates[0].index, 0);
    EXPECT_EQ(r->crates[0].itemId, "crop_corn");
    EXPECT_EQ(r->crates[0].count, 5);
    EXPECT_EQ(r->crates[0].gold, 120);
    EXPECT_EQ(r->crates[0].exp, 9);
    EXPECT_FALSE(r->crates[0].filled);
    EXPECT_EQ(r->crates[1].index, 1);
    EXPECT_TRUE(r->crates[1].filled);
    EXPECT_TRUE(r->crates[1].helpAsked);
    EXPECT_EQ(r->crates[1].friendId, 900002);
    EXPECT_EQ(r->crates[1].friendName, "Lan");
    EXPECT_EQ(r->nextItems, std::vector<std::string>{"crop_wheat"});
    EXPECT_EQ(r->bonusItem, "tool_screw");
    EXPECT_EQ(r->bonusItemCount, 2);
}

TEST(BoatPacket, EveryShortenedRecordIsFlaggedShort) {
    const Bytes whole = standin::OrderBoatScenario::recordBody(sampleRecord());
    // Cuts the record at every length from zero to one byte short, so each field is broken off at
    // least once, at its edge or in its middle. The full length is left out because it is valid.
    for (size_t n = 0; n < whole.size(); ++n) {
        auto r = reply<ReceiveGetDataOrderBoat>(6001, Bytes(whole.begin(), whole.begin() + n));
        EXPECT_TRUE(r->readPastEnd()) << "cut at " << n;
        // However the record is cut, the list never grows beyond the two crates it announces.
        EXPECT_LE(r->crates.size(), 2u);
    }
}

TEST(BoatPacket, CountsTheBodyCannotHoldAreBoundedAndFlagged) {
    // A record that claims 30000 crates and 30000 next items but carries none.
    WireWriter w;
    // Fills the fields that stand before the crate list, in order: the ticket, its experience,
    // three times, the call count and the plane flag. Then comes the count of 30000, and the body
    // ends.
    w.text("t").i16(1).i64(0).i64(0).i64(0).i32(0).u8(0).i16(30000);
    auto crates = reply<ReceiveGetDataOrderBoat>(6001, w.bytes());
    EXPECT_TRUE(crates->readPastEnd());
    // No half-read crate may be left in the list.
    EXPECT_TRUE(crates->crates.empty());
    // Claims 30000 names but carries one, so at most that one may be kept.
    auto next = reply<ReceiveCastOffOrderBoat>(6005, WireWriter().i64(5).i16(30000).text("x").bytes());
    EXPECT_TRUE(next->readPastEnd());
    EXPECT_LE(next->nextItems.size(), 1u);
    // A negative count is an empty list.
    auto negative = reply<ReceiveCastOffOrderBoat>(6005, WireWriter().i64(5).i16(-4).bytes());
    // Not flagged as short: the time and the count are all there, and a count of -4 asks for no
    // further bytes.
    EXPECT_FALSE(negative->readPastEnd());
    EXPECT_TRUE(negative->nextItems.empty());
}

TEST(BoatPacket, SmallRepliesAndThePush) {
    auto next =
        reply<ReceiveCastOffOrderBoat>(6005, WireWriter().i64(1700007200).i16(2).text("a").text("b").bytes());
    EXPECT_FALSE(next->readPastEnd());
    EXPECT_EQ(next->arrivalTime, 1700007200);
    EXPECT_EQ(next->nextItems, (std::vector<std::string>{"a", "b"}));

    auto fill = reply<ReceiveFillOrderBoat>(6002, {4, 1}, 40);
    EXPECT_FALSE(fill->readPastEnd());
    // An error code doesn't stop the body from being read. The board needs this, as error 40 with
    // a crate's index still closes that crate.
    EXPECT_EQ(fill->getErrorCode(), 40);
    EXPECT_EQ(fill->index, 4);
    EXPECT_EQ(fill->bought, 1);
    // One byte where two are expected: the index is there, but the bought flag is missing.
    EXPECT_TRUE(reply<ReceiveFillOrderBoat>(6002, {4})->readPastEnd());
    // Even the smallest reply needs its index byte, so an empty body is flagged.
    EXPECT_TRUE(reply<ReceiveNeedHelpOrder>(6003, {})->readPastEnd());

    // The push carries the crate's index in one byte, the friend's id in four and then the name,
    // which is preceded by its length.
    auto push = reply<NotifyHelpOrderBoat>(6009, WireWriter().u8(2).i32(900002).text("Lan").bytes());
    EXPECT_FALSE(push->readPastEnd());
    EXPECT_EQ(push->index, 2);
    EXPECT_EQ(push->friendId, 900002);
    EXPECT_EQ(push->friendName, "Lan");
    // A name longer than the body.
    EXPECT_TRUE(reply<NotifyHelpOrderBoat>(6009, WireWriter().u8(2).i32(1).i16(500).bytes())->readPastEnd());
}
