// The mine's commands on the wire: every request body, and the map data reader with the sizes and
// positions a server can get wrong.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <tuple>

#include "Game/Deco/net/ReceiveDataMining.h"
#include "Game/Deco/net/ReceiveGetDataMine.h"
#include "Game/Deco/net/SendBuildMine.h"
#include "Game/Deco/net/SendFinishBuildMine.h"
#include "Game/Deco/net/SendHarvestMine.h"
#include "Game/Deco/net/SendMining.h"
#include "Game/MineBox/net/ReceiveDropItemMineMap.h"
#include "Game/MineBox/net/ReceiveFinishMineMap.h"
#include "Game/MineBox/net/ReceiveGiftMineMap.h"
#include "Game/MineBox/net/ReceiveMineMapData.h"
#include "Game/MineBox/net/SendFeedMonsterMineMap.h"
#include "Game/MineBox/net/SendFinishBuildTrainGate.h"
#include "Game/MineBox/net/SendFinishMineMap.h"
#include "Game/MineBox/net/SendGetDataMineMap.h"
#include "Game/MineBox/net/SendReceiveGiftMineMap.h"
#include "Game/MineBox/net/SendStepTutMineMap.h"
#include "Game/MineBox/net/SendUnlockTrainGate.h"
#include "Game/MineBox/net/SendUseToolMineMap.h"
#include "Game/MineBox/net/SendUserListToolMineMap.h"
#include "Network/packet/CommandId.h"
#include "farmload/FarmBytes.h"
#include "server/standin/MineScenario.h"
#include "server/standin/Wire.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// Copies exactly getSize() bytes from getData(), so a request compares directly with a byte list.
// The expected lists start at the first field of the body, and the command id is checked apart
// through getCommandId(). Call it after putData().
template <class Packet>
Bytes body(const Packet& packet) {
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

// Builds a reply as it arrives: the header ReplyBuilder makes from command and error, then the
// data. The header takes four bytes, which with a two-byte count gives the 6 subtracted in the
// last reply test below.
Bytes replyPayload(int command, const Bytes& data, int error = 0) {
    Bytes out = farmtest::ReplyBuilder(command, error).bytes();
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

template <class Reply>
void read(Reply& reply) {
    reply.readData();
}

TEST(MinePackets, EveryRequestCarriesItsCommandAndBody) {
    struct Case {
        const char* what;
        // Returns the body and hands the command id back through its reference, so the packet can
        // stay a local of the lambda while the loop still gets both values.
        std::function<Bytes(int&)> make;
        int command;
        Bytes expected;
    };
    const Case cases[] = {
        {"data, paid call",
         [](int& c) {
             SendGetDataMineMap p;
             p.putData(true, true);
             c = p.getCommandId();
             return body(p);
         },
         7005,
         {1, 1}},
        {"data at the farm load",
         [](int& c) {
             SendGetDataMineMap p;
             p.putData(false, false);
             c = p.getCommandId();
             return body(p);
         },
         7005,
         {0, 0}},
        {"one tool use",
         [](int& c) {
             SendUseToolMineMap p;
             // The text goes out as a two-byte length (0, 12) and its characters, then each
             // coordinate as four bytes with the highest first. The -1 becomes 255 four times,
             // which pins the sign, and the flag is a single byte.
             p.putData("tool_pickaxe", 3, -1, true);
             c = p.getCommandId();
             return body(p);
         },
         7006,
         {0,   12,  't', 'o', 'o', 'l', '_', 'p', 'i', 'c', 'k', 'a',
          'x', 'e', 0,   0,   0,   3,   255, 255, 255, 255, 1}},
        {"chest",
         [](int& c) {
             SendReceiveGiftMineMap p;
             p.putData(4, 7);
             c = p.getCommandId();
             return body(p);
         },
         7007,
         {0, 0, 0, 4, 0, 0, 0, 7}},
        {"gate repair",
         [](int& c) {
             SendUnlockTrainGate p;
             p.putData(true);
             c = p.getCommandId();
             return body(p);
         },
         7008,
         {1}},
        {"gate finish",
         [](int& c) {
             SendFinishBuildTrainGate p;
             p.putData(false);
             c = p.getCommandId();
             return body(p);
         },
         7009,
         {0}},
        {"feeding",
         [](int& c) {
             SendFeedMonsterMineMap p;
             // 300 does not fit in one byte: 1 * 256 + 44 gives the final 1, 44, so this case pins
             // the byte order as well as the field order.
             p.putData(1, 2, 300);
             c = p.getCommandId();
             return body(p);
         },
         7010,
         {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 44}},
        {"finish",
         [](int& c) {
             SendFinishMineMap p;
             p.putData();
             c = p.getCommandId();
             return body(p);
         },
         7015,
         {}},
        {"tutorial step",
         [](int& c) {
             SendStepTutMineMap p;
             // The step is written as one byte, unlike the four-byte coordinates of the other
             // requests.
             p.putData(3);
             c = p.getCommandId();
             return body(p);
         },
         7017,
         {3}},
        {"mine rebuild",
         [](int& c) {
             SendBuildMine p;
             p.putData(true);
             c = p.getCommandId();
             return body(p);
         },
         9009,
         {1}},
        {"mine finish",
         [](int& c) {
             SendFinishBuildMine p;
             p.putData(false);
             c = p.getCommandId();
             return body(p);
         },
         9010,
         {0}},
        {"mining",
         [](int& c) {
             SendMining p;
             // Carries a tool name and a flag but no position, so the flag follows straight after
             // the ten letters.
             p.putData("tool_drill", false);
             c = p.getCommandId();
             return body(p);
         },
         9011,
         {0, 10, 't', 'o', 'o', 'l', '_', 'd', 'r', 'i', 'l', 'l', 0}},
        {"ore collected",
         [](int& c) {
             SendHarvestMine p;
             // Takes no arguments, yet the body is two zero bytes rather than empty as it is for
             // the map's finish request.
             p.putData();
             c = p.getCommandId();
             return body(p);
         },
         9012,
         {0, 0}},
    };
    for (const Case& c : cases) {
        // Starts at 0, an id no case expects. The call to make on the next line fills it in, so
        // the body has to be compared before the id.
        int command = 0;
        EXPECT_EQ(c.make(command), c.expected) << c.what;
        EXPECT_EQ(command, c.command) << c.what;
    }
}

// The batch is laid out by field, not by use: count and tool names, count and x values, count and
// y values, count and flags. Each count is two bytes.
TEST(MinePackets, ABatchRepeatsItsCountBeforeEachOfItsFourLists) {
    SendUserListToolMineMap one;
    // Uses are collected first and written by one putData() afterwards, because the count stands
    // in front of the first name.
    one.addUse("tool_shovel", 2, 5, false);
    one.putData();
    EXPECT_EQ(one.getCommandId(), 7019);
    EXPECT_EQ(body(one), (Bytes{0, 1, 0, 11, 't', 'o', 'o', 'l', '_', 's', 'h', 'o', 'v', 'e', 'l',
                                0, 1, 0, 0,  0,   2,   0,   1,   0,   0,   0,   5,   0,   1,   0}));
    // Two uses show the grouping that one cannot: 'a' and 'b' come together, then x 1 and 3, then
    // y 2 and 4, then the flags 0 and 1.
    SendUserListToolMineMap two;
    two.addUse("a", 1, 2, false);
    two.addUse("b", 3, 4, true);
    two.putData();
    EXPECT_EQ(body(two), (Bytes{0, 2, 0, 1, 'a', 0, 1, 'b', 0, 2, 0, 0, 0, 1, 0, 0,
                                0, 3, 0, 2, 0,   0, 0, 2,   0, 0, 0, 4, 0, 2, 0, 1}));
}

// A map data body written field by field.
struct MapBody {
    // The defaults describe a board of no cells with empty lists, so a test sets just the fields
    // it is about. Times are written as 64-bit values.
    long long gate = 0, arrival = 0, departure = 1700003600;
    int entranceX = 0, entranceY = 0;
    // Written as they stand and not derived from cells. For a well-formed body width * height must
    // equal cells.size(); some cases below break that on purpose.
    int width = 0, height = 0;
    // With a height of 3, the cell at (1, 0) is therefore entry 3.
    std::vector<std::array<int, 3>> cells;  // type, done, total, x outer y inner
    std::vector<std::tuple<std::string, bool, int, int>> monsters;
    std::vector<std::tuple<std::string, int, int>> chests;
    bool driveIn = true;
    int pickaxes = 7, step = 4;
    // Any value from 0 up replaces the real size, so -1 is the mark for "not set" and cannot
    // itself be sent as a count.
    int monsterCount = -1, chestCount = -1;  // when set, the count written instead of the list's size

    // The wire has no field names, so the order of these writes is the format: a field added,
    // dropped or resized here shifts everything after it.
    Bytes bytes() const {
        WireWriter w;
        w.i64(gate).i64(arrival).i64(departure).i32(entranceX).i32(entranceY).i16(width).i16(height);
        // Six bytes a cell: one each for type and hits done, four for the total.
        for (const auto& c : cells) w.u8(c[0]).u8(c[1]).i32(c[2]);
        w.i16(monsterCount >= 0 ? monsterCount : static_cast<int>(monsters.size()));
        for (const auto& [food, active, x, y] : monsters) w.text(food).u8(active).i32(x).i32(y);
        w.i16(chestCount >= 0 ? chestCount : static_cast<int>(chests.size()));
        for (const auto& [contents, x, y] : chests) w.text(contents).i32(x).i32(y);
        // The 11 and the 1 are compared by no assertion here; they keep the fields after them in
        // their places.
        w.i32(11).u8(driveIn).u8(1).i32(pickaxes).u8(step);
        return w.bytes();
    }
};

// The caller owns the returned reply and the bytes it was built over. Each caller declares keep
// before its unique_ptr, so the reply is destroyed first and its buffer outlives it.
ReceiveMineMapData* readMap(const MapBody& b, std::vector<char>& keep) {
    const Bytes p = replyPayload(cmd::kGetDataMineMap, b.bytes());
    keep.assign(p.begin(), p.end());
    auto* reply = new ReceiveMineMapData(keep.data(), static_cast<int>(keep.size()));
    reply->readData();
    return reply;
}

TEST(MinePackets, TheMapDataFillsItsRecordsAndKeepsTheLow32BitsOfItsTimes) {
    MapBody b;
    // One bit above the low 32 plus 5: keeping the low half must leave exactly 5.
    b.gate = (1LL << 32) + 5;
    b.entranceX = 1;
    b.width = 2;
    b.height = 3;
    // x 0: soil half dug, soil with more hits done than its total, a monster; x 1: a chest, an opened
    // chest, a wall.
    b.cells = {{2, 1, 3}, {4, 9, 3}, {7, 0, 2}, {12, 0, 1}, {12, 1, 1}, {0, 0, 0}};
    // Stands on (0, 2), the cell of type 7, so food and active flag must land on that record.
    b.monsters = {{"crop_wheat", true, 0, 2}};
    b.chests = {{R"({"gold": 50, "tool_dynamite": 1, "bad": "x"})", 1, 0}, {R"({"ruby": 2})", 1, 1}};
    std::vector<char> keep;
    std::unique_ptr<ReceiveMineMapData> reply(readMap(b, keep));
    EXPECT_FALSE(reply->readPastEnd());
    EXPECT_EQ(reply->gateBuildSince, 5);
    EXPECT_EQ(reply->departureTime, 1700003600);
    EXPECT_EQ(reply->entranceX, 1);
    EXPECT_TRUE(reply->driveIn);
    EXPECT_EQ(reply->pickaxes, 7);
    EXPECT_EQ(reply->tutorialStep, 4);
    // Three hits in total less the one done.
    EXPECT_EQ(reply->getCell(0, 0)->getNumberRequired(), 2);
    EXPECT_TRUE(reply->getCell(0, 0)->isDat());
    // More hits done than the total: nothing left, open floor.
    EXPECT_EQ(reply->getCell(0, 1)->getNumberRequired(), 0);
    EXPECT_EQ(reply->getCell(0, 1)->getType(), MineGridItem::kFloor);
    EXPECT_EQ(reply->getCell(0, 2)->getFoodRequired(), "crop_wheat");
    EXPECT_TRUE(reply->getCell(0, 2)->isActive());
    const auto& gifts = reply->getCell(1, 0)->getGifts();
    ASSERT_EQ(gifts.size(), 2u);  // the member that is no count is left out
    EXPECT_EQ(gifts[0].getItemId(), "gold");
    EXPECT_EQ(gifts[1].getCount(), 1);
    // The opened chest arrives as floor and is not counted; both chests count towards the total.
    EXPECT_EQ(reply->getCell(1, 1)->getType(), MineGridItem::kFloor);
    // Of the chests at (1, 0) and (1, 1), the second has its one hit done, leaving one to open.
    EXPECT_EQ(reply->giftLeft, 1);
    EXPECT_EQ(reply->chestCells.size(), 2u);
    EXPECT_TRUE(reply->getCell(1, 2)->isWall());
    // Cells the reply did not fill are walls.
    EXPECT_TRUE(reply->getCell(5, 5)->isWall());
    // A position outside the array gives null, not a wall as at (5, 5), so a caller with an
    // unchecked position has to test the pointer.
    EXPECT_EQ(reply->getCell(60, 0), nullptr);
}

TEST(MinePackets, AnEmptyBoardStillReadsItsListsAndTrailingFields) {
    MapBody b;
    // The board is 0 by 0, but the chest's position still lies inside the array, so its record
    // exists.
    b.chests = {{R"({"gold": 1})", 3, 3}};
    std::vector<char> keep;
    std::unique_ptr<ReceiveMineMapData> reply(readMap(b, keep));
    EXPECT_FALSE(reply->readPastEnd());
    EXPECT_EQ(reply->width, 0);
    EXPECT_EQ(reply->pickaxes, 7);
    EXPECT_EQ(reply->tutorialStep, 4);
    // A chest on a cell the board left a wall still holds its gifts but is not a chest to open.
    EXPECT_TRUE(reply->getCell(3, 3)->isWall());
}

// The cases alter a valid empty body in one respect each. shortReply says whether the reader must
// report running out of bytes; a bad position alone must not count as that.
TEST(MinePackets, CountsAndPositionsFromTheWireNeverReachPastTheRecords) {
    struct Case {
        const char* what;
        std::function<void(MapBody&)> set;
        bool shortReply;
    };
    const Case cases[] = {
        {"monsters and chests outside the array are skipped",
         [](MapBody& b) {
             b.monsters = {{"crop_wheat", true, 50, 0}, {"crop_wheat", true, -1, 3}};
             b.chests = {{R"({"gold": 1})", 0, 99}};
         },
         false},
        {"a board wider than the array: the cells beyond are read and dropped",
         [](MapBody& b) {
             // All 60 cells are present in the bytes. Those beyond the array must still be
             // consumed, or the monster count would be read out of the middle of a cell.
             b.width = 60;
             b.height = 1;
             b.cells.assign(60, {2, 0, 3});
         },
         false},
        {"a cell count the bytes cannot hold",
         [](MapBody& b) {
             // Asks for 900,000,000 cells while 15 bytes follow the sizes. At six bytes a cell the
             // total is 5.4 billion, more than 32 bits can hold.
             b.width = 30000;
             b.height = 30000;
         },
         true},
        {"a monster count the bytes cannot hold", [](MapBody& b) { b.monsterCount = 32000; }, true},
        {"a chest count the bytes cannot hold", [](MapBody& b) { b.chestCount = 32000; }, true},
        {"negative sizes read as none",
         [](MapBody& b) {
             // Both are negative because their product is a positive 9: multiplied before being
             // clamped, they would ask for nine cells and run the reply short.
             b.width = -3;
             b.height = -3;
         },
         false},
    };
    for (const Case& c : cases) {
        MapBody b;
        c.set(b);
        std::vector<char> keep;
        std::unique_ptr<ReceiveMineMapData> reply(readMap(b, keep));
        EXPECT_EQ(reply->readPastEnd(), c.shortReply) << c.what;
        // Holds for the short replies too: running out is reported, but the read position stays
        // within the buffer.
        EXPECT_LE(reply->getPosition(), reply->getLimit()) << c.what;
        // The one chest among the cases lies at (0, 99), so a longer list would mean the count of
        // 32000 was believed.
        EXPECT_LE(reply->chestCells.size(), 1u) << c.what;
    }
}

TEST(MinePackets, TheOtherRepliesReadTheirFields) {
    {
        // The count follows a text, so reading 25 also shows that the text was stepped over by its
        // length.
        const Bytes p = replyPayload(cmd::kReceiveGiftMineMap, WireWriter().text("x").i32(25).bytes());
        ReceiveGiftMineMap reply(reinterpret_cast<const char*>(p.data()), static_cast<int>(p.size()));
        read(reply);
        EXPECT_EQ(reply.count, 25);
    }
    {
        // The upper half holds 3 and must be dropped, leaving 99, as with the times of the map
        // data.
        const Bytes p = replyPayload(cmd::kFinishMineMap, WireWriter().i64((3LL << 32) + 99).bytes());
        ReceiveFinishMineMap reply(reinterpret_cast<const char*>(p.data()), static_cast<int>(p.size()));
        read(reply);
        EXPECT_EQ(reply.arrivalTime, 99);
    }
    {
        // The word null comes as an ordinary four-letter text and is kept as such. Three different
        // numbers follow, so a y of 5 proves the last one was taken.
        const Bytes p =
            replyPayload(cmd::kDropItemMineMap, WireWriter().text("null").i32(3).i32(4).i32(5).bytes());
        ReceiveDropItemMineMap reply(reinterpret_cast<const char*>(p.data()), static_cast<int>(p.size()));
        read(reply);
        EXPECT_EQ(reply.itemId, "null");
        EXPECT_EQ(reply.y, 5);
    }
    {
        // A start of -1 has every bit set, so it is still -1 after the cut to 32 bits.
        const Bytes p = replyPayload(cmd::kGetDataMine,
                                     WireWriter().i64(-1).i16(2).text("ore_gold").text("ore_silver").bytes());
        ReceiveGetDataMine reply(reinterpret_cast<const char*>(p.data()), static_cast<int>(p.size()));
        read(reply);
        EXPECT_EQ(reply.buildStart, -1);
        EXPECT_EQ(reply.ores, (std::vector<std::string>{"ore_gold", "ore_silver"}));
    }
    {
        // Promises 3000 names and sends one.
        const Bytes p = replyPayload(cmd::kMining, WireWriter().i16(3000).text("ore_gold").bytes());
        ReceiveDataMining reply(reinterpret_cast<const char*>(p.data()), static_cast<int>(p.size()));
        read(reply);
        EXPECT_TRUE(reply.readPastEnd());
        // A text needs at least its two length bytes. One name of eight letters makes ten bytes
        // after the count, so at most five entries may exist, however many were announced.
        EXPECT_LE(reply.ores.size() * 2, p.size() - 6);  // no more than the bytes after the count hold
    }
}

}  // namespace
