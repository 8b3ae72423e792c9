#pragma once
// The achievements the server keeps for its farm's player, counted as the client counts them (a
// running total, or for the three timed types the events inside the tier's window) by whichever
// scenario sees what they count, so that the farm load's 9023 answers with what was done. Kept in the
// server state's section "achievements"; every function takes the state's lock.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/ServerState.h"

namespace standin {

class AchievementBook {
  public:
    static constexpr int kTypes = 25;
    static constexpr int kTiers = 3;
    // The types the client counts.
    enum Type {
        kBoardOrders = 0,
        kVisitorOrders = 1,
        kShopSaleGold = 2,
        kBoatCrateGold = 3,
        kChickens = 4,
        kFieldsInWindow = 9,
        kBoardOrdersInWindow = 10,
        kAnimalsInWindow = 11,
        kBoatsSent = 12,
        kShopAdverts = 13,
        kMachinesBought = 14,
        kDecorationGold = 15,
        kFruit = 16,
        kBerries = 17,
        kGoldOre = 18,
        kSmelterProducts = 19,
        kPetsBought = 20,
        kPetFood = 21,
        kBoatHelp = 22,
        kLandParts = 23,
        kLuckySpins = 24,
    };
    struct Record {
        int tier = 0;
        int progress = 0;
    };

    // The records and the window times by type, seeded the first time with `seed` and `times` (the
    // guidance scenario's own), or else with the farm's "achievements" list ({"id": server id,
    // "claimed": tiers, "progress": n}); a fresh player's farm lists none and starts from nothing.
    static std::vector<Record> records(ServerState& state);
    static std::vector<int> windowTimes(ServerState& state, int type);
    static void seed(ServerState& state, const std::vector<Record>& seed,
                     const std::map<int, std::vector<int>>& timesByServerId);

    // One event of a type: `amount` more, or for a timed type the event at `time` (the server clock).
    static void count(ServerState& state, int type, int amount, long long time = -1);
    // The type's progress back to 0.
    static void reset(ServerState& state, int type);
    // A claim of the tier after the one claimed: the tier moves on, its rubies are paid and the progress
    // starts again (but for the types that keep it); false for any other tier.
    static bool claim(ServerState& state, int user, int type, int tier);
    // The goal of a type at a tier (claimed tiers), from the achievement table.
    static int goal(const ServerState& state, int type, int tier);
};

}  // namespace standin
