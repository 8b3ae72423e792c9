#pragma once
// The record of one bee: idle or on a trip to a bush flower and back.
class BeeModel;
class BeehiveObject;
class BushFlowerObject;

class BeeObject {
  public:
    // Sets the five fields; a trip that ends later than now has its nectar still to come. Returns isIdle().
    bool setData(int state, int treeAutoId, int beehiveIndex, int busyUntil, int beeIndex);

    bool isIdle() const { return state == 0; }
    void setIdle() { state = 0; }
    int getState() const { return state; }
    void setTagetFlower(int flowerAutoId) { targetFlower = flowerAutoId; }
    int getIdTargetFlower() const { return targetFlower; }
    void setBeeModel(BeeModel* m) { model = m; }
    BeeModel* getBeeModel() const { return model; }
    void setBeehiveObj(BeehiveObject* hive) { beehive = hive; }
    void setAddedNectar(bool added) { nectarAdded = added; }
    bool isAddedNectar() const { return nectarAdded; }

    int getTreeAutoId() const { return treeAutoId; }
    void setTreeAutoId(int id) { treeAutoId = id; }
    int getBeehiveIndex() const { return beehiveIndex; }
    void setBeehiveIndex(int index) { beehiveIndex = index; }
    int getBeeIndex() const { return beeIndex; }
    void setBeeIndex(int index) { beeIndex = index; }
    int getBusyUntil() const { return busyUntil; }

    // Sends the bee to the flower unless its beehive will be full with the bees already out.
    void doStartGetNectar(BushFlowerObject* flower);
    // The last trip is over and its nectar not yet counted.
    bool canAddNectar() const;
    int getTimeFlyToFlower(BushFlowerObject*) const { return 5; }

  private:
    int tripLength(BushFlowerObject* flower);

    BeeModel* model = nullptr;
    int state = 0;
    int treeAutoId = -1;
    int busyUntil = 0;
    int beehiveIndex = -1;
    int targetFlower = -1;
    int beeIndex = -1;
    BeehiveObject* beehive = nullptr;
    bool nectarAdded = true;
};

// Queue order of idle bees: a comes later than b when its trip ended later, or, at equal times, when
// its beehive index is lower.
struct BeeObjectCompare {
    bool operator()(const BeeObject* a, const BeeObject* b) const;
};

// Ascending bee index.
bool sortBeeObjId(const BeeObject* a, const BeeObject* b);
