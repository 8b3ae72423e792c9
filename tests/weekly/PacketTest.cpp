// The weekly event's requests byte by byte, and its reply readers over bodies the stand-in server
// writes, short ones and lists larger than their bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EventVereDaz/net/ReceiveEventVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveGetSpinVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveRankingList.h"
#include "Game/EventVereDaz/net/ReceiveRequestRewardInfo.h"
#include "Game/EventVereDaz/net/SendChoosePackSpinVereDaz.h"
#include "Game/EventVereDaz/net/SendFeedVereDaz.h"
#include "Game/EventVereDaz/net/SendGetEventVereDaz.h"
#include "Game/EventVereDaz/net/VereDazWire.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// Copies the packet's bytes into the type that the expected lists use. The command and controller
// ids are not among them: a request without fields has size 0.
Bytes body(const CPacket& packet) {
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

// A reply payload as the dispatcher hands it over: controller id, command id, error code, body.
std::string payload(int command, const Bytes& reply, int error = 0) {
    // The header takes four bytes: one for the controller, two for the command and one for the
    // error. Building the string from iterators keeps zero bytes, at which a C string would end.
    Bytes out = WireWriter().u8(1).i16(command).u8(error).raw(reply).bytes();
    return std::string(out.begin(), out.end());
}

TEST(WeeklyPackets, RequestsCarryTheirCommandAndBody) {
    SendChoosePackSpinVereDaz choose;
    choose.putData(2, 1);
    EXPECT_EQ(choose.getCommandId(), 22021);
    // putData writes its second argument first, so (2, 1) goes out as 1, 2, one byte for each.
    EXPECT_EQ(body(choose), (Bytes{1, 2}));
    SendChoosePackSpinVereDaz takeBack;
    takeBack.putData(0, -1);
    // A choice of -1 travels as the single byte 0xff.
    EXPECT_EQ(body(takeBack), (Bytes{0xff, 0}));

    SendFeedVereDaz feed;
    feed.boughtWithRuby = true;
    feed.hourOfDay = 13;
    feed.putData();
    EXPECT_EQ(feed.getCommandId(), 22014);
    // One byte for the flag, then the hour in four bytes with the highest first, so 13 comes last.
    EXPECT_EQ(body(feed), (Bytes{1, 0, 0, 0, 13}));

    SendGetEventVereDaz state;
    state.putData();
    EXPECT_EQ(state.getCommandId(), 22013);
    EXPECT_EQ(state.getControllerId(), 1);
    EXPECT_EQ(state.getCapacity(), 1000);
    EXPECT_EQ(state.getSize(), 0);
}

TEST(WeeklyPackets, TheRankingKeepsRanksAbove98As99) {
    // The two rows stand on either side of the limit: rank 250 is stored as 99, while rank 98
    // passes unchanged. The rank is the last field of a row, so a misread text before it would
    // spoil it too.
    WireWriter rows;
    rows.i16(2)
        .i32(7)
        .text("Ash")
        .i32(500)
        .text("")
        .i32(250)
        .i32(8)
        .text("Oak")
        .i32(400)
        .text("http://a")
        .i32(98);
    const std::string data = payload(cmd::kRankingList, rows.bytes());
    // The reply is given a pointer and a length, so the bytes stay in a named string that outlives
    // the reader.
    ReceiveRankingList reply(data.data(), static_cast<int>(data.size()));
    reply.readData();
    ASSERT_FALSE(reply.readPastEnd());
    ASSERT_EQ(reply.rows.size(), 2u);
    EXPECT_EQ(reply.rows[0].rank, 99);
    EXPECT_EQ(reply.rows[1].rank, 98);
    EXPECT_EQ(reply.rows[1].avatar, "http://a");
}

TEST(WeeklyPackets, PackListsOfDifferentLengthsAreReadAsTheyCome) {
    WireWriter packs;
    // Three lists follow one another, each with its own count: one pack holding two rewards, three
    // choices, and an empty list. A reader that reused the first count for the others would lose
    // its place. The -1 among the choices is a valid value and is kept.
    packs.i16(1).i16(2).text("gold").i32(5).text("ruby").i32(1);
    packs.i16(3).i32(0).i32(-1).i32(2);
    packs.i16(0);
    const std::string data = payload(cmd::kGetSpinVereDazInfo, packs.bytes());
    ReceiveGetSpinVereDaz reply(data.data(), static_cast<int>(data.size()));
    reply.readData();
    EXPECT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.packs.size(), 1u);
    EXPECT_EQ(reply.chosen, (std::vector<int>{0, -1, 2}));
    EXPECT_TRUE(reply.received.empty());
}

