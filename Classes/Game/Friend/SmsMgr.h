#pragma once
// Calls into the host for SMS, links, installed apps, the picture cache and the network code.
#include <string>

class SmsMgr {
  public:
    static void deleteCacheAvatar();
    static void CallFacebookLink(const std::string& first, const std::string& second);
};
