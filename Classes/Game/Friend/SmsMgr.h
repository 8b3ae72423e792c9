#pragma once
// Calls into the host for SMS, links, installed apps, the picture cache and the network code.

class SmsMgr {
  public:
    static void deleteCacheAvatar();
};
