#pragma once
// A farm animal in its coop. It wanders over the coop's free tiles while its product grows, turns ready
// when its growth contract has run out, is harvested into the storage, then stays hungry until it is
// fed with its food from the warehouse, which starts the next contract. Harvests and feeds are applied
// at once and queued in the session's pending batched requests. The coop owns it: it is never in the
// world's tile occupancy, and the coop updates it every frame and hit-tests it.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/NPCAction.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/Point.h"

class Coop;
struct AnimalConfig;

enum AnimalState { ANIMAL_IDLE = 0, ANIMAL_MOVING = 1, ANIMAL_HUNGRY = 2, ANIMAL_READY = 3 };

class Animal : public NPCAction, public AnimationListener, public EventMissItemListener {
  public:
    // Tags of the wandering actions on the holder node.
    static constexpr int kTagMove = 1;
    static constexpr int kTagIdle = 2;

    ~Animal() override;
    bool init(int type, std::string animalId) override;
    void updateVertexZ() override;
    void updateTime(float dt) override;
    void setColor(const eng::Color3B&) override {}
    void onMovingModel(eng::Touch* touch) override;
    void harvest() override;
    void onAnimationEvent(int type, const char* movementName) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;

    // The wandering loop: idle for a random time, walk to a free neighbouring tile, idle again.
    void idle();
    void move();
    void finishIdle();
    void finishMove();
    void hungry();
    void ready();
    void panic();
    void setAniState(AnimalState value);
    AnimalState getAniState() const { return aniState; }
    void updateAnimation();
    bool isHungry() const { return aniState == ANIMAL_HUNGRY; }
    bool isReadyHarvest() const { return aniState == ANIMAL_READY; }

    // Feeds a hungry animal; paid is 1 when its food was just bought with ruby.
    void feed(char paid);
    // Feeding for auto play: never opens a dialog; true when the animal was fed.
    bool autoFeed();
    // Harvest for auto play: no storage-full popup; the product count added, 0 when nothing was.
    int harvestAuto();

    void setCoop(Coop* value);
    Coop* getCoop() const { return coop; }
    void setPosLogicCoop(const eng::Point& tile) { posLogicCoop = tile; }
    eng::Point getPosLogicCoop() const { return posLogicCoop; }
    // Places the animal at an offset from its coop's position.
    void setPositionInHabitat(const eng::Point& offset);
    void updatePositionWithHabitat();
    // Hit test of a point in the coop's parent space.
    bool containPoint(const eng::Point& point) const;
    // Seconds since the current contract started; 0 without one.
    int getRunTime();
    eng::Node* getHolder() const { return holder; }

  private:
    // The harvest steps; showFull opens the storage-full popup when the product does not fit.
    int doHarvest(bool showFull);
    // The feeding steps; offerBuy opens the miss-item dialog when the food is missing and the coop
    // window offers to buy it. True when the animal was fed.
    bool doFeed(char paid, bool offerBuy);

    eng::Point posLogicCoop;
    const AnimalConfig* record = nullptr;
    AnimalState aniState = ANIMAL_IDLE;
    eng::Node* holder = nullptr;
    Coop* coop = nullptr;
    // Set while an animation event restarts the hungry loop, and when that restart ended at once.
    bool replayingHungry = false;
    bool hungryEndedAgain = false;
};
