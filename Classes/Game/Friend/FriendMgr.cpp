/*
 * Keeps the player's friends in maps by uid and shows them through two lists of plain pointers,
 * one for the friend bar and one for those who need help. The NPC and following maps own their
 * records, the social map borrows them from the social managers, so no list pointer may be read
 * once its record is gone. Server replies and social friends fill the maps, the show lists are
 * rebuilt from them, then sorted and redrawn. A visit swaps the shown player, cleans the game and
 * asks for the other farm's data under the shown player's id.
 */
#include "Game/Friend/FriendMgr.h"

#include <algorithm>
#include <utility>

#include "CDialog.h"
#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Friend/SmsMgr.h"
#include "Game/Friend/VozozFarm.h"
#include "Game/Friend/net/ReceiveGetFollower.h"
#include "Game/Friend/net/ReceiveGetFollowing.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Game/Friend/net/SendDefollow.h"
#include "Game/Friend/net/SendFollow.h"
#include "Game/Friend/net/SendGetDataNPCFriend.h"
#include "Game/Friend/net/SendGetFollower.h"
#include "Game/Friend/net/SendGetFollowing.h"
#include "Game/Friend/net/SendGetFriendData.h"
#include "Game/Friend/net/SendGetFriendList.h"
#include "Game/Friend/net/SendGetInfoFriendFacebook.h"
#include "Game/Friend/net/SendGetPlayerInfoSocial.h"
#include "Game/Friend/net/SendResSaveAvatarFace.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIBarFriendName.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIMain.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/CAvatar.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/GameConfig.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

FriendMgr* friendMgr = nullptr;

namespace {

constexpr int kFacebook = 0;
constexpr int kMessagingService = 2;
// A social friend whose farm keeps this default name is shown under his social-network name.
constexpr const char* kDefaultFarmName = "Tillora";

int ownId() {
    return dataMgr ? dataMgr->getMyInfo()->getUId() : -1;
}
// The two overloads give the same plain pointer from a borrowed and an owned record, so
// appendAllToShowLists can walk either kind of map.
FriendObj* recordOf(FriendObj* record) {
    return record;
}
FriendObj* recordOf(const std::unique_ptr<FriendObj>& record) {
    return record.get();
}

// The uid of the player whose farm is shown, or -1 without a data manager. Follow, unfollow and
// farm requests take it as their target.
int shownId() {
    return dataMgr ? dataMgr->getCurrentInfo()->getUId() : -1;
}

// The HUD and friend-bar changes of a visit or of the way home; screens exist only in a whole game.
void switchHud() {
    if (!guiMgr) return;
    if (guiMgr->mainHud) guiMgr->mainHud->visitFriend();
    if (guiMgr->friendBar) guiMgr->friendBar->offGuiFriend();
}

void closeShop() {
    if (guiMgr && guiMgr->shop) guiMgr->shop->offShop();
}

void hideAllScreens() {
    if (guiMgr) guiMgr->hideAll();
}

void refreshFriendBar() {
    if (guiMgr && guiMgr->friendBar) guiMgr->friendBar->refresh();
}

}  // namespace

FriendMgr::FriendMgr() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

FriendMgr::~FriendMgr() {
    clearAll();
}

void FriendMgr::clearAll() {
    clearShowLists();
    followerList.clear();
    friendOwnerMap.clear();
    friendNpcMap.clear();
    followingMap.clear();
}

// For use before the social managers free their records, to which the social map and both lists
// hold bare pointers. NPC and followed friends stay in their maps.
void FriendMgr::dropSocialRecords() {
    clearShowLists();
    friendOwnerMap.clear();
}

void FriendMgr::clearShowLists() {
    friendShowList.clear();
    friendHelpList.clear();
}

// --- Lifecycle and server traffic ---

void FriendMgr::initGame() {
    sendGetDataNpcFriend();
    doGetFollower();
    doGetFollowing();
}

// The old records go first, since processGetFollowing keeps a record whose uid it already has and
// processGetFollower appends without looking for duplicates. The followed friends return to the
// bar with the reply.
void FriendMgr::reloadFollowFriend() {
    clearShowLists();
    followerList.clear();
    followingMap.clear();
    doGetFollower();
    doGetFollowing();
    pushNpcToShowList();
    onChangeFriendList();
}

void FriendMgr::reloadInfoFriend() {
    SocialMgr::shared()->reloadInfoFriend();
}

