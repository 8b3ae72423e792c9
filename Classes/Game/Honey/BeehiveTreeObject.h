#pragma once
// The record of the farm's beehive tree: its level, the nectar brought in since the last upgrade, and
// its beehives.
#include <map>
#include <memory>

#include "Game/Honey/BeehiveObject.h"
#include "Utility/Saturating.h"

class BeehiveTreeModel;

class BeehiveTreeObject {
  public:
    void setData(int autoId, int level, int nectarTotal);
    void setAutoId(int id) { autoId = id; }
    int getAutoId() const { return autoId; }
    int getLevel() const { return level; }
    int getNectarTotal() const { return nectarTotal; }
    const std::map<int, std::unique_ptr<BeehiveObject>>& getBeehiveList() const { return beehives; }
    void setTreeModel(BeehiveTreeModel* m) { model = m; }
    BeehiveTreeModel* getBeehiveModel() const { return model; }

    BeehiveObject* getBeehiveObject(int index) const;
    // Stores the beehive under the index, deleting one held there.
    void setBehive(int index, BeehiveObject* beehive);
    int getNumBeehiveCur() const;
    bool canUpgrade() const;
    int getRubyUpgrade() const;
    // Next level, nectar total spent, a new empty beehive under newIndex.
    bool upgrade(int newIndex);
    bool isMaxLevel() const;
    bool canPutBeeOnBeehive(int index, int n) const;
    bool hasAnyBeeInBeehive() const;
    bool canHarvestAnyBeehive() const;
    bool canHarvestBeehive(int index) const;
    // Empties a full beehive and sends the collect, or opens the storage-full dialog.
    void doHarvestBeehive(int index);
    int getNumBeesInTree() const;
    // The bees the tree's beehives can hold.
    int getNumBeesCanBuy() const;
    void putNectarTotal(int n) { sat::addTo(nectarTotal, n); }

  private:
    int autoId = 0;
    std::map<int, std::unique_ptr<BeehiveObject>> beehives;
    int level = 0;
    int nectarTotal = 0;
    BeehiveTreeModel* model = nullptr;
};
