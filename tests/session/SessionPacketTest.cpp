/*
 * Pins the wire format of the session's packets from both ends. Requests are filled through
 * putData and their bodies compared with literal bytes, while command and controller ids are
 * checked through getters because the body does not hold them. Replies go the other way:
 * ReplyBuilder writes header and body, the bytes are copied out, and the receiving class parses
 * the copy through readData before its fields are checked. Cut or altered copies show that a
 * reader flags missing bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Achievement/net/SendGetAchivementData.h"
#include "Game/Deco/net/SendGetDataMine.h"
#include "Game/Deco/net/SendGetPosStorage.h"
#include "Game/Production/net/CmdSendGetFarmData.h"
#include "Game/Production/net/SendGetFruitTreeData.h"
#include "Game/net/SendGetMapItemData.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CmdReceiveNotifyUserId.h"
#include "Network/packet/CmdSendGetPlayerInfo.h"
#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/CmdSendLogin.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveError.h"
#include "Network/packet/SendDeviceInfo.h"
#include "Network/packet/SendGeneral.h"
#include "Network/packet/SendRequestChangeGameSocialId.h"
#include "support/LogCapture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies exactly getSize() bytes, not the packet's whole capacity, so unused room in the buffer
// never enters a comparison.
Bytes body(const CPacket& p) {
    return Bytes(p.getData(), p.getData() + p.getSize());
}

// A reply payload: header (controller 1, command, error) then a body written by the caller.
struct ReplyBuilder : CPacket {
    // The header takes 1 + 2 + 1 = 4 bytes, which is why a reply cut to 4 bytes further down has a
    // header and no body.
    ReplyBuilder(int command, int error) : CPacket(4096) {
        putByte(1);
        putShort(command);
        putByte(error);
    }
    Bytes bytes() const { return Bytes(getData(), getData() + getSize()); }
};

// Writes the body in the order the reader consumes it, so a field moved, added or resized here
// must change in CmdReceiveGetPlayerInfo as well. The free speed-up list comes last: with
// freeCount 0 the count is the final byte, which the 127 case relies on. With duplicate set, every
// entry has the same name but its own count, 10, 11 and so on.
void writePlayerInfo(ReplyBuilder& b, int freeCount, bool duplicate) {
    b.putInt(100);            // gold
    b.putInt(20);             // ruby
    b.putInt(300);            // exp
    b.putInt(7);              // level
    b.putShort(12);           // tutorial step
    // Needs more than 32 bits: a reader keeping only the low half would get 705032704.
    b.putLong(5000000000LL);  // server time past 2038
    b.putString("pid");
    b.putString("pname");
    b.putInt(151);  // latest version
    b.putString("https://example.invalid/update");
    b.putString("Green acres");
    for (int t = 1; t <= 4; ++t) b.putInt(t);
    b.putString("avatar");
    b.putByte(1);  // visit by Facebook
    b.putByte(1);  // can use payment
    b.putInt(3);   // sub-product id
    b.putString("REF");
    b.putInt(44);  // friendly points
    b.putInt(5);
    b.putInt(6);
    // The reader has to step over these 8 bytes; if it did not, the voted flag would be taken from
    // an 0xFF byte instead of the 1 that follows.
    b.putInt(-1);  // two unused ints
    b.putInt(-1);
    b.putByte(1);                  // voted
    b.putByte(3);                  // shop lock state
    // The low 32 bits are just 10, so a truncated read is easy to spot.
    b.putLong(4294967296LL + 10);  // lock wait end
    b.putByte(freeCount);
    for (int i = 0; i < freeCount; ++i) {
        b.putString(duplicate ? "crop_wheat" : "crop_" + std::to_string(i));
        b.putInt(10 + i);
    }
}

TEST(SessionRequests, BodiesByteForByte) {
    CmdSendHandshake handshake;
    handshake.putData();
    EXPECT_EQ(body(handshake), (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x6F}));
    EXPECT_EQ(handshake.getControllerId(), 0);
    EXPECT_EQ(handshake.getCommandId(), 0);
    EXPECT_EQ(handshake.getCapacity(), 20);

    CmdSendLogin login;
    login.putData(-1, "-1", 2, 150, 0, "");
    // In order: -1 as four bytes, "-1" as a two-byte length and its characters 2D 31, 2 as one
    // byte, 150 as 00 00 00 96 with the high byte first, 0 as four bytes, and the empty text as a
    // zero length.
    EXPECT_EQ(body(login), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x02, 0x2D, 0x31, 0x02, 0x00, 0x00, 0x00,
                                  0x96, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(login.getCommandId(), 1);
    EXPECT_EQ(login.getControllerId(), 1);

    SendGeneral general;
    // SendGeneral gets its command from the caller, and that command does not appear in the body
    // checked below.
    general.setCommandId(cmd::kKeepAlive);
    general.putData();
    EXPECT_EQ(body(general), (Bytes{0x00, 0x00, 0x00, 0x6F}));

    CmdSendGetPlayerInfo info;
    info.putData(2);
    EXPECT_EQ(body(info), (Bytes{0, 0, 0, 2}));
    EXPECT_EQ(info.getCommandId(), 1001);
}

TEST(SessionRequests, FarmRequestsCarryOneEmptyText) {
    std::unique_ptr<CPacket> packets[] = {
        std::make_unique<CmdSendGetFarmData>(), std::make_unique<SendGetFruitTreeData>(),
        std::make_unique<SendGetMapItemData>(), std::make_unique<SendGetPosStorage>(),
        std::make_unique<SendGetDataMine>()};
    // putData is called on the concrete type, so each cast must name the class made at the same
    // index above; the command numbers below follow that order too.
    static_cast<CmdSendGetFarmData&>(*packets[0]).putData();
    static_cast<SendGetFruitTreeData&>(*packets[1]).putData();
    static_cast<SendGetMapItemData&>(*packets[2]).putData();
    static_cast<SendGetPosStorage&>(*packets[3]).putData();
    static_cast<SendGetDataMine&>(*packets[4]).putData();
    const int commands[] = {2001, 8001, 7001, 9007, 9008};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(packets[i]->getCommandId(), commands[i]);
        EXPECT_EQ(packets[i]->getControllerId(), 1);
        EXPECT_EQ(packets[i]->getCapacity(), 1000);
        // An empty text is still two bytes on the wire, its zero length. The achievement request
        // below differs: it writes nothing at all.
        EXPECT_EQ(body(*packets[i]), (Bytes{0x00, 0x00})) << commands[i];
    }
    SendGetAchivementData achievements;
    achievements.putData();
    EXPECT_EQ(achievements.getCommandId(), 9023);
    EXPECT_EQ(achievements.getSize(), 0);
}

TEST(SessionRequests, DeviceReportAndAccountSwitch) {
    SendDeviceInfo device;
    device.putData("", "", "");
    // Three empty texts of two length bytes each. The round brackets matter: Bytes{6, 0} would be
    // the two bytes 6 and 0.
    EXPECT_EQ(body(device), Bytes(6, 0));
    EXPECT_EQ(device.getCommandId(), 1021);

    SendRequestChangeGameSocialId change;
    EXPECT_FALSE(change.newPlayer);
    change.newPlayer = true;
    change.putData(2, "vu42");
    // The text goes first although it is the second argument, and the 2 closes the body.
    EXPECT_EQ(body(change), (Bytes{0x00, 0x04, 'v', 'u', '4', '2', 0x00, 0x00, 0x00, 0x01, 0x02}));
    EXPECT_EQ(change.getCommandId(), 1019);
}

TEST(SessionReplies, PlayerInfoReadsEveryFieldIn64BitTime) {
    ReplyBuilder b(cmd::kGetPlayerInfo, 0);
    writePlayerInfo(b, 2, false);
    const Bytes wire = b.bytes();
    CmdReceiveGetPlayerInfo r(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
    r.readData();
    EXPECT_FALSE(r.readPastEnd());
    // Together with the check above, this shows the reader used exactly the bytes written: reading
    // too little would leave a remainder, reading too much would set the flag.
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_EQ(r.getCommandId(), 1001);
    EXPECT_EQ(r.gold, 100);
    EXPECT_EQ(r.ruby, 20);
    EXPECT_EQ(r.exp, 300);
    EXPECT_EQ(r.level, 7);
    EXPECT_EQ(r.tutorialStep, 12);
    EXPECT_EQ(r.serverTime, 5000000000LL);
    EXPECT_EQ(r.paymentId, "pid");
    EXPECT_EQ(r.paymentName, "pname");
    EXPECT_EQ(r.latestVersion, 151);
    EXPECT_EQ(r.updateLink, "https://example.invalid/update");
    EXPECT_EQ(r.farmName, "Green acres");
    EXPECT_EQ(r.tickets[0], 1);
    EXPECT_EQ(r.tickets[3], 4);
    EXPECT_EQ(r.avatar, "avatar");
    EXPECT_EQ(r.visitByFacebook, 1);
    EXPECT_TRUE(r.canUsePayment);
    EXPECT_EQ(r.subProductId, 3);
    EXPECT_EQ(r.refCode, "REF");
    EXPECT_EQ(r.friendlyPoints, 44);
    EXPECT_EQ(r.animalTickets[0], 5);
    EXPECT_EQ(r.animalTickets[1], 6);
    EXPECT_EQ(r.voted, 1);
    EXPECT_EQ(r.shopLockState, 3);
    EXPECT_EQ(r.shopLockWaitEnd, 4294967296LL + 10);
    EXPECT_EQ(r.freeSpeedUps.size(), 2u);
    EXPECT_EQ(r.freeSpeedUps.at("crop_1"), 11);
}

TEST(SessionReplies, PlayerInfoFreeSpeedUpList) {
    ReplyBuilder none(cmd::kGetPlayerInfo, 0);
    writePlayerInfo(none, 0, false);
    Bytes wire = none.bytes();
    CmdReceiveGetPlayerInfo r0(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
    r0.readData();
    EXPECT_TRUE(r0.freeSpeedUps.empty());
    EXPECT_EQ(r0.remaining(), 0);  // ends right after the count byte
    EXPECT_FALSE(r0.readPastEnd());

    ReplyBuilder dup(cmd::kGetPlayerInfo, 0);
    writePlayerInfo(dup, 2, true);
    wire = dup.bytes();
    CmdReceiveGetPlayerInfo r2(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
    r2.readData();
    // The wire holds crop_wheat twice, with 10 and then 11, and the map keeps a single entry. The
    // size is asserted first because at() throws on a missing key.
    ASSERT_EQ(r2.freeSpeedUps.size(), 1u);
    EXPECT_EQ(r2.freeSpeedUps.at("crop_wheat"), 10);  // the first count wins
}

TEST(SessionReplies, ShortRepliesAreFlagged) {
    testsupport::LogCapture quiet;  // the short replies log their drops
    ReplyBuilder b(cmd::kGetPlayerInfo, 0);
    writePlayerInfo(b, 3, false);
    Bytes wire = b.bytes();
    // 4 leaves the header alone; 20 adds 16 bytes, the four ints up to level, and stops before the
    // tutorial step; the last cut takes one byte off the third entry's count.
    for (size_t cut : {size_t{4}, size_t{20}, wire.size() - 1}) {
        CmdReceiveGetPlayerInfo r(reinterpret_cast<const char*>(wire.data()), static_cast<int>(cut));
        r.readData();
        EXPECT_TRUE(r.readPastEnd()) << cut;
    }
    // A count of 127 entries with bytes for none reads no entry.
    ReplyBuilder big(cmd::kGetPlayerInfo, 0);
    writePlayerInfo(big, 0, false);
    wire = big.bytes();
    // With no entries written, the last byte is the count, so this promises 127 entries while none
    // follow.
    wire.back() = 127;
    CmdReceiveGetPlayerInfo r(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
    r.readData();
    EXPECT_TRUE(r.readPastEnd());
    EXPECT_TRUE(r.freeSpeedUps.empty());

    ReplyBuilder notify(cmd::kNotifyUserId, 0);
    notify.putString("42");
    notify.putString("sig");
    wire = notify.bytes();
    CmdReceiveNotifyUserId n(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
    n.readData();
    EXPECT_EQ(n.userId, "42");
    EXPECT_EQ(n.sign, "sig");
    EXPECT_FALSE(n.readPastEnd());

    ReplyBuilder error(999, 5);
    error.putInt(2001);
    wire = error.bytes();
    ReceiveError e(reinterpret_cast<const char*>(wire.data()), static_cast<int>(wire.size()));
    e.readData();
    // The error code comes from the header, while the body names the request that failed, here
    // 2001, the farm data request, and not the reply's own 999.
    EXPECT_EQ(e.getErrorCode(), 5);
    EXPECT_EQ(e.failedCommand, 2001);
}

}  // namespace