// The ids go out in as many requests as the request's buffer needs; an id too long for any request
// is left out with a log line.
void FriendMgr::sendGetInfoFriendFromSocial(const std::vector<std::string>& socialIds, int command) {
    std::vector<std::string> batch;
    // Sends the collected ids as one request and empties the batch; with an empty batch nothing is
    // sent.
    auto flush = [&] {
        if (batch.empty()) return;
        SendGetInfoFriendFacebook request;
        request.socialIds = batch;
        request.putData(command);
        sendRequest(request);
        batch.clear();
    };
    for (const std::string& id : socialIds) {
        // An id that passes this check fits a request alone, so a batch of one always fits, which
        // the overflow step below relies on.
        if (SendGetInfoFriendFacebook::bodySize({id}) > SendGetInfoFriendFacebook::kCapacity) {
            eng::log("social id of %d bytes left out of request %d", static_cast<int>(id.size()), command);
            continue;
        }
        batch.push_back(id);
        if (SendGetInfoFriendFacebook::bodySize(batch) <= SendGetInfoFriendFacebook::kCapacity) continue;
        // The newest id made the body too large, so it is taken back, the rest is sent and the id
        // opens the next batch. If two ids fit and three do not, five ids a to e go out as ab, cd
        // and, by the last flush, e.
        batch.pop_back();
        flush();
        batch.push_back(id);
    }
    flush();
}

void FriendMgr::doGetFollower() {
    sendPacket<SendGetFollower>();
    requests.sent(cmd::kGetFollower);
}

void FriendMgr::doGetFollowing() {
    sendPacket<SendGetFollowing>();
    requests.sent(cmd::kGetFollowing);
}

void FriendMgr::sendGetDataNpcFriend() {
    sendPacket<SendGetDataNPCFriend>();
    requests.sent(cmd::kGetDataNpcFriend);
}

void FriendMgr::doFollow() {
    sendPacket<SendFollow>(shownId());
}

void FriendMgr::doDefollow() {
    sendPacket<SendDefollow>(shownId());
}

void FriendMgr::sendGetFriendList(const std::string& text, int value) {
    SendGetFriendList request;
    request.putData(value, text);
    sendRequest(request);
    requests.sent(cmd::kGetFriendList);
}

namespace {
const ListenedCommands& kListened =
    ListenedCommands::declare("FriendMgr", ReplySocket::game, {cmd::kGetFollowing, cmd::kGetFollower});
}  // namespace

const ListenedCommands& FriendMgr::listenedCommands() const {
    return kListened;
}

bool FriendMgr::onListenerNetwork(int command, const char* payload, int length) {
    // Lists nobody asked for would follow, unfollow or add players.
    if ((command == cmd::kGetFollowing || command == cmd::kGetFollower) && !requests.answered(command))
        return true;
    // From here a follow list is known to have been asked for. Returning true claims the packet
    // even when its body cannot be read; other commands return false.
    switch (command) {
        case cmd::kGetFollowing: {
            ReceiveGetFollowing reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetFollowing(&reply);
            return true;
        }
        case cmd::kGetFollower: {
            ReceiveGetFollower reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetFollower(&reply);
            return true;
        }
        default:
            return false;
    }
}

// A repeated list (after a reconnect) rebuilds the tabs instead of appending the NPC friends again.
void FriendMgr::initData(ReceiveGetFriendList* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    const int me = ownId();
    for (std::unique_ptr<FriendObj>& entry : reply->friends) {
        const int uid = entry->uid;
        // The player's own entry is left out, and a record already held is kept, so pointers to it
        // stay valid.
        if (uid == me || friendNpcMap.count(uid)) continue;
        friendNpcMap[uid] = std::move(entry);
    }
    clearShowLists();
    appendAllToShowLists(friendOwnerMap);
    pushNpcToShowList();
    pushFollowingToShowList();
    onChangeFriendList();
}

// Turns the reply's parallel arrays into records, one for each social id. The other arrays may be
// shorter: with three social ids and two levels, the third record keeps FriendObj's default level.
// The shown name starts as the farm name.
std::vector<std::unique_ptr<FriendObj>> FriendMgr::recordsOf(ReceiveGetFollowing* reply,
                                                             bool followed) const {
    std::vector<std::unique_ptr<FriendObj>> records;
    for (size_t i = 0; i < reply->socialIds.size(); ++i) {
        auto record = std::make_unique<FriendObj>();
        record->socialId = reply->socialIds[i];
        if (i < reply->farmNames.size()) record->farmName = reply->farmNames[i];
        if (i < reply->userIds.size()) record->uid = reply->userIds[i];
        if (i < reply->needHelp.size()) record->needHelp = reply->needHelp[i];
        if (i < reply->levels.size()) record->level = reply->levels[i];
        record->name = record->farmName;
        record->followed = followed;
        if (i < reply->avatars.size()) record->avatar = reply->avatars[i];
        records.push_back(std::move(record));
    }
    return records;
}

