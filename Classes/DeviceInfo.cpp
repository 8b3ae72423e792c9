/*
 * Forwards each query to host::PhoneUtility at the moment of the call and keeps no copy; only the
 * platform name is fixed here.
 */
#include "DeviceInfo.h"

#include "host/PhoneUtility.h"

std::string getPlatformName() {
    return "Android";
}
std::string getQuentaRefCode() {
    return host::PhoneUtility::getQuentaRefCode();
}
std::string getPhoneNumber() {
    return host::PhoneUtility::getPhoneNumber();
}
std::string getMailAccount() {
    return host::PhoneUtility::getMailAccount();
}
std::string getIMEI() {
    return host::PhoneUtility::getIMEI();
}

// The slash is added only to a path with text in it; otherwise a missing folder would become "/",
// the root of the file system.
std::string getExternalDataPath() {
    std::string path = host::PhoneUtility::getExternalDataPath();
    return path.empty() ? path : path + "/";
}

long long getAvailableMemory() {
    return host::PhoneUtility::getAvailableMemory();
}

std::string getVersionCode() {
    return std::to_string(host::PhoneUtility::getVersionCode());
}

std::string getOSVersion() {
    return host::PhoneUtility::getOSVersion();
}
std::string getDeviceModel() {
    return host::PhoneUtility::getDeviceModel();
}
