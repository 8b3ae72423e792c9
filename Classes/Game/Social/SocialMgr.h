#pragma once
// The social logins (Facebook 0, game centre 1, messaging service 2).

class SocialMgr {
public:
    static SocialMgr* shared();

    // Whether the platform's user is marked as connected on this device.
    bool isConnectedSocial(int platform);
    // Asks the host whether the platform's session is still valid; the answer reaches the session.
    void checkConnectedSocialInitGame(int platform);
};