void FriendMgr::processGetFollowing(ReceiveGetFollowing* reply) {
    if (!reply) return;
    for (std::unique_ptr<FriendObj>& record : recordsOf(reply, true)) {
        const int uid = record->uid;
        // A uid already followed keeps its old record, because the show lists may point to it and
        // replacing the unique_ptr would free it under them.
        if (!followingMap.count(uid)) followingMap[uid] = std::move(record);
    }
    pushFollowingToShowList();
    onChangeFriendList();
}

void FriendMgr::processGetFollower(ReceiveGetFollowing* reply) {
    if (!reply) return;
    for (std::unique_ptr<FriendObj>& record : recordsOf(reply, false))
        followerList.push_back(std::move(record));
}

// --- The friend bar's lists ---

void FriendMgr::showFriend() {
    // Rebuilds the lists from every source. The social map is emptied as well, as the social
    // managers' lists are read anew below; NPC and followed friends are kept.
    friendHelpList.clear();
    friendOwnerMap.clear();  // the records are the social managers'
    friendShowList.clear();
    SocialMgr* social = SocialMgr::shared();
    if (social->isConnectedSocial(kFacebook))
        addFriendSocialToList(social->getFacebookMgr()->getFriendFaceList());
    if (social->isConnectedSocial(kMessagingService))
        addFriendSocialToList(social->getRiroRez()->getFriendVuriList());
    appendAllToShowLists(friendOwnerMap);
    pushNpcToShowList();
    pushFollowingToShowList();
    onChangeFriendList();
    std::vector<std::string> missing;
    for (const FriendObj* record : friendShowList)
        if (!CAvatar::isExitsAvatarCache(record->socialId.c_str())) missing.push_back(record->socialId);
    social->getFacebookMgr()->requestUpdateFriendAvatars(missing);
}

void FriendMgr::addFriendSocialToList(const std::map<std::string, std::unique_ptr<FriendObj>>& friends) {
    const int me = ownId();
    for (const auto& entry : friends) {
        FriendObj* record = entry.second.get();
        if (!record || record->level <= 0 || record->uid == me || record->uid <= 0) continue;
        // Done before the duplicate check, so it changes the social manager's record even when the
        // friend is then skipped.
        if (record->farmName != kDefaultFarmName) record->name = record->farmName;
        const int uid = record->uid;
        // One uid gets one row: an NPC or followed friend wins over the social record, and the
        // first platform read wins when both know the player.
        if (friendNpcMap.count(uid) || followingMap.count(uid) || friendOwnerMap.count(uid)) continue;
        friendOwnerMap[uid] = record;
    }
}

// The help list holds a part of the show list's pointers, so a record that goes must leave both,
// as removeFromShowLists does.
void FriendMgr::appendToShowLists(FriendObj* record) {
    friendShowList.push_back(record);
    if (record->needHelp) friendHelpList.push_back(record);
}

template <class Map>
void FriendMgr::appendAllToShowLists(const Map& records) {
    for (const auto& entry : records) appendToShowLists(recordOf(entry.second));
}

void FriendMgr::pushNpcToShowList() {
    appendAllToShowLists(friendNpcMap);
}

void FriendMgr::pushFollowingToShowList() {
    appendAllToShowLists(followingMap);
}

void FriendMgr::putAllToShowList() {
    appendAllToShowLists(friendOwnerMap);
    appendAllToShowLists(friendNpcMap);
    appendAllToShowLists(followingMap);
}

// Appends without clearing, so it needs an empty help list; records added through
// appendToShowLists are already in it.
void FriendMgr::putAllToHelpList() {
    for (FriendObj* record : friendShowList)
        if (record->needHelp) friendHelpList.push_back(record);
}

// The placeholder belongs to no map; the show list is its only holder.
void FriendMgr::putItemFacebookToConnect() {
    // Built once and kept until the program ends, so the pointer in the list never dangles;
    // clearing the list does not free it.
    static FriendObj placeholder = [] {
        FriendObj record;
        record.socialId = FriendObj::kConnectPlaceholderId;
        return record;
    }();
    friendShowList.push_back(&placeholder);
}

