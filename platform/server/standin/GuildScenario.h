#pragma once
// The stand-in game server's guilds: each player's guild house (unlock 23009, quick finish 23014,
// opening 23013) and guild state (23011); founding (23004), editing (23018), the guild list and
// search (23001, 23050), member lists (23003), join requests (23006, 23012, 23025), leaving (23008),
// removal (23019) and the guild shop (23015, 23016, 23017, 23020, 23021), with the pushes each of
// them sends to the other members (23006, 23007, 23008, 23019, 23025, 23026, 23027).
//
// The server decides for itself: the player of a request is the one logged in on its connection,
// never an id in the body; answering requests, editing and removing members are the leader's alone;
// names and search texts are validated and bounded. A refused request is answered under its own
// command with kRefused (leader-only actions), kBadText (names, search texts) or the guild notice
// codes the client knows.
//
// A farm description may set the guilds up ("guilds", beside "own"): the house of a player the
// server has not seen yet, other players, and guilds with their members (the first leads), join
// requests and shop offers; a member id may be the logged-in player's, who then starts in that guild.
//
//   "guilds": {"house": -1,
//              "players": [{"id": 200001, "name": "Mai", "level": 22}],
//              "list": [{"name": "Green Acres", "logo": 3, "level": 1, "levelRequire": 5,
//                        "members": [200001], "requests": [200002],
//                        "offers": [{"seller": 200001, "item": "crop_corn", "count": 5, "price": 40}]}]}
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct GuildOffer {
    std::string item;
    int count = 0;
    int price = 0;
    int expiry = 0;
    int sellerId = 0;
    // Set once bought.
    int buyerId = 0;
    std::string buyerName;
    std::string buyerAvatar;
};

struct GuildRecord {
    int id = 0;
    std::string name;
    int logo = 1;
    int level = 1;
    int levelRequire = 10;
    int leaderId = 0;
    // Members in joining order.
    std::vector<int> members;
    // Pending join requests: user id to the second of the request.
    std::map<int, int> requests;
    // Shop slots: offers on sale, and sold ones until their seller collects.
    std::map<int, GuildOffer> slots;
};

struct GuildSettings {
    int unlockLevel = 10;
    int buildSeconds = 600;
    int shopSlots = 8;
    int offerSeconds = 86400;
    int levelMax[3] = {20, 30, 50};
};

class GuildScenario {
  public:
    // Error code of a leader-only request from anyone else.
    static constexpr int kRefused = 'L';
    // Error code of a name or search text the server does not take.
    static constexpr int kBadText = 'N';
    // Longest guild name in bytes and in characters; longest search text in bytes.
    static constexpr size_t kNameBytes = 27;
    static constexpr size_t kNameChars = 9;
    static constexpr size_t kSearchBytes = 54;

    explicit GuildScenario(GuildSettings settings = {}) : config(settings) {}

    // Reads the "guilds" of a farm description; a description without it changes nothing. False
    // (with the reason) when the file is unusable.
    bool load(const std::string& path, std::string* error = nullptr);

    // Registers the commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    // The guild house of a player: below 0 locked, 0 open, above 0 building since that second.
    void setHouse(int userId, int builtSince);
    int house(int userId) const;
    // Makes a guild led by `leaderId` (for fixtures); returns its id.
    int addGuild(const std::string& name, int leaderId, int logo = 1, int levelRequire = 1);
    void addMember(int guildId, int userId);
    // The guild of a player, 0 when none.
    int guildOf(int userId) const;
    GuildRecord guild(int guildId) const;
    std::vector<GuildRecord> guilds() const;

    // A name the server takes: valid UTF-8 of 1 to 9 characters and at most 27 bytes, no control
    // character, none of , / " \ ; ' and not only spaces.
    static bool validName(const std::string& name);
    static bool validSearch(const std::string& text);

    static Bytes guildEntry(const GuildRecord& g);

  private:
    struct Player {
        int level = 1;
        std::string name;
        std::string avatar;
    };
    Player playerOf(int userId) const;
    GuildRecord* find(int guildId);
    int memberLimit(const GuildRecord& g) const;
    // Pushes to every member of the guild logged in on the game server, but `except`.
    void pushToMembers(const GuildRecord& g, const Reply& r, int except = 0);
    void removeMember(GuildRecord& g, int userId);
    void onCreate(const Request& r, int user);
    void onEdit(const Request& r, int user);
    void onJoin(const Request& r, int user);
    void onAnswer(const Request& r, int user);
    void onLeave(const Request& r, int user);
    void onKick(const Request& r, int user);
    void onSell(const Request& r, int user);
    void onBuy(const Request& r, int user);
    void onCollect(const Request& r, int user);
    Bytes membersBody(const GuildRecord& g) const;
    Bytes listBody(const std::vector<const GuildRecord*>& list) const;

    GuildSettings config;
    GameServerStandin* server = nullptr;
    mutable std::mutex mutex;
    std::map<int, int> houses;
    // The house of a player without an entry in `houses`.
    int defaultHouse = -1;
    // Players of the farm description, made known to the game server at install.
    std::vector<PlayerRecord> extraPlayers;
    std::map<int, GuildRecord> guildById;
    int nextGuildId = 5001;
};

}  // namespace standin
