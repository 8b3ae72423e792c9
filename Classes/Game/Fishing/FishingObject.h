#pragma once
// The fishing controller: the dock (ruined, under repair, built), the boats and the lobster pool, the
// fishing replies, and every tap on the dock, the boats and the lobster machine. At most one request
// the player started is in flight at a time.
#include <map>
#include <memory>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RefundBook.h"

class BoatFishing;
class FishBoatObject;
class FishingModel;
class LobsterMachine;
class LobsterPool;
class ReceiveGetDataFishing;
namespace eng {
class Touch;
}

class FishingObject : public SingletonBase, public ListenerNetworkClient, public EventMissItemListener {
  public:
    static FishingObject* share();
    void destroy() override;
    void init();
    void updateTime(float dt);
    void clean();
    void doGetFishingData();
    void sendFishingData();

    // Always false, so that later listeners see the fishing replies too.
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    void sendUnlockDockFishing(bool bought);
    void sendFinishBuiltDockFishing();
    void sendQuickBuiltDockFishing();

    void doSelectedFishingHouse(eng::Touch* touch);
    void doUnlockDockFishing(bool bought);
    bool doQuickFinishDockFishing();
    void doFinishBuiltDockFishing();
    void processUnlockDockFishing();
    void processFinishBuiltDockFishing();
    void processQuickBuiltDockFishing();
    void processGetDataFishing(ReceiveGetDataFishing* reply);
    void refrehStateDock();
    void addBonusFinishBuild();
    long getBuildSince() const { return buildTime; }
    // 1 ruined, 2 under repair, 3 built, 4 repair time over.
    int getStateDockFishing() const { return dockState; }
    bool isBuildingFishing() const { return dockState == 2; }
    bool canUnlockDockWithLevel();
    bool checkMoneyUnlockFishing();
    bool isRequestPending() const { return requestPending; }
    // What the fishing requests in flight took, given back when their replies refuse them.
    RefundBook& getRefunds() { return refunds; }

    void doTochFishingModel(FishingModel* boat);
    // Opens the boat window of an idle boat, or the progress window of a boat at sea.
    void doOpenContext(FishingModel* boat);
    // Sends the boat out with the tool (17005), or offers the missing tool.
    void doFishingIndex(FishingModel* boat, const std::string& tool);
    bool doSailIn(int index);
    bool doQuickSailIn(int index);
    bool doBuildBoat(int index);
    BoatFishing* getBoatFishing() { return boats.get(); }
    FishBoatObject* getBoatFishObject(int index);
    long getTimeStartBoatFishing(int index);
    int getTimeFishing(int index);
    int getRubiQuickTimeFishingBoat(int index);
    bool canExpandBoat(int index);

    LobsterPool* getLobsterPool() { return lobsterPool; }
    // Puts another pool in the controller's place (tests); null gives back the controller's own.
    void setLobsterPool(LobsterPool* pool);
    void doSelectedLobsterMachine(eng::Touch* touch);
    void doOpenConextLobster(LobsterMachine* machine);
    void doHarvestLobster(eng::Touch* touch);
    void doUpgradeLobsterPool();
    void doPlaceLobsterMachine(int x, int y, char flip);
    void doMoveLobsterMachine(int x, int y, char flip);

  private:
    FishingObject();
    ~FishingObject() override;
    void refreshDockBuilding();
    // Moves the repair start back so that its time is over at once.
    void endRepairTime();
    void payRepair(int price, bool bought);
    // The ruby the progress window takes for finishing the repair now.
    int quickFinishPrice() const;
    // A refused reply: what its request took or changed goes back; false when it was not refused.
    bool refuse(int command, int error);

    static FishingObject* instance;
    long buildTime = -1;
    int dockState = 1;
    std::unique_ptr<LobsterPool> ownPool;
    LobsterPool* lobsterPool = nullptr;
    std::unique_ptr<BoatFishing> boats;
    bool requestPending = false;
    RefundBook refunds;
    long buildTimeBeforeQuickFinish = -1;
};
