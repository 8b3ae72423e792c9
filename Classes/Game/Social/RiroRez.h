#pragma once
// The messaging-service login, owned by the social manager, and the player's friends there.
#include <map>
#include <string>

class FriendObj;
class ReceiveGetInfoFriendFacebook;

class RiroRez {
  public:
    // Passes a login record to the host in the market where the messaging service is used.
    void sendTrackLoginVuri(const std::string& payId, const std::string& kind, const std::string& store,
                            const std::string& refCode);
    // The messaging-service friends who play, by social id.
    const std::map<std::string, FriendObj*>& getFriendVuriList() const { return friends; }
    // Merges the server's game data of those friends (12010) into the friend map.
    void setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply);

  private:
    std::map<std::string, FriendObj*> friends;
};
