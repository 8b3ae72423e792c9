/*
 * Writes the picture address as the single field of the body, then packs it.
 */
#include "Game/Friend/net/SendResSaveAvatarFace.h"

#include "Network/packet/CommandId.h"

SendResSaveAvatarFace::SendResSaveAvatarFace() : CPacket(10000) {
    setCommandId(cmd::kSaveAvatarFace);
    setControllerId(1);
}

void SendResSaveAvatarFace::putData(const std::string& avatarAddress) {
    putString(avatarAddress);
    pack();
}
