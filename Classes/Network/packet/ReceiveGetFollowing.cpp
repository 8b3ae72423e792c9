/*
 * Runs the parent's parsing first, because the avatar texts follow its data.
 */
#include "Network/packet/ReceiveGetFollowing.h"

void ReceiveGetFollowing::readData() {
    ReceiveGetInfoFriendFacebook::readData();
    readTexts(avatars);
}
