#pragma once
// How a request reaches the game server: on the current game client, which frames it, lets the send
// watch see it and writes it at once; the caller keeps the packet.
#include <utility>

class CPacket;

void sendRequest(CPacket& packet);

// Builds one request, writes its body and sends it; the packet lives on the stack.
template <class Packet, class... Args>
void sendPacket(Args&&... args) {
    Packet packet;
    packet.putData(std::forward<Args>(args)...);
    sendRequest(packet);
}

// Asks the server for both balances, the ruby (1002) and then the gold (1027); each answer comes as
// its balance push.
void askBalances();
