#include "Network/packet/SendRequestChangeGameSocialId.h"

#include "Network/packet/CommandId.h"

SendRequestChangeGameSocialId::SendRequestChangeGameSocialId() : CPacket(1000) {
    setCommandId(cmd::kChangeGameSocialId);
    setControllerId(1);
}

void SendRequestChangeGameSocialId::putData(char platform, const std::string& socialId) {
    putString(socialId);
    putInt(newPlayer ? 1 : 0);
    putByte(platform);
    pack();
}
