/*
 * Holds the login state of the social platforms and passes it between the host, the login
 * managers, the server and the friend lists. The first shared() call builds the user records and
 * login managers and registers the handlers through which the host answers. A record's connected
 * flag decides whether start-up checks, profile loads and friend requests go out for its platform.
 * Friend maps gain their entries in addFriendSocialToList() and are completed with the server's
 * game data in setDataInfoFriendSocial().
 */
#include "Game/Social/SocialMgr.h"

#include "CDialog.h"
#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Social/UserSocialBase.h"
#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"
#include "Game/Social/net/SendSetInfoSocial.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/UserInfo.h"
#include "engine/base/Log.h"
#include "host/SocialNatives.h"

SocialMgr* SocialMgr::instance = nullptr;

namespace {
void updateSettingScreen() {
    if (guiMgr && guiMgr->setting) guiMgr->setting->updateState();
}

FacebookMgr* facebook() {
    return SocialMgr::shared()->getFacebookMgr();
}

// The host's social classes answer through these, on the main thread.
void registerNatives() {
    // The handlers capture nothing and look the manager up at each call, so none of them keeps a
    // pointer that destroy() would leave dangling.
    host::SocialNatives::Handlers h;
    h.validInitFace = [](int32_t result, const std::string& token) {
        SocialMgr::shared()->validFaceConnectedInit(result, token);
    };
    h.setTokenFacebook = [](const std::string& token) {
        facebook()->setToken(token);
        facebook()->requestGetInfoProfileOwner();
        updateSettingScreen();
    };
    h.loginFacebookFail = [] { facebook()->loginFailed(); };
    h.loadDataUserDone = [](const std::string& name, const std::string& id, const std::string& avatar,
                            const std::string& link) { facebook()->processDataUser(name, id, avatar, link); };
    h.getProfileOwner = [] { facebook()->requestGetInfoProfileOwner(); };
    // loadInfoSocialInit() enters the same method with the stored code and error 0, so a fresh
    // login and a renewal take one path.
    h.vuriComplete = [](const std::string& code, int32_t error) {
        SocialMgr::shared()->getRiroRez()->processGetAuthenAndError(code, error);
    };
    h.vuriValidConnectedInit = [](int32_t result, const std::string& code) {
        SocialMgr::shared()->validVuriConnectedInit(result, code);
    };
    h.vuriCancelAuthen = [] { SocialMgr::shared()->cancelAuthenVuri(); };
    host::SocialNatives::setHandlers(std::move(h));
}
}  // namespace

