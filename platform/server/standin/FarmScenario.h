#pragma once
// The stand-in game server's farm: answers the whole farm load from the farm the server keeps (the
// own farm of the farm description file until the player changes it, and the friends' farms that can
// be visited as the file describes them), keeps placements, moves and bought animals and pets with
// their prices, sells missing items for ruby, answers the storage and its upgrades and the balances,
// and pushes item drops and balance updates. Its production (fields, animals, machines, trees, the
// forest and pets) is the ProductionScenario it installs with it. The description's times are seconds
// before the server clock; the own farm's become clock times when it is first answered, so that what
// grows goes on growing across reloads and restarts.
#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "server/standin/FriendFarm.h"
#include "server/standin/GameServerStandin.h"
#include "server/standin/ProductionScenario.h"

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
    static constexpr const char* kHarvestDrop = ProductionScenario::kHarvestDrop;
    // Error code of a refused purchase of missing items or of a placement.
    static constexpr int kPurchaseRefused = 1;

    // Reads the description; false (with the reason in error) when the file is missing or not a farm.
    bool load(const std::string& path, std::string* error = nullptr);
    // Registers the farm-load, visit, action and production commands on the server, and makes the
    // description's own farm the server's unless it keeps one already (from its state file); the
    // scenario must outlive the server.
    void install(GameServerStandin& server);

    static void pushDrop(GameServerStandin& server, const std::string& itemId, int count, int x, int y);
    static void pushRuby(GameServerStandin& server, long long amount);
    static void pushGold(GameServerStandin& server, long long amount);

    // Adds a land part to the own farm's opened parts, which the next 7004 answer lists; false when
    // it is listed already.
    bool openPart(const std::string& name);
    // Runs an edit of the own farm under the lock it is kept under (feature scenarios' actions).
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

    // The body of a 9003 answer for a store (1 silo, 2 warehouse) of a farm; the total is what the
    // store's items add up to.
    static Bytes storageBody(const rapidjson::Value& farm, int store);

  private:
    // Runs `read` on the own farm: the server's under its state's lock once installed, else the
    // description's.
    template <class Read>
    auto withOwnFarm(long long now, Read read) const;
    const rapidjson::Value& friendFarm(const std::string& friendId) const;
    void onPlace(FrameServer& s, const Request& r);
    void onMove(const Request& r);
    void onPutAnimal(FrameServer& s, const Request& r);
    void onBuyPet(FrameServer& s, const Request& r);
    void onBuyMissItem(FrameServer& s, const Request& r);
    void onUpgradeStorage(const Request& r);
    void onFriendData(FrameServer& s, const Request& r, long long now);

    mutable std::mutex mutex;
    rapidjson::Document doc;  // the description as read
    GameServerStandin* server = nullptr;
    ProductionScenario production;
    FriendFarm friends;  // the visitable friend and the friend lists, from friend.json beside the farm
};

}  // namespace standin
