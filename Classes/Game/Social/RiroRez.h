#pragma once
// The messaging-service login, owned by the social manager, and the player's friends there.
#include <map>
#include <string>

class FriendObj;
class ReceiveGetInfoFriendFacebook;

class RiroRez {
  public:
    ~RiroRez();

    // Passes a login record to the host in the market where the messaging service is used.
    void sendTrackLoginVuri(const std::string& payId, const std::string& kind, const std::string& store,
                            const std::string& refCode);
    // The messaging-service friends who play, by social id; the records are owned here.
    const std::map<std::string, FriendObj*>& getFriendVuriList() const { return friends; }
    std::map<std::string, FriendObj*>* getFriendMap() { return &friends; }
    // Merges the server's game data of those friends (12010) into the friend map.
    void setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply);

    // Asks the host whether the stored session is still valid.
    void validConnectedInit();
    void setAuthenCode(const std::string& code) { authenCode = code; }
    const std::string& getAuthenCode() const { return authenCode; }
    // Exchanges an authorisation code for a token and loads the profile.
    void processGetAuthenAndError(const std::string& code, int error);
    void logOut();
    void clearListFriend();

  private:
    std::map<std::string, FriendObj*> friends;
    std::string authenCode;
};
