/*
 * Addresses the stock request by command and controller; putData() still writes its string, then
 * packs.
 */
#include "Game/HorseYearEvent/net/SendGetDataHorse2014.h"

#include "Network/packet/CommandId.h"

SendGetDataHorse2014::SendGetDataHorse2014() : CPacket(1000) {
    setCommandId(cmd::kGetDataHorse);
    setControllerId(1);
}

void SendGetDataHorse2014::putData(const std::string& unused) {
    putString(unused);
    pack();
}
