/*
 * The kSailOutFishing body is the berth byte, the tool string and the bought flag as 1 or 0.
 */
#include "Game/Fishing/net/SendSailOutFishing.h"

#include "Network/packet/CommandId.h"

SendSailOutFishing::SendSailOutFishing() : CPacket(1000) {
    setCommandId(cmd::kSailOutFishing);
    setControllerId(1);
}

void SendSailOutFishing::putData(int index, const std::string& tool, bool bought) {
    putByte(index);
    putString(tool);
    putByte(bought ? 1 : 0);
    pack();
}
