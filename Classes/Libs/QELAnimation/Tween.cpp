/*
 * Moves a bone's tween node along a key-frame timeline by keeping a start pose and an offset and
 * writing start + offset * progress. gotoAndPlay must come first: it resets the cursor and
 * prepares the blend into the movement. advanceTime then turns progress into a pose, going through
 * updateFrameData while key frames play. On that path, display and visibility changes wait in
 * arrivedFrame_ until the pose is written.
 */
#include "Libs/QELAnimation/Tween.h"

#include <algorithm>
#include <cmath>

#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/Geometry.h"
#include "Libs/QELAnimation/TransformUtils.h"

namespace qel {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// out_ points into the bone, so the bone must outlive the tween and stay at its address.
Tween::Tween(Bone* bone) : bone_(bone), out_(&bone->tweenNode) {}

// The strength of e blends linear time towards a curve that keeps 0 and 1 fixed. At t = 0.5, e = 1
// gives about 0.71 (fast start), e = -1 about 0.29 (slow start), and e = 2 gives 0.5 on an
// S-shaped curve. kEaseNone gives 0, which holds the start pose.
float Tween::getEaseValue(float t, float e) {
    if (isNaN(e)) return 0;
    const double td = t;
    if (e > 1) return static_cast<float>((0.5 * (1 - std::cos(kPi * td)) - td) * (e - 1) + td);
    if (e > 0) return static_cast<float>((std::sin(kPi * td / 2) - td) * e + td);
    if (e < 0) return static_cast<float>((1 - std::cos(kPi * td / 2) - td) * -e + td);
    return t;
}

void Tween::gotoAndPlay(MovementBoneData* timeline, float duration, bool loop, float ease) {
    if (!timeline) return;
    timeline_ = timeline;
    const auto& frames = timeline->keyFrames;
    if (frames.empty()) {
        bone_->changeDisplay(-1);
        stop();
        return;
    }
    out_->skewX = std::fmod(out_->skewX, 360.0f);
    out_->skewY = std::fmod(out_->skewY, 360.0f);
    stopped_ = false;
    arrivedFrame_ = nullptr;
    loopIndex_ = loop ? 0 : -1;
    frameEnd_ = 0;
    frameIndex_ = 0;
    timelineDuration_ = duration;
    movementEase_ = ease;
    framesDuration_ = 0;
    for (const auto& frame : frames) framesDuration_ += frame->duration;
    if (frames.size() == 1) {
        frameEase_ = 1;
        timelineDuration_ = 0;
        out_->copy(frames[0]->node);
        setOffset(out_, &frames[0]->node, 0);
    } else if (loop && timeline->delay != 0) {
        // getLoopListNode leaves an absolute pose in offsetNode_, and setOffset turns it into the
        // difference from the current pose. The display is already set there, so the call for
        // frame 0 below is skipped.
        getLoopListNode();
        setOffset(out_, &offsetNode_, 0);
        return;
    } else {
        out_->copy(frames[0]->node);
        setOffset(out_, &frames[0]->node, 0);
    }
    updateBoneDisplayIndex(frames[0].get());
}

void Tween::advanceTime(float p, int state) {
    if (stopped_) return;
    if (timelineDuration_ == 0) {
        state = 0;
        if (p == 0) p = 1;
    }
    if (state == 4) {
        // The whole part of q counts passes and the fraction is the place within one: with scale 1
        // and delay 0.25, progress 0.9 gives 1.15, pass 1 at 0.15. A new pass restarts the
        // key-frame cursor.
        const float q = p / timeline_->scale + timeline_->delay;
        const int n = saturatingInt(q);
        if (n != loopIndex_) {
            frameEnd_ = 0;
            frameIndex_ = 0;
            loopIndex_ = n;
        }
        p = updateFrameData(q - n, true, false);
    } else if (state == 3) {
        p = updateFrameData(p, true, true);
    } else if (state == 0 && p == 1) {
        // Index 0 exists because gotoAndPlay stops the tween on an empty timeline.
        arrivedFrame_ = timeline_->keyFrames[0].get();
        stopped_ = true;
    } else {
        p = static_cast<float>(std::sin(p * kPi / 2));
    }
    if (!isNaN(frameEase_) || arrivedFrame_) {
        const bool keyFramesOnly = bone_->getArmature() && bone_->getArmature()->keyFramesOnly;
        TransformUtils::setTweenNode(&fromNode_, &offsetNode_, out_, tweenActive_ && !keyFramesOnly ? p : 0);
    }
    if (arrivedFrame_) {
        const FrameData* frame = arrivedFrame_;
        arrivedFrame_ = nullptr;
        arriveFrameData(frame);
    }
}

float Tween::updateFrameData(float p, bool announce, bool once) {
    const auto& frames = timeline_->keyFrames;
    const int count = static_cast<int>(frames.size());
    // Key frames that end before the timeline does hold their last one; they never run past it.
    const float t = std::min(timelineDuration_ * p, framesDuration_);
    // frameEnd_ carries over between calls, so key frames are walked only once t reaches the end
    // of the current one. With durations 0.2, 0.3 and 0.5 and t = 0.3, the walk stops in the
    // second frame with frameEnd_ = 0.5, and q below is about 0.33. Key frames jumped over in one
    // step are not announced.
    if (frameEnd_ <= t) {
        int i = frameIndex_;
        // Two passes are enough to reach any time within one pass, even with key frames of no length.
        for (int step = 0; step <= 2 * count; ++step) {
            i = frameIndex_;
            frameDuration_ = frames[i]->duration;
            frameEnd_ += frameDuration_;
            frameIndex_ = i + 1;
            if (frameIndex_ >= count) {
                frameIndex_ = 0;
                tweenActive_ = false;
            } else {
                tweenActive_ = true;
            }
            if (frameEnd_ > t || (once && frameIndex_ == 0)) break;
        }
        const FrameData* current = frames[i].get();
        const FrameData* next = frames[frameIndex_].get();
        // When the next key frame is hidden there is no pose to tween to, so the current one is
        // held.
        frameEase_ = next->displayIndex >= 0 ? static_cast<float>(current->tweenEasing) : kEaseNone;
        setOffset(&current->node, &next->node, next->tweenRotate);
        if (announce) arrivedFrame_ = current;
        // Single playback ends on entering the last key frame; progress 0 gives that frame's own
        // pose.
        if (once && frameIndex_ == 0) {
            stopped_ = true;
            return 0;
        }
        checkNextFrame(current, next);
    }
    float q = frameDuration_ > 0 ? 1 - (frameEnd_ - t) / frameDuration_ : 1;
    if (!isNaN(frameEase_)) {
        const float e = isNaN(movementEase_) ? frameEase_ : movementEase_;
        if (e != 0) q = getEaseValue(q, e);
    }
    return getEaseValue(q, frameEase_);
}

void Tween::setOffset(const Node* from, const Node* to, int turns) {
    fromNode_.copy(*from);
    TransformUtils::setOffSetNode(&fromNode_, to, &offsetNode_, turns);
}

void Tween::checkNextFrame(const FrameData* current, const FrameData* next) {
    tweenActive_ = current->displayIndex >= 0 && next->displayIndex >= 0;
}

void Tween::arriveFrameData(const FrameData* frame) {
    updateBoneDisplayIndex(frame);
    bone_->setVisibleFromData(frame->visible);
}

void Tween::updateBoneDisplayIndex(const FrameData* frame) {
    if (frame->displayIndex >= 0 && out_->z != frame->node.z) {
        out_->z = frame->node.z;
        if (bone_->getArmature()) bone_->getArmature()->bonesZDirty = true;
    }
    bone_->changeDisplay(frame->displayIndex);
}

// Works out the pose at the delay point: with a duration of 1, a delay of 0.4 and key frames of
// 0.2, 0.3 and 0.5, the second frame is two thirds through. The step limit ends the walk even when
// the key frames have no length.
void Tween::getLoopListNode() {
    const auto& frames = timeline_->keyFrames;
    const int count = static_cast<int>(frames.size());
    const float d = timelineDuration_ * timeline_->delay;
    float sum = 0;
    int i = 0;
    for (int step = 0; step <= 2 * count; ++step) {
        sum += frames[i]->duration;
        if (sum > d) break;
        i = (i + 1) % count;
    }
    const FrameData* current = frames[i].get();
    const FrameData* next = frames[(i + 1) % count].get();
    setOffset(&current->node, &next->node, 0);
    float q = current->duration > 0 ? 1 - (sum - d) / current->duration : 1;
    const float e = isNaN(movementEase_) ? static_cast<float>(current->tweenEasing) : movementEase_;
    if (e != 0) q = getEaseValue(q, e);
    TransformUtils::setOffSetNode(&current->node, &next->node, &offsetNode_, 0);
    // Start plus offset overwrites the offset, so offsetNode_ holds an absolute pose until
    // setOffset runs again.
    TransformUtils::setTweenNode(&fromNode_, &offsetNode_, &offsetNode_, q);
    checkNextFrame(current, next);
    updateBoneDisplayIndex(current);
}

}  // namespace qel
