#pragma once
// The order truck (character 6): waits at its stop, drives away with the goods of every truck-board
// delivery, comes back loaded with the order's reward, which a tap collects, and plays a scripted
// drive-in for the tutorial.
#include <string>
#include <vector>

#include "Game/BaseNPC.h"

class QELAnimation;

class Car : public BaseNPC {
  public:
    static constexpr float kDepartDelay = 2.5f;

    Car();
    ~Car() override;

    bool isTouched(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void updateMotion(float dt) override;
    void doneMoveToDes() override;
    std::string getArmatureName() override;
    void initPos() override;
    void onAnimationEvent(int type, const char* movementName) override;

    // Gets ready and, after the delay, drives off with the goods; at once for a delay of 0 or less.
    void playMovingPayOrder(float delay);
    void movePayOrder();
    void playMopvingPayGold();
    void playMovingTut();
    void startMovingByPos(const eng::Point& location);
    void playStateHaveBonus();
    void playStateIdleNormal();
    void playAniEffBonus();
    void playTutOrder();
    // The tutorial has moved past its truck steps: the truck drives as it always does, the map no
    // longer follows it and its return points no arrow at it.
    void endTutorial() { tutorialStage = 0; }
    void playTutorialTruckBonus() {}
    void visibleBox(bool visible);
    void configPath();

    bool isLoaded() const { return loaded; }
    bool isDeparting() const { return departing; }
    // The delivery it was to carry off was refused: it stays, unless it has left already.
    void cancelDeparture() {
        departing = false;
        departCountdown = 0;
    }
    float getDepartCountdown() const { return departCountdown; }
    int getTutorialStage() const { return tutorialStage; }
    const std::vector<eng::Point>& getOutRoute() const { return outRoute; }
    const std::vector<eng::Point>& getBackRoute() const { return backRoute; }
    QELAnimation* getBonusEffect() const { return bonusEffect; }

  private:
    void playBody(const std::string& movement);
    void followRoute(const std::vector<eng::Point>& route);
    void pointTutorialArrow();

    std::vector<eng::Point> outRoute;
    std::vector<eng::Point> backRoute;
    bool loaded = false;
    int tutorialStage = 0;
    eng::Point followPoint;
    float departCountdown = 0;
    QELAnimation* bonusEffect = nullptr;
    eng::Point bonusEffectPos;
    bool departing = false;
};
