#pragma once
// Calls into the host for what the library cannot do itself: send an SMS, open an address, open a
// Facebook page, ask whether another app is installed, empty the host's picture cache and read the
// mobile network code. Stateless; a host without the method makes the call a no-op with its default.
#include <string>

class SmsMgr {
  public:
    static void SendSMS(const std::string& number, const std::string& text);
    static void CallHttpRequest(const std::string& url);
    static void CallFacebookLink(const std::string& first, const std::string& second);
    static bool hadPackageInfo(const std::string& packageId);
    static void deleteCacheAvatar();
    // The mobile country and network code as one number; 0 when unknown.
    static int getMccMncNetWork();
};
