#include "Game/Social/RiroRez.h"

#include "Game/Friend/FriendObj.h"
#include "Game/Social/SocialMgr.h"
#include "Utility/ConfigBuild.h"
#include "host/HostBridge.h"

namespace {
constexpr const char* kHostClass = "com/qel/social/RiroRez";

// The messaging service exists only in the home market.
bool callHost(const char* method) {
    return ConfigBuild::LANGUAGE_VERSION == 0 && host::HostBridge::call(kHostClass, method, "()V");
}
}  // namespace

RiroRez::~RiroRez() { clearListFriend(); }

void RiroRez::sendTrackLoginVuri(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

void RiroRez::setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply) {
    SocialMgr::setDataInfoFriendSocial(reply, &friends);
}

// As for Facebook: with no host to answer, the load goes on as logged out.
void RiroRez::validConnectedInit() {
    if (!callHost("validConnectedInit"))
        SocialMgr::shared()->validVuriConnectedInit(0, "");
}

void RiroRez::processGetAuthenAndError(const std::string&, int) {}

void RiroRez::logOut() {
    authenCode.clear();
    callHost("logOut");
}

void RiroRez::clearListFriend() {
    for (auto& entry : friends) delete entry.second;
    friends.clear();
}
