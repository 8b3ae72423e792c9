#pragma once
// A bee on the map: rests on a spot of its beehive, flies to a bush flower when its record starts a
// trip, works there when the trip has time to spare, and brings one nectar home.
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class BeeObject;
class BeehiveTreeModel;
class BushFlowerModel;

class BeeModel : public Model, public AnimationListener {
  public:
    enum Form { kFormFlower = 1, kFormBee = 2 };
    enum Flight { kFlyingOut = 1, kFlyingHome = 2, kArrived = 3, kWorking = 4 };

    BeeModel(int typeCode, const std::string& typeId);
    ~BeeModel() override;

    void updateTime(float dt) override;
    void onMovingModel(eng::Touch* touch) override;
    void onCreatWhenBuy() override;
    void clean() override;
    void onAnimationEvent(int type, const char* movementName) override;

    void setTypeBee(int form);
    void createBeeOnFlower() { setTypeBee(kFormFlower); }
    // Shows the bee form; whether the bee's beehive is full.
    bool createBeeOnBeehive();
    // Starts a trip to the flower; the trip's length in seconds.
    int startGetNectar(BushFlowerModel* flower);
    void doGoFlower();
    void doComeHome();
    void moveHome();
    void doFly(const eng::Point& destination, bool homeward, float duration);
    void callBackMoveToDes();
    void callBackFaceDone();
    // 2 x (whole distance / divisor), in seconds.
    static int getTimeLogicFly(const eng::Point& from, const eng::Point& to);
    static eng::Point findPosAt(int t, const eng::Point& from, const eng::Point& to, float speed);
    // Resumes a trip that was under way when the farm was loaded.
    void updatePosInit();
    void refreshPos();
    void refreshPosHome();
    void refreshBeehiveMoved();
    void refreshFlowerMoved(const eng::Point&) { refreshTagetsMoved(); }
    void refreshTagetsMoved();

    void setPosHome(const eng::Point& p) { home = p; }
    // A record set from outside is owned by its beehive.
    void setBeeObj(BeeObject* bee) {
        if (bee != record) dropUnstoredRecord();
        record = bee;
        ownsRecord = false;
    }
    BeeObject* getBeeObj() const { return record; }
    void setBeehiveTree(BeehiveTreeModel* t) { tree = t; }
    BeehiveTreeModel* getBeehiveTree() const { return tree; }
    int getFlightState() const { return flight; }
    bool isWaiting() const { return waiting; }
    int getOneWayTime() const { return oneWay; }

  private:
    void dropUnstoredRecord();
    QELAnimation* beeForm() const { return getAnimation(); }
    // Trip timing from the tree to the flower logic position: sets the one-way time and the wait flag.
    int planTrip(const eng::Point& flowerLogic);
    void playSmokeAtHome();
    void leaveFlower(bool refreshPopup);
    void resumeAt(int remaining);

    int form = 0;
    int flight = 0;
    eng::Point home;
    BeeObject* record = nullptr;
    QELAnimation* flowerForm = nullptr;
    BeehiveTreeModel* tree = nullptr;
    BushFlowerModel* target = nullptr;
    bool waiting = false;
    int oneWay = 0;
    int spot = 0;
    eng::Point landing;
    bool ownsRecord = false;
};