SocialMgr* SocialMgr::shared() {
    if (!instance) {
        instance = new SocialMgr();
        // The pointer is set before init() runs, so a shared() call made during init() gets this
        // object instead of building a second one.
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void SocialMgr::destroy() {
    delete instance;
    // With the pointer back at null, the next shared() builds a new manager and registers the
    // handlers again.
    instance = nullptr;
}

SocialMgr::~SocialMgr() {
    cleanSocialList();
    // An HTTP request under way may still hold a login manager; it goes when that answer does.
}

void SocialMgr::init() {
    cleanSocialList();
    gameCenterId.clear();
    riroRez = nullptr;
    facebookMgr = nullptr;
    riroRez = eng::RefPtr<RiroRez>::adopt(new RiroRez());
    facebookMgr = eng::RefPtr<FacebookMgr>::adopt(new FacebookMgr());
    auto facebook = std::make_unique<UserSocialBase>(kFacebook);
    facebook->init();
    users[kFacebook] = std::move(facebook);
    // The messaging-service login never survives a restart.
    auto vuri = std::make_unique<UserSocialBase>(kVuri);
    vuri->init();
    // init() has just loaded the flag of the last run; this clears it in memory and in the store,
    // while the loaded id, name and avatar stay.
    vuri->setConnected(false);
    users[kVuri] = std::move(vuri);
    registerNatives();
}

// Null for a platform without a record, such as kGameCenter, so callers test the result. The map
// keeps ownership of the record.
UserSocialBase* SocialMgr::getUserSocial(int platform) {
    auto it = users.find(platform);
    return it == users.end() ? nullptr : it->second.get();
}

bool SocialMgr::isConnectedSocial(int platform) {
    UserSocialBase* user = getUserSocial(platform);
    return user && user->isConnected();
}

bool SocialMgr::setUserSocialData(int platform, const std::string& name, const std::string& id,
                                  const std::string& avatar, const std::string&) {
    // Tested before the record is touched, so a failed login leaves the earlier profile and its
    // connected flag as they were.
    if (id.empty()) {
        eng::log("social profile %d without an id: not connected", platform);
        return false;
    }
    UserSocialBase* user = getUserSocial(platform);
    if (!user) return false;
    user->userName = name;
    user->userId = id;
    user->avatar = avatar;
    user->setConnected(true);
    // setConnected() stores the flag alone; without this call the new name, id and avatar would be
    // lost at the next start.
    user->saveToLocal();
    return true;
}

void SocialMgr::saveCacheUser(int platform) {
    // The cast keeps the low eight bits: 2 stays 2, while -1 becomes 255, which has no record, so
    // nothing is saved.
    if (UserSocialBase* user = getUserSocial(static_cast<unsigned char>(platform))) user->saveToLocal();
}

void SocialMgr::sendInfoFacebookUser(const std::string& name, const std::string& id,
                                     const std::string& avatar, const std::string& link) {
    SendSetInfoSocial request;
    // putData() takes id, avatar, name, while this method receives name, id, avatar. All are
    // strings, so the compiler would not notice a swap.
    request.putData(kFacebook, id, avatar, name, link);
    sendRequest(request);
    // Pairs with the answersSession() test in onSocialInfoSet(), which drops a reply to this
    // command when that test fails.
    if (game) game->askSession(cmd::kSetInfoSocial);
}

void SocialMgr::checkConnectedSocialInitGame(int platform) {
    // An unconnected platform gets no host check, so no answer follows from this call.
    if (!isConnectedSocial(platform)) return;
    if (platform == kFacebook)
        facebookMgr->validConnectedInit();
    else if (platform == kVuri)
        riroRez->validConnectedInit();
}

// A result above 0 means the session still holds. Any other result disconnects the record and
// empties the token, and the game is told in both cases so that its start-up step is answered.
void SocialMgr::validFaceConnectedInit(int result, const std::string& token) {
    if (UserSocialBase* user = getUserSocial(kFacebook)) user->setConnected(result > 0);
    facebookMgr->setToken(result > 0 ? token : std::string());
    if (game) game->processFaceCheckedInit();
}

void SocialMgr::validVuriConnectedInit(int result, const std::string& code) {
    if (UserSocialBase* user = getUserSocial(kVuri)) user->setConnected(result > 0);
    // The emptied code matters later: loadInfoSocialInit() skips the renewal when there is none.
    riroRez->setAuthenCode(result > 0 ? code : std::string());
    if (game) game->processVuriCheckedInit();
}

void SocialMgr::cancelAuthenVuri() {
    Game::doCancelAuthenVuriInit();
    // isConnectedSocial() has already proved that the record exists, so the pointer needs no test.
    // The store is written only if the flag was set.
    if (isConnectedSocial(kVuri)) getUserSocial(kVuri)->setConnected(false);
    updateSettingScreen();
}

void SocialMgr::loadInfoSocialInit() {
    if (isConnectedSocial(kFacebook)) facebookMgr->requestGetInfoProfileOwner();
    // The connected flag is not enough here: the renewal is made from the stored code, so both are
    // required.
    if (isConnectedSocial(kVuri) && !riroRez->getAuthenCode().empty())
        riroRez->processGetAuthenAndError(riroRez->getAuthenCode(), 0);
    updateSettingScreen();
}

void SocialMgr::logOutSocial(int platform) {
    // Only the flag is dropped; id, name and avatar stay in the record and in the store. The login
    // manager then ends its own session and empties its friend list.
    if (UserSocialBase* user = getUserSocial(platform)) user->setConnected(false);
    if (platform == kFacebook) {
        facebookMgr->logOut();
        facebookMgr->clearListFriend();
    } else if (platform == kVuri) {
        riroRez->logOut();
        riroRez->clearListFriend();
    }
}

void SocialMgr::addFriendSocialToList(const std::vector<std::string>& names,
                                      const std::vector<std::string>& ids,
                                      const std::vector<std::string>& avatars, FriendMap* map) {
    if (!map) return;
    // The three lists describe one friend per index; a shorter list ends the walk.
    const size_t n = std::min(ids.size(), std::min(names.size(), avatars.size()));
    for (size_t i = 0; i < n; ++i) {
        // The first entry for an id wins, also within one call. Data already merged from the
        // server is therefore not overwritten by a bare record.
        if (map->count(ids[i])) continue;
        auto record = std::make_unique<FriendObj>();
        record->socialId = ids[i];
        record->avatar = avatars[i];
        record->name = names[i];
        // The server's answer sets the real value later, in setDataInfoFriendSocial().
        record->needHelp = false;
        (*map)[ids[i]] = std::move(record);
    }
}

void SocialMgr::setDataInfoFriendSocial(ReceiveGetInfoFriendFacebook* reply, FriendMap* map) {
    if (!map) return;
    if (reply && reply->getErrorCode() == 0) {
        // Lists of another length than the ids' are read only as far as they go.
        for (size_t i = 0; i < reply->socialIds.size(); ++i) {
            // Matching goes by the record's socialId, not by the map key, and the walk does not
            // stop at a match. Ids the map does not hold are ignored.
            for (auto& entry : *map) {
                FriendObj* record = entry.second.get();
                if (!record || record->socialId != reply->socialIds[i]) continue;
                if (i < reply->farmNames.size()) record->farmName = reply->farmNames[i];
                if (i < reply->levels.size()) record->level = reply->levels[i];
                if (i < reply->userIds.size()) record->uid = reply->userIds[i];
                if (i < reply->needHelp.size()) record->needHelp = reply->needHelp[i];
                // A friend whose farm has no name is shown under the social name. This comes after
                // the reply's farm name is copied, so it fills only a name that is still empty.
                if (record->farmName.empty()) record->farmName = record->name;
            }
        }
    }
    // Reached also when the reply is null or carries an error, so the friends known so far are
    // still shown; a null map returns earlier.
    if (friendMgr) friendMgr->showFriend();
}

void SocialMgr::reloadInfoFriend() {
    if (!friendMgr) return;
    // The map keys are the social ids, as addFriendSocialToList() stores them. The command sent
    // with them decides in onSocialFriends() which login manager receives the answer.
    auto keys = [](const FriendMap& map) {
        std::vector<std::string> ids;
        for (const auto& entry : map) ids.push_back(entry.first);
        return ids;
    };
    if (isConnectedSocial(kFacebook))
        friendMgr->sendGetInfoFriendFromSocial(keys(facebookMgr->getFriendFaceList()),
                                               cmd::kGetInfoFriendFacebook);
    if (isConnectedSocial(kVuri))
        friendMgr->sendGetInfoFriendFromSocial(keys(riroRez->getFriendVuriList()), cmd::kGetInfoFriendVuri);
}

void SocialMgr::sendLogLoginTracking() {
    UserSocialBase* facebook = getUserSocial(kFacebook);
    if (!facebook || !dataMgr) return;
    CDialog::shared()->sendLogLogin(dataMgr->getMyInfo()->getPayId().c_str(), "facebook",
                                    facebook->userId.c_str(), "null");
}

void SocialMgr::cleanSocialList() {
    // Destroys the records, so a pointer got earlier from getUserSocial() must not be used after
    // this.
    users.clear();
}
