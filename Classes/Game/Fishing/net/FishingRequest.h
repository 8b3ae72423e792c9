#pragma once
// Sends one fishing request: the packet is built, filled, handed to the game client and dropped.
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"

template <typename Packet, typename... Args>
void sendFishingRequest(Args... args) {
    Packet packet;
    packet.putData(args...);
    SocketClientMgr::shared()->getQelClient()->send(&packet);
}
