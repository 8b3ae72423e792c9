#pragma once
// The stand-in game server's farm: answers the whole farm load from a farm description file (the own
// farm and the friends' farms that can be visited), applies placements, moves and animals put into
// coops, sells missing items for ruby, drops a bonus item where fields are harvested, and pushes item
// drops and balance updates. The description's times are seconds before the
// server clock, so a farm looks the same whenever it is loaded.
#include <rapidjson/document.h>

#include <functional>
#include <mutex>
#include <string>

#include "server/standin/FriendFarm.h"
#include "server/standin/GameServerStandin.h"

namespace standin {

class FarmScenario {
  public:
    // The file shipped in assets/: assets/standin/farm.json.
    static constexpr const char* kDefaultFile = "standin/farm.json";
    // A beginner's farm, beside the farm description: what the tutorial's steps act on.
    static constexpr const char* kNewPlayerFile = "new_player.json";
    static std::string newPlayerFileBeside(const std::string& farmFile);
    // Server ids given to objects placed or animals bought during a run start here.
    static constexpr int kFirstNewId = 10000;
    // The bonus item a field harvest drops on the first harvested field's tile.
    static constexpr const char* kHarvestDrop = "tool_screw";
    // Error code of a refused purchase of missing items.
    static constexpr int kPurchaseRefused = 1;

    // Reads the description; false (with the reason in error) when the file is missing or not a farm.
    bool load(const std::string& path, std::string* error = nullptr);
    // Registers the farm-load, visit and action commands on the server; the scenario must outlive it.
    void install(GameServerStandin& server);

    static void pushDrop(GameServerStandin& server, const std::string& itemId, int count, int x, int y);
    static void pushRuby(GameServerStandin& server, long long amount);
    static void pushGold(GameServerStandin& server, long long amount);

    // Adds a land part to the own farm's opened parts, which the next 7004 answer lists; false when
    // it is listed already.
    bool openPart(const std::string& name);
    // Runs an edit of the own farm's description under the farm's lock (feature scenarios' actions).
    using FarmEdit = std::function<void(rapidjson::Value& own, rapidjson::Document::AllocatorType& alloc)>;
    void editOwnFarm(const FarmEdit& edit);

    // What the server holds now, as the description's JSON (placements and moves included).
    std::string ownFarmJson() const;

    // Reply bodies of the own farm (or of the friend with that user id) at server time now.
    Bytes body(int command, long long now, const std::string& friendId = "") const;
    // Whether the own farm (or the friend's) describes bees and honey.
    bool hasHoney(const std::string& friendId = "") const;
    // The friends' avatars, served from `link` (see FriendFarm::serveAvatarsFrom).
    void serveAvatarsFrom(const std::string& link) { friends.serveAvatarsFrom(link); }

  private:
    const rapidjson::Value& farm(const std::string& friendId) const;
    void onPlace(FrameServer& s, const Request& r);
    void onMove(const Request& r);
    void onPutAnimal(FrameServer& s, const Request& r);
    void onBuyMissItem(FrameServer& s, const Request& r);
    void onHarvestFields(FrameServer& s, const Request& r);
    void onFriendData(FrameServer& s, const Request& r, long long now);
    void onFriendInfo(FrameServer& s, const Request& r);

    mutable std::mutex mutex;
    rapidjson::Document doc;
    int nextId = kFirstNewId;
    FriendFarm friends;  // the visitable friend and the friend lists, from friend.json beside the farm
};

}  // namespace standin
