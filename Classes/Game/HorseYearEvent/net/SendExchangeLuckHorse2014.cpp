/*
 * Addresses the exchange request by command and controller; putData() writes the envelope id and
 * then packs.
 */
#include "Game/HorseYearEvent/net/SendExchangeLuckHorse2014.h"

#include "Network/packet/CommandId.h"

SendExchangeLuckHorse2014::SendExchangeLuckHorse2014() : CPacket(1000) {
    setCommandId(cmd::kExchangeLuckHorse);
    setControllerId(1);
}

void SendExchangeLuckHorse2014::putData(const std::string& envelope) {
    putString(envelope);
    pack();
}
