/*
 * Sets the packet's ids when constructed; putData writes the name first and packs it last.
 */
#include "Game/Hud/net/SendRequestChangeFarmName.h"

#include "Network/packet/CommandId.h"

SendRequestChangeFarmName::SendRequestChangeFarmName() : CPacket(1000) {
    setCommandId(cmd::kChangeFarmName);
    setControllerId(1);
}

void SendRequestChangeFarmName::putData(const std::string& farmName) {
    putString(farmName);
    pack();
}
