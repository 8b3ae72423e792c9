#pragma once
// An animal of the zoo event (map type 32; its type id is the animal id and the row of
// "config/eventAnimalConfig.csv"). Hidden with every new farm, it emerges when the zoo is open, eats
// the food the event asks for (10 keys and the food a feed, then a second of chewing) and answers a
// tap with its select movement and, when it cannot be fed yet, a short text.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class EventAnimal : public Model, public AnimationListener, public EventMissItemListener {
  public:
    static constexpr float kEatSeconds = 1.0f;

    EventAnimal();
    ~EventAnimal() override;
    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int type, const char* movement) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int>) override {}

    void setUnlock(bool value) { unlocked = value; }
    bool hasUnlock() const { return unlocked; }
    void setHasReleased(bool value) { released = value; }
    bool hasRealeased() const { return released; }
    void setUnlockLevel(int level) { unlockLevel = level; }
    int getUnlockLevel() const { return unlockLevel; }
    // The table's "levelUnlock" of the animal, shown in the unlock text.
    int getLevelUnlock() const;
    virtual bool canEat() { return eatReady; }

    // The food was dragged onto the animal, which can eat, and the keys are there.
    virtual void feed();
    void doEat();
    void doWait();
    void doActionEmerge();
    QELAnimation* getEmergeEffect() const { return emerge; }

  private:
    void playMovement(const char* movement);
    // Takes the food and the keys and sends the feed; `bought` is what the miss-item dialog bought.
    void takeAndSend(const std::string& food, int count, int bought);

    QELAnimation* emerge = nullptr;
    bool unlocked = false;
    bool released = false;
    int unlockLevel = 1000;
    bool eatReady = true;
};
