#pragma once
// The game client against a stand-in server: connecting it, the bodies of a command's requests the
// server received, a marker request that tells when everything sent before it has arrived, and a round
// trip that tells when every reply sent before it has been dispatched.
#include <cstddef>
#include <functional>
#include <vector>

#include "Network/GameClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "server/standin/FrameServer.h"
#include "support/NetworkFixture.h"

namespace testsupport {

// Starts the server on an ephemeral port and connects the game client to it; true once the server has
// accepted the connection.
inline bool startAndConnect(standin::FrameServer& server) {
    if (!server.start()) return false;
    SocketClientMgr::shared()->getQelClient()->connect("127.0.0.1", server.port());
    return server.waitForConnections(1);
}

inline std::vector<standin::Bytes> bodiesOf(const std::vector<standin::Request>& requests) {
    std::vector<standin::Bytes> bodies;
    bodies.reserve(requests.size());
    for (const standin::Request& r : requests) bodies.push_back(r.body);
    return bodies;
}

// The bodies the server received for a command, stepping frames until `count` of them came (bounded).
inline std::vector<standin::Bytes> sent(const standin::FrameServer& server, int command, size_t count = 1) {
    nettest::stepUntil([&] { return server.requestsFor(command).size() >= count; });
    return bodiesOf(server.requestsFor(command));
}

// A command the game never sends.
constexpr int kMarker = 30001;

// Sends a marker request of that command and waits until the server holds it: the connection keeps the
// order of requests, so then everything the client sent before it has arrived. Counted from what the
// server holds now, which a test may have cleared. `stepFrames` steps the director while waiting (so
// replies reach the game meanwhile); otherwise the wait is on the server alone and no frame runs.
inline bool flushRequests(const standin::FrameServer& server, int marker = kMarker, bool stepFrames = false) {
    const size_t expected = server.requestsFor(marker).size() + 1;
    CPacket packet(8);
    packet.setCommandId(marker);
    SocketClientMgr::shared()->getQelClient()->send(&packet);
    if (stepFrames) return nettest::stepUntil([&] { return server.requestsFor(marker).size() >= expected; });
    return server.waitForCommand(marker, expected);
}

// Forgets what the server has received, once every request the connected client sent before now has
// arrived: a request still on its way (a server thread a loaded machine starves reads it late) would
// otherwise count as sent after.
inline void clearRequests(standin::FrameServer& server) {
    if (SocketClientMgr::shared()->getQelClient()->isConnected()) {
        EXPECT_TRUE(flushRequests(server));
    }
    server.clearRequests();
}

// A command the game never sends nor reads, which the server answers with itself.
constexpr int kRoundTrip = 30002;

// Waits until the game's dispatcher has handled every reply the server sent it before now: its pushes
// and its answers to the requests it has received. A round-trip request goes last, and its answer comes
// back after those replies, as the connection keeps their order. Steps frames meanwhile (`frame`, or
// the engine's step), bounded by the machine's time. For what must not arrive, or must have come.
inline bool settleReplies(standin::FrameServer& server, GameClientListener& dispatcher,
                          const std::function<void()>& frame = nullptr) {
    struct Echo : ListenerNetworkClient {
        const ListenedCommands& listenedCommands() const override { return commands; }
        bool onListenerNetwork(int, const char*, int) override {
            heard = true;
            return true;
        }
        ListenedCommands commands{"round trip", ReplySocket::game, {kRoundTrip}};
        bool heard = false;
    } echo;
    server.on(kRoundTrip, [](standin::FrameServer& s, const standin::Request& r) {
        s.reply(r, {kRoundTrip, 0, {}});
    });
    dispatcher.addClientListener(&echo);
    CPacket packet(8);
    packet.setCommandId(kRoundTrip);
    SocketClientMgr::shared()->getQelClient()->send(&packet);
    const bool settled = nettest::stepUntil([&] { return echo.heard; }, frame);
    dispatcher.removeClientListener(&echo);
    server.off(kRoundTrip);
    return settled;
}

}  // namespace testsupport
