#pragma once
// The beehive trees, bees and bush flowers of the farm.

class BeeModel;
class Model;

class HoneyObjectMgr {
  public:
    // Ticked once per game-clock second while a farm is loaded.
    void updateTime(float dt);

    static HoneyObjectMgr* shared();
    void doGetDataInfoHoney();

    // Level (from 1) of the first beehive tree on the farm; 0 when there is none.
    int getLevelBeehiveTree();
    // How many more bees the beehive trees can take now.
    int getNumBeesCanBuy();
    // A placed object got its server id (a new beehive tree gets its first beehive, a new bush flower
    // reschedules the bees).
    void processPlaceObj(Model* model);
    // The bees over all beehive trees.
    int getNumTotalBees();
    bool canAddBeeModel(BeeModel* bee);
    bool addBeeModel(BeeModel* bee);
};
