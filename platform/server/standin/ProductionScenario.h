#pragma once
// The stand-in game server's side of the farm's production, kept in the server's farm and paid and
// rewarded by the package's tables as the client does it: fields sown (2002) and harvested (2003, with
// a bonus item dropped on the first field), animals fed (3004) and harvested (3005), machines queued
// (5003), collected (5002), widened (5004), built (1010, 5006) and upgraded (5007), what a speed-up
// finishes (1011), the forest cleared (7002), fruit picked (8002), trees cut (8004) and revived (8007),
// and the pets' food (16003), meals (16005) and play (16007). A "bought with ruby" flag pays the
// shortfall of what the action takes with rubies first, as the miss-item dialog did on the client.
// These requests have no answer the client reads, so what does not fit (an id the farm does not hold,
// more taken than held) is said on the standard error and skipped, never answered.
#include <rapidjson/document.h>

#include <map>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

class ProductionScenario {
  public:
    // The bonus item a field harvest drops on the first harvested field's tile.
    static constexpr const char* kHarvestDrop = "tool_screw";
    // The experience a machine's finished building gives when it opens.
    static constexpr int kBuildingOpenedExp = 3;

    void install(GameServerStandin& server);

    // ---- Shared by the farm's scenarios, under the state's lock ------------------------------------
    // Buys with rubies what the player lacks of `items`, as the miss-item dialog prices it; nothing
    // when the rubies do not reach.
    static void buyShortfall(ServerState& state, int user, const std::map<std::string, int>& items);
    // The rubies that buy `count` of an item outright.
    static int rubiesFor(const ServerState& state, const std::string& item, int count);
    // A server id for a new object of the farm, never given before (kept with the farm).
    static int newObjectId(rapidjson::Value& farm, ServerState& state);
    // Turns the farm description's times before now into clock times, once: from then on what grows
    // goes on growing by the clock.
    static void anchorTimes(rapidjson::Value& farm, long long now, ServerState& state);
    // Seconds a machine takes for a product at its level (single machines 1.5 times as long).
    static int productTime(const PackageTables& t, const rapidjson::Value& machine,
                           const std::string& product);
    // A building repaired for its gold, what is short of it bought with rubies first when `bought`
    // (the miss-item dialog's choice); false, taking nothing, when the player cannot pay it.
    static bool payBuilding(ServerState& state, int user, int gold, bool bought);
    // A building's wait over: with rubies, the rest of its price for the time still to run; then the
    // experience its opening gives. False, taking nothing, when the rubies do not reach.
    static bool finishBuilding(ServerState& state, int user, bool withRuby, int rubyPrice, long long total,
                               long long elapsed, int exp);
    // The rubies that finish the rest of a timer priced `price` in full, as the progress window asks.
    static int rubiesForRest(int price, long long total, long long elapsed);
    // Moves the machine's finished products to its completed list by the clock.
    static void settleMachine(const PackageTables& t, rapidjson::Value& machine, long long now,
                              rapidjson::Document::AllocatorType& alloc);

  private:
    void onSow(const Request& r);
    void onHarvestFields(FrameServer& s, const Request& r);
    void onFeedAnimals(const Request& r);
    void onHarvestAnimals(const Request& r);
    void onEnqueue(const Request& r);
    void onCollect(const Request& r);
    void onExpandQueue(const Request& r);
    void onSpeedUpBuilding(FrameServer& s, const Request& r);
    void onFinishBuilt(FrameServer& s, const Request& r);
    void onUpgradeMachine(const Request& r);
    void onSpeedUpGrowing(const Request& r);
    void onClearForest(const Request& r);
    void onHarvestFruit(const Request& r);
    void onCutTree(const Request& r);
    void removeWithTool(const Request& r, const char* list, const char* table, const char* toolColumn,
                        const char* expColumn, const char* what);
    void onReviveTree(const Request& r);
    void onPetFood(FrameServer& s, const Request& r);
    void onFeedPet(const Request& r);
    void onPlayPet(const Request& r);

    GameServerStandin* server = nullptr;
};

}  // namespace standin