TEST(WeeklyPackets, CountsAreBoundedByTheBytesAndByTheListLimit) {
    // A count the body cannot hold marks the reply short instead of sizing a list from it.
    const std::string tooMany =
        payload(cmd::kRewardInfo, WireWriter().i16(30000).i16(1).text("gold").i32(1).bytes());
    // The body claims 30000 tiers but has bytes for a single one.
    ReceiveRequestRewardInfo tiers(tooMany.data(), static_cast<int>(tooMany.size()));
    tiers.readData();
    EXPECT_TRUE(tiers.readPastEnd());
    // The reader may drop or keep the one tier it could read; what matters is that the list does
    // not grow toward the claimed count.
    EXPECT_LE(tiers.tiers.size(), 1u);

    // A long ranking is read whole, and only the first rows are kept.
    WireWriter rows;
    // Fifty rows over the limit, with their bytes really present, so this exercises the list limit
    // and not the check against the body's length.
    const int count = veredaz::kMaxEntries + 50;
    rows.i16(count);
    for (int i = 0; i < count; ++i) rows.i32(i).text("p").i32(10).text("").i32(i + 1);
    rows.i32(77);  // the reply's last bytes stay in place
    const std::string data = payload(cmd::kRankingList, rows.bytes());
    ReceiveRankingList ranking(data.data(), static_cast<int>(data.size()));
    ranking.readData();
    EXPECT_FALSE(ranking.readPastEnd());
    EXPECT_EQ(ranking.rows.size(), static_cast<size_t>(veredaz::kMaxEntries));
    // Reading 77 here proves that the 50 surplus rows were consumed and not just skipped in the
    // list; otherwise this would return part of a row.
    EXPECT_EQ(ranking.getInt(), 77);
}

TEST(WeeklyPackets, AStateReplyReadsItsTwentyFiveFieldsInOrder) {
    WireWriter state;
    // Neighbouring fields of the same width mostly get different values, such as combo 2 beside
    // old combo 5, so that a swapped pair shows up in the checks.
    state.u8(1).i32(350).text("crop_corn").i32(3).i32(40);
    state.i16(2).i32(0).i32(8).u8(1).i32(0).i32(12).u8(0);
    state.u8(2).u8(5).u8(1).u8(0).text("13:40:00").u8(3);
    state.i16(3).i32(8).i32(12).i32(20);
    state.i16(2).i32(5).i32(10);
    state.u8(2).u8(0).u8(1).u8(0);
    state.i16(2).i32(100).i32(300);
    state.i32(3000).i32(2);
    const std::string data = payload(cmd::kGetEventVereDaz, state.bytes());
    ReceiveEventVereDaz reply(data.data(), static_cast<int>(data.size()));
    reply.readData();
    // After a short read the remaining fields mean nothing, so the test stops here instead of
    // reporting them one by one.
    ASSERT_FALSE(reply.readPastEnd());
    EXPECT_TRUE(reply.event);
    EXPECT_EQ(reply.weight, 350);
    EXPECT_EQ(reply.food.id, "crop_corn");
    EXPECT_EQ(reply.food.num, 3);
    EXPECT_EQ(reply.foodWeight, 40);
    ASSERT_EQ(reply.recentSlots.size(), 2u);
    EXPECT_EQ(reply.recentSlots[1].hour, 12);
    EXPECT_FALSE(reply.recentSlots[1].fed);
    EXPECT_EQ(reply.combo, 2);
    EXPECT_EQ(reply.oldCombo, 5);
    EXPECT_TRUE(reply.canChangeFood);
    EXPECT_EQ(reply.serverTime, "13:40:00");
    EXPECT_EQ(reply.serverWeekday, 3);
    EXPECT_EQ(reply.feedHours, (std::vector<int>{8, 12, 20}));
    EXPECT_EQ(reply.comboPercents, (std::vector<int>{5, 10}));
    EXPECT_EQ(reply.feedDuration, 2);
    EXPECT_FALSE(reply.rewardReceived);
    EXPECT_EQ(reply.startWeekday, 1);
    EXPECT_EQ(reply.weightPoints, (std::vector<int>{100, 300}));
    EXPECT_EQ(reply.claryWeight, 3000);
    EXPECT_EQ(reply.claryHours, 2);

    // Cut anywhere, the reply is short.
    const std::string cut = data.substr(0, data.size() - 3);
    // Three bytes are missing from the end, so the cut falls inside the last four-byte number and
    // the fields before it are still complete.
    ReceiveEventVereDaz shortReply(cut.data(), static_cast<int>(cut.size()));
    shortReply.readData();
    EXPECT_TRUE(shortReply.readPastEnd());
}

}  // namespace
