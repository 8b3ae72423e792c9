#pragma once
// The record by which the friend features refer to another player: the friend lists, the friend bar's
// rows, a visit and the social friend maps. A record belongs to whoever created it.
#include <map>
#include <memory>
#include <string>

class FriendObj {
  public:
    // What a friend-bar row shows.
    enum Kind { kPlayer = 1, kFanPage = 2, kRenewAvatar = 3, kConnectFacebook = 4 };
    // Social id of a built-in friend without a social account (shown with the neighbour's avatar).
    static constexpr const char* kNoSocialId = "-1";
    // Social id of the placeholder row that invites the player to connect Facebook.
    static constexpr const char* kConnectPlaceholderId = "-1000";
    // User id of the built-in neighbour farm.
    static constexpr int kNeighbourId = 1;

    FriendObj() = default;
    FriendObj(const FriendObj&) = default;
    FriendObj& operator=(const FriendObj&) = default;

    bool isNpc() const { return uid == kNeighbourId; }

    int uid = 0;
    int level = 0;
    // Set on records of players the own player follows.
    bool followed = false;
    // The player has an open help request.
    bool needHelp = false;
    std::string name;
    std::string avatar;
    std::string farmName;
    std::string socialId;
    int kind = kPlayer;
};

// The social friends of one platform by social id; the map owns its records.
using SocialFriendMap = std::map<std::string, std::unique_ptr<FriendObj>>;
