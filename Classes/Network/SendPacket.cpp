/*
 * Passes a request to the client that the socket manager gives for the game or chat socket at the
 * time of the call; the balance questions are built on the same path.
 */
#include "Network/SendPacket.h"

#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/SendUpdateGold.h"
#include "Network/packet/SendUpdateXu.h"

void sendRequest(CPacket& packet, RequestSocket socket) {
    SocketClientMgr* sockets = SocketClientMgr::shared();
    if (socket == RequestSocket::chat)
        sockets->getChatClient()->send(&packet);
    else
        sockets->getQelClient()->send(&packet);
}

void askBalance(Balance balance) {
    if (balance == Balance::gold)
        sendPacket<SendUpdateGold>();
    else
        sendPacket<SendUpdateXu>();
}

void askBalances() {
    askBalance(Balance::ruby);
    askBalance(Balance::gold);
}
