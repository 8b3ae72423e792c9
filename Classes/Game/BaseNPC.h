#pragma once
// A map object that walks along a list of map locations and shows a skeletal animation chosen by its
// walking direction. Subclasses supply the movement names, the per-frame motion and the arrival.
#include <string>
#include <vector>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class BaseNPC : public Model, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    // 1 or 2: walking; 3: idle.
    using MovingState = int;
    static constexpr MovingState kIdle = 3;
    // Screen directions, y up: 1 up-right, 2 down-left, 3 up-left, 4 down-right, 5 up, 6 left,
    // 7 down, 8 right; 0 none.
    using Direction = int;
    // Tag of the running leg's action sequence.
    static constexpr int kLegTag = 123;

    BaseNPC() = default;
    ~BaseNPC() override = default;

    virtual void play();
    virtual void updateMotion(float dt);
    virtual void walk();
    virtual void idle();
    // The map locations to walk through, in order; empty: none.
    virtual void setPosPathList(std::vector<eng::Point> path);
    virtual bool init(std::string name);
    using Model::init;
    virtual void moveToDes(eng::Node* node, void* data);
    virtual void doneMoveToDes();
    virtual std::string getArmatureName();
    virtual void initPos() {}
    virtual void doAfterSetDirection() {}
    void onAnimationEvent(int, const char*) override {}
    virtual void setVelocity(float value) { velocity = value; }
    void addEventCompleteLoadAni(QELAnimation*) override { initPos(); }

    bool isMoving() override { return movingState != kIdle; }
    bool isTouched(eng::Touch* touch) override;
    bool canMoveByControl() override { return false; }

    void setStartPos(const eng::Point& location) { startPos = location; }
    void setDesPos(const eng::Point&) {}
    void setMovingState(MovingState value) { movingState = value; }
    MovingState getMovingState() const { return movingState; }
    void setDirection(Direction value);
    Direction getDirection() const { return direction; }
    Direction getDirectionMoving(const eng::Point& target) const;
    void motionByDes(const eng::Point& target);
    void setDelay(float seconds) { delay = seconds; }
    float getVelocity() const { return velocity; }
    int getPathIndex() const { return pathIndex; }
    void setNpcTouchable(bool value) { npcTouchable = value; }

    static std::string getNameIdNpcFromId(int id);

  private:
    MovingState movingState = kIdle;
    std::vector<eng::Point> path;
    int pathIndex = 0;
    eng::Point startPos;
    float velocity = 130;
    float delay = 0;
    Direction direction = 1;
    bool npcTouchable = false;
};
