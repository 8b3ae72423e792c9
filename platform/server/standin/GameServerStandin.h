#pragma once
// The stand-in game server: a FrameServer with the default session scenario. It answers the handshake,
// the login (a new player gets an id and a sign pushed with 1004; a returning player is let in, or told
// with 1012 that the sign is wrong), the player information with the server time, the device report
// and the keep-alive; tests push the session error messages. Feature work adds its commands with on().
#include <map>
#include <string>

#include "server/standin/FrameServer.h"
#include "server/standin/ServerState.h"

namespace standin {

struct GameScenario {
    // Server time of the player information; 0 means the machine's clock.
    long long serverTime = 0;
    int latestVersion = 0;
    std::string updateLink = "https://pay.stand-in.example/update";
    // Error code of the 1012 push sent for a login whose sign does not match.
    int invalidSignCode = 1;
    // Level, experience and balances of a player the server meets for the first time (created by the login,
    // or returning from an earlier run of the stand-in).
    int newPlayerLevel = 1;
    int newPlayerGold = 500;
    int newPlayerRuby = 20;
    int newPlayerFriendlyPoint = 0;
    int newPlayerExp = 0;
    // The tutorial step group of a player the login creates; a finished player by default.
    int newPlayerTutorialStep = 15;
    // The least level and experience a player reaches once it reports a tutorial step group (1006); the
    // gold and experience of the group's steps are paid by the package's step list whatever this says.
    struct Progress {
        int level = 1;
        int exp = 0;
        int gold = 0;  // what the group's steps pay; their list pays it
    };
    std::map<int, Progress> progressAfterTutorialGroup;
    // The least level at which the offers the server makes unasked (the first payment's offer, the
    // sell-off deal, the lucky box on the own farm, the payment bonus event) reach a player: past the
    // tutorial's last level (level 6 ends it whatever its step), so that no beginner is advertised to
    // while being taught.
    static constexpr int kPastTutorialLevel = 6;
    int offersFromLevel = kPastTutorialLevel;
};

// What a 1001 reply carries beside the player's record: the road-side stand's lock and the tutorial's
// free speed-ups used so far.
struct PlayerExtras {
    int shopLock = 0;
    long long lockWaitEnd = 0;
    std::map<std::string, int> freeSpeedUps = {};
};

class GameServerStandin : public FrameServer {
  public:
    static constexpr int kSignedInElsewhere = 82;

    explicit GameServerStandin(GameScenario scenario = {});

    GameScenario& scenario() { return config; }
    // What the server keeps of its players and their farm, which every scenario answers from.
    ServerState& state() { return kept; }
    // The server's clock: the scenario's fixed time, or the machine's.
    long long now() const;
    // A player the server already knows (a returning player).
    void addPlayer(const PlayerRecord& player);
    PlayerRecord player(int userId) const;
    // The tutorial's step group the server keeps for a known player (the client reports it with 1006):
    // the gold and experience the steps of each group passed for the first time paid on the client are
    // the player's (with the level-ups they bring), and the level is at least the group's progress.
    void setTutorialStep(int userId, int step);
    // Whether the offers the server makes unasked reach the player of a connection (the current
    // player without one): their level is at least the scenario's offersFromLevel.
    bool offersReach(int connection) const;
    // Whether a login of another server of the game (the chat) names a known player by its sign.
    bool checkSign(int userId, const std::string& sign) const;
    // The player logged in on a connection (0: none), and the newest connection of a player (0: none).
    int userOf(int connection) const;
    int connectionOf(int userId) const;
    // The session messages of the server side.
    void pushError(int errorCode, int failedCommand, int connection = kLatest);
    void pushSignedInElsewhere(int errorCode = kSignedInElsewhere, int connection = kLatest);
    void pushInvalidSign(int errorCode, int connection = kLatest);
    void pushNewIdentity(int command, int errorCode, const std::string& userId, const std::string& sign,
                         int connection = kLatest);

    // The body of a 1001 reply for a player, as the server writes it.
    static Bytes playerInfoBody(const PlayerRecord& p, long long serverTime, int latestVersion,
                                const std::string& updateLink, const PackageTables* tables = nullptr,
                                const PlayerExtras& extras = {});

  protected:
    // After each request: what it changed is written to the state file.
    void handled(const Request& r) override;

  private:
    void onLogin(const Request& r);
    void onPlayerInfo(const Request& r);

    GameScenario config;
    ServerState kept;
    mutable std::mutex connectionsMutex;
    std::map<int, int> userByConnection;
};

}  // namespace standin
