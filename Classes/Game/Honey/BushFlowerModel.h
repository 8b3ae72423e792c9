#pragma once
// A bush flower on the map: alive, full, dead or being cut, with twelve landing spots for bees and the
// bee models on their way to it or working on it.
#include <map>
#include <memory>
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class BeeModel;
class BushFlowerObject;

class BushFlowerModel : public Model, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    static constexpr int kSpots = 12;

    BushFlowerModel(int typeCode, const std::string& typeId);
    ~BushFlowerModel() override;

    void setAutoId(int id) override;
    void doSelected(eng::Touch* touch) override;
    void onCreatWhenBuy() override;
    void clean() override;
    void doMoved() override;
    void onAnimationEvent(int type, const char* movementName) override;
    void addEventCompleteLoadAni(QELAnimation* node) override;

    void setBushFlowerObject(BushFlowerObject* flower);
    BushFlowerObject* getBushFlowerObject() const { return record; }

    // The landing spot's offset in the flower picture's coordinates; (0, 0) without its bone.
    eng::Point getPosByIndex(int spotNumber) const;
    // A random spot (1 to 12) written to `spot`, and its offset.
    eng::Point getPosBeeRand(int base, int& spot) const;
    // Keyed by the bee's bee index and beehive index; a key already present keeps its bee.
    void addBee(BeeModel* bee);
    void removeBee(BeeModel* bee);
    const std::map<std::string, BeeModel*>& getBees() const { return bees; }
    void setImageDie();
    void setImageNormal();
    void refreshImage();
    // Forgets the record and plays "cut"; the flower leaves the map when it ends.
    void cut();

  private:
    void showDeadBones();
    void hideLandingBones();

    std::map<std::string, BeeModel*> bees;
    BushFlowerObject* record = nullptr;
    // The record of a flower bought from the shop, owned here until the placement's answer hands it
    // to the honey manager; freed with the flower on every other way.
    std::unique_ptr<BushFlowerObject> bought;
};
