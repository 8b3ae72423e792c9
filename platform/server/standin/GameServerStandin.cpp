/*
 * Handles login, player information and a few player settings on top of the framed server. Login
 * ties a connection to a user id, and later handlers use that tie to find the player's record in
 * the kept state. Handlers change records under the state's lock, and the state is flushed after
 * each handled request. The connection map has a mutex of its own, which may be taken while the
 * state's lock is held but never the other way round; keeping that order avoids a deadlock.
 */
#include "server/standin/GameServerStandin.h"

#include <ctime>

#include "server/standin/StateJson.h"

namespace standin {

GameServerStandin::GameServerStandin(GameScenario scenario) : config(std::move(scenario)) {
    on(0, [](FrameServer& s, const Request& r) { s.reply(r, {0, 0, WireWriter().text("").bytes()}); });
    on(1, [this](FrameServer&, const Request& r) { onLogin(r); });
    on(50, [](FrameServer& s, const Request& r) { s.reply(r, {50, 0, {}}); });
    on(1001, [this](FrameServer&, const Request& r) { onPlayerInfo(r); });
    // 1021, the device report, is only recorded: the client reads no answer to it.
    // What the player's settings and popups change is kept for the next player information.
    on(1014, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const int choice = in.i16();
        ServerState::Lock lock = kept.hold();
        // Only choice 1 counts as a vote; other choices, unreadable bodies and connections without
        // a player record change nothing. The lock is taken before the lookup and kept until the
        // end because the record is edited in place.
        if (PlayerRecord* p = in.ok() && choice == 1 ? kept.player(userOf(r.connection)) : nullptr) {
            p->voted = true;
            kept.changed();
        }
    });
    on(1016, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const std::string name = in.text();
        ServerState::Lock lock = kept.hold();
        // The name is stored only when the body was read completely, so a broken request cannot
        // overwrite the farm name.
        if (PlayerRecord* p = in.ok() ? kept.player(userOf(r.connection)) : nullptr) {
            p->farmName = name;
            kept.changed();
        }
    });
    on(1031, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        const int allowed = in.u8();
        ServerState::Lock lock = kept.hold();
        if (PlayerRecord* p = in.ok() ? kept.player(userOf(r.connection)) : nullptr) {
            p->visitAllowed = allowed != 0;
            kept.changed();
        }
    });
}

long long GameServerStandin::now() const {
    // A configured time of 0 selects the real clock.
    return config.serverTime ? config.serverTime : static_cast<long long>(std::time(nullptr));
}

void GameServerStandin::addPlayer(const PlayerRecord& p) {
    kept.putPlayer(p);
}

PlayerRecord GameServerStandin::player(int userId) const {
    return kept.playerCopy(userId);
}

bool GameServerStandin::offersReach(int connection) const {
    // The limit is inclusive: a player exactly at offersFromLevel is reached.
    return kept.playerCopy(kept.userOr(userOf(connection))).level >= config.offersFromLevel;
}

void GameServerStandin::setTutorialStep(int userId, int step) {
    ServerState::Lock lock = kept.hold();
    PlayerRecord* p = kept.player(userId);
    if (!p) return;
    // The old step is saved before it is overwritten, as it is the lower bound for the rewards
    // below.
    const int before = p->tutorialStep;
    p->tutorialStep = step;
    kept.changed();
    // The steps of the groups now behind the player pay what they paid on the client, once.
    const rapidjson::Value& steps = kept.tables().json("stepTutorialNew.json");
    if (steps.IsObject() && steps.HasMember("1") && steps["1"].IsArray())
        for (const rapidjson::Value& s : steps["1"].GetArray()) {
            const long long group = json::num(s, "id_step");
            // Pays the groups after the old step up to and including the new one: from 3 to 5 pays
            // groups 4 and 5. Setting the same step again, or a lower one, pays nothing.
            if (group <= before || group > step) continue;
            kept.add(userId, "gold", json::num(s, "gold"));
            kept.add(userId, "exp", json::num(s, "exp"));
        }
    auto progress = config.progressAfterTutorialGroup.find(step);
    if (progress == config.progressAfterTutorialGroup.end()) return;
    const GameScenario::Progress& reached = progress->second;
    // Progress only ever rises: a player at level 5 with 10 exp ignores a target at level 4,
    // whatever its exp, but takes one at level 5 with 30 exp. Level and exp are set together
    // because exp is compared only within the same level.
    if (reached.level > p->level || (reached.level == p->level && reached.exp > p->exp)) {
        p->level = reached.level;
        p->exp = reached.exp;
    }
}

