/*
 * Plays the server side of the guilds: houses, membership, join requests and the guild shop, all
 * held in memory. load reads a farm description before install, which then dates the loaded
 * requests and offers and registers the commands. Membership is stored only in each guild's member
 * list, so finding a player's guild means scanning the guilds. Most commands pass through two
 * wrappers in install that drop requests without a logged-in player and take the mutex. The
 * handlers and private helpers therefore run with the lock held and must not call the public
 * methods that take it again. Changes are answered to the sender and, where other members are
 * concerned, pushed to those connected.
 */
#include "server/standin/GuildScenario.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace standin {

namespace {

constexpr int kNotExist = 3;
constexpr int kFull = 63;
constexpr int kAlreadyInGuild = 1;
// The shop's error codes are characters used as numbers: in ASCII 'G' is 71, 'E' is 69 and 'F' is
// 70.
constexpr int kSlotTaken = 'G';
constexpr int kOfferGone = 'E';
constexpr int kBoughtByOther = 'F';
constexpr int kMaxLogo = 48;
constexpr int kMaxLevel = 50;
constexpr size_t kItemBytes = 64;

// The number of characters of a valid UTF-8 text, or -1 for an invalid one (overlong forms and
// surrogates included).
long utf8Length(const std::string& s) {
    long count = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        unsigned cp = 0;
        // The lead byte gives the length of the sequence and the first bits of the code point. A
        // continuation byte in this place, such as 0x80, matches no branch and makes the text
        // invalid.
        if (c < 0x80) {
            n = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4;
            cp = c & 0x07;
        } else {
            return -1;
        }
        // A sequence cut off by the end of the text is invalid; without this check the loop below
        // would read past it.
        if (i + n > s.size()) return -1;
        for (size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return -1;
            // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 * 64 + 0x29
            // gives 0xE9.
            cp = (cp << 6) | (t & 0x3F);
        }
        // The least code point that needs n bytes, indexed by n. C0 80 decodes to 0, which is
        // below 0x80 for two bytes, so it is refused as overlong.
        static const unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
        i += n;
        ++count;
    }
    return count;
}

using rapidjson::Value;

// The object check comes first because rapidjson's FindMember may only be called on an object. The
// pointer belongs to the document and is valid only as long as it is.
const Value* memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() ? &it->value : nullptr;
}

// A missing key, another type, a fraction or a number too large for int all give the fallback, so
// a badly written entry does not stop the load.
int intOf(const Value& v, const char* key, int fallback) {
    const Value* m = memberOf(v, key);
    return m && m->IsInt() ? m->GetInt() : fallback;
}

std::string textOf(const Value& v, const char* key, const std::string& fallback) {
    const Value* m = memberOf(v, key);
    return m && m->IsString() ? m->GetString() : fallback;
}

