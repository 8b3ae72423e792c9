#include "Network/packet/SendMining.h"

SendMining::SendMining() : CPacket(1000) {
    setCommandId(9011);
    setControllerId(1);
}

void SendMining::putData(const std::string& tool, bool boughtWithRuby) {
    putString(tool);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
