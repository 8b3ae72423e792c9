/*
 * Keeps the playback state of one armature's movements. Armature creates the player with itself as
 * the back pointer, calls advanceTime before it composes its bones, and destroys the player ahead
 * of those bones. Whether a movement is complete or still playing is not stored but worked out on
 * request from the loop counter, the clock and the playing flag.
 */
#pragma once
// The movement player of an armature: tween-in, then the movement once or looping; drives every
// bone's tween and reports completed movements to its listener.
#include <string>
#include <vector>

#include "Libs/QELAnimation/AnimationData.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/Rect.h"

namespace qel {

class Armature;

class Animation {
  public:
    explicit Animation(Armature* armature) : armature_(armature) {}

    void setAnimationData(AnimationData* data);
    AnimationData* getAnimationData() const { return animationData_; }
    void gotoAndPlay(const std::string& name, float tweenIn, float duration, int loop);
    void play();
    // Clears just the flag; the clock, loop count and movement stay as they were.
    void stop() { playing_ = false; }
    void advanceTime(float seconds);

    bool getIsComplete() const { return loopCount_ < 1 && currentTime_ >= totalTime_; }
    // From loop count 0 upwards the clock does not matter; below 0 it decides. With loop count -1
    // and a total of 1.0, the player is playing at 0.5, but at 1.0 it is complete and no longer
    // playing.
    bool getIsPlaying() const { return playing_ && (loopCount_ >= 0 || currentTime_ < totalTime_); }
    bool getIsPause() const { return !playing_; }
    float getCurrentTime() const { return currentTime_; }
    float getTotalTime() const { return totalTime_; }
    float getTimeScale() const { return timeScale_; }
    // A negative scale is stored as 0, so -2 becomes 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::string getMovementID() const { return movementID_; }
    std::vector<std::string> getMovementList() const;
    const eng::Rect& getBound() const { return bound_; }
    void setAnimationListener(AnimationListener* listener) { listener_ = listener; }
    void setQELAniListen(QELAnimation* node) { node_ = node; }
    int getState() const { return state_; }

  private:
    void updateFrameData(float progress);

    bool tweenEnabled_ = true;
    int state_ = 0;
    float playDuration_ = 0;
    float movementDuration_ = 0;
    float eventTime_ = 0;
    int eventIndex_ = 0;
    int loopCount_ = 0;
    bool movementChanged_ = false;
    // Not owned; the armature owns this player.
    Armature* armature_;
    MovementData* currentMovement_ = nullptr;
    AnimationData* animationData_ = nullptr;
    float currentTime_ = 0;
    float totalTime_ = 0;
    bool playing_ = false;
    float timeScale_ = 1;
    std::string movementID_;
    AnimationListener* listener_ = nullptr;
    eng::Rect bound_;
    QELAnimation* node_ = nullptr;
};

}  // namespace qel
