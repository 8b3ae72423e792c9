#pragma once
// The social logins (Facebook 0, game centre 1, messaging service 2).
#include <string>

#include "Game/Social/FacebookMgr.h"
#include "Game/Social/RiroRez.h"

class UserSocialBase;

class SocialMgr {
public:
    static SocialMgr* shared();

    // Whether the platform's user is marked as connected on this device.
    bool isConnectedSocial(int platform);
    // Asks the host whether the platform's session is still valid; the answer reaches the session.
    void checkConnectedSocialInitGame(int platform);
    // Reloads the Facebook profile and renews the messaging-service token.
    void loadInfoSocialInit();
    // The platform's stored user record, or null.
    UserSocialBase* getUserSocial(int platform);
    void logOutSocial(int platform);
    // Asks the server again for the game data of the social friends.
    void reloadInfoFriend();

    FacebookMgr* getFacebookMgr() { return &facebookMgr; }
    // Set when a game-centre login finishes; empty otherwise.
    const std::string& getGameCenterId() const { return gameCenterId; }
    RiroRez* getRiroRez() { return &riroRez; }

private:
    FacebookMgr facebookMgr;
    RiroRez riroRez;
    std::string gameCenterId;
};