// Keeps the order of the list, since load makes the first member the leader. Entries that are not
// positive integers are dropped.
std::vector<int> idsOf(const Value& v, const char* key) {
    std::vector<int> out;
    if (const Value* list = memberOf(v, key); list && list->IsArray())
        for (const Value& id : list->GetArray())
            if (id.IsInt() && id.GetInt() > 0) out.push_back(id.GetInt());
    return out;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values, so each char goes through unsigned char. It works
    // byte by byte, which in the default C locale changes only ASCII letters.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The name has to pass a limit in bytes and another in characters, because a UTF-8 character may
// take up to four bytes.
bool GuildScenario::validName(const std::string& name) {
    if (name.empty() || name.size() > kNameBytes) return false;
    const long chars = utf8Length(name);
    if (chars < 1 || static_cast<size_t>(chars) > kNameChars) return false;
    bool visible = false;
    for (unsigned char c : name) {
        // Testing single bytes is enough here: in valid UTF-8 the bytes of a longer character are
        // 0x80 or above, so they cannot be mistaken for a control or a refused sign.
        if (c < 0x20 || c == 0x7F) return false;
        if (std::string(",/\"\\;'").find(static_cast<char>(c)) != std::string::npos) return false;
        visible = visible || c != ' ';
    }
    // A name made only of spaces is refused.
    return visible;
}

// Looser than validName: punctuation and plain spaces may be searched for, and the length is
// limited in bytes alone.
bool GuildScenario::validSearch(const std::string& text) {
    if (text.empty() || text.size() > kSearchBytes || utf8Length(text) < 0) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

Bytes GuildScenario::guildEntry(const GuildRecord& g) {
    return WireWriter()
        .i32(g.id)
        .text(g.name)
        .i32(g.level)
        .i32(static_cast<int>(g.members.size()))
        .i32(g.levelRequire)
        .i16(g.logo)
        .bytes();
}

// Returns false only when the file cannot be read or is not a JSON object; a description without
// guilds is a success that changes nothing. It must run before install, which adds the players
// gathered here to the server and starts the clocks of the requests and offers.
bool GuildScenario::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        if (error) *error = path + " is not a farm description";
        return false;
    }
    const Value* setup = memberOf(doc, "guilds");
    if (!setup || !setup->IsObject()) return true;
    std::lock_guard<std::mutex> lock(mutex);
    defaultHouse = intOf(*setup, "house", defaultHouse);
    if (const Value* players = memberOf(*setup, "players"); players && players->IsArray())
        for (const Value& p : players->GetArray()) {
            // Players are only collected at this point, and an entry without a positive id is
            // skipped.
            PlayerRecord record;
            record.userId = intOf(p, "id", 0);
            record.level = intOf(p, "level", 1);
            record.farmName = textOf(p, "name", "");
            if (record.userId > 0) extraPlayers.push_back(record);
        }
    const Value* list = memberOf(*setup, "list");
    if (!list || !list->IsArray()) return true;
    for (const Value& entry : list->GetArray()) {
        GuildRecord g;
        g.members = idsOf(entry, "members");
        // Skipped before an id is taken, so a guild without members leaves no gap in the ids. It
        // also makes front() below valid.
        if (g.members.empty()) continue;
        g.id = nextGuildId++;
        g.name = textOf(entry, "name", "Guild");
        // Values out of range are pulled to the nearest limit instead of being refused: a logo of
        // 60 becomes 48, a level of 0 becomes 1.
        g.logo = std::clamp(intOf(entry, "logo", 1), 1, kMaxLogo);
        g.level = std::clamp(intOf(entry, "level", 1), 1, 3);
        g.levelRequire = std::clamp(intOf(entry, "levelRequire", 1), 1, kMaxLevel);
        g.leaderId = g.members.front();
        // A time of 0 marks a request that has not been dated yet; install replaces it with the
        // current time.
        for (int requester : idsOf(entry, "requests")) g.requests[requester] = 0;
        int slot = 0;
        if (const Value* offers = memberOf(entry, "offers"); offers && offers->IsArray())
            for (const Value& o : offers->GetArray()) {
                GuildOffer offer;
                offer.sellerId = intOf(o, "seller", g.leaderId);
                offer.item = textOf(o, "item", "");
                offer.count = intOf(o, "count", 1);
                offer.price = intOf(o, "price", 1);
                // An offer left out here does not use up a slot: if the second of three is bad,
                // the other two get slots 0 and 1.
                if (offer.item.empty() || offer.count < 1 || offer.price < 1) continue;
                g.slots[slot++] = offer;
            }
        guildById[g.id] = g;
    }
    return true;
}

void GuildScenario::setHouse(int userId, int builtSince) {
    std::lock_guard<std::mutex> lock(mutex);
    houses[userId] = builtSince;
}

// A player without an entry has the default house from the farm description. The 23011 handler
// repeats this lookup because it already holds the lock.
int GuildScenario::house(int userId) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = houses.find(userId);
    return it == houses.end() ? defaultHouse : it->second;
}

