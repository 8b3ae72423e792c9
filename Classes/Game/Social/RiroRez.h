#pragma once
// The messaging-service login: the host's SDK authorises the player and hands over a code, which is
// exchanged for an access token; the profile and friends come from the service's open API, the token
// goes to the server (1040) and the server is asked which friends play (12010). The code and the
// token are kept in memory only: never stored, never logged.
#include <map>
#include <string>

#include "Utility/FriendObj.h"
#include "engine/base/Ref.h"

class ReceiveGetInfoFriendFacebook;

namespace eng {
class HttpResponse;
}

class RiroRez : public eng::Ref {
  public:
    ~RiroRez() override;

    // Passes a login record to the host.
    void sendTrackLoginVuri(const std::string& payId, const std::string& source, const std::string& store,
                            const std::string& refCode);
    void callPaymentSms(const std::string& kind, int price);
    void callPaymentOption(const std::string& kind, int first, int option);
    // The messaging-service friends who use the game, by user id; the records are owned here.
    const SocialFriendMap& getFriendVuriList() const { return friends; }
    // Merges the server's game data of those friends (12010) into the friend map.
    void setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook* reply);

    // Asks the host whether the stored session is still valid.
    void validConnectedInit();
    void setAuthenCode(const std::string& code) { authenCode = code; }
    const std::string& getAuthenCode() const { return authenCode; }
    const std::string& getAccessToken() const { return accessToken; }
    // The host's authorisation outcome: an error cancels, a code starts the token exchange.
    void processGetAuthenAndError(const std::string& code, int error);
    void doGetTokenVuri(const std::string& code);
    void doGeProfileVuri();
    void doGetFriendVuri();
    void doSendAuthenToServer(const std::string& token);
    void resetAccountIdVuri();
    void logOut();
    void clearListFriend();

    void responseGetTokenVuri(eng::Ref* sender, eng::HttpResponse* response);
    void responseGetProfileOwner(eng::Ref* sender, eng::HttpResponse* response);
    void responseGetFriendVuri(eng::Ref* sender, eng::HttpResponse* response);

  private:
    void sendRequest(const std::string& url, void (RiroRez::*callback)(eng::Ref*, eng::HttpResponse*),
                     const char* tag);

    std::string authenCode;
    std::string accessToken;
    SocialFriendMap friends;
};
