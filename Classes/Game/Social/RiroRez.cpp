#include "Game/Social/RiroRez.h"

void RiroRez::sendTrackLoginVuri(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

void RiroRez::setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook*) {}
