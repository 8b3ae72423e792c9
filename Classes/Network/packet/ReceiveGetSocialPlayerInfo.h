#pragma once
// Reply with the profile of the player whose farm is shown (command 1015).
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetSocialPlayerInfo : public CPacket {
  public:
    ReceiveGetSocialPlayerInfo(const char* payload, int length);
    void readData();

    int userId = 0;
    std::string farmName;
    int level = 0;
    std::string avatar;
    std::string userName;
    // Whether the player's Facebook page may be opened from the visit bar.
    bool visitFacebook = false;
    std::string facebookId;
};
