#pragma once
// The Facebook login and the player's Facebook friends.
#include <map>
#include <string>
#include <vector>

class FriendObj;
class ReceiveGetInfoFriendFacebook;

class FacebookMgr {
  public:
    // The Facebook friends who play, by social id.
    const std::map<std::string, FriendObj*>& getFriendFaceList() const { return friends; }
    // Merges the server's game data of the Facebook friends (12003) into the friend map.
    void setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply);
    // Asks Facebook for the pictures of these friends.
    void requestUpdateFriendAvatars(const std::vector<std::string>& socialIds);

    // Starts the Facebook login; the result arrives through the social call-backs.
    void login();
    // Opens the host's invite dialog for Facebook friends.
    void inviteFriend();

  private:
    std::map<std::string, FriendObj*> friends;
};
