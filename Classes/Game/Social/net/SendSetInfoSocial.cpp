/*
 * Builds the profile request, packed by putData() once the body is complete.
 */
#include "Game/Social/net/SendSetInfoSocial.h"

#include "Network/packet/CommandId.h"

SendSetInfoSocial::SendSetInfoSocial() : CPacket(1000) {
    setCommandId(cmd::kSetInfoSocial);
    setControllerId(1);
}

void SendSetInfoSocial::putData(int platform, const std::string& socialId, const std::string& avatar,
                                const std::string& name, const std::string& link) {
    // The writing order is the wire format and differs from the parameter order: the platform byte
    // goes fourth.
    putString(socialId);
    putString(avatar);
    putString(name);
    putByte(platform);
    putString(link);
    pack();
}
