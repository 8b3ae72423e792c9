#pragma once
// The Facebook login: the host's SDK logs in and hands over the token; the player's profile and
// friends are read from the Graph API, the profile is stored and told to the server (1020), and the
// server is asked which friends play (12003).
#include <map>
#include <string>
#include <vector>

#include "Utility/FriendObj.h"
#include "engine/base/Ref.h"

class ReceiveGetInfoFriendFacebook;

namespace eng {
class HttpResponse;
}

class FacebookMgr : public eng::Ref {
  public:
    // At most this many friends are taken from one friend answer.
    static constexpr size_t kMaxFriends = 501;

    ~FacebookMgr() override;

    // The Facebook friends who play, by social id; the records are owned here.
    const SocialFriendMap& getFriendFaceList() const { return friends; }
    // Merges the server's game data of the Facebook friends (12003) into the friend map.
    void setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply);
    // The friend manager's picture lookup: nothing answers it.
    void requestUpdateFriendAvatars(const std::vector<std::string>& socialIds) {}
    void updateFriendAvatar(const std::string& socialId, const std::string& address);

    // Starts the Facebook login; the result arrives through the host's natives.
    void login();
    // Opens the host's invite dialog for Facebook friends.
    void inviteFriend();
    // Asks the host whether the stored Facebook session is still valid.
    void validConnectedInit();
    void logOut();
    // The token is kept in memory only: never stored, never logged.
    void setToken(const std::string& value) { token = value; }
    const std::string& getToken() const { return token; }

    void requestGetInfoProfileOwner();
    void requestGetFriendFacebok();
    static void getFriend();
    void processDataUser(const std::string& name, const std::string& id, const std::string& avatar,
                         const std::string& link);
    // The host reported a failed login.
    void loginFailed();
    // Deletes the friend records; the friend manager has let go of them first.
    void clearListFriend();

    void responseGetProfileOwner(eng::Ref* sender, eng::HttpResponse* response);
    void responserGetFriendFacebok(eng::Ref* sender, eng::HttpResponse* response);

  private:
    void sendGraphRequest(const std::string& pathAndQuery, int connectTimeout,
                          void (FacebookMgr::*callback)(eng::Ref*, eng::HttpResponse*), const char* tag);

    std::string token;
    SocialFriendMap friends;
};
