#include "Game/Social/UserSocialBase.h"

void UserSocialBase::setConnected(bool value) {
    connected = value;
}
