#pragma once
// How a request reaches a server: on the current client of its socket, which frames it, lets the send
// watch see it and writes it at once; the caller keeps the packet.
#include <utility>

class CPacket;

// The socket a request goes out on: the game server's (QelClient) or the guild chat's (ChatClient).
enum class RequestSocket { game, chat };

void sendRequest(CPacket& packet, RequestSocket socket = RequestSocket::game);

// Builds one request, writes its body and sends it; the packet lives on the stack.
template <class Packet, class... Args>
void sendPacketOn(RequestSocket socket, Args&&... args) {
    Packet packet;
    packet.putData(std::forward<Args>(args)...);
    sendRequest(packet, socket);
}

// The same, to the game server.
template <class Packet, class... Args>
void sendPacket(Args&&... args) {
    sendPacketOn<Packet>(RequestSocket::game, std::forward<Args>(args)...);
}

// The one way to ask the server for the player's balances: the ruby (1002, SendUpdateXu) or the gold
// (1027, SendUpdateGold); each answer comes as its balance push (ReceiveNotifyUpdateRubyGold).
enum class Balance { ruby, gold };
void askBalance(Balance balance);
// Both, the ruby and then the gold.
void askBalances();
