#pragma once
// Builds one request, writes its body and sends it on the game socket; the packet lives on the stack.
#include <utility>

#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"

template <class Packet, class... Args>
void sendPacket(Args&&... args) {
    Packet packet;
    packet.putData(std::forward<Args>(args)...);
    SocketClientMgr::shared()->getQelClient()->send(&packet);
}