// Takes its arguments as given; the checks on name, logo and level are made in onCreate for
// requests from a client.
int GuildScenario::addGuild(const std::string& name, int leaderId, int logo, int levelRequire) {
    std::lock_guard<std::mutex> lock(mutex);
    GuildRecord g;
    g.id = nextGuildId++;
    g.name = name;
    g.logo = logo;
    g.levelRequire = levelRequire;
    g.leaderId = leaderId;
    g.members.push_back(leaderId);
    guildById[g.id] = g;
    return g.id;
}

// An unknown guild is ignored. The member limit is not applied here, only when a player asks to
// join or is accepted.
void GuildScenario::addMember(int guildId, int userId) {
    std::lock_guard<std::mutex> lock(mutex);
    if (GuildRecord* g = find(guildId)) g->members.push_back(userId);
}

int GuildScenario::guildOf(int userId) const {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [id, g] : guildById)
        if (std::find(g.members.begin(), g.members.end(), userId) != g.members.end()) return id;
    return 0;
}

// Returns a copy, so the caller can read it without the lock while handlers go on changing the
// guild. An unknown id gives a default record.
GuildRecord GuildScenario::guild(int guildId) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = guildById.find(guildId);
    return it == guildById.end() ? GuildRecord{} : it->second;
}

std::vector<GuildRecord> GuildScenario::guilds() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<GuildRecord> out;
    for (const auto& entry : guildById) out.push_back(entry.second);
    return out;
}

// Takes no lock, so the caller must hold it. The pointer leads into the map and is valid until
// that guild is erased.
GuildRecord* GuildScenario::find(int guildId) {
    auto it = guildById.find(guildId);
    return it == guildById.end() ? nullptr : &it->second;
}

// Needs the server set by install. The name shown for a member is the farm's name, and the avatar
// is always empty.
GuildScenario::Player GuildScenario::playerOf(int userId) const {
    const PlayerRecord p = server->player(userId);
    return {p.level, p.farmName, ""};
}

int GuildScenario::memberLimit(const GuildRecord& g) const {
    // Levels 1 to 3 pick entries 0 to 2 of levelMax, so level 2 reads levelMax[1]. Any other level
    // gets 50 and never indexes the table.
    return g.level >= 1 && g.level <= 3 ? config.levelMax[g.level - 1] : 50;
}

void GuildScenario::pushToMembers(const GuildRecord& g, const Reply& r, int except) {
    for (int member : g.members) {
        if (member == except) continue;
        // A member who is not connected has connection 0 and is skipped; nothing is queued for
        // later.
        if (const int connection = server->connectionOf(member)) server->push(r, {}, connection);
    }
}

// Takes the player's shop offers out together with the player, so no offer is left whose seller is
// not a member. If the leader goes, the first remaining member takes over: with members 5, 8 and
// 9, leader 5 leaving makes it 8. The last one leaving sets the leader to 0, and the caller has to
// erase the guild.
void GuildScenario::removeMember(GuildRecord& g, int userId) {
    g.members.erase(std::remove(g.members.begin(), g.members.end(), userId), g.members.end());
    for (auto it = g.slots.begin(); it != g.slots.end();)
        it = it->second.sellerId == userId ? g.slots.erase(it) : std::next(it);
    if (g.leaderId == userId) g.leaderId = g.members.empty() ? 0 : g.members.front();
}

Bytes GuildScenario::membersBody(const GuildRecord& g) const {
    WireWriter out;
    out.i16(static_cast<int>(g.members.size()));
    for (int member : g.members) {
        const Player p = playerOf(member);
        // The byte after the avatar is 1 for the leader and 2 for everyone else.
        out.i32(member).i32(p.level).text(p.name).text(p.avatar).u8(member == g.leaderId ? 1 : 2).i32(0);
    }
    out.i32(g.id);
    return out.bytes();
}

