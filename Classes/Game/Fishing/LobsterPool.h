#pragma once
// The lobster pool: whether it is built, its level (the number of queue slots) and the lobsters cooking
// or waiting in its slots. Its picture is the lobster machine on the map, looked up when needed.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "engine/base/Point.h"

class LobsterMachine;

class LobsterPool : public EventMissItemListener {
  public:
    virtual ~LobsterPool() = default;

    void init(long buildTime, const std::vector<long>& slotStarts, int level, int x, int y, bool flip);
    void refreshAfterInit();
    void updateTime(float dt);
    void clean();

    // 1 not bought, 2 built, 3 building, 4 build time over.
    virtual int getState();
    virtual long getBuilSince();
    bool hadLobster() const { return buildTime != -1; }
    virtual int getLevel();
    virtual bool isMaxLevel();
    int getSlotEmpty() const;
    virtual bool canHarvest();
    bool canHarvest(int slot) const;
    // Ready lobsters; one stays counted until the server answers its harvest.
    virtual int getNumCanHarvest();
    bool checkCanHarvest(int slot) const;
    virtual bool isCooking();
    // The start of the first lobster still cooking (0 when none), and its queue slot (-1 when none).
    virtual long getTimeStartCooking();
    virtual int getIndexCooking();
    eng::Point getPosition() const { return position; }
    bool isFlip() const { return flip; }

    // Puts up to `count` new lobsters into free slots; the rest are dropped.
    void doProduce(int count);
    // Ask the server to finish the building (17012) or the cooking lobster (17015) at once; whether sent.
    virtual bool doQuickBuild(int price);
    virtual bool doQuickProduce(int slot, int price);
    bool doUpgrade(bool bought);
    bool doHarvest(int slot);
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    void sendBuild(int x, int y, bool flip);
    void sendQuickBuild();
    void sendFinishBuild();
    void sendMove(int x, int y, bool flip);
    void sendUpgrade(bool bought);
    void sendQuickProduce(int slot);
    void sendHarvest(int slot);
    // The slot of the oldest harvest in flight, settled by its answer; -1 when none is.
    int takeHarvestAsked();

    void processBuild();
    void processQuickBuild();
    void processFinishBuild();
    void processUpgrade(int newLevel);
    void processQuickProduce(int slot);
    void processHarvest(int slot);

  private:
    static LobsterMachine* machine();
    static int cookingTime();
    static int lobsterExp();
    // The machine's position on the screen; (0, 0) without a map.
    static eng::Point machineOnScreen(LobsterMachine* model);
    void markReady(int slot);
    void hideProgress();

    long buildTime = 0;
    std::map<int, long> starts;
    std::map<int, bool> ready;
    int level = 1;
    bool refreshPending = false;
    std::deque<int> harvestsAsked;
    eng::Point position;
    bool flip = false;
};
