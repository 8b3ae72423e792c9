#pragma once
// The lobster pool: its building, level and queue of cooking lobsters. The fishing feature fills it;
// until then it is an unbought pool with nothing in it.
class LobsterPool {
  public:
    virtual ~LobsterPool() = default;
    // 1 not bought, 2 built, 3 building, 4 build time over.
    virtual int getState();
    virtual long getBuilSince();
    virtual int getLevel();
    virtual bool isMaxLevel();
    virtual bool canHarvest();
    // Ready lobsters; one stays counted until the server answers its harvest.
    virtual int getNumCanHarvest();
    virtual bool isCooking();
    // The start of the first lobster still cooking (0 when none), and its queue slot (-1 when none).
    virtual long getTimeStartCooking();
    virtual int getIndexCooking();
    // Ask the server to finish the building (17012) or the cooking lobster (17015) at once; whether sent.
    virtual bool doQuickBuild(int price);
    virtual bool doQuickProduce(int slot, int price);
};
