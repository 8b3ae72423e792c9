/*
 * Writes the tool before the ruby byte, an order the reader must share.
 */
#include "Game/Deco/net/SendMining.h"

#include "Network/packet/CommandId.h"

SendMining::SendMining() : CPacket(1000) {
    setCommandId(cmd::kMining);
    setControllerId(1);
}

void SendMining::putData(const std::string& tool, bool boughtWithRuby) {
    putString(tool);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
