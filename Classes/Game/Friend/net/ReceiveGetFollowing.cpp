#include "Game/Friend/net/ReceiveGetFollowing.h"

// The lists are read as the social friends' are, but a follow list is applied only whole: a list cut
// short or a count missing (the body ended before the avatars' count) marks the reply short.
void ReceiveGetFollowing::readData() {
    ReceiveGetInfoFriendFacebook::readData();
    const bool avatarCount = !wasCut() && remaining() >= 2;
    readTexts(avatars);
    if (!avatarCount || wasCut()) markShort();
}
