#pragma once
// A beehive tree on the map: the tree picture for its level, its beehives on the branches with six bee
// spots each, and the bee models that live on it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Model.h"

class BeeModel;
class BeehiveObject;
class BeehiveTreeObject;

class BeehiveTreeModel : public Model {
  public:
    BeehiveTreeModel(int typeCode, const std::string& typeId);
    ~BeehiveTreeModel() override;

    void updateTime(float dt) override;
    void setAutoId(int id) override;
    void onMovingModel(eng::Touch* touch) override;
    void onButtonDrag(const eng::Point& point, int action, std::string itemId) override;
    void doneMove() override;
    void doSelected(eng::Touch* touch) override;
    void onCreatWhenBuy() override;
    void clean() override;
    void doMoved() override;

    void setBeehiveTreeObj(BeehiveTreeObject* tree);
    BeehiveTreeObject* getBehiveTreeObj() const { return record; }

    // Rebuilds the tree and beehive pictures for the level (from 1); a level without a picture keeps
    // the old one.
    void setImgByLevel(int level);
    void upgradeSuccess();
    void setAniPlayBeehive(int index, const std::string& movement);
    // "full" when the beehive can be collected, else "smoke".
    void setAniPlayBeehive(BeehiveObject* beehive);
    static std::string getBoneBeehive(int number);
    static std::string getBonePosBee(int number);
    eng::Point getPosBoneBeehive(int index) const;
    // A random one of the beehive's six spots, in the tree picture's coordinates.
    eng::Point getPosBee(int beehiveIndex, int beeIndex) const;
    int checkOnTouchBeehive(const eng::Point& point) const;
    int checkBeeOnTouchBeehive(const eng::Point& point) const;
    bool canAddBee(BeeModel* bee);
    bool addBee(BeeModel* bee);
    void removeBee(BeeModel* bee);
    // A bought bee the server has not numbered yet.
    BeeModel* getBeeModelNew() const;
    bool canHarvestAnyBeehive() const;
    void addProduct(const std::string& itemId, int count, int beehiveIndex);
    void updatePosBees();

    const std::vector<BeeModel*>& getBees() const { return bees; }

  private:
    void showHint(const char* key);

    std::vector<BeeModel*> bees;
    BeehiveTreeObject* record = nullptr;
    // The record of a tree bought from the shop, owned here until the placement's answer hands it to
    // the honey manager; freed with the tree on every other way.
    std::unique_ptr<BeehiveTreeObject> bought;
    std::map<int, QELAnimation*> beehiveAnis;
    std::map<std::string, eng::Point> beeSpots;
};