Bytes GuildScenario::listBody(const std::vector<const GuildRecord*>& list) const {
    WireWriter out;
    out.i16(static_cast<int>(list.size()));
    for (const GuildRecord* g : list) out.raw(guildEntry(*g));
    return out.bytes();
}

void GuildScenario::install(GameServerStandin& game) {
    server = &game;
    {
        // What the farm description set up starts now: requests are fresh, offers on sale for their time.
        std::lock_guard<std::mutex> lock(mutex);
        for (const PlayerRecord& p : extraPlayers) server->addPlayer(p);
        // Times are kept as int because they are sent as 32-bit values.
        const int now = static_cast<int>(server->now());
        for (auto& [id, g] : guildById) {
            for (auto& [requester, second] : g.requests)
                if (second == 0) second = now;
            // Only offers without an expiry are dated, so one that already has its time keeps it.
            for (auto& [slot, offer] : g.slots)
                if (offer.expiry == 0) offer.expiry = now + config.offerSeconds;
        }
    }
    // For commands that choose their own error codes or push to others. The lock is held through
    // the whole handler, replies and pushes included, so a change and its messages are not mixed
    // with those of another request.
    auto handle = [this](int command, void (GuildScenario::*handler)(const Request&, int)) {
        server->on(command, [this, handler](FrameServer&, const Request& r) {
            const int user = server->userOf(r.connection);
            if (user == 0) return;
            std::lock_guard<std::mutex> lock(mutex);
            (this->*handler)(r, user);
        });
    };
    // For commands that always answer with error 0: the body is built under the lock and sent
    // after it is released. A request from a connection without a player is dropped without a
    // reply.
    auto simple = [this](int command, std::function<Bytes(const Request&, int)> body) {
        server->on(command, [this, command, body](FrameServer&, const Request& r) {
            const int user = server->userOf(r.connection);
            if (user == 0) return;
            Bytes out;
            {
                std::lock_guard<std::mutex> lock(mutex);
                out = body(r, user);
            }
            server->reply(r, {command, 0, out});
        });
    };
    // Both answers have the same fields; a player outside any guild gets id 0, an empty name and
    // zeros after the house time.
    simple(23011, [this](const Request&, int user) {
        auto h = houses.find(user);
        const int built = h == houses.end() ? defaultHouse : h->second;
        for (const auto& [id, g] : guildById)
            if (std::find(g.members.begin(), g.members.end(), user) != g.members.end())
                return WireWriter().i32(built).i32(id).text(g.name).i16(g.logo).i32(g.levelRequire).bytes();
        return WireWriter().i32(built).i32(0).text("").i16(0).i32(0).bytes();
    });
    simple(23009, [this](const Request&, int user) {
        houses[user] = static_cast<int>(server->now());
        return Bytes{};
    });
    simple(23014, [this](const Request&, int user) {
        // Moves the start back far enough for the building time to be over. With a clock at 1000
        // and a building time of 300 the start becomes 699, which is 301 seconds ago.
        houses[user] = static_cast<int>(server->now()) - config.buildSeconds - 1;
        return Bytes{};
    });
    simple(23013, [this](const Request&, int user) {
        // The 0 is stored rather than the entry erased, because a player without an entry would
        // get the default house back.
        houses[user] = 0;
        return Bytes{};
    });
    simple(23001, [this](const Request&, int) {
        std::vector<const GuildRecord*> list;
        for (const auto& entry : guildById) list.push_back(&entry.second);
        return listBody(list);
    });
    // Registered directly because a refused text needs an error code, which the simple wrapper
    // cannot send. The text is checked before the lock is taken.
    server->on(23050, [this](FrameServer&, const Request& r) {
        if (server->userOf(r.connection) == 0) return;
        WireReader in(r.body);
        const std::string text = in.text();
        if (!in.ok() || !validSearch(text)) {
            server->reply(r, {23050, kBadText, WireWriter().i16(0).bytes()});
            return;
        }
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<const GuildRecord*> list;
        // A guild matches when its name contains the text anywhere, ignoring the case of ASCII
        // letters: "farm" finds "MyFarm".
        for (const auto& entry : guildById)
            if (lower(entry.second.name).find(lower(text)) != std::string::npos)
                list.push_back(&entry.second);
        server->reply(r, {23050, 0, listBody(list)});
    });
    simple(23003, [this](const Request& r, int) {
        WireReader in(r.body);
        const GuildRecord* g = find(in.i32());
        // An unknown guild gets the layout of membersBody with no members and id 0.
        return g ? membersBody(*g) : WireWriter().i16(0).i32(0).bytes();
    });
    simple(23012, [this](const Request& r, int user) {
        WireReader in(r.body);
        const GuildRecord* g = find(in.i32());
        WireWriter out;
        // Only the guild's leader sees its requests.
        if (!g || g->leaderId != user) return out.i16(0).bytes();
        out.i16(static_cast<int>(g->requests.size()));
        for (const auto& [requester, second] : g->requests) {
            const Player p = playerOf(requester);
            out.i32(requester).i32(p.level).text(p.name).i32(second).text(p.avatar);
        }
        return out.bytes();
    });
    simple(23021, [this](const Request&, int user) {
        WireWriter out;
        // Collected first because the count is written before the entries. The pointers lead into
        // the guilds and hold good because the lock is kept until the body is built.
        std::vector<std::pair<int, const GuildOffer*>> sold;
        for (const auto& [id, g] : guildById)
            for (const auto& [slot, offer] : g.slots)
                if (offer.sellerId == user && offer.buyerId > 0) sold.emplace_back(slot, &offer);
        out.i16(static_cast<int>(sold.size()));
        for (const auto& [slot, offer] : sold)
            out.i32(slot)
                .text(offer->item)
                .i32(offer->count)
                .i32(offer->price)
                .i32(offer->expiry)
                .i32(offer->buyerId)
                .text(offer->buyerName)
                .text(offer->buyerAvatar);
        return out.bytes();
    });
    simple(23015, [this](const Request& r, int user) {
        WireReader in(r.body);
        const int guildId = in.i32();
        const GuildRecord* g = find(guildId);
        WireWriter out;
        // Only members see the shop; anyone else, or an unknown guild, gets an empty list.
        if (!g || std::find(g->members.begin(), g->members.end(), user) == g->members.end())
            return out.i16(0).bytes();
        std::vector<std::pair<int, const GuildOffer*>> open;
        // Open means without a buyer. The expiry goes out with each offer, and onBuy is where an
        // offer past its time is turned down.
        for (const auto& [slot, offer] : g->slots)
            if (offer.buyerId == 0) open.emplace_back(slot, &offer);
        out.i16(static_cast<int>(open.size()));
        for (const auto& [slot, offer] : open) {
            const Player p = playerOf(offer->sellerId);
            out.i32(slot)
                .text(offer->item)
                .i32(offer->count)
                .i32(offer->price)
                .i32(offer->expiry)
                .i32(offer->sellerId)
                .text(p.name)
                .text(p.avatar);
        }
        return out.bytes();
    });
    handle(23004, &GuildScenario::onCreate);
    handle(23018, &GuildScenario::onEdit);
    handle(23006, &GuildScenario::onJoin);
    handle(23025, &GuildScenario::onAnswer);
    handle(23008, &GuildScenario::onLeave);
    handle(23019, &GuildScenario::onKick);
    handle(23016, &GuildScenario::onSell);
    handle(23017, &GuildScenario::onBuy);
    handle(23020, &GuildScenario::onCollect);
}

