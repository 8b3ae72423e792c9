#pragma once
// Static methods of the host's class "com/qel/social/SmsMgr": sending an SMS from the device and
// opening an address. A method the host lacks is skipped.
#include <string>

namespace host {

class SmsHelper {
  public:
    static constexpr const char* kClass = "com/qel/social/SmsMgr";

    static void sendSms(const std::string& number, const std::string& text);
    static void callHttpRequest(const std::string& url);
    static void openLinkFacebook(const std::string& first, const std::string& second);
};

}  // namespace host
