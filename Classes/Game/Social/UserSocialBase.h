#pragma once
// The stored user record of one social platform (0 Facebook, 2 the messaging service), kept in the
// user-default store under "platform_<n>_userId", "_userName", "_avatar" and "_isConnected".
#include <string>

class UserSocialBase {
  public:
    explicit UserSocialBase(int platform) : platform(platform) {}

    // Loads the record from the store; a missing key loads empty text or false.
    void init();
    const std::string& getAvatar() const { return avatar; }
    bool isConnected() const { return connected; }
    // Sets the flag and writes it to the store at once.
    void setConnected(bool value);
    void saveToLocal();

    int platform = 0;
    std::string userName;
    std::string avatar;
    std::string userId;
    bool connected = false;

  private:
    std::string key(const char* suffix) const;
};