// The founder becomes the leader and first member. The name, logo and level must all be valid and
// the player must not be in a guild yet, or nothing is created and the reply carries id 0.
void GuildScenario::onCreate(const Request& r, int user) {
    WireReader in(r.body);
    const std::string name = in.text();
    const int logo = in.i16();
    const int levelRequire = in.i32();
    in.u8();
    bool inGuild = false;
    for (const auto& entry : guildById)
        inGuild = inGuild || std::count(entry.second.members.begin(), entry.second.members.end(), user) > 0;
    const bool valid = in.ok() && validName(name) && logo >= 1 && logo <= kMaxLogo &&
                       levelRequire >= config.unlockLevel && levelRequire <= kMaxLevel;
    if (!valid || inGuild) {
        // Being in a guild already wins over bad input when both are true.
        server->reply(r, {23004, inGuild ? kAlreadyInGuild : kBadText, WireWriter().i32(0).bytes()});
        return;
    }
    GuildRecord g;
    g.id = nextGuildId++;
    g.name = name;
    g.logo = logo;
    g.levelRequire = levelRequire;
    g.leaderId = user;
    g.members.push_back(user);
    guildById[g.id] = g;
    server->reply(r, {23004, 0, WireWriter().i32(g.id).bytes()});
}

// Only the leader may edit. Both refusals send back the settings the guild still has, or zeros and
// an empty name when the guild is unknown.
void GuildScenario::onEdit(const Request& r, int user) {
    WireReader in(r.body);
    GuildRecord* g = find(in.i32());
    const int levelRequire = in.i32();
    const int logo = in.i16();
    // This byte is not used, but it has to be read so that the name after it is taken from the
    // right place.
    in.u8();
    const std::string name = in.text();
    if (!g || g->leaderId != user) {
        const Bytes same = g ? WireWriter().i32(g->levelRequire).i16(g->logo).text(g->name).bytes()
                             : WireWriter().i32(0).i16(0).text("").bytes();
        server->reply(r, {23018, kRefused, same});
        return;
    }
    if (!in.ok() || !validName(name) || logo < 1 || logo > kMaxLogo || levelRequire < config.unlockLevel ||
        levelRequire > kMaxLevel) {
        server->reply(
            r, {23018, kBadText, WireWriter().i32(g->levelRequire).i16(g->logo).text(g->name).bytes()});
        return;
    }
    // Everything was checked before the first assignment, so a refused edit leaves no half-changed
    // guild.
    g->levelRequire = levelRequire;
    g->logo = logo;
    g->name = name;
    server->reply(r, {23018, 0, WireWriter().i32(levelRequire).i16(logo).text(name).bytes()});
}