// The record goes with its map: the bar's rows let go of it first.
void FriendMgr::removeFromFollowingListAndNpcList(int uid) {
    removeFromShowLists(uid);
    followingMap.erase(uid);
    friendNpcMap.erase(uid);
}

// The neighbour comes first, then higher levels before lower: levels 12 and 30 with the neighbour
// give neighbour, 30, 12. Two neighbours compare as equal, because a sort needs a strict order.
bool FriendMgr::sortFriendObject(const FriendObj* a, const FriendObj* b) {
    if (a->uid == FriendObj::kNeighbourId) return b->uid != FriendObj::kNeighbourId;
    if (b->uid == FriendObj::kNeighbourId) return false;
    return a->level > b->level;
}

// Stable sorts keep friends of equal level in the order they were added, so their rows do not swap
// at a refresh.
void FriendMgr::sortFriendList() {
    for (std::vector<FriendObj*>* list : {&friendShowList, &friendHelpList})
        if (list->size() > 1) std::stable_sort(list->begin(), list->end(), sortFriendObject);
    std::stable_sort(followerList.begin(), followerList.end(),
                     [](const std::unique_ptr<FriendObj>& a, const std::unique_ptr<FriendObj>& b) {
                         return sortFriendObject(a.get(), b.get());
                     });
}

// The sort comes before the bar's refresh, since getItemFriend finds a friend by the index in the
// sorted list.
void FriendMgr::onChangeFriendList() {
    sortFriendList();
    refreshFriendBar();
    if (guiMgr && guiMgr->roadShop) guiMgr->roadShop->updateFriendButton();
}

FriendObj* FriendMgr::getItemFriend(int index) const {
    if (index < 0 || index >= static_cast<int>(friendShowList.size())) return nullptr;
    return friendShowList[index];
}

FriendObj* FriendMgr::getObjectFriendNeedHelp(int index) const {
    if (index < 0 || index >= static_cast<int>(friendHelpList.size())) return nullptr;
    return friendHelpList[index];
}

int FriendMgr::getIdItemFriendByIndex(int i) const {
    if (i <= 0 || i >= static_cast<int>(friendShowList.size())) return -1;
    return friendShowList[i - 1]->uid;
}

FriendObj* FriendMgr::getObjectFriend(int uid) const {
    for (FriendObj* record : friendShowList)
        if (record->uid == uid) return record;
    return nullptr;
}

// --- The visit bar's questions ---

bool FriendMgr::isFriendFollowing(int uid) const {
    return followingMap.count(uid) > 0;
}

FriendObj* FriendMgr::getObjectFollowing(int uid) const {
    auto it = followingMap.find(uid);
    return it == followingMap.end() ? nullptr : it->second.get();
}

// A social-network friend who is not followed; once followed, the uid no longer counts here,
// though it may stay in friendOwnerMap.
bool FriendMgr::isFriendOwner(int uid) const {
    return friendOwnerMap.count(uid) && !followingMap.count(uid);
}

bool FriendMgr::isNpcFriendOwner(int uid) const {
    return friendNpcMap.count(uid) > 0;
}

FriendObj* FriendMgr::getObjectFriendNpc(int uid) const {
    auto it = friendNpcMap.find(uid);
    return it == friendNpcMap.end() ? nullptr : it->second.get();
}

// Compares by reading the records, so they must still be alive: call this before erasing them from
// their map.
void FriendMgr::removeFromShowLists(int uid) {
    auto hasUid = [uid](const FriendObj* record) { return record->uid == uid; };
    for (std::vector<FriendObj*>* list : {&friendShowList, &friendHelpList})
        list->erase(std::remove_if(list->begin(), list->end(), hasUid), list->end());
}

// Follows or unfollows the shown player and changes the local lists at once, without waiting for a
// reply. Asking for the state that already holds, such as following someone already followed,
// matches neither branch and sends nothing.
void FriendMgr::doFollowAndDefollowingCurUser(bool follow) {
    if (!dataMgr) return;
    const UserInfo* shown = dataMgr->getCurrentInfo();
    const int uid = shown->getUId();
    const bool followed = followingMap.count(uid) > 0;
    if (follow && !followed) {
        doFollow();
        auto owned = std::make_unique<FriendObj>();
        // Taken before the move, which leaves owned empty; the map then owns the record and the
        // show list borrows it.
        FriendObj* record = owned.get();
        record->uid = uid;
        record->farmName = shown->getFarmName();
        record->level = shown->getLevel();
        record->avatar = shown->getAvatar();
        record->name = shown->getFarmName();
        record->socialId = shown->getIdFacebook();
        record->followed = true;
        followingMap[uid] = std::move(owned);
        friendShowList.push_back(record);
        sortFriendList();
        refreshFriendBar();
    } else if (!follow && followed) {
        doDefollow();
        removeFromShowLists(uid);
        followingMap.erase(uid);
        refreshFriendBar();
    }
}

