#pragma once
// The Facebook login and the player's Facebook friends.
#include <map>
#include <string>
#include <vector>

class FriendObj;
class ReceiveGetInfoFriendFacebook;

class FacebookMgr {
  public:
    ~FacebookMgr();

    // The Facebook friends who play, by social id; the records are owned here.
    const std::map<std::string, FriendObj*>& getFriendFaceList() const { return friends; }
    std::map<std::string, FriendObj*>* getFriendMap() { return &friends; }
    // Merges the server's game data of the Facebook friends (12003) into the friend map.
    void setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply);
    // Asks Facebook for the pictures of these friends.
    void requestUpdateFriendAvatars(const std::vector<std::string>& socialIds);

    // Starts the Facebook login; the result arrives through the social call-backs.
    void login();
    // Opens the host's invite dialog for Facebook friends.
    void inviteFriend();
    // Asks the host whether the stored Facebook session is still valid.
    void validConnectedInit();
    void setToken(const std::string& value) { token = value; }
    const std::string& getToken() const { return token; }
    // Reloads the player's own Facebook profile.
    void requestGetInfoProfileOwner();
    void logOut();
    // Deletes the friend records; the friend manager has let go of them first.
    void clearListFriend();

  private:
    std::map<std::string, FriendObj*> friends;
    std::string token;
};
