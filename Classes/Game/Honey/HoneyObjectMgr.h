#pragma once
// The beehive trees, bees and bush flowers of the farm.

class HoneyObjectMgr {
  public:
    // Ticked once per game-clock second while a farm is loaded.
    void updateTime(float dt);

    static HoneyObjectMgr* shared();

    // Level (from 1) of the first beehive tree on the farm; 0 when there is none.
    int getLevelBeehiveTree();
    // How many more bees the beehive trees can take now.
    int getNumBeesCanBuy();
};
