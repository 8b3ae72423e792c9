#pragma once
// Told when a movement of an animation node completes.

class QELAnimation;

class AnimationListener {
  public:
    virtual ~AnimationListener() = default;
    // Called with 0 and the movement name.
    virtual void onAnimationEvent(int type, const char* movementName) = 0;
    // Called just before onAnimationEvent with the node, when the node registered the listener.
    virtual void onAnimationListen(QELAnimation* node) {}
};
