#include "Game/Social/FacebookMgr.h"

#include "Game/Friend/FriendObj.h"
#include "Game/Social/SocialMgr.h"
#include "host/HostBridge.h"

namespace {
constexpr const char* kHostClass = "com/qel/social/FacebookMgr";

bool callHost(const char* method) { return host::HostBridge::call(kHostClass, method, "()V"); }
}  // namespace

FacebookMgr::~FacebookMgr() { clearListFriend(); }

void FacebookMgr::login() { callHost("login"); }

void FacebookMgr::inviteFriend() { callHost("inviteFriend"); }

// The farm load waits for the host's answer; without a host to ask, the stored session cannot be
// confirmed and the load goes on as logged out.
void FacebookMgr::validConnectedInit() {
    if (!callHost("validConnectedInit")) SocialMgr::shared()->validFaceConnectedInit(0, "");
}

void FacebookMgr::requestGetInfoProfileOwner() {}

void FacebookMgr::logOut() {
    token.clear();
    callHost("logOut");
}

void FacebookMgr::clearListFriend() {
    for (auto& entry : friends) delete entry.second;
    friends.clear();
}

void FacebookMgr::setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply) {
    SocialMgr::setDataInfoFriendSocial(reply, &friends);
}

void FacebookMgr::requestUpdateFriendAvatars(const std::vector<std::string>&) {}
