/*
 * Answers a client's friend and visit requests from a JSON description. Loading fills a farm
 * scenario, the friend's profile and three player lists; installing then registers handlers that
 * turn this state into reply bodies. Farm data comes from the friend's own scenario when the
 * requested owner is the friend, and otherwise from the base scenario handed over at install. One
 * mutex guards the profile and the lists. It is not recursive, and several methods take it
 * themselves, so code that holds it must not call those; the private lookup by uid is the
 * exception and relies on its caller's lock.
 */
#include "server/standin/FriendFarm.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "server/standin/FarmScenario.h"

namespace standin {

namespace {

using rapidjson::Value;

// The friend-farm data sets and the reply command each travels under.
const std::map<std::string, int>& dataSetCommands() {
    // "HoneyBeeDataModel" has no entry because one data set maps to one command here, while the
    // bees need two replies; the 12001 handler deals with them before it gets to this table.
    static const std::map<std::string, int> commands{
        {"FieldModel", 2001},     {"FruitTreeModel", 8001}, {"DecoModel", 15001}, {"CoopModel", 3001},
        {"PetHouseModel", 16001}, {"AnimalModel", 3002},    {"PetModel", 16002},  {"MapItemModel", 7001},
        {"MachineModel", 5001},   {"Storage", 9007}};
    return commands;
}

// The value must be a JSON object, since FindMember requires one. A missing key and a value of
// another type both give an empty string.
std::string text(const Value& v, const char* key) {
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

// Booleans count as 1 or 0, so a flag may be written either way in the file. A string, a fraction
// or a number beyond int, such as 3000000000, gives the fallback just as a missing key does.
int number(const Value& v, const char* key, int fallback = 0) {
    auto it = v.FindMember(key);
    if (it == v.MemberEnd()) return fallback;
    if (it->value.IsBool()) return it->value.GetBool() ? 1 : 0;
    return it->value.IsInt() ? it->value.GetInt() : fallback;
}

FriendPlayer playerOf(const Value& v) {
    FriendPlayer p;
    p.uid = number(v, "uid");
    p.level = number(v, "level");
    p.farmName = text(v, "farmName");
    // Only a missing "name" falls back to the farm name; a name that is present but empty stays
    // empty.
    p.name = v.HasMember("name") ? text(v, "name") : p.farmName;
    p.avatar = text(v, "avatar");
    p.socialId = text(v, "socialId");
    p.needHelp = number(v, "needHelp") != 0;
    return p;
}

// A missing key or a value that is no array gives an empty list, and entries that are not objects
// are skipped, which keeps playerOf's lookups valid.
std::vector<FriendPlayer> playersOf(const Value& doc, const char* key) {
    std::vector<FriendPlayer> out;
    auto it = doc.FindMember(key);
    if (it == doc.MemberEnd() || !it->value.IsArray()) return out;
    for (const Value& v : it->value.GetArray())
        if (v.IsObject()) out.push_back(playerOf(v));
    return out;
}

// A scenario time of 0 means the real clock; any other value freezes the time, which makes replies
// repeatable.
long long clockNow(GameServerStandin& server) {
    const long long fixed = server.scenario().serverTime;
    return fixed ? fixed : static_cast<long long>(std::time(nullptr));
}

}  // namespace

FriendFarm::FriendFarm() = default;
FriendFarm::~FriendFarm() = default;

// The file is read twice, once by the farm scenario and once here for the friend's own keys.
// Members are assigned only after both have been accepted, so a failed load leaves the earlier
// description in place.
bool FriendFarm::load(const std::string& path, std::string* error) {
    auto scenario = std::make_unique<FarmScenario>();
    if (!scenario->load(path, error)) return false;  // the friend's farm is under "own", as in farm.json
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(content.str().c_str());
    auto profile = doc.FindMember("profile");
    // The id must be positive because 0 is what friendId reports when nothing is loaded. A missing
    // or non-numeric "userId" reads as 0 and is refused here too.
    if (profile == doc.MemberEnd() || !profile->value.IsObject() || number(profile->value, "userId") <= 0) {
        if (error) *error = path + " names no visitable friend";
        return false;
    }
    const Value& p = profile->value;
    std::lock_guard<std::mutex> lock(mutex);
    farm = std::move(scenario);
    player = FriendPlayer();
    // The profile uses other key names than the list entries ("userId", "userName" and
    // "facebookId" instead of "uid", "name" and "socialId"), so playerOf cannot read it.
    player.uid = number(p, "userId");
    player.level = number(p, "level", 1);
    player.farmName = text(p, "farmName");
    player.name = text(p, "userName");
    player.avatar = text(p, "avatar");
    player.socialId = text(p, "facebookId");
    visitFacebook = number(p, "visitFacebook") != 0;
    facebookId = player.socialId;
    npcFriends = playersOf(doc, "npcFriends");
    followed = playersOf(doc, "following");
    followers = playersOf(doc, "followers");
    return true;
}

bool FriendFarm::loadBeside(const std::string& farmFile, std::string* error) {
    const size_t slash = farmFile.find_last_of('/');
    // The slash stays in the folder: "a/b/farm.json" gives "a/b/" and then "a/b/friend.json". A
    // bare file name gives an empty folder, hence the working directory.
    const std::string folder = slash == std::string::npos ? "" : farmFile.substr(0, slash + 1);
    // The friend's own farm is read as a farm description too; it has no friend file of its own.
    if (farmFile.substr(folder.size()) == kFileName) return false;
    return load(folder + kFileName, error);
}

void FriendFarm::serveAvatarsFrom(const std::string& link) {
    // The link needs its own trailing slash, as the file name is simply appended: "pics/" and
    // "x/y/cat.png" give "pics/cat.png". An empty avatar stays empty instead of turning into a
    // bare link. Loading again brings back the file's addresses, so this has to follow each load.
    const auto rebase = [&](FriendPlayer& p) {
        if (p.avatar.empty()) return;
        const size_t slash = p.avatar.rfind('/');
        p.avatar = link + (slash == std::string::npos ? p.avatar : p.avatar.substr(slash + 1));
    };
    std::lock_guard<std::mutex> lock(mutex);
    rebase(player);
    for (auto* list : {&npcFriends, &followed, &followers})
        for (FriendPlayer& p : *list) rebase(p);
}

// Takes the mutex, so a handler that already holds it must compare with player.uid directly, as
// the 1015 handler does.
int FriendFarm::friendId() const {
    std::lock_guard<std::mutex> lock(mutex);
    return farm ? player.uid : 0;
}

std::vector<FriendPlayer> FriendFarm::following() const {
    std::lock_guard<std::mutex> lock(mutex);
    return followed;
}

Reply FriendFarm::farmData(const std::string& owner, const std::string& dataSet, long long now) const {
    auto it = dataSetCommands().find(dataSet);
    // The empty reply has command id 0, which the 12001 handler takes as a sign to send nothing.
    if (it == dataSetCommands().end()) return {};  // data sets of features the stand-in does not describe
    const int command = it->second;
    // Owners arrive as text, so the id is compared in its decimal form. The friend's scenario is
    // asked without an owner because the friend's farm is that file's own farm.
    if (farm && owner == std::to_string(friendId())) return {command, 0, farm->body(command, now)};
    return {command, 0, base ? base->body(command, now, owner) : Bytes()};
}

Bytes FriendFarm::friendListBody() const {
    std::lock_guard<std::mutex> lock(mutex);
    // One count, then each player's fields together, unlike the column layout of followBody.
    WireWriter w;
    w.i16(static_cast<int>(npcFriends.size()));
    for (const FriendPlayer& p : npcFriends)
        w.i32(p.uid).i32(p.level).text(p.name).text(p.avatar).text(p.farmName).text(p.socialId);
    return w.bytes();
}

// Writes the players as columns, each with its own count: for players A and B that is 2, both
// social ids, 2, both levels, and so on through farm name, uid and the help flag. The avatar
// column comes last, so leaving it out does not shift the others. All columns must run over the
// same players in the same order, as a row is recognised only by its position.
Bytes FriendFarm::followBody(const std::vector<FriendPlayer>& players, bool withAvatars) {
    WireWriter w;
    const int n = static_cast<int>(players.size());
    w.i16(n);
    for (const FriendPlayer& p : players) w.text(p.socialId);
    w.i16(n);
    for (const FriendPlayer& p : players) w.i32(p.level);
    w.i16(n);
    for (const FriendPlayer& p : players) w.text(p.farmName);
    w.i16(n);
    for (const FriendPlayer& p : players) w.i32(p.uid);
    w.i16(n);
    for (const FriendPlayer& p : players) w.u8(p.needHelp ? 1 : 0);
    if (withAvatars) {
        w.i16(n);
        for (const FriendPlayer& p : players) w.text(p.avatar);
    }
    return w.bytes();
}

// Every player the file knows, found by social id; each social id answers once.
Bytes FriendFarm::socialFriendsBody(const std::vector<std::string>& socialIds) const {
    // Matches are copied here so that the body can be written after the lock is released.
    std::vector<FriendPlayer> found;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<const std::vector<FriendPlayer>*> lists{&npcFriends, &followed, &followers};
        for (const std::string& id : socialIds) {
            // The visitable friend wins over the lists, and the lists are tried in the order given
            // above, so a player found in several of them is answered from the first.
            const FriendPlayer* match = player.socialId == id ? &player : nullptr;
            for (const auto* list : lists)
                for (const FriendPlayer& p : *list)
                    if (!match && !id.empty() && p.socialId == id) match = &p;
            // Unknown ids are dropped, so the answer can be shorter than the request; the social
            // id column tells which ones were found.
            if (match) found.push_back(*match);
        }
    }
    return followBody(found, false);
}

// Takes no lock itself. The caller must hold the mutex for as long as it uses the pointer, which
// leads into the members and is invalid once the list it points into changes.
const FriendPlayer* FriendFarm::find(int uid) const {
    if (player.uid == uid) return &player;
    for (const auto* list : {&npcFriends, &followed, &followers})
        for (const FriendPlayer& p : *list)
            if (p.uid == uid) return &p;
    return nullptr;
}

void FriendFarm::follow(int uid) {
    std::lock_guard<std::mutex> lock(mutex);
    // Following someone twice changes nothing, which keeps the list free of a second entry for the
    // same uid.
    for (const FriendPlayer& p : followed)
        if (p.uid == uid) return;
    FriendPlayer added;
    added.uid = uid;
    // The known player's data is copied in, so the follow list shows a name and level. An unknown
    // uid is still followed, with level 0 and empty texts.
    if (const FriendPlayer* known = find(uid)) added = *known;
    followed.push_back(added);
}

void FriendFarm::unfollow(int uid) {
    std::lock_guard<std::mutex> lock(mutex);
    // Removes every entry with that uid, including repeats from the file; a uid that is not
    // followed leaves the list as it was.
    followed.erase(std::remove_if(followed.begin(), followed.end(),
                                  [uid](const FriendPlayer& p) { return p.uid == uid; }),
                   followed.end());
}

void FriendFarm::install(GameServerStandin& server, const FarmScenario& scenario) {
    base = &scenario;
    server.on(12001, [this, &server](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string owner = in.text();
        const std::string dataSet = in.text();
        // The byte's value is not used, but reading it lets the check below reject a request that
        // ends too early.
        in.u8();
        if (!in.ok()) return;
        // The bees travel as two replies, from the farm description's "honey" when it has one.
        if (dataSet == "HoneyBeeDataModel") {
            if (base && base->hasHoney(owner))
                for (int command : {20010, 20011})
                    s.reply(r, {command, 0, base->body(command, clockNow(server), owner)});
            return;
        }
        const Reply reply = farmData(owner, dataSet, clockNow(server));
        if (reply.commandId != 0) s.reply(r, reply);
    });
    server.on(1015, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int uid = in.i32();
        // Held to the end of the handler because the pointer from find is used while the body is
        // written.
        std::lock_guard<std::mutex> lock(mutex);
        WireWriter w;
        // Both branches must write the same fields in the same order: uid, farm name, level,
        // avatar, name, a flag and a text.
        if (farm && uid == player.uid) {
            w.i32(uid).text(player.farmName).i32(player.level).text(player.avatar).text(player.name);
            w.u8(visitFacebook ? 1 : 0).text(facebookId);
        } else {
            const FriendPlayer* known = find(uid);
            // A player nobody knows still gets a profile: uid 42 becomes "Farm 42" at level 1,
            // with that text as the name too.
            const std::string farmName = known ? known->farmName : "Farm " + std::to_string(uid);
            w.i32(uid).text(farmName).i32(known ? known->level : 1).text(known ? known->avatar : "");
            w.text(known ? known->name : farmName).u8(0).text("");
        }
        s.reply(r, {1015, in.ok() ? 0 : 1, in.ok() ? w.bytes() : Bytes()});
    });
    server.on(7004, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int uid = in.i32();
        // Any uid but the friend's is answered with the base farm's land parts.
        const bool visited = farm && uid == friendId();
        s.reply(r, {7004, 0, visited ? farm->body(7004, 0) : base->body(7004, 0)});
    });
    for (int command : {12002, 12004})
        server.on(command, [this, command](FrameServer& s, const Request& r) {
            s.reply(r, {command, 0, friendListBody()});
        });
    server.on(12006, [this](FrameServer& s, const Request& r) {
        s.reply(r, {12006, 0, followBody(following(), true)});
    });
    server.on(12007, [this](FrameServer& s, const Request& r) {
        std::vector<FriendPlayer> list;
        {
            // The list is copied under the lock and written after it, as following() does for
            // 12006.
            std::lock_guard<std::mutex> lock(mutex);
            list = followers;
        }
        s.reply(r, {12007, 0, followBody(list, true)});
    });
    server.on(12005, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const int uid = in.i32();
        // No reply is sent for a follow or an unfollow; the change shows in the next 12006 answer.
        if (in.ok()) follow(uid);
    });
    server.on(12008, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const int uid = in.i32();
        if (in.ok()) unfollow(uid);
    });
    for (int command : {12003, 12010})
        server.on(command, [this, command](FrameServer& s, const Request& r) {
            WireReader in(r.body);
            std::vector<std::string> ids;
            const int n = in.i16();
            // Stops at the first failed read, so a count larger than the body cannot keep the loop
            // running. A list cut short is not answered in part: it gets error code 1 and an empty
            // body.
            for (int i = 0; i < n && in.ok(); ++i) ids.push_back(in.text());
            s.reply(r, {command, in.ok() ? 0 : 1, in.ok() ? socialFriendsBody(ids) : Bytes()});
        });
}

}  // namespace standin
