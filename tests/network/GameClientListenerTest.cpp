#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Network/GameClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/ReplyTable.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"

namespace {

using namespace nettest;

// The commands the cases deliver, which the listeners declare unless a case says otherwise.
const std::vector<int> kDelivered = {cmd::kGetFishingData,
                                     cmd::kUnlockFishTent,
                                     cmd::kGetFollowing,
                                     cmd::kGetFollower,
                                     cmd::kGetHelpGiftList,
                                     cmd::kGetNoelEventStatics,
                                     cmd::kDrawLuckHorse,
                                     cmd::kKeepAlive,
                                     cmd::kUpgradeStorage,
                                     30000,
                                     31001,
                                     31003,
                                     31005};

// A feature listener that reads a set of commands and reports taking them or not.
class FeatureListener : public ListenerNetworkClient {
  public:
    FeatureListener(std::vector<int> reads, bool takes, std::vector<int> declares = kDelivered)
        : reads(std::move(reads)), takes(takes), declared("test", ReplySocket::game, std::move(declares)) {}
    const ListenedCommands& listenedCommands() const override { return declared; }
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
    ListenedCommands declared;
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
    FeatureListener fishing{{cmd::kGetFishingData, cmd::kUnlockFishTent},
                            false};  // reads its commands but never reports them taken
    FeatureListener friends{{cmd::kGetFollowing, cmd::kGetFollower}, true};
    FeatureListener later{{cmd::kGetHelpGiftList}, true};
};

TEST_F(GameClientListenerTest, FallbackWalksListenersInRegistrationOrder) {
    dispatcher.addClientListener(&fishing);
    dispatcher.addClientListener(&friends);
    dispatcher.addClientListener(&later);

    deliver(cmd::kGetFishingData, 0, {0xAA});
    EXPECT_EQ(fishing.handled, std::vector<int>{cmd::kGetFishingData});
    EXPECT_EQ(friends.offered,
              std::vector<int>{cmd::kGetFishingData});  // still offered to every later listener
    EXPECT_EQ(later.offered, std::vector<int>{cmd::kGetFishingData});
    EXPECT_TRUE(friends.handled.empty());
    EXPECT_EQ(fishing.lastPayload, (std::vector<char>{1, 0x42, 0x69, 0, static_cast<char>(0xAA)}));

    deliver(cmd::kGetFollowing);
    EXPECT_EQ(friends.handled, std::vector<int>{cmd::kGetFollowing});
    EXPECT_EQ(later.offered.size(), 1u);  // the walk ended at the listener that took it

    deliver(30000);  // read by nobody: offered to all, dropped
    EXPECT_EQ(later.offered.back(), 30000);
    EXPECT_TRUE(log.has("cmd receive: 30000"));
}

TEST_F(GameClientListenerTest, ConsumedCommandsNeverReachTheListeners) {
    dispatcher.addClientListener(&fishing);
    for (int command : {cmd::kKeepAlive, cmd::kUpgradeStorage}) deliver(command);
    EXPECT_TRUE(fishing.offered.empty());
    // The seasonal events' replies go to the listeners, where the events' managers take them.
    deliver(cmd::kGetNoelEventStatics);
    deliver(cmd::kDrawLuckHorse);
    EXPECT_EQ(fishing.offered, (std::vector<int>{cmd::kGetNoelEventStatics, cmd::kDrawLuckHorse}));
}

// A listener is offered only the commands it declares, whatever its switch would read; a declaration
// made for the whole process is listed with the others.
TEST_F(GameClientListenerTest, AListenerIsOfferedOnlyTheCommandsItDeclares) {
    FeatureListener narrow({cmd::kGetFollowing, cmd::kGetFollower}, true, {cmd::kGetFollower});
    dispatcher.addClientListener(&narrow);
    dispatcher.addClientListener(&later);
    deliver(cmd::kGetFollowing);
    deliver(cmd::kGetFollower);
    deliver(cmd::kGetHelpGiftList);
    EXPECT_EQ(narrow.offered, std::vector<int>{cmd::kGetFollower});
    EXPECT_EQ(narrow.handled, std::vector<int>{cmd::kGetFollower});
    EXPECT_EQ(later.offered, (std::vector<int>{cmd::kGetFollowing, cmd::kGetHelpGiftList}));

    const ListenedCommands& kept =
        ListenedCommands::declare("kept", ReplySocket::chat, {31009, 31007, 31009});
    EXPECT_EQ(kept.commands, (std::vector<int>{31007, 31009}));
    EXPECT_TRUE(kept.takes(31007));
    EXPECT_FALSE(kept.takes(31008));
    const std::vector<const ListenedCommands*> all = ListenedCommands::declared();
    EXPECT_NE(std::find(all.begin(), all.end(), &kept), all.end());
}

// A feature manager that leaves the dispatcher when it goes, as the game's managers do.
class LeavingListener : public FeatureListener {
  public:
    LeavingListener(GameClientListener& dispatcher, std::vector<int> reads)
        : FeatureListener(std::move(reads), true), dispatcher(dispatcher) {
        dispatcher.addClientListener(this);
    }
    ~LeavingListener() override { dispatcher.removeClientListener(this); }
    GameClientListener& dispatcher;
};

// A handler that destroys one manager and first makes others changes the list under the walk.
TEST_F(GameClientListenerTest, AHandlerThatChangesTheListenersDoesNotDisturbTheWalk) {
    struct Changing : FeatureListener {
        Changing() : FeatureListener({}, false) {}
        bool onListenerNetwork(int command, const char* payload, int length) override {
            FeatureListener::onListenerNetwork(command, payload, length);
            if (onOffer) onOffer();
            onOffer = nullptr;
            return false;
        }
        std::function<void()> onOffer;
    } changing;
    dispatcher.addClientListener(&changing);
    auto* destroyed = new LeavingListener(dispatcher, {});
    dispatcher.addClientListener(&fishing);
    dispatcher.addClientListener(&friends);
    std::vector<std::unique_ptr<LeavingListener>> born;
    changing.onOffer = [&] {
        delete destroyed;
        for (int i = 0; i < 16; ++i)
            born.push_back(std::make_unique<LeavingListener>(dispatcher, std::vector<int>{}));
    };

    deliver(cmd::kGetFollowing);
    EXPECT_EQ(fishing.offered,
              std::vector<int>{cmd::kGetFollowing});  // nobody after the removed one is skipped
    EXPECT_EQ(friends.handled, std::vector<int>{cmd::kGetFollowing});
    for (const auto& listener : born) EXPECT_TRUE(listener->offered.empty());  // made during the walk

    EXPECT_EQ(dispatcher.getListeners().size(), 3u + born.size());
    deliver(30000);
    EXPECT_EQ(born.back()->offered, std::vector<int>{30000});
    born.clear();
    EXPECT_EQ(dispatcher.getListeners().size(), 3u);
}

// Handlers of made-up tables, which note what reached them.
std::vector<std::string> tableCalls;
void firstHandler(int command, const char*, int length) {
    tableCalls.push_back("first " + std::to_string(command) + " " + std::to_string(length));
}
void secondHandler(int command, const char*, int) {
    tableCalls.push_back("second " + std::to_string(command));
}

class ReplyTablesTest : public ::testing::Test {
  protected:
    ReplyTablesTest() { tableCalls.clear(); }
    testsupport::LogCapture log;
    ReplyTable first{"first", {{31001, firstHandler}, {31002, firstHandler}}};
    ReplyTable second{"second", {{31003, secondHandler}}};
    ReplyTable clashing{"clashing", {{31004, secondHandler}, {31002, secondHandler}}};
};

TEST_F(ReplyTablesTest, ACommandGoesToItsTableAndNoOtherReachesTheTables) {
    GameClientListener dispatcher({&first, &second});
    FeatureListener listener({31001, 31003, 31005}, true);
    dispatcher.addClientListener(&listener);
    for (int command : {31001, 31003, 31005}) dispatcher.onReceived(framePacket(command, 0, {7}).get());
    EXPECT_EQ(tableCalls, (std::vector<std::string>{"first 31001 5", "second 31003"}));  // the whole payload
    EXPECT_EQ(listener.offered, std::vector<int>{31005});
}

// A reply that neither a table nor a listener takes is named once per command: a forgotten table line
// shows at its first reply, and a command the server keeps sending does not flood the log.
TEST_F(ReplyTablesTest, AReplyNoTableOrListenerTakesIsLoggedOncePerCommand) {
    GameClientListener dispatcher({&first});
    FeatureListener taking({31003}, true, {31003, 31005});
    FeatureListener declining({31005}, false, {31005});  // its feature closed
    dispatcher.addClientListener(&taking);
    dispatcher.addClientListener(&declining);
    struct Case {
        int command;
        size_t lines;  // "unrouted reply <command>" lines once it was delivered
    };
    for (const Case& c : {Case{31001, 0},  // a table's
                          Case{31003, 0},  // a listener took it
                          Case{31005, 1},  // declared, and declined by every listener
                          Case{31006, 1},  // nobody's
                          Case{31006, 1},  // the same again: not logged twice
                          Case{31005, 1}, Case{31001, 0}}) {
        dispatcher.onReceived(framePacket(c.command, 0, {7}).get());
        EXPECT_EQ(log.count("unrouted reply " + std::to_string(c.command) + ":"), c.lines) << c.command;
    }
    EXPECT_EQ(log.count("unrouted reply"), 2u);
    EXPECT_EQ(declining.offered, (std::vector<int>{31005, 31005}));  // each still offered
    // Another dispatcher, another session's: its first unrouted reply is named again.
    GameClientListener next({&first});
    next.onReceived(framePacket(31006, 0, {}).get());
    EXPECT_EQ(log.count("unrouted reply 31006:"), 2u);
}

TEST_F(ReplyTablesTest, ACommandClaimedByTwoTablesIsReportedAndTheFirstKeepsIt) {
    ReplyRoutes routes({&first, &clashing});
    EXPECT_EQ(routes.clashes(), std::vector<int>{31002});
    EXPECT_TRUE(log.has("reply 31002 is claimed by the tables first and clashing; first keeps it"));
    routes.find(31002)(31002, nullptr, 0);
    EXPECT_EQ(tableCalls, std::vector<std::string>{"first 31002 0"});
    EXPECT_EQ(routes.commands(), (std::vector<int>{31001, 31002, 31004}));
    EXPECT_EQ(routes.find(31003), nullptr);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEBUG_DEATH(GameClientListener({&first, &clashing}), "claimed by two tables");
}

}  // namespace
