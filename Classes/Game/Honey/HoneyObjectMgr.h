#pragma once
// The beehive trees, bees and bush flowers of the farm.

class HoneyObjectMgr {
  public:
    static HoneyObjectMgr* shared();

    // Level (from 1) of the first beehive tree on the farm; 0 when there is none.
    int getLevelBeehiveTree();
    // How many more bees the beehive trees can take now.
    int getNumBeesCanBuy();
};
