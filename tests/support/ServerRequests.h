#pragma once
// The game client against a stand-in server: connecting it, the bodies of a command's requests the
// server received, and a marker request that tells when everything sent before it has arrived.
#include <cstddef>
#include <vector>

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

}  // namespace testsupport
