#include "host/PhoneUtility.h"

#include "host/HostBridge.h"

namespace host {

namespace {
std::string text(const char* method) {
    return HostBridge::callString(PhoneUtility::kClass, method, "()Ljava/lang/String;");
}
}  // namespace

std::string PhoneUtility::getQuentaRefCode() {
    return text("getQuentaRefCode");
}
std::string PhoneUtility::getPhoneNumber() {
    return text("getPhoneNumber");
}
std::string PhoneUtility::getMailAccount() {
    return text("getMailAccount");
}
std::string PhoneUtility::getIMEI() {
    return text("getIMEI");
}
std::string PhoneUtility::getExternalDataPath() {
    return text("getExternalDataPath");
}
std::string PhoneUtility::getOSVersion() {
    return text("getOSVersion");
}
std::string PhoneUtility::getDeviceModel() {
    return text("getDeviceModel");
}

int64_t PhoneUtility::getAvailableMemory() {
    return HostBridge::callLong(kClass, "getAvailableMemory", "()J");
}

int32_t PhoneUtility::getMccMncNetwork() {
    return HostBridge::callInt(kClass, "getMccMncNetwork", "()I");
}

int32_t PhoneUtility::getVersionCode() {
    return HostBridge::callInt(kClass, "getVersionCode", "()I");
}

}  // namespace host
