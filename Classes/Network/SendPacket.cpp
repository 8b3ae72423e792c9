#include "Network/SendPacket.h"

#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/SendUpdateGold.h"
#include "Network/packet/SendUpdateXu.h"

void sendRequest(CPacket& packet) {
    SocketClientMgr::shared()->getQelClient()->send(&packet);
}

void askBalances() {
    sendPacket<SendUpdateXu>();
    sendPacket<SendUpdateGold>();
}
