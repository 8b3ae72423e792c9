#pragma once
// The stored user record of one social platform (0 Facebook, 2 the messaging service).
#include <string>

class UserSocialBase {
  public:
    explicit UserSocialBase(int platform) : platform(platform) {}

    const std::string& getAvatar() const { return avatar; }
    bool isConnected() const { return connected; }
    void setConnected(bool value);

    int platform = 0;
    std::string userName;
    std::string avatar;
    std::string userId;
    bool connected = false;
};
