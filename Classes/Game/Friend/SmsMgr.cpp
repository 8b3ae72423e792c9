/*
 * Passes each call straight to a host helper and keeps nothing between calls.
 */
#include "Game/Friend/SmsMgr.h"

#include "host/HostBridge.h"
#include "host/PhoneUtility.h"
#include "host/SmsHelper.h"

namespace {

// JNI class path, written with slashes, for the two calls that go through the generic bridge.
constexpr const char* kUtility = "com/qel/veltaro/UtilityHelper";

}  // namespace

void SmsMgr::SendSMS(const std::string& number, const std::string& text) {
    host::SmsHelper::sendSms(number, text);
}

void SmsMgr::CallHttpRequest(const std::string& url) {
    host::SmsHelper::callHttpRequest(url);
}

void SmsMgr::CallFacebookLink(const std::string& first, const std::string& second) {
    host::SmsHelper::openLinkFacebook(first, second);
}

bool SmsMgr::hadPackageInfo(const std::string& packageId) {
    // The descriptor means one Java String in and a boolean out, so it must change together with
    // the Java method's signature.
    return host::HostBridge::callBool(kUtility, "checkExistApp", "(Ljava/lang/String;)Z", {packageId}, false);
}

void SmsMgr::deleteCacheAvatar() {
    host::HostBridge::call(kUtility, "deleteCacheImage", "()V");
}

int SmsMgr::getMccMncNetWork() {
    return host::PhoneUtility::getMccMncNetwork();
}
