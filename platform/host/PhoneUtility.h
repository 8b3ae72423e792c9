#pragma once
// Device data from the host class "com/qel/veltaro/PhoneUtility". Each getter gives the empty text
// (or 0) when the host lacks the method or answers null.
#include <cstdint>
#include <string>

namespace host {

class PhoneUtility {
  public:
    static constexpr const char* kClass = "com/qel/veltaro/PhoneUtility";

    static std::string getQuentaRefCode();
    static std::string getPhoneNumber();
    static std::string getMailAccount();
    static std::string getIMEI();
    static std::string getExternalDataPath();
    static int64_t getAvailableMemory();
    static int32_t getVersionCode();
    static std::string getOSVersion();
    static std::string getDeviceModel();
    // The SIM operator's country and network code as one number (0 when unknown).
    static int32_t getMccMncNetwork();
};

}  // namespace host
