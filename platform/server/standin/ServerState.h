#pragma once
// What the stand-in game server keeps of the game its players play: each player's record (balances,
// experience and level, tickets, tutorial), the farm its scenarios answer from (objects and places,
// crops and their times, the silo and the warehouse) and the state each scenario keeps of its feature,
// in one place under one lock: the server answers on its own thread, tests and the configuration
// service's pages read and pay from theirs. Every reload of the farm, a visit's way home and a new
// login answer from it, so they show what the player did.
//
// With a file (keepIn) it is written there after each change, to a temporary file renamed over the
// last, and read again at the next start; a file that cannot be read is said on the standard error,
// kept aside and the shipped farm is used.
#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/standin/PackageTables.h"

namespace standin {

struct PlayerRecord {
    int userId = 0;
    std::string sign;
    int gold = 500;
    int ruby = 20;
    int exp = 0;
    int level = 1;
    // Earned by helping friends, spent on the help-gift wheel.
    int friendlyPoint = 0;
    std::string farmName = "Stand-in farm";
    // The tutorial's step group; 15 and above: finished.
    int tutorialStep = 15;
    // Tickets and animal tickets by item id.
    std::map<std::string, int> tickets = {};
    // Friends may visit (the settings' permission); the game has been rated.
    bool visitAllowed = true;
    bool voted = false;
};

class ServerState {
  public:
    using Alloc = rapidjson::Document::AllocatorType;
    using Lock = std::unique_lock<std::recursive_mutex>;
    // What a scenario keeps of its own, written with the rest and handed back at the next start.
    struct Part {
        std::function<void(rapidjson::Value& out, Alloc& alloc)> save;
        std::function<void(const rapidjson::Value& saved)> restore;
    };

    ServerState();
    ~ServerState();
    ServerState(const ServerState&) = delete;
    ServerState& operator=(const ServerState&) = delete;

    // The lock of everything below; recursive, so that an edit may call the helpers that take it too.
    Lock hold() const { return Lock(mutex); }

    // The package whose tables price and reward what the player does.
    void usePackage(const std::string& folder);
    const PackageTables& tables() const;

    // ---- Players --------------------------------------------------------------------------------
    // Under hold(): the record of a player, none for one the server does not know.
    PlayerRecord* player(int userId);
    const PlayerRecord* player(int userId) const;
    PlayerRecord playerCopy(int userId) const;
    void putPlayer(const PlayerRecord& p);
    // A user id for a new player.
    int takeUserId();
    // The player who logged in last: the one whose farm this is, credited for what reaches the server
    // outside a request of theirs (a carrier's SMS, a paid page).
    int currentUser() const;
    void setCurrentUser(int userId);
    // The player of a request's connection, else the current one.
    int userOr(int userId) const { return userId > 0 ? userId : currentUser(); }

    // ---- The farm and the scenarios' sections -----------------------------------------------------
    // Under hold(): the farm (an object in the format of the farm description's "own"), and a named
    // object of a scenario's state; both made empty when absent.
    bool hasFarm() const;
    void setFarm(const rapidjson::Value& own);
    rapidjson::Value& farm();
    bool hasSection(const std::string& name) const;
    rapidjson::Value& section(const std::string& name);
    void dropSection(const std::string& name);
    Alloc& alloc();

    // ---- What the player holds --------------------------------------------------------------------
    // Adds (a negative count takes) an item as the client routes it: experience with its level-ups and
    // their rewards, gold, rubies, tickets, pickaxes, decorations, and every other item into the silo
    // or the warehouse. Nothing is taken below 0; what could not be taken is said on the standard error,
    // since it means the client counted otherwise.
    void add(int user, const std::string& item, long long count);
    void add(int user, const std::map<std::string, int>& items, int sign = 1);
    long long count(int user, const std::string& item) const;
    // Whether the player holds every count of the map.
    bool holds(int user, const std::map<std::string, int>& items) const;
    // The units in the silo (store 1) or the warehouse (2).
    int storeTotal(int store) const;

    // ---- The file -------------------------------------------------------------------------------
    // Keeps the state in `path` from now on, first reading what an earlier run left there. False (with
    // the reason in note) when a file was there but could not be read; the state then stays as it is.
    bool keepIn(const std::string& path, std::string* note = nullptr);
    const std::string& file() const { return path; }
    // Marks a change; the next flush writes it.
    void changed();
    // Writes the state when it changed since the last write and a file is kept.
    void flush();
    // A scenario's own state, saved with the rest; handed back at once when the file read held it.
    void keep(const std::string& name, Part part);

  private:
    void addExp(PlayerRecord& p, long long n);
    void addStored(const std::string& item, long long count);
    long long storedCount(const std::string& item) const;
    std::string serialize() const;
    bool restore(const std::string& text, std::string* note);

    mutable std::recursive_mutex mutex;
    std::unique_ptr<PackageTables> package;
    std::map<int, PlayerRecord> players;
    int nextUserId = 100001;
    int current = 0;
    rapidjson::Document doc;  // {"farm": {...}, "sections": {...}}
    std::map<std::string, Part> parts;
    rapidjson::Document restoredParts;  // the parts of the file read, until their scenarios ask
    std::string path;
    bool dirty = false;
    std::mutex fileMutex;
};

}  // namespace standin
