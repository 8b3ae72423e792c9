#include "Game/Friend/SmsMgr.h"

#include "host/HostBridge.h"

namespace {

constexpr const char* kSocial = "com/qel/social/SmsMgr";
constexpr const char* kUtility = "com/qel/veltaro/UtilityHelper";
constexpr const char* kPhone = "com/qel/veltaro/PhoneUtility";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

void SmsMgr::SendSMS(const std::string& number, const std::string& text) {
    host::HostBridge::call(kSocial, "sendSms", kTwoTexts, {number, text});
}

void SmsMgr::CallHttpRequest(const std::string& url) {
    host::HostBridge::call(kSocial, "callHttpRequest", kOneText, {url});
}

void SmsMgr::CallFacebookLink(const std::string& first, const std::string& second) {
    host::HostBridge::call(kSocial, "openLinkFacebook", kTwoTexts, {first, second});
}

bool SmsMgr::hadPackageInfo(const std::string& packageId) {
    return host::HostBridge::callBool(kUtility, "checkExistApp", "(Ljava/lang/String;)Z", {packageId}, false);
}

void SmsMgr::deleteCacheAvatar() {
    host::HostBridge::call(kUtility, "deleteCacheImage", "()V");
}

int SmsMgr::getMccMncNetWork() {
    return host::HostBridge::callInt(kPhone, "getMccMncNetwork", "()I", {}, 0);
}
