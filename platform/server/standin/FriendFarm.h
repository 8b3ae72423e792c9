#pragma once
// The stand-in game server's side of friends and visits: a visitable friend whose farm, profile and
// land parts it answers (12001 for every data set, 1015, 7004), and the friend lists the client asks
// for at its first farm load (12002, 12004, 12006, 12007), the social friends' game data by social id
// (12003, 12010) and the follow changes (12005, 12008), from a description file beside the farm
// description (assets/standin/friend.json). The friend's farm is written by the farm scenario's
// codec; owners it does not describe are answered from the farm scenario's own description.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class FarmScenario;

struct FriendPlayer {
    int uid = 0;
    int level = 0;
    std::string name;
    std::string avatar;
    std::string farmName;
    std::string socialId;
    bool needHelp = false;
};

class FriendFarm {
  public:
    static constexpr const char* kFileName = "friend.json";

    FriendFarm();
    ~FriendFarm();
    FriendFarm(const FriendFarm&) = delete;
    FriendFarm& operator=(const FriendFarm&) = delete;

    // Reads the description; false (with the reason in error) when it is missing or not a friend file.
    bool load(const std::string& path, std::string* error = nullptr);
    // Reads friend.json from the folder of a farm description file (not of friend.json itself).
    bool loadBeside(const std::string& farmFile, std::string* error = nullptr);
    // Registers the friend commands; `base` answers the owners this file does not describe. Both must
    // outlive the server.
    void install(GameServerStandin& server, const FarmScenario& base);

    // Points every avatar at `link` + its file name (what follows its last '/'), where the stand-ins
    // serve it: the description's addresses lead nowhere a desktop host can reach.
    void serveAvatarsFrom(const std::string& link);

    // The visitable friend's user id; 0 before a description is loaded.
    int friendId() const;
    const FriendPlayer& profile() const { return player; }
    std::vector<FriendPlayer> following() const;

    // The reply to a friend-farm data set of that owner at server time now, with its command id (0: the
    // data set is not answered).
    Reply farmData(const std::string& owner, const std::string& dataSet, long long now) const;
    // Reply bodies of the friend lists, as the server writes them.
    Bytes friendListBody() const;
    static Bytes followBody(const std::vector<FriendPlayer>& players, bool withAvatars);
    Bytes socialFriendsBody(const std::vector<std::string>& socialIds) const;

  private:
    const FriendPlayer* find(int uid) const;
    void follow(int uid);
    void unfollow(int uid);

    const FarmScenario* base = nullptr;
    std::unique_ptr<FarmScenario> farm;
    FriendPlayer player;
    bool visitFacebook = false;
    std::string facebookId;
    std::vector<FriendPlayer> npcFriends;
    std::vector<FriendPlayer> followed;
    std::vector<FriendPlayer> followers;
    mutable std::mutex mutex;
};

}  // namespace standin
