#include "Network/packet/SendAuthenTokenVuri.h"

SendAuthenTokenVuri::SendAuthenTokenVuri() : CPacket(1000) {
    setCommandId(1040);
    setControllerId(1);
}

void SendAuthenTokenVuri::putData(const std::string& accessToken) {
    putString(accessToken);
    pack();
}
