/*
 * Addresses the draw request by command and controller; putData() writes the envelope id and then
 * packs.
 */
#include "Game/HorseYearEvent/net/SendDrawLuckHorse2014.h"

#include "Network/packet/CommandId.h"

SendDrawLuckHorse2014::SendDrawLuckHorse2014() : CPacket(1000) {
    setCommandId(cmd::kDrawLuckHorse);
    setControllerId(1);
}

void SendDrawLuckHorse2014::putData(const std::string& envelope) {
    putString(envelope);
    pack();
}