// --- Social logout and avatars ---

void FriendMgr::logOutSocial(int platform) {
    // The lists drop the social records before the platform logs out, as its manager owns them.
    // showFriend then brings back the friends of platforms still connected.
    clearFriendOwner();
    if (guiMgr && guiMgr->friendBar) guiMgr->friendBar->setEnableBtnInviteFriend(false);
    SocialMgr* social = SocialMgr::shared();
    if (UserSocialBase* user = social->getUserSocial(platform)) user->setConnected(false);
    social->logOutSocial(platform);
    showFriend();
    GameConfig::shared()->saveNeedReloadAvatarToCache(true);
}

void FriendMgr::clearFriendOwner() {
    // Takes the social friends' uids out of the other two maps too. That may free records the show
    // lists still point to, but nothing reads them before the lists are cleared below.
    for (const auto& entry : friendOwnerMap) {
        followingMap.erase(entry.first);
        friendNpcMap.erase(entry.first);
    }
    friendHelpList.clear();
    friendShowList.clear();
    friendOwnerMap.clear();  // the records are the social managers'
}

void FriendMgr::refreshAvatar() {
    const UserSocialBase* facebook = SocialMgr::shared()->getUserSocial(kFacebook);
    if (!facebook || facebook->getAvatar().empty()) return;
    sendPacket<SendResSaveAvatarFace>(facebook->getAvatar());
}

void FriendMgr::updateFriendAvatar(const std::string& socialId, const std::string& address) {
    for (FriendObj* record : friendShowList) {
        if (record->socialId != socialId) continue;
        record->avatar = address;
        return;
    }
}

// --- Visits and the way home ---

bool FriendMgr::visiFriend(int index) {
    // True means a visit or the way home has begun; false means nothing was changed.
    if (!dataMgr || !game) return false;
    // The player cannot leave the own farm until the tutorial is finished; from a friend's farm
    // this check does not apply.
    if (Game::isMyFarm() && tutorialMgr && !tutorialMgr->isFinishTutorial()) return false;
    FriendObj* record = getItemFriend(index);
    if (!record || record->socialId == FriendObj::kConnectPlaceholderId) return false;
    if (record->uid == shownId()) return false;
    if (record->uid == ownId()) {
        backHome();
        return true;
    }
    hideAllScreens();
    // The swap comes before startFarmLoad because sendFriendData takes the owner from the shown
    // player; the other way round the request would name the farm just left.
    swapShownPlayer(*record);
    game->clean();
    closeShop();
    startFarmLoad(record->uid);
    sendGetPlayerInfoSocial(record->uid);
    switchHud();
    if (guiMgr && guiMgr->barFriendName) guiMgr->barFriendName->refreshWithFriend(record);
    preloader.show();
    return true;
}

bool FriendMgr::visitFriendFromId(int uid) {
    if (!dataMgr || !game) return false;
    // The player may be in none of the lists, so a record with just the uid stands for the friend;
    // its other fields keep their defaults.
    FriendObj record;
    record.uid = uid;
    if (uid == shownId()) return false;
    if (uid == ownId()) {
        backHome();
        return true;
    }
    preloader.setVisible(true);
    game->clean();
    hideAllScreens();
    swapShownPlayer(record);
    closeShop();
    startFarmLoad(uid);
    sendGetPlayerInfoSocial(uid);
    switchHud();
    if (guiMgr && guiMgr->barFriendName) guiMgr->barFriendName->refreshWithFriend(&record);
    return true;
}

// At home the shown player is the player's own info, so a visit needs a separate UserInfo or
// setData would overwrite the own data. Going from friend to friend reuses the visited one.
void FriendMgr::swapShownPlayer(const FriendObj& record) {
    UserInfo* shown = dataMgr->getCurrentInfo();
    if (shown == dataMgr->getMyInfo()) {
        auto visited = std::make_unique<UserInfo>();
        shown = visited.get();
        dataMgr->showVisitedPlayer(std::move(visited));
    }
    shown->setData(&record);
}

