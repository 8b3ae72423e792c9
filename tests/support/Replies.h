#pragma once
// Replies of the game server as the socket client hands them on, for tests that give them to a listener
// (the dispatcher, a feature's manager) without a server.
#include <memory>
#include <vector>

#include "Network/ClientListener.h"
#include "Network/packet/CPacket.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"

namespace testsupport {

// A reply's payload: controller id 1, the command id (two bytes, high first), the error byte, the body.
inline std::vector<char> replyPayload(int command, int error, const standin::Bytes& body = {}) {
    std::vector<char> payload = {1, static_cast<char>(command >> 8), static_cast<char>(command & 0xff),
                                 static_cast<char>(error)};
    payload.insert(payload.end(), body.begin(), body.end());
    return payload;
}

// The reply as the socket client makes it of a frame: the controller and command ids read, the error
// byte and the body left to the reply's reader.
inline std::unique_ptr<CPacket> replyPacket(int command, int error, const standin::Bytes& body = {}) {
    const std::vector<char> payload = replyPayload(command, error, body);
    auto packet = std::make_unique<CPacket>(payload.data(), static_cast<int>(payload.size()));
    packet->setControllerId(packet->getByte());
    packet->setCommandId(packet->getShort());
    return packet;
}

// A reply handed on stands for the server's answer to a request of the game's: one the game notes
// in flight (AskFor.h's expectAnswer) is noted first. A test of an answer to nothing hands the packet
// to the listener itself.
inline void deliverReply(ClientListener& listener, int command, int error, const standin::Bytes& body = {}) {
    expectAnswer(command, body);
    listener.onReceived(replyPacket(command, error, body).get());
}

}  // namespace testsupport
