#pragma once
// A pet of a pet house: it roams around its home on paths of the map, eats from a food tray of a house
// of its kind when it gets hungry, sleeps after the meal, and gives experience when it is harvested
// (tapped while it sleeps after a meal, or whistled home). Its house updates and owns it on the map; the
// world only lists it for the map's hit test.
#include <string>

#include "Game/BaseNPC.h"

class PetCoop;

class Pet : public BaseNPC {
  public:
    // Free for this long while standing, the pet picks a new free action.
    static constexpr float kIdleSeconds = 5;
    static constexpr float kWalkSpeed = 50;
    static constexpr float kRunSpeed = 80;

    enum Activity { kSleeping = 1, kCalledHome = 2, kFree = 3, kFeeding = 4 };
    enum FeedingStep { kNoMeal = 0, kToTray = 1, kEating = 2, kRunningOff = 3, kBackToSleep = 4 };

    Pet() = default;
    ~Pet() override;

    bool init(int type, std::string petId) override;
    using BaseNPC::init;
    // The per-frame work is in updateMotion, called by the house.
    void updateTime(float) override {}
    // The model's move mode (held by the finger), not the walk.
    bool isMoving() override { return moving; }
    void onMovingModel(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void updateMotion(float dt) override;
    void doneMoveToDes() override;
    std::string getArmatureName() override;
    void doAfterSetDirection() override;
    void onAnimationEvent(int type, const char* movementName) override;

    void playFree(bool force);
    void playIdle();
    void playWalk();
    void playRun(const eng::Point& location);
    void playSleep();
    void playEat();
    // False when the pet is already on its way home.
    bool playCall(PetCoop* house);
    bool comeBackCoop(PetCoop* house);
    void playFeed(PetCoop* house);
    void feed(PetCoop* house);
    // On the own farm only: takes one portion out of the house and eats it.
    void autoFeed(PetCoop* house);
    void playHarvest(bool send);
    bool canPlayHarvest() const { return isFeed && harvestTime == 0; }
    bool isHungry() const { return !isFeed; }
    bool doMoveToPos(const eng::Point& location, bool straight);
    void startMovingByPos(const eng::Point& location);
    // Puts a loaded pet on a random tile near its home.
    void setPosRandAddCoop();
    void setHarvestTime(long long time) { harvestTime = time; }
    long long getHarvestTime() const { return harvestTime; }
    void setIsFeed(char fed) { isFeed = fed != 0; }
    // A loaded pet that is fed and not harvested since goes to sleep.
    void refreshStateInit();
    // A newly bought pet: fed, and its first walk home ends in sleep.
    void initBuy();

    void setHome(PetCoop* house) { home = house; }
    PetCoop* getHome() const { return home; }
    PetCoop* getFeedingHouse() const { return feedingHouse; }
    int getActivity() const { return activity; }
    int getFeedingStep() const { return feedingStep; }
    int getTray() const { return tray; }
    int getHungerInterval() const { return hungerInterval; }
    int getHarvestExp() const { return harvestExp; }
    bool isSleepOnArrival() const { return sleepOnArrival; }
    // Where the last walk or run leads.
    const eng::Point& getDestination() const { return destination; }

  private:
    eng::Point homeTile() const;
    // A random offset of up to one tile width, added to both coordinates of a wander target.
    eng::Point randomOffset() const;
    // A wander target around the home: near when hungry, far otherwise.
    eng::Point wanderTile() const;
    void runToTile(const eng::Point& tile);
    void playArmature(const std::string& name);
    void stopWalk();

    long long harvestTime = 0;
    int hungerInterval = 0;
    int harvestExp = 0;
    bool isFeed = false;
    int activity = kFree;
    float idleTimer = 0;
    int feedingStep = kNoMeal;
    bool sleepOnArrival = false;
    int tray = 0;
    PetCoop* home = nullptr;
    PetCoop* feedingHouse = nullptr;
    eng::Point destination;
};