void GuildScenario::onJoin(const Request& r, int user) {
    WireReader in(r.body);
    GuildRecord* g = find(in.i32());
    const Player p = playerOf(user);
    // Refusals go out as 23007, not as 23006. The type is 2 for a player who already has a guild
    // and 0 for the other cases.
    auto notice = [&](int error, int type, const std::string& text) {
        server->reply(r, {23007, error, WireWriter().i32(0).u8(type).text(text).i32(0).bytes()});
    };
    if (!g) return notice(kNotExist, 0, "");
    for (const auto& entry : guildById)
        if (std::count(entry.second.members.begin(), entry.second.members.end(), user))
            return notice(kAlreadyInGuild, 2, "");
    if (static_cast<int>(g->members.size()) >= memberLimit(*g)) return notice(kFull, 0, "");
    // A level below the requirement or a request still waiting ends here without a reply, so the
    // time of the first request is kept.
    if (p.level < g->levelRequire || g->requests.count(user)) return;
    g->requests[user] = static_cast<int>(server->now());
    const Bytes asked = WireWriter().i32(user).i32(p.level).text(p.avatar).text(p.name).bytes();
    server->reply(r, {23006, 0, asked});
    // The same message tells the asker that the request was taken and the leader that it came in.
    // A leader who is not connected finds it later in the 23012 list.
    if (const int connection = server->connectionOf(g->leaderId))
        server->push({23006, 0, asked}, {}, connection);
}

