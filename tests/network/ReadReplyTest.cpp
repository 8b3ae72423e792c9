// readReply, the one reader every reply handler goes through: which bodies reach the handler under each
// policy, and the log line that names the command of a dropped one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "support/LogCapture.h"
#include "support/NetworkFixture.h"

namespace {

// A ruby balance reply (1002): the header, then an 8-byte balance cut to `bodyBytes`.
std::vector<char> balanceReply(int error, int bodyBytes) {
    std::vector<char> payload = {1, static_cast<char>(cmd::kUpdateRuby >> 8),
                                 static_cast<char>(cmd::kUpdateRuby), static_cast<char>(error)};
    for (int i = 0; i < bodyBytes; ++i) payload.push_back(i == 7 ? 42 : 0);
    return payload;
}

TEST(ReadReply, KeepsWhatEachPolicyNeedsAndLogsWhatItDrops) {
    struct Case {
        const char* name;
        int error;
        int bodyBytes;
        bool wholeOrRefused;  // kept under ReplyBody::wholeOrRefused
        bool whole;           // kept under ReplyBody::whole
    };
    const Case cases[] = {
        {"success, whole", 0, 8, true, true},          {"success, cut", 0, 5, false, false},
        {"success, header alone", 0, 0, false, false}, {"refusal, header alone", 3, 0, true, false},
        {"refusal, cut", 3, 7, true, false},           {"refusal, whole", 3, 8, true, true},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        for (ReplyBody body : {ReplyBody::wholeOrRefused, ReplyBody::whole}) {
            const bool expected = body == ReplyBody::whole ? c.whole : c.wholeOrRefused;
            const std::vector<char> payload = balanceReply(c.error, c.bodyBytes);
            ReceiveNotifyUpdateRubyGold reply(payload.data(), static_cast<int>(payload.size()));
            log.clear();
            EXPECT_EQ(readReply(reply, body), expected) << c.name;
            EXPECT_EQ(log.has("reply 1002 is shorter than its fields, dropped"), !expected) << c.name;
            if (expected && c.bodyBytes == 8) {
                EXPECT_EQ(reply.amount, 42) << c.name;
            }
        }
    }
}

TEST(ReadReply, ADroppedReplyLogsTheLineItIsGiven) {
    const std::vector<char> payload = balanceReply(0, 2);
    ReceiveNotifyUpdateRubyGold reply(payload.data(), static_cast<int>(payload.size()));
    testsupport::LogCapture log;
    EXPECT_FALSE(readReply(reply, ReplyBody::wholeOrRefused, "load reply %d cut"));
    EXPECT_TRUE(log.has("load reply 1002 cut"));
    EXPECT_FALSE(log.has("is shorter than its fields"));
}

// A refusal sent as its header alone is a normal answer where the handler takes it: it logs as a
// refusal. A body that is there but cut short, or a header alone where a body is needed, is a fault
// and keeps the buffer's assertion line.
TEST(ReadReply, OnlyAReadPastTheEndOfABodyThatIsOwedLogsTheAssertion) {
    struct Case {
        const char* name;
        int error;
        int bodyBytes;
        ReplyBody body;
        bool asserted;
        bool loggedRefusal;
    };
    const Case cases[] = {
        {"refusal, header alone, taken", 3, 0, ReplyBody::wholeOrRefused, false, true},
        {"refusal, header alone, body needed", 3, 0, ReplyBody::whole, true, false},
        {"refusal, cut", 3, 5, ReplyBody::wholeOrRefused, true, false},
        {"refusal, whole", 3, 8, ReplyBody::wholeOrRefused, false, false},
        {"success, header alone", 0, 0, ReplyBody::wholeOrRefused, true, false},
        {"success, cut", 0, 5, ReplyBody::wholeOrRefused, true, false},
        {"success, whole", 0, 8, ReplyBody::wholeOrRefused, false, false},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> payload = balanceReply(c.error, c.bodyBytes);
        ReceiveNotifyUpdateRubyGold reply(payload.data(), static_cast<int>(payload.size()));
        log.clear();
        readReply(reply, c.body);
        EXPECT_EQ(log.has("IndexOutOfBoundsException"), c.asserted);
        EXPECT_EQ(log.has("reply 1002 refused (error 3), header alone"), c.loggedRefusal);
        // Taken or not, the reader still knows it had no body.
        EXPECT_EQ(reply.readPastEnd(), c.bodyBytes < 8);
    }
}

}  // namespace
