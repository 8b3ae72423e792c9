// The one rule for routing a reply, held on the game's dispatcher after the game's wiring, with every
// feature manager made: a reply goes through its feature's reply table, but for the commands of the
// feature managers that listen themselves. Those are the listed ones only, and each takes every
// command it declares, whatever the reply holds, so that no listener after it is offered the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Network/GameClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "replies/ReplyFixture.h"

namespace {

using replies::Reply;

// The feature managers that listen; every other reply is a table's.
const std::set<std::string>& listeningManagers() {
    static const std::set<std::string> names = {
        "ExchangePaymentObject", "PayRubiObject", "SellOffItemMgr", "FriendMgr",
        "FriendlyManager",       "GuildMgr",      "ZavaNpcObject",  "AutoPlayObject",
        "LuckyBoxObject",        "FishingObject", "HoneyObjectMgr", "MineMapWorld",
        "VereDazManager",        "AnimalManager", "SpinCar",
    };
    return names;
}

// Registered after every manager and declaring all their commands: it is offered a command only when
// the listener that declares it let the reply go on.
class Trailing : public ListenerNetworkClient {
  public:
    explicit Trailing(std::vector<int> commands)
        : commands("trailing", ReplySocket::game, std::move(commands)) {}
    const ListenedCommands& listenedCommands() const override { return commands; }
    bool onListenerNetwork(int command, const char*, int) override {
        offered.insert(command);
        return true;
    }
    ListenedCommands commands;
    std::set<int> offered;
};

class ReplyRouting : public replies::ReplyFixture {
  protected:
    void enterWithTrailing() {
        enterFarm();
        std::vector<int> all;
        for (const ListenedCommands* declared : ListenedCommands::declared())
            if (declared->socket == ReplySocket::game)
                all.insert(all.end(), declared->commands.begin(), declared->commands.end());
        trailing = std::make_unique<Trailing>(all);
        listener->addClientListener(trailing.get());
    }
    void TearDown() override {
        if (trailing) listener->removeClientListener(trailing.get());
        ReplyFixture::TearDown();
    }
    // The listener that declares the command on the game socket, or "" when a table routes it.
    static std::string declaring(int command) {
        for (const ListenedCommands* declared : ListenedCommands::declared())
            if (declared->socket == ReplySocket::game && declared->takes(command)) return declared->listener;
        return "";
    }
    std::unique_ptr<Trailing> trailing;
};

TEST_F(ReplyRouting, OnlyTheListedManagersListen) {
    enterFarm();
    std::multiset<std::string> registered;
    for (ListenerNetworkClient* l : listener->getListeners())
        registered.insert(l->listenedCommands().listener);
    EXPECT_EQ(registered, std::multiset<std::string>(listeningManagers().begin(), listeningManagers().end()));
    std::set<std::string> declarers;
    for (const ListenedCommands* declared : ListenedCommands::declared())
        if (declared->socket == ReplySocket::game) declarers.insert(declared->listener);
    EXPECT_EQ(declarers, listeningManagers());
    // The events that read their replies without listening: their commands are a table's.
    const std::vector<int> routed = listener->routedCommands();
    for (int command : {cmd::kGetNoelEventStatics, cmd::kFeedNoelItem, cmd::kGetNoelRanking,
                        cmd::kDrawLuckHorse, cmd::kGetDataHorse})
        EXPECT_TRUE(std::binary_search(routed.begin(), routed.end(), command)) << command;
}

// Each listened reply of the catalogue as a success, a success cut short to its header, a refusal with
// its body and a refusal as its header alone, in the market that reads it.
TEST_F(ReplyRouting, EveryListenerTakesEveryCommandItDeclares) {
    enterWithTrailing();
    std::set<int> tried;
    for (const Reply& reply : replies::catalogue()) {
        if (reply.socket != ReplySocket::game || declaring(reply.command).empty()) continue;
        tried.insert(reply.command);
        const standin::Bytes whole = body(reply, 3, "crop_wheat");
        const std::vector<std::pair<int, standin::Bytes>> cases = {{0, whole}, {0, {}}, {5, whole}, {5, {}}};
        for (const auto& [error, bytes] : cases) {
            trailing->offered.clear();
            deliver(reply, error, bytes);
            afterReply();
            EXPECT_FALSE(trailing->offered.count(reply.command))
                << declaring(reply.command) << " let " << reply.command << " \"" << reply.shape
                << "\" go on (error " << error << ", " << bytes.size() << " body bytes)";
        }
    }
    // Every declared command is in the catalogue (held by its own test): all of them were tried.
    for (const ListenedCommands* declared : ListenedCommands::declared()) {
        if (declared->socket != ReplySocket::game) continue;
        for (int command : declared->commands) EXPECT_TRUE(tried.count(command)) << command;
    }
}

// Outside the home market the home market's features read nothing: their listeners decline, and the
// reply goes on to whatever listens after them.
TEST_F(ReplyRouting, AClosedFeatureDeclinesItsCommands) {
    enterWithTrailing();
    const std::set<std::string> homeOnly = {"AutoPlayObject", "MineMapWorld", "VereDazManager",
                                            "AnimalManager"};
    ConfigBuild::LANGUAGE_VERSION = 1;
    for (const Reply& reply : replies::catalogue()) {
        if (reply.socket != ReplySocket::game || !homeOnly.count(declaring(reply.command))) continue;
        trailing->offered.clear();
        deliver(reply, 0, body(reply, 3, "crop_wheat"));
        EXPECT_TRUE(trailing->offered.count(reply.command))
            << declaring(reply.command) << " took " << reply.command;
    }
    ConfigBuild::LANGUAGE_VERSION = 0;
}

}  // namespace
