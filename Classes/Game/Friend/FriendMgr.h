#pragma once
// Everything the player knows about other players: the social-network friends who play, the server's
// NPC friends, the players the own player follows and those who follow him. From them it builds the
// two lists the friend bar shows (all friends, and friends asking for help), follows and unfollows the
// shown farm's owner and answers the visit bar's questions.
//
// It is also the object that visits other farms and comes home: a visit swaps in a record for the
// visited player, cleans the session and loads the other farm through the same reply chain as the own
// farm, each part asked for with a friend-farm data request (12001); the way home swaps the own record
// back and reloads the own farm from the player information.
//
// One instance, the global `friendMgr`, made by the session after the screens. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Network/ListenerNetworkClient.h"
#include "Utility/FriendObj.h"
#include "Utility/RawPointers.h"
#include "Utility/RequestsInFlight.h"

class ReceiveGetFriendList;
class ReceiveGetFollowing;

class FriendMgr : public ListenerNetworkClient {
  public:
    // More followed players than this refuses the follow action.
    static constexpr int kMaxFollowing = 5;

    // Registers with the session's dispatcher when there is one.
    FriendMgr();
    ~FriendMgr() override;
    FriendMgr(const FriendMgr&) = delete;
    FriendMgr& operator=(const FriendMgr&) = delete;

    // --- Lifecycle and server traffic ---
    // The first own-farm load: NPC friends, followers, then followed players.
    void initGame();
    // After a renewed connection: the follow lists are dropped and asked for again.
    void reloadFollowFriend();
    void reloadInfoFriend();
    // One request per batch of social ids that fits a request (12003 Facebook, 12010 messaging service).
    void sendGetInfoFriendFromSocial(const std::vector<std::string>& socialIds, int command);
    void doGetFollower();
    void doGetFollowing();
    void sendGetDataNpcFriend();
    void doFollow();
    void doDefollow();
    void sendGetFriendList(const std::string& text, int value);
    void sendGetEventAnimalData() {}
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;
    // The friend-list reply (12002, 12004), whose new NPC friends are taken over from it; a missing or
    // failed reply changes nothing.
    void initData(ReceiveGetFriendList* reply);
    void processGetFollowing(ReceiveGetFollowing* reply);
    void processGetFollower(ReceiveGetFollowing* reply);

    // --- The friend bar's lists ---
    void showFriend();
    void addFriendSocialToList(const std::map<std::string, std::unique_ptr<FriendObj>>& friends);
    void pushNpcToShowList();
    void pushFollowingToShowList();
    void putAllToShowList();
    void putAllToHelpList();
    void putItemFacebookToConnect();
    void removeFromFollowingListAndNpcList(int uid);
    void sortFriendList();
    void onChangeFriendList();
    // a comes before b: the neighbour first, then by level, highest first.
    static bool sortFriendObject(const FriendObj* a, const FriendObj* b);
    FriendObj* getItemFriend(int index) const;
    FriendObj* getObjectFriendNeedHelp(int index) const;
    // The user id of the record before index i (0 < i < size), else -1.
    int getIdItemFriendByIndex(int i) const;
    FriendObj* getObjectFriend(int uid) const;
    const std::vector<FriendObj*>& getFriendShowList() const { return friendShowList; }
    // The friend lists and follow lists asked for and not answered yet.
    RequestsInFlight requests;
    const std::vector<FriendObj*>& getFriendHelpList() const { return friendHelpList; }
    std::vector<FriendObj*> getFollowerList() const { return rawPointers(followerList); }

    // --- The visit bar's questions ---
    bool isFriendFollowing(int uid) const;
    FriendObj* getObjectFollowing(int uid) const;
    bool isFriendOwner(int uid) const;
    bool isNpcFriendOwner(int uid) const;
    FriendObj* getObjectFriendNpc(int uid) const;
    int getNumFriendFollowing() const { return static_cast<int>(followingMap.size()); }
    static bool isMaxFollowing(int count) { return count > kMaxFollowing; }
    bool isMaxFollowing() const { return isMaxFollowing(getNumFriendFollowing()); }
    void doFollowAndDefollowingCurUser(bool follow);

    // --- Social logout and avatars ---
    void logOutSocial(int platform);
    void clearFriendOwner();
    // Lets go of every reference to the social managers' records, which are about to be freed.
    void dropSocialRecords();
    void refreshAvatar();
    void updateFriendAvatar(const std::string& socialId, const std::string& address);

    // --- Visits and the way home ---
    // Visits the player in that row of the friend list; false when refused.
    bool visiFriend(int index);
    // Visits the player with that user id; false when refused.
    bool visitFriendFromId(int uid);
    void backHome();
    void doVisitFacebook();
    // The data sets of a visited farm, one friend-farm data request each.
    void sendGetFieldData();
    void sendGetFruitTreeData();
    void sendGetDecorationData();
    void sendGetCoopData();
    void sendGetPetHouseData();
    void sendGetAnimalData();
    void sendGetPetData();
    void sendGetMapItemData();
    void sendGetMachineData();
    void sendGetPosStorageData();
    void sendGetFishingData();
    void sendGetDataHoneyBee();
    void sendGetRoadShopData();
    void sendGetPlayerInfoSocial(int uid);

  private:
    void clearAll();
    void clearShowLists();
    void appendToShowLists(FriendObj* record);
    template <class Map>
    void appendAllToShowLists(const Map& records);
    void removeFromShowLists(int uid);
    // Builds one record per index of the follow reply's social-id list.
    std::vector<std::unique_ptr<FriendObj>> recordsOf(ReceiveGetFollowing* reply, bool followed) const;
    // The shared start of both visits: the shown player becomes the record's, in a visited player's
    // record the player state keeps (made on the way out of the own farm, refilled from a visit).
    void swapShownPlayer(const FriendObj& record);
    // The farm's data: the neighbour farm is built locally, every other one asked for.
    void startFarmLoad(int uid);
    void sendFriendData(const char* dataSet);

    // The bar's rows: records of the maps below and the connect placeholder, owned elsewhere.
    std::vector<FriendObj*> friendShowList;
    std::vector<FriendObj*> friendHelpList;
    std::map<int, std::unique_ptr<FriendObj>> followingMap;
    std::vector<std::unique_ptr<FriendObj>> followerList;
    // The social managers' records, freed by them.
    std::map<int, FriendObj*> friendOwnerMap;
    std::map<int, std::unique_ptr<FriendObj>> friendNpcMap;
};

extern FriendMgr* friendMgr;
