#pragma once
// The stand-in game server's weekly feeding event: one event week on its own clock (set by the
// scenario, so that a test can put the player anywhere in the week and cross its end), the own goat's
// state and feedings with the combo and the heavy form, a ranking of several players with a reward
// tier per rank, the reward packs with their choices, shuffles and claims, and the claim of last
// week's ranking reward that starts the new week (22013 to 22023).
//
// Each command is refused (a header-only reply with kRefused) when the server would not allow it: a
// feeding outside an open slot, a second one in a slot, a choice of a locked pack, a claim with nothing
// to claim, a paid change or shuffle the wallet cannot pay; and every command can be refused on demand.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class PaymentScenario;

struct VereDazItem {
    std::string id;
    int count = 0;
};

struct VereDazPlayer {
    int uid = 0;
    std::string name;
    int weight = 0;
    std::string avatar;
};

struct VereDazWeek {
    bool event = true;
    int weight = 0;
    // Foods handed out in turn, after each feeding and each change.
    std::vector<VereDazItem> foods{{"product_bread", 2}, {"crop_wheat", 5}, {"product_cheese", 3}};
    int foodWeight = 30;
    int combo = 0;
    int oldCombo = 0;
    bool freeChange = true;
    // Weekday (0-6) on which the event week begins.
    int startWeekday = 1;
    std::vector<int> feedHours{8, 12, 20};
    int slotHours = 2;
    // Bonus percent of combo 1, 2, ...; the highest combo is their count - 1.
    std::vector<int> comboPercents{5, 10, 15, 20, 25};
    std::vector<int> weightPoints{100, 300, 600, 1000, 1500, 2000};
    int claryWeight = 3000;
    int claryHours = 2;
    // The reward of last week's ranking has been claimed.
    bool rewardReceived = true;
    // The other players of the ranking.
    std::vector<VereDazPlayer> rivals;
    // Reward tier of rank 1, 2, ...
    std::vector<std::vector<VereDazItem>> tiers;
    std::vector<std::vector<VereDazItem>> packs;
    std::vector<int> chosen;
    std::vector<bool> received;
    // The clock text the state sends instead of the time of day of the week's position (a server
    // whose clock is broken); empty: that time of day.
    std::string clockText;
};

class VereDazScenario {
  public:
    static constexpr int kRefused = 1;
    static constexpr int kWeekSeconds = 604800;

    // The wallet whose ruby paid changes and shuffles take; none: they take nothing.
    explicit VereDazScenario(PaymentScenario* wallet = nullptr);

    // A week with four rivals, eleven reward tiers and six packs of three prizes.
    static VereDazWeek sampleWeek();

    // Registers 22013 to 22023; the scenario must outlive the server. `ownId` is the player who feeds.
    void install(GameServerStandin& server, int ownId);

    void setWeek(const VereDazWeek& week);
    VereDazWeek week() const;
    // Puts the event clock that many seconds into the week (a position past its end starts the next
    // week at the next state request, as the server's week turns over).
    void setWeekPosition(long long seconds);
    long long weekPosition() const;
    // Last week ended with the own goat at that weight among the rivals: its ranking reward waits to
    // be claimed, and until it is the goat keeps that weight and 22017 answers last week's ranking.
    void endLastWeek(int ownWeight);
    // Refuses every later request of the command (the server's own reasons), or stops doing so.
    void refuse(int command, bool refused = true);
    // Requests of the command the server granted.
    int granted(int command) const;
    // The ranking as 22017 answers it now: last week's while its reward waits, else this week's.
    std::vector<VereDazPlayer> ranking() const;

  private:
    using Lock = std::lock_guard<std::mutex>;

    long long positionLocked() const;
    void turnWeekLocked();
    void settleLocked();
    bool heavyLocked() const;
    int slotLocked() const;
    std::vector<VereDazPlayer> liveRankingLocked() const;
    void nextFoodLocked();
    Bytes stateBody() const;
    bool allowedLocked(int command) const;

    PaymentScenario* wallet;
    GameServerStandin* server = nullptr;
    int ownId = 0;
    mutable std::mutex mutex;
    VereDazWeek current;
    long long weekStart = 0;
    // Week position up to which ended slots have been looked at for a broken combo.
    long long settledUntil = 0;
    size_t foodIndex = 0;
    // Slots of the week fed (index by day x hours per day + hour index).
    std::set<int> fedSlots;
    std::vector<VereDazPlayer> lastWeek;
    std::set<int> refused;
    std::map<int, int> grants;
};

}  // namespace standin
