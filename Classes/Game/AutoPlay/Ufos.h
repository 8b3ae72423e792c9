#pragma once
// The UFO of auto play (type code 38, "ufos"): drifts about the temple house while idle, shows an
// ordered item in its bubble now and then, flies to the field, coop, fruit tree or machine a work
// routine names, accelerating on the way, and on arrival lets the service work there. A tap opens
// the UFO screen; a finger drags it about.
#include <string>

#include "Game/AutoPlay/AutoPlayCreature.h"

class ItemAutoObject;
class ZSprite;

// The UFO's part in a work pass.
enum STATE_UFOS_DO_AUTO { UFOS_IDLE = 1, UFOS_MOVING = 2, UFOS_ARRIVED = 3 };

class Ufos : public AutoPlayCreature {
  public:
    static constexpr float kSpeed = 80;
    // Added to the step of every frame of a flight to a target, per second of the flight.
    static constexpr float kAcceleration = 3;
    static constexpr float kFreeFlightSeconds = 30;
    static constexpr float kQuoteSeconds = 3;

    Ufos(int typeCode, const std::string& typeId);

    void updateTime(float dt) override;
    void doSelected(eng::Touch* touch) override;
    // Back in the pool: a flight in progress is forgotten, so that the UFO starts idle on the next farm.
    void clean() override;

    // Flies to the object carrying the record; a target at the UFO's own spot is reached at once.
    void moveToModel(Model* object, ItemAutoObject* record);
    bool isReadyToDoAuto() const { return workState == UFOS_ARRIVED; }
    bool isMovingToDoAuto() const { return workState == UFOS_MOVING; }
    void setStateToDoAuto(STATE_UFOS_DO_AUTO state) { workState = state; }
    STATE_UFOS_DO_AUTO getStateToDoAuto() const { return workState; }
    void playExpireAuto();
    void playDoingAuto();
    void playFree() override;
    void showQuote() override;

    bool isFreeFlight() const { return freeFlight; }
    bool isFlyingToTarget() const { return flyingToTarget; }
    const eng::Point& getTargetPoint() const { return targetPoint; }
    ItemAutoObject* getRecord() const { return record; }
    float getAcceleration() const { return acceleration; }
    ZSprite* getItemIcon() const { return itemIcon; }

  protected:
    QELAnimation* makeShowEffect() override;
    const char* showEffectName() const override { return "eff_show_ufos"; }
    void playAfterShow() override;
    bool canDrag() const override { return !flyingToTarget; }

  private:
    void arrive();

    eng::Point targetPoint;
    STATE_UFOS_DO_AUTO workState = UFOS_IDLE;
    Model* targetObject = nullptr;
    ItemAutoObject* record = nullptr;
    bool freeFlight = true;
    float freeFlightTimer = 0;
    bool flyingToTarget = false;
    ZSprite* itemIcon = nullptr;
    eng::Point startPos;
    float distanceMove = 0;
    float acceleration = 0;
};
