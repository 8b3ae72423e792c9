#pragma once
// Fishing: boats, nets, catches and the lobster pools of the farm.
#include <string>

#include "SingletonBase.h"

class BoatFishObject;
class FishingModel;
class LobsterMachine;
class LobsterPool;
namespace eng {
class Touch;
}

class FishingObject : public SingletonBase {
public:
    static FishingObject* share();
    void destroy() override;

    // The farm's lobster pool; the fishing data set it. Not owned.
    LobsterPool* getLobsterPool();
    void setLobsterPool(LobsterPool* pool);
    // Harvests the ready lobster of the lobster machine under the finger (17016).
    void doHarvestLobster(eng::Touch* touch);
    // Sends the boat out with the tool (17005), or offers the missing tool.
    void doFishingIndex(FishingModel* boat, const std::string& tool);
    // Upgrades the pool for gold after a confirmation (17007), or tells why not.
    void doUpgradeLobsterPool();

    void doGetFishingData();
    void updateTime(float dt);
    void clean();
    // Reports a moved lobster machine with its own command instead of the move command.
    void doMoveLobsterMachine(int x, int y, char toggled);
    // Asks the server to build the bought lobster pool at the tile (17011).
    void doPlaceLobsterMachine(int x, int y, char boughtWithRuby);
    // The fishing dock's build start; a boat's fishing start, duration and ruby price of coming back.
    long long getBuildSince();
    long long getTimeStartBoatFishing(int index);
    long long getTimeFishing(int index);
    int getRubiQuickTimeFishingBoat(int index);
    // The record of a boat, or none.
    BoatFishObject* getBoatFishObject(int index);
    // Unless a request is pending: finish the dock (17008) or bring a boat back (17009); true when sent.
    bool doQuickFinishDockFishing();
    bool doQuickSailIn(int index);
    // The fishing dock is being built.
    bool isBuildingFishing();
    // Opens the boat window of an idle boat, or the progress window of a boat at sea.
    void doOpenContext(FishingModel* boat);
    // Opens the lobster window while the pool is built or being built.
    void doOpenConextLobster(LobsterMachine* machine);

private:
    FishingObject() = default;
    static FishingObject* instance;
    LobsterPool* lobsterPool = nullptr;
};