// The neighbour's farm comes from VozozFarm; any other farm starts with its fields, and the
// remaining data sets have send methods of their own.
void FriendMgr::startFarmLoad(int uid) {
    if (uid == FriendObj::kNeighbourId)
        VozozFarm::share()->visit();
    else
        sendGetFieldData();
}

void FriendMgr::backHome() {
    if (!dataMgr || !game) return;
    hideAllScreens();
    // Makes the own player the shown one before the clean-up and reload that follow, so shownId
    // names the own farm again.
    dataMgr->showOwnFarm();
    game->clean();
    dataMgr->clean();
    AutoPlayObject::share()->clean();
    closeShop();
    if (guiMgr && guiMgr->goldInfo) guiMgr->goldInfo->show();
    if (guiMgr && guiMgr->expInfo) guiMgr->expInfo->show();
    game->sendGetPlayerInfo();
    switchHud();
    preloader.show();
}

void FriendMgr::doVisitFacebook() {
    if (!dataMgr) return;
    const UserInfo* shown = dataMgr->getCurrentInfo();
    if (shown->getUId() == FriendObj::kNeighbourId) {
        CDialog::shared()->showFanpage();
        return;
    }
    SmsMgr::CallFacebookLink(shown->getIdFacebook(), shown->getIdFacebook());
}

void FriendMgr::sendFriendData(const char* dataSet) {
    eng::log("friend data %s", dataSet);
    SendGetFriendData request;
    request.ownerId = Utility::convertIntLongToString(shownId());
    request.dataSet = dataSet;
    request.putData();
    sendRequest(request);
    // The farm's lists come back under the own farm's commands.
    static const std::map<std::string, int> kListReply = {{"FieldModel", cmd::kGetFarmData},
                                                          {"CoopModel", cmd::kGetCoopData},
                                                          {"AnimalModel", cmd::kGetAnimalData},
                                                          {"MachineModel", cmd::kGetMachineData},
                                                          {"FruitTreeModel", cmd::kGetFruitTreeData},
                                                          {"MapItemModel", cmd::kGetMapItemData},
                                                          {"DecoModel", cmd::kGetDecoData},
                                                          {"PetHouseModel", cmd::kGetDataPetCoop},
                                                          {"PetModel", cmd::kGetDataPet},
                                                          {"Storage", cmd::kGetPosStorage}};
    auto list = kListReply.find(dataSet);
    // Tells the game to expect this list: CoopModel, for example, is noted as cmd::kGetCoopData,
    // the command its reply carries. A data set outside the table, such as FishingModel, is noted
    // by its own send method.
    if (game && list != kListReply.end()) game->askLoadList(list->second);
}

void FriendMgr::sendGetFieldData() {
    sendFriendData("FieldModel");
}
void FriendMgr::sendGetFruitTreeData() {
    sendFriendData("FruitTreeModel");
}
void FriendMgr::sendGetDecorationData() {
    sendFriendData("DecoModel");
}
void FriendMgr::sendGetCoopData() {
    sendFriendData("CoopModel");
}
void FriendMgr::sendGetPetHouseData() {
    sendFriendData("PetHouseModel");
}
void FriendMgr::sendGetAnimalData() {
    sendFriendData("AnimalModel");
}
void FriendMgr::sendGetPetData() {
    sendFriendData("PetModel");
}
void FriendMgr::sendGetMapItemData() {
    sendFriendData("MapItemModel");
}
void FriendMgr::sendGetMachineData() {
    sendFriendData("MachineModel");
}
void FriendMgr::sendGetPosStorageData() {
    sendFriendData("Storage");
}
void FriendMgr::sendGetFishingData() {
    // FishingModel is not in sendFriendData's table, so the awaited reply is noted separately,
    // with empty Items as this request spends nothing.
    sendFriendData("FishingModel");
    // The farm's fishing and honey data come back under the own farm's commands.
    FishingObject::share()->getRefunds().hold(cmd::kGetFishingData, RefundBook::Items{});
}
void FriendMgr::sendGetDataHoneyBee() {
    sendFriendData("HoneyBeeDataModel");
    HoneyObjectMgr::shared()->noteDataAsked();
}

void FriendMgr::sendGetRoadShopData() {
    RoadShopMng::shared()->requestShopData(shownId());
}

void FriendMgr::sendGetPlayerInfoSocial(int uid) {
    sendPacket<SendGetPlayerInfoSocial>(uid);
}
