#include "server/standin/GameServerStandin.h"

#include <ctime>

namespace standin {

GameServerStandin::GameServerStandin(GameScenario scenario) : config(std::move(scenario)) {
    on(0, [](FrameServer& s, const Request& r) { s.reply(r, {0, 0, WireWriter().text("").bytes()}); });
    on(1, [this](FrameServer&, const Request& r) { onLogin(r); });
    on(50, [](FrameServer& s, const Request& r) { s.reply(r, {50, 0, {}}); });
    on(1001, [this](FrameServer&, const Request& r) { onPlayerInfo(r); });
    // 1021, the device report, is only recorded: the client reads no answer to it.
}

long long GameServerStandin::now() const {
    return config.serverTime ? config.serverTime : static_cast<long long>(std::time(nullptr));
}

void GameServerStandin::addPlayer(const PlayerRecord& p) {
    std::lock_guard<std::mutex> lock(playersMutex);
    players[p.userId] = p;
}

PlayerRecord GameServerStandin::player(int userId) const {
    std::lock_guard<std::mutex> lock(playersMutex);
    auto it = players.find(userId);
    return it == players.end() ? PlayerRecord{} : it->second;
}

void GameServerStandin::setTutorialStep(int userId, int step) {
    std::lock_guard<std::mutex> lock(playersMutex);
    auto it = players.find(userId);
    if (it == players.end()) return;
    PlayerRecord& p = it->second;
    // A group's gold is paid once, when the player first gets past it.
    for (const auto& [group, reached] : config.progressAfterTutorialGroup)
        if (group > p.tutorialStep && group <= step) p.gold += reached.gold;
    p.tutorialStep = step;
    auto progress = config.progressAfterTutorialGroup.find(step);
    if (progress == config.progressAfterTutorialGroup.end()) return;
    const GameScenario::Progress& reached = progress->second;
    if (reached.level > p.level || (reached.level == p.level && reached.exp > p.exp)) {
        p.level = reached.level;
        p.exp = reached.exp;
    }
}

bool GameServerStandin::checkSign(int userId, const std::string& sign) const {
    std::lock_guard<std::mutex> lock(playersMutex);
    auto it = players.find(userId);
    return it != players.end() && !it->second.sign.empty() && it->second.sign == sign;
}

int GameServerStandin::userOf(int connection) const {
    std::lock_guard<std::mutex> lock(playersMutex);
    auto it = userByConnection.find(connection);
    return it == userByConnection.end() ? 0 : it->second;
}

int GameServerStandin::connectionOf(int userId) const {
    std::lock_guard<std::mutex> lock(playersMutex);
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
        std::lock_guard<std::mutex> lock(playersMutex);
        if (userId == -1 || !in.ok()) {
            p.userId = nextUserId++;
            p.sign = "sign" + std::to_string(p.userId);
            p.level = config.newPlayerLevel;
            p.exp = config.newPlayerExp;
            p.gold = config.newPlayerGold;
            p.ruby = config.newPlayerRuby;
            p.friendlyPoint = config.newPlayerFriendlyPoint;
            p.tutorialStep = config.newPlayerTutorialStep;
            players[p.userId] = p;
            created = true;
        } else {
            auto it = players.find(userId);
            if (it == players.end()) {
                // Returning from an earlier run of the stand-in: take the player as it comes.
                p.userId = userId;
                p.sign = sign;
                p.level = config.newPlayerLevel;
                p.exp = config.newPlayerExp;
                p.gold = config.newPlayerGold;
                p.ruby = config.newPlayerRuby;
                p.friendlyPoint = config.newPlayerFriendlyPoint;
                players[userId] = p;
            } else {
                p = it->second;
                badSign = p.sign != sign;
            }
        }
        if (!badSign) userByConnection[r.connection] = p.userId;
    }
    if (badSign) {
        pushInvalidSign(config.invalidSignCode, r.connection);
        return;
    }
    if (created) pushNewIdentity(1004, 0, std::to_string(p.userId), p.sign, r.connection);
    reply(r, {1, 0, {}});
}

void GameServerStandin::onPlayerInfo(const Request& r) {
    PlayerRecord p;
    {
        std::lock_guard<std::mutex> lock(playersMutex);
        auto user = userByConnection.find(r.connection);
        if (user != userByConnection.end()) p = players[user->second];
    }
    reply(r, {1001, 0, playerInfoBody(p, now(), config.latestVersion, config.updateLink)});
}

Bytes GameServerStandin::playerInfoBody(const PlayerRecord& p, long long serverTime, int latestVersion,
                                        const std::string& updateLink) {
    WireWriter w;
    w.i32(p.gold).i32(p.ruby).i32(p.exp).i32(p.level);
    w.i16(p.tutorialStep);
    w.i64(serverTime);
    w.text("").text("");  // payment account id and name
    w.i32(latestVersion).text(updateLink).text(p.farmName);
    w.i32(0).i32(0).i32(0).i32(0);  // tickets
    w.text("");                     // avatar
    w.u8(1);                        // visits through Facebook allowed
    w.u8(1);                        // payment may be used
    w.i32(0).text("");              // sub-product id, referral code
    w.i32(p.friendlyPoint);
    w.i32(0).i32(0);  // animal tickets
    w.i32(0).i32(0);  // two fields the client drops
    w.u8(0);          // voted
    w.u8(0).i64(0);   // shop lock state and wait end
    w.u8(0);          // no free speed-ups used
    return w.bytes();
}

void GameServerStandin::pushError(int errorCode, int failedCommand, int connection) {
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
    push({command, errorCode, WireWriter().text(userId).text(sign).bytes()}, {}, connection);
}

}  // namespace standin
