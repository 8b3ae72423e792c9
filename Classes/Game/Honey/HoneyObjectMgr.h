#pragma once
// The beehive trees, bees and bush flowers of the farm.

namespace eng {
struct Point;
}

class BeeModel;
class BushFlowerObject;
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
    // Buys and places a bee on a beehive of a beehive tree (20004).
    void sendPutBee(int tree, int hive, char boughtWithRuby);
    // The bush-flower record with that object id, or none.
    BushFlowerObject* getBushFlower(int autoId);
    // Cuts a dead bush flower with the configured tool.
    void cutBussFlower(Model* flower);
    // Offers the collect-nectar action to every beehive tree at the screen point.
    void doCollectHoneyModel(const eng::Point& at);
};
