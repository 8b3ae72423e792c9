#pragma once
// The stand-in game server's order boat and dock: one boat record per owner that the boat and dock
// commands (6001 to 6008) read and change, as the real server keeps it. A renewed load brings the next
// boat once the dock is built and the arrival is due (or was paid for); filling, asking for help and
// helping mark the crates; sending the boat off (6005, 6006) starts the wait for the next one.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct BoatCrate {
    std::string item;
    int count = 1;
    int gold = 0;
    int exp = 0;
    bool filled = false;
    bool helpAsked = false;
    int friendId = 0;
    std::string friendName;
};

struct BoatRecord {
    std::string bonusTicket = "ticket_blue";
    int bonusExp = 30;
    long long arrival = 0;
    long long departure = 0;
    // Below 0 not repaired, 0 built, otherwise the start of the building.
    long long dockBuildStart = 0;
    int callNowCount = 0;
    bool planeArrives = false;
    std::vector<BoatCrate> crates;
    std::vector<std::string> nextItems;
    std::string bonusItem = "tool_screw";
    int bonusItemCount = 1;
};

class OrderBoatScenario {
  public:
    // Error codes: the crate is filled already; the crate or request is not valid.
    static constexpr int kAlreadyFilled = 40;
    static constexpr int kRefused = 1;
    // How long a boat stays at the dock and how long the next one takes.
    static constexpr int kStaySeconds = 6 * 3600;
    static constexpr int kWaitSeconds = 2 * 3600;
    static constexpr int kMaxHelp = 3;

    OrderBoatScenario();
    // Registers the boat and dock commands; the scenario must outlive the server.
    void install(GameServerStandin& server);

    // The record of an owner. A new owner has a built dock whose first boat is due at once.
    BoatRecord record(int owner) const;
    void setRecord(int owner, const BoatRecord& record);
    // The crates the next boat brings.
    void setNextCrates(const std::vector<BoatCrate>& crates);
    // Every later call of the next boat for rubies is refused (error kRefused, no body).
    void refusePaidCalls() { paidCallsRefused = true; }

    // The body of a 6001 reply, as the server writes it.
    static Bytes recordBody(const BoatRecord& record);
    static Bytes nextBoatBody(const BoatRecord& record);

  private:
    BoatRecord& recordOf(int owner);
    BoatRecord freshRecord() const;
    void bringNextBoat(BoatRecord& boat, long long now) const;

    mutable std::mutex mutex;
    std::map<int, BoatRecord> records;
    std::map<int, int> ownerByConnection;
    std::vector<BoatCrate> nextCrates;
    std::atomic<bool> paidCallsRefused{false};
};

}  // namespace standin
