#pragma once
// Plays one bone's key-frame timeline of the current movement into the bone's tween node.
#include "Libs/QELAnimation/FrameData.h"
#include "Libs/QELAnimation/MovementBoneData.h"
#include "Libs/QELAnimation/Node.h"

namespace qel {

class Bone;

// The library's mark for an absent easing.
constexpr float kEaseNone = 10000.0f;
inline bool isNaN(float x) {
    return x == kEaseNone;
}

class Tween {
  public:
    explicit Tween(Bone* bone);

    void gotoAndPlay(MovementBoneData* timeline, float duration, bool loop, float ease);
    void stop() { stopped_ = true; }
    void advanceTime(float progress, int state);
    float updateFrameData(float progress, bool announce, bool once);
    void setOffset(const Node* from, const Node* to, int turns);
    void checkNextFrame(const FrameData* current, const FrameData* next);
    void arriveFrameData(const FrameData* frame);
    void updateBoneDisplayIndex(const FrameData* frame);
    void getLoopListNode();

    static float getEaseValue(float t, float ease);

  private:
    Bone* bone_;
    MovementBoneData* timeline_ = nullptr;
    Node* out_;
    Node fromNode_;
    Node offsetNode_;
    const FrameData* arrivedFrame_ = nullptr;
    float movementEase_ = 0;
    float frameEase_ = 0;
    bool stopped_ = true;
    float timelineDuration_ = 0;
    float framesDuration_ = 0;  // sum of the key frames' durations
    float frameEnd_ = 0;
    float frameDuration_ = 0;
    int frameIndex_ = 0;
    int loopIndex_ = -1;
    bool tweenActive_ = true;
};

}  // namespace qel
