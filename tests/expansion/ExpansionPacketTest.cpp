// The opened-parts reply (7004) as the dispatcher receives it: read in arrival order, applied whatever
// its error byte, and a body cut short dropped whole; the request bodies of 7004 and 9016.
#include "ExpansionFixture.h"
#include "Game/Expansion/net/ReceiveGetExpansionData.h"
#include "Game/Expansion/net/SendExpandLand.h"
#include "Game/Expansion/net/SendGetExpansionData.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// A received payload: controller id, command id, error byte, then the body.
std::vector<char> payload(int command, int error, const Bytes& body) {
    return testsupport::replyPayload(command, error, body);
}

Bytes requestBody(const CPacket& request) {
    const auto* data = reinterpret_cast<const uint8_t*>(request.getData());
    return Bytes(data, data + request.getSize());
}

class ExpansionPacketTest : public ExpansionTest {
  protected:
    void deliver(int error, const Bytes& body) {
        std::vector<char> bytes = payload(cmd::kGetExpansionData, error, body);
        CPacket packet(bytes.data(), static_cast<int>(bytes.size()));
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        dispatcher.onReceived(&packet);
    }
    GameClientListener dispatcher;
};

TEST_F(ExpansionPacketTest, ReplyBodiesAreReadWholeOrMarkedShort) {
    struct Case {
        const char* what;
        Bytes body;
        std::vector<std::string> parts;
        bool short_;
    } cases[] = {
        {"two names", WireWriter().i16(2).text("2").text("10").bytes(), {"2", "10"}, false},
        {"an empty list", WireWriter().i16(0).bytes(), {}, false},
        {"no body at all", {}, {}, false},
        {"a negative count", WireWriter().i16(-3).text("1").bytes(), {}, false},
        {"a count beyond the names", WireWriter().i16(3).text("1").bytes(), {}, true},
        {"a name cut short", WireWriter().i16(1).i16(40).bytes(), {}, true},
        {"a count of one byte", Bytes{0}, {}, false},
    };
    for (const Case& c : cases) {
        std::vector<char> bytes = payload(cmd::kGetExpansionData, 0, c.body);
        ReceiveGetExpansionData reply(bytes.data(), static_cast<int>(bytes.size()));
        reply.readData();
        EXPECT_EQ(reply.readPastEnd(), c.short_) << c.what;
        if (!c.short_) {
            EXPECT_EQ(reply.parts, c.parts) << c.what;
        }
    }
}

TEST_F(ExpansionPacketTest, TheDispatcherRebuildsTheLockedLandFromTheReply) {
    deliver(0, WireWriter().i16(1).text("1").bytes());
    EXPECT_EQ(mgr->getLockedParts(), std::vector<std::string>{"2"});
    // A refusal carries no list: every part is locked.
    deliver(3, {});
    EXPECT_EQ(mgr->getLockedParts(), (std::vector<std::string>{"1", "2"}));
    // A list cut short is not applied, and the land shown before does not stay locked either.
    deliver(0, WireWriter().i16(2).text("1").bytes());
    EXPECT_TRUE(mgr->getLockedParts().empty());
    EXPECT_TRUE(lockedTiles().empty());
}

TEST_F(ExpansionPacketTest, RequestsCarryTheOwnerAndThePartName) {
    SendGetExpansionData ask;
    ask.putData(900002);
    EXPECT_EQ(ask.getCommandId(), 7004);
    EXPECT_EQ(requestBody(ask), WireWriter().i32(900002).bytes());
    SendExpandLand open;
    open.partName = "17";
    open.putData();
    EXPECT_EQ(open.getCommandId(), 9016);
    EXPECT_EQ(open.getControllerId(), 1);
    EXPECT_EQ(requestBody(open), WireWriter().text("17").bytes());
}

}  // namespace
