/*
 * Fills a request with command 22010 and controller 1; putData() writes the envelope id and then
 * packs.
 */
#include "Game/HorseYearEvent/SendExchangeLuckHorse2014.h"

SendExchangeLuckHorse2014::SendExchangeLuckHorse2014() : CPacket(1000) {
    setCommandId(22010);
    setControllerId(1);
}

void SendExchangeLuckHorse2014::putData(const std::string& envelope) {
    putString(envelope);
    pack();
}
