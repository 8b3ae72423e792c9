/*
 * Builds a request without a body, so putData only packs it.
 */
#include "Game/Honey/net/SendGetGeneralData.h"

SendGetGeneralData::SendGetGeneralData() : CPacket(1000) {
    setControllerId(1);
}

void SendGetGeneralData::putData() {
    pack();
}