bool GameServerStandin::checkSign(int userId, const std::string& sign) const {
    ServerState::Lock lock = kept.hold();
    const PlayerRecord* p = kept.player(userId);
    // A record without a sign never passes, not even against an empty one.
    return p && !p->sign.empty() && p->sign == sign;
}

// Gives 0 for a connection on which no login has succeeded.
int GameServerStandin::userOf(int connection) const {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    auto it = userByConnection.find(connection);
    return it == userByConnection.end() ? 0 : it->second;
}

// A user may be tied to several connections; the highest id wins, so with 2 and 5 the result is 5.
// No connection gives 0.
int GameServerStandin::connectionOf(int userId) const {
    std::lock_guard<std::mutex> lock(connectionsMutex);
    int newest = 0;
    for (const auto& [connection, user] : userByConnection)
        if (user == userId && connection > newest) newest = connection;
    return newest;
}

void GameServerStandin::onLogin(const Request& r) {
    WireReader in(r.body);
    int userId = in.i32();
    const std::string sign = in.text();
    PlayerRecord p;
    bool created = false;
    bool badSign = false;
    {
        ServerState::Lock lock = kept.hold();
        // An unreadable body and the id -1 both skip the lookup and lead to a new player.
        const PlayerRecord* known = in.ok() && userId != -1 ? kept.player(userId) : nullptr;
        if (known) {
            p = *known;
            badSign = p.sign != sign;
        } else {
            const bool fresh = userId == -1 || !in.ok();
            // A new player gets an id; one returning from an earlier run of the stand-in that kept no
            // state is taken as it comes.
            p.userId = fresh ? kept.takeUserId() : userId;
            p.sign = fresh ? "sign" + std::to_string(p.userId) : sign;
            p.level = config.newPlayerLevel;
            p.exp = config.newPlayerExp;
            p.gold = config.newPlayerGold;
            p.ruby = config.newPlayerRuby;
            p.friendlyPoint = config.newPlayerFriendlyPoint;
            // Only new players start at the configured step; one taken as it comes keeps the
            // record's default.
            if (fresh) p.tutorialStep = config.newPlayerTutorialStep;
            kept.putPlayer(p);
            created = fresh;
        }
        // Done only after the sign has matched, so a refused login does not become the current
        // user.
        if (!badSign) kept.setCurrentUser(p.userId);
    }
    if (!badSign) {
        // Taken after the state's lock has been released. The entry must exist before the login
        // reply goes out, since the client's next requests are resolved through it.
        std::lock_guard<std::mutex> lock(connectionsMutex);
        userByConnection[r.connection] = p.userId;
    }
    if (badSign) {
        // A refused login gets this push in place of the login reply.
        pushInvalidSign(config.invalidSignCode, r.connection);
        return;
    }
    // Queued before the login reply, and writes keep their order on a connection, so the client
    // has its new id and sign by the time the login is confirmed.
    if (created) pushNewIdentity(1004, 0, std::to_string(p.userId), p.sign, r.connection);
    reply(r, {1, 0, {}});
}

