// The catalogue of replies against what the game routes: the dispatcher's tables and the commands every
// feature listener declares, on the game socket, and the chat manager's on the chat socket.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "Network/GameClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "ReplyTables.h"
#include "hostile/ReplyShapes.h"
#include "support/ReplyCatalogue.h"

namespace {

using Route = std::pair<ReplySocket, int>;

std::string named(const Route& route) {
    return std::string(route.first == ReplySocket::chat ? "chat " : "game ") + std::to_string(route.second);
}

std::string listed(const std::set<Route>& routes) {
    std::ostringstream out;
    for (const Route& r : routes) out << " " << named(r);
    return out.str();
}

TEST(ReplyCatalogue, NamesEveryCommandTheGameRoutesAndNoOther) {
    std::set<Route> routed;
    const GameClientListener dispatcher(replyTables());
    for (int command : dispatcher.routedCommands()) routed.insert({ReplySocket::game, command});
    const size_t byTables = routed.size();
    std::set<std::string> listeners;
    for (const ListenedCommands* declared : ListenedCommands::declared()) {
        listeners.insert(declared->listener);
        for (int command : declared->commands)
            // A table's command never reaches a listener, and a listener that shares one with another
            // may never see it.
            EXPECT_TRUE(routed.insert({declared->socket, command}).second)
                << declared->listener << " declares " << named({declared->socket, command})
                << ", which a table or another listener routes";
    }
    std::set<Route> catalogued;
    for (const replies::Reply& reply : replies::catalogue()) catalogued.insert({reply.socket, reply.command});

    std::set<Route> missing, unrouted;
    for (const Route& r : routed)
        if (!catalogued.count(r)) missing.insert(r);
    for (const Route& r : catalogued)
        if (!routed.count(r)) unrouted.insert(r);
    std::cout << routed.size() << " commands routed (" << byTables << " by the tables, "
              << routed.size() - byTables << " by " << listeners.size() << " listeners), "
              << catalogued.size() << " catalogued\n";
    EXPECT_TRUE(missing.empty()) << "routed but not catalogued:" << listed(missing);
    EXPECT_TRUE(unrouted.empty()) << "catalogued but routed by nothing:" << listed(unrouted);
    EXPECT_EQ(routed.size(), catalogued.size());
}

// Every entry can be made into bodies, and says what it answers or that it is pushed.
TEST(ReplyCatalogue, EveryEntryIsWellFormed) {
    for (const replies::Reply& reply : replies::catalogue()) {
        const std::string at = std::to_string(reply.command) + " \"" + reply.shape + "\"";
        EXPECT_NO_THROW(hostile::parseShape(reply.shape)) << at;
        EXPECT_TRUE(reply.pushed || !reply.answers.empty()) << at << " answers nothing and is not pushed";
        EXPECT_EQ(reply.credit == replies::Credit::server, std::string(reply.why) != "")
            << at << ": the server's word needs its reason, and only it";
        if (reply.answers.empty()) {
            EXPECT_EQ(std::string(reply.takes) + reply.gives, "") << at << ": a push has no request";
            EXPECT_NE(reply.credit, replies::Credit::asked) << at << ": a push has no request";
        }
    }
}

}  // namespace