void GuildScenario::onAnswer(const Request& r, int user) {
    WireReader in(r.body);
    GuildRecord* g = find(in.i32());
    const int requester = in.i32();
    const bool accept = in.u8() == 1;
    if (!g || g->leaderId != user || !in.ok()) {
        server->reply(r, {23025, kRefused,
                          WireWriter().i32(requester).i32(0).text("").text("").i32(0).text("").bytes()});
        return;
    }
    // The request is removed whether it is accepted or not, and answering it a second time does
    // nothing.
    if (!g->requests.erase(requester)) return;
    const int requesterConnection = server->connectionOf(requester);
    // A player may have requests waiting in several guilds, so one of them may have accepted the
    // player since. The limit is tested again too, as the guild may have filled up in the
    // meantime.
    bool elsewhere = false;
    for (const auto& entry : guildById)
        elsewhere =
            elsewhere || std::count(entry.second.members.begin(), entry.second.members.end(), requester) > 0;
    if (!accept || elsewhere || static_cast<int>(g->members.size()) >= memberLimit(*g)) {
        // A turned-down player hears of it only while connected; the message carries the guild's
        // name and an id of 0.
        if (requesterConnection)
            server->push({23007, 0, WireWriter().i32(0).u8(0).text(g->name).i32(0).bytes()}, {},
                         requesterConnection);
        return;
    }
    // Added before the push below, so the new member gets the message as well. The leader is left
    // out there because the reply already went to the same player.
    g->members.push_back(requester);
    const Player p = playerOf(requester);
    const Reply joined{23025, 0,
                       WireWriter()
                           .i32(requester)
                           .i32(p.level)
                           .text(p.avatar)
                           .text(p.name)
                           .i32(g->id)
                           .text(g->name)
                           .bytes()};
    server->reply(r, joined);
    pushToMembers(*g, joined, user);
}

void GuildScenario::onLeave(const Request& r, int user) {
    WireReader in(r.body);
    GuildRecord* g = find(in.i32());
    if (!g || !std::count(g->members.begin(), g->members.end(), user)) return;
    // Removal comes first so that the message names the new leader and the leaver, who gets the
    // reply, is not pushed to as well.
    removeMember(*g, user);
    const Reply left{23008, 0, WireWriter().i32(user).i32(g->leaderId).bytes()};
    server->reply(r, left);
    pushToMembers(*g, left);
    // Must stay last: erasing the guild ends the record that g points to.
    if (g->members.empty()) guildById.erase(g->id);
}

void GuildScenario::onKick(const Request& r, int user) {
    WireReader in(r.body);
    GuildRecord* g = find(in.i32());
    const int target = in.i32();
    // The leader cannot remove himself here; onLeave does that and hands the lead on.
    if (!g || g->leaderId != user || target == user ||
        !std::count(g->members.begin(), g->members.end(), target)) {
        server->reply(r, {23019, kRefused, WireWriter().i32(target).bytes()});
        return;
    }
    const Reply removed{23019, 0, WireWriter().i32(target).bytes()};
    // Pushed while the target is still in the member list, so the removed player is told too. The
    // leader gets the reply instead.
    pushToMembers(*g, removed, user);
    removeMember(*g, target);
    server->reply(r, removed);
}

