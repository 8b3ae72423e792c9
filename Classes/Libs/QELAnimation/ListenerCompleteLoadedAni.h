#pragma once
// Told when an animation node whose armature came later has got it.

class QELAnimation;

class ListenerCompleteLoadedAni {
  public:
    virtual ~ListenerCompleteLoadedAni() = default;
    virtual void addEventCompleteLoadAni(QELAnimation* node) = 0;
};
