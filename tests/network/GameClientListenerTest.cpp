#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Network/GameClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/packet/CPacket.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"

namespace {

using namespace nettest;

// A feature listener that reads a set of commands and reports taking them or not.
class FeatureListener : public ListenerNetworkClient {
  public:
    FeatureListener(std::vector<int> reads, bool takes) : reads(std::move(reads)), takes(takes) {}
    bool onListenerNetwork(int command, const char* payload, int length) override {
        offered.push_back(command);
        for (int c : reads)
            if (c == command) {
                handled.push_back(command);
                lastPayload.assign(payload, payload + length);
                return takes;
            }
        return false;
    }
    std::vector<int> reads;
    bool takes;
    std::vector<int> offered;
    std::vector<int> handled;
    std::vector<char> lastPayload;
};

std::unique_ptr<CPacket> framePacket(int command, int error, std::vector<unsigned char> body = {}) {
    return testsupport::replyPacket(command, error, body);
}

class GameClientListenerTest : public ::testing::Test {
  protected:
    void deliver(int command, int error = 0, std::vector<unsigned char> body = {}) {
        dispatcher.onReceived(framePacket(command, error, std::move(body)).get());
    }
    testsupport::LogCapture log;
    GameClientListener dispatcher;
    FeatureListener fishing{{17001, 17002}, false};  // reads its commands but never reports them taken
    FeatureListener friends{{12006, 12007}, true};
    FeatureListener later{{20001}, true};
};

TEST_F(GameClientListenerTest, FallbackWalksListenersInRegistrationOrder) {
    dispatcher.addClientListener(&fishing);
    dispatcher.addClientListener(&friends);
    dispatcher.addClientListener(&later);

    deliver(17001, 0, {0xAA});
    EXPECT_EQ(fishing.handled, std::vector<int>{17001});
    EXPECT_EQ(friends.offered, std::vector<int>{17001});  // still offered to every later listener
    EXPECT_EQ(later.offered, std::vector<int>{17001});
    EXPECT_TRUE(friends.handled.empty());
    EXPECT_EQ(fishing.lastPayload, (std::vector<char>{1, 0x42, 0x69, 0, static_cast<char>(0xAA)}));

    deliver(12006);
    EXPECT_EQ(friends.handled, std::vector<int>{12006});
    EXPECT_EQ(later.offered.size(), 1u);  // the walk ended at the listener that took it

    deliver(30000);  // read by nobody: offered to all, dropped
    EXPECT_EQ(later.offered.back(), 30000);
    EXPECT_TRUE(log.has("cmd receive: 30000"));
}

TEST_F(GameClientListenerTest, ConsumedCommandsNeverReachTheListeners) {
    dispatcher.addClientListener(&fishing);
    for (int command : {50, 9004}) deliver(command);
    EXPECT_TRUE(fishing.offered.empty());
    // The seasonal events' replies go to the listeners, where the events' managers take them.
    deliver(22001);
    deliver(22008);
    EXPECT_EQ(fishing.offered, (std::vector<int>{22001, 22008}));
}

TEST_F(GameClientListenerTest, SessionMessagesAreNotOfferedToListeners) {
    dispatcher.addClientListener(&fishing);
    for (int command : {0, 1, 999, 1001, 1004, 1007, 1012, 1019, 1051}) deliver(command, 3);
    EXPECT_TRUE(fishing.offered.empty());
}

}  // namespace