void GuildScenario::onSell(const Request& r, int user) {
    WireReader in(r.body);
    GuildOffer offer;
    offer.item = in.text();
    offer.count = in.i32();
    offer.price = in.i32();
    GuildRecord* g = find(in.i32());
    const int slot = in.i32();
    auto refuse = [&](int error) {
        server->reply(r,
                      {23016, error, WireWriter().i32(0).i32(offer.count).i32(0).text(offer.item).bytes()});
    };
    // The slot must lie between 0 and shopSlots - 1, and the item name may take at most 64 bytes.
    // Each field is read before the first check, so the refusal can send back the item and count
    // it was given.
    if (!in.ok() || !g || !std::count(g->members.begin(), g->members.end(), user) || offer.item.empty() ||
        offer.item.size() > kItemBytes || offer.count < 1 || offer.price < 1 || slot < 0 ||
        slot >= config.shopSlots)
        return refuse(kBadText);
    // A sold offer keeps its slot until the seller collects it, so the slot cannot be reused
    // before that.
    if (g->slots.count(slot)) return refuse(kSlotTaken);
    offer.sellerId = user;
    offer.expiry = static_cast<int>(server->now()) + config.offerSeconds;
    g->slots[slot] = offer;
    server->reply(r, {23016, 0, WireWriter().i32(0).i32(offer.count).i32(0).text(offer.item).bytes()});
    const Player p = playerOf(user);
    // The other members learn of the new offer through 23026 and the seller through the reply.
    pushToMembers(*g,
                  {23026, 0,
                   WireWriter()
                       .i32(user)
                       .i32(offer.count)
                       .i32(offer.price)
                       .text(offer.item)
                       .i32(offer.expiry)
                       .text(p.avatar)
                       .text(p.name)
                       .i32(slot)
                       .bytes()},
                  user);
}

void GuildScenario::onBuy(const Request& r, int user) {
    WireReader in(r.body);
    GuildRecord* g = find(in.i32());
    const int slot = in.i32();
    const int withRuby = in.u8();
    const int price = in.i32();
    // A refusal sends back the price from the request, with a negative one turned into 0; a
    // successful purchase sends 0 in that place.
    auto refuse = [&](int error) {
        server->reply(r, {23017, error, WireWriter().i32(0).i32(std::max(0, price)).u8(withRuby).bytes()});
    };
    if (!in.ok() || !g || !std::count(g->members.begin(), g->members.end(), user)) return refuse(kOfferGone);
    auto it = g->slots.find(slot);
    // An offer whose expiry equals the current time can still be bought; one second later it is
    // gone.
    if (it == g->slots.end() || it->second.expiry < server->now()) return refuse(kOfferGone);
    GuildOffer& offer = it->second;
    // Covers three cases with one code: the offer is sold, it is the player's own, or the price
    // sent differs from the offer's. Comparing prices stops a purchase based on an older offer
    // from the same slot.
    if (offer.buyerId > 0 || offer.sellerId == user || offer.price != price) return refuse(kBoughtByOther);
    const Player p = playerOf(user);
    // The offer stays in its slot with the buyer filled in. That takes it off the open list of
    // 23015 and puts it on the seller's sold list of 23021 until onCollect removes it.
    offer.buyerId = user;
    offer.buyerName = p.name;
    offer.buyerAvatar = p.avatar;
    server->reply(r, {23017, 0, WireWriter().i32(0).i32(0).u8(withRuby).bytes()});
    // Unlike the push in onSell, nobody is left out: the buyer gets this message besides the
    // reply, and the seller learns of the sale.
    pushToMembers(*g, {23027, 0,
                       WireWriter()
                           .i32(user)
                           .i32(offer.count)
                           .i32(offer.price)
                           .text(offer.item)
                           .text(p.avatar)
                           .text(p.name)
                           .i32(slot)
                           .u8(withRuby)
                           .bytes()});
}

void GuildScenario::onCollect(const Request& r, int user) {
    WireReader in(r.body);
    const int slot = in.i32();
    // The request names only a slot, and guilds number their slots alike, so every guild is
    // searched for an offer in that slot that this player sold.
    for (auto& [id, g] : guildById) {
        auto it = g.slots.find(slot);
        if (it == g.slots.end() || it->second.sellerId != user || it->second.buyerId == 0) continue;
        // Erasing the offer frees the slot for a new one, and a second collect of the same sale
        // finds nothing.
        g.slots.erase(it);
        server->reply(r, {23020, 0, WireWriter().i32(slot).bytes()});
        return;
    }
    server->reply(r, {23020, kOfferGone, WireWriter().i32(slot).bytes()});
}

}  // namespace standin
