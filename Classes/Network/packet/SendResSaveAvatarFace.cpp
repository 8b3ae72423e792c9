/*
 * Builds command 12009, whose whole body is the avatar address as one string.
 */
#include "Network/packet/SendResSaveAvatarFace.h"

SendResSaveAvatarFace::SendResSaveAvatarFace() : CPacket(10000) {
    setCommandId(12009);
    setControllerId(1);
}

void SendResSaveAvatarFace::putData(const std::string& avatarAddress) {
    putString(avatarAddress);
    pack();
}
