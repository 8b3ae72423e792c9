#pragma once
// The social accounts linked on this device (0 Facebook, 1 game centre, 2 the messaging service): one
// stored user record per platform with a record here (0 and 2), the two login managers, the 1020
// profile report, the start-up session checks with the host and the social friend maps' merge.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Social/FacebookMgr.h"
#include "Game/Social/RiroRez.h"
#include "Game/Social/UserSocialBase.h"
#include "SingletonBase.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ReceiveGetInfoFriendFacebook;

class SocialMgr : public SingletonBase, public eng::Ref {
  public:
    static constexpr int kFacebook = 0;
    static constexpr int kGameCenter = 1;
    static constexpr int kVuri = 2;
    using FriendMap = SocialFriendMap;

    static SocialMgr* shared();
    void destroy() override;
    ~SocialMgr() override;

    void init();
    UserSocialBase* getUserSocial(int platform);
    bool isConnectedSocial(int platform);
    // Fills, connects and stores a platform's record; a profile without an id is a failed login and
    // changes nothing (false).
    bool setUserSocialData(int platform, const std::string& name, const std::string& id,
                           const std::string& avatar, const std::string& link);
    void saveCacheUser(int platform);
    void sendInfoFacebookUser(const std::string& name, const std::string& id, const std::string& avatar,
                              const std::string& link);
    // Asks the host whether the platform's session is still valid; the answer reaches the session.
    void checkConnectedSocialInitGame(int platform);
    void validFaceConnectedInit(int result, const std::string& token);
    void validVuriConnectedInit(int result, const std::string& code);
    void cancelAuthenVuri();
    // Reloads the Facebook profile and renews the messaging-service token.
    void loadInfoSocialInit();
    void logOutSocial(int platform);
    // New friends by social id; an id already in the map keeps its entry.
    static void addFriendSocialToList(const std::vector<std::string>& names,
                                      const std::vector<std::string>& ids,
                                      const std::vector<std::string>& avatars, FriendMap* map);
    // Merges a 12003/12010 reply into a friend map and rebuilds the friend lists.
    static void setDataInfoFriendSocial(ReceiveGetInfoFriendFacebook* reply, FriendMap* map);
    // Asks the server again for the game data of the social friends.
    void reloadInfoFriend();
    void sendLogLoginTracking();
    void cleanSocialList();

    FacebookMgr* getFacebookMgr() { return facebookMgr.get(); }
    RiroRez* getRiroRez() { return riroRez.get(); }
    // Never filled on this platform.
    const std::string& getGameCenterId() const { return gameCenterId; }

  private:
    SocialMgr() = default;

    static SocialMgr* instance;

    std::map<int, std::unique_ptr<UserSocialBase>> users;
    std::string gameCenterId;
    eng::RefPtr<RiroRez> riroRez;
    eng::RefPtr<FacebookMgr> facebookMgr;
};