void GameServerStandin::onPlayerInfo(const Request& r) {
    PlayerRecord p;
    PlayerExtras extras;
    {
        // Everything the reply needs is copied under one lock, so the record and the extras belong
        // to the same moment; the body is built after the lock is released.
        ServerState::Lock lock = kept.hold();
        p = kept.playerCopy(userOf(r.connection));
        const rapidjson::Value& lockState =
            kept.hasSection("standLock") ? kept.section("standLock") : json::emptyObject();
        extras.shopLock = static_cast<int>(json::num(lockState, "state"));
        extras.lockWaitEnd = json::num(lockState, "waitEnd");
        // Entries that are not integers are skipped, so the count written later matches the items
        // sent.
        for (const auto& m : json::member(kept.farm(), "freeSpeedUps").GetObject())
            if (m.value.IsInt()) extras.freeSpeedUps[m.name.GetString()] = m.value.GetInt();
    }
    reply(r, {1001, 0,
              playerInfoBody(p, now(), config.latestVersion, config.updateLink, &kept.tables(), extras)});
}

// Runs after each request's handler, so handlers only mark the state as changed and leave the
// writing to this call.
void GameServerStandin::handled(const Request&) {
    kept.flush();
}

Bytes GameServerStandin::playerInfoBody(const PlayerRecord& p, long long serverTime, int latestVersion,
                                        const std::string& updateLink, const PackageTables* tables,
                                        const PlayerExtras& extras) {
    // The tickets of each kind, by the ticket tables' names of the kinds.
    auto held = [&](const char* table, int kind) {
        // Without tables a kind cannot be turned into the name that the record's tickets are
        // stored under, so every count is 0. A kind the player holds none of is 0 as well.
        if (!tables) return 0;
        auto it = p.tickets.find(tables->text(table, std::to_string(kind), "name"));
        return it == p.tickets.end() ? 0 : it->second;
    };
    WireWriter w;
    // The fields have no tags, so the client tells them apart only by order and width.
    // Placeholders have to stay in place, or everything after them is misread.
    w.i32(p.gold).i32(p.ruby).i32(p.exp).i32(p.level);
    w.i16(p.tutorialStep);
    w.i64(serverTime);
    w.text("").text("");  // payment account id and name
    w.i32(latestVersion).text(updateLink).text(p.farmName);
    for (int kind = 1; kind <= 4; ++kind) w.i32(held("ticketConfig", kind));
    w.text("");                    // avatar
    w.u8(p.visitAllowed ? 1 : 0);  // visits allowed
    w.u8(1);                       // payment may be used
    w.i32(0).text("");             // sub-product id, referral code
    w.i32(p.friendlyPoint);
    for (int kind = 1; kind <= 2; ++kind) w.i32(held("animalTicketConfig", kind));
    w.i32(0).i32(0);  // two fields the client drops
    w.u8(p.voted ? 1 : 0);
    w.u8(extras.shopLock).i64(extras.lockWaitEnd);
    // The count goes ahead of the pairs and must equal the number written by the loop below.
    w.u8(static_cast<int>(extras.freeSpeedUps.size()));
    for (const auto& [item, used] : extras.freeSpeedUps) w.text(item).i32(used);
    return w.bytes();
}

void GameServerStandin::pushError(int errorCode, int failedCommand, int connection) {
    // The error code travels in the reply's header, and the body names the command that failed.
    push({999, errorCode, WireWriter().i32(failedCommand).bytes()}, {}, connection);
}

void GameServerStandin::pushSignedInElsewhere(int errorCode, int connection) {
    push({1051, errorCode, {}}, {}, connection);
}

void GameServerStandin::pushInvalidSign(int errorCode, int connection) {
    push({1012, errorCode, {}}, {}, connection);
}

void GameServerStandin::pushNewIdentity(int command, int errorCode, const std::string& userId,
                                        const std::string& sign, int connection) {
    // The user id is sent as text here, although the login request carries it as a 32-bit integer.
    push({command, errorCode, WireWriter().text(userId).text(sign).bytes()}, {}, connection);
}

}  // namespace standin
