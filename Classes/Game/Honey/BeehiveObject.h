#pragma once
// The record of one beehive of a beehive tree: its nectar and the bees it owns.
#include <map>
#include <memory>
#include <vector>

#include "Game/Honey/BeeObject.h"

class BeehiveTreeObject;

class BeehiveObject {
  public:
    // The bee count is not kept: the bees arrive one by one through putBeeObj.
    void setData(int nectar, int beeCount, int index, int treeAutoId);
    void setNectar(int n) { nectar = n; }
    int getCurNectar() const { return nectar; }
    int getIndex() const { return index; }
    void setAutoId(int i) { index = i; }
    int getTreeAutoId() const { return treeAutoId; }
    const std::map<int, std::unique_ptr<BeeObject>>& getBeeList() const { return bees; }
    const std::vector<BeeObject*>& getSortedBees() const { return sortedBees; }
    void setBeehiveTree(BeehiveTreeObject* t) { tree = t; }
    BeehiveTreeObject* getBeehiveTree() const { return tree; }

    bool canPutBee(int n) const;
    bool canHarvest() const;
    // Empties the beehive; the number of product items it yields.
    int harvest();
    bool canPutNectar(int n) const;
    // Adds to the beehive and to its tree's nectar total.
    bool putNectar(int n);
    // Stores the bee (deleting one held under the index) and puts it in its place in the sorted list.
    void putBeeObj(int beeIndex, BeeObject* bee);
    BeeObject* getBeeObj(int beeIndex) const;
    bool hadBeeInBeehive() const { return !bees.empty(); }
    int getNumBees() const { return static_cast<int>(bees.size()); }
    // The bees already out will fill it: no further bee is sent.
    bool willHarvesting() const;
    int getRubiQuickFull() const;

  private:
    int nectar = 0;
    int index = 0;
    int treeAutoId = 0;
    std::map<int, std::unique_ptr<BeeObject>> bees;
    BeehiveTreeObject* tree = nullptr;
    std::vector<BeeObject*> sortedBees;
};
