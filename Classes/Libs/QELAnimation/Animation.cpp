/*
 * Steps an armature through named movements, turning elapsed time into a progress value that its
 * bones' tweens consume. gotoAndPlay picks a starting state: 0 for a still pose, 1 for a blend
 * leading to a single pass, 2 for a blend leading to a loop. advanceTime moves 1 to 3 and 2 to 4,
 * advances the tweens, then lets updateFrameData walk the movement frames, which may start another
 * movement through gotoAndPlay. Animation data must be set first, or playing does nothing.
 */
#include "Libs/QELAnimation/Animation.h"

#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/Geometry.h"
#include "Libs/QELAnimation/Tween.h"
#include "engine/base/Log.h"

namespace qel {

void Animation::setAnimationData(AnimationData* data) {
    if (!data) return;
    stop();
    animationData_ = data;
}

std::vector<std::string> Animation::getMovementList() const {
    return animationData_ ? animationData_->getMovementList() : std::vector<std::string>();
}

void Animation::gotoAndPlay(const std::string& name, float tweenIn, float duration, int loop) {
    if (!animationData_) return;
    MovementData* movement = animationData_->getMovementData(name);
    // An unknown name leaves the current movement as it is.
    if (!movement) {
        eng::log("no animation- goto and play");
        return;
    }
    currentMovement_ = movement;
    bound_ = movement->bounds;
    playing_ = true;
    currentTime_ = 0;
    movementChanged_ = true;
    // Read before movementID_ is overwritten: the first movement has nothing to blend from, so its
    // default blend time is 0.
    const bool hadMovement = !movementID_.empty();
    movementID_ = name;

    if (tweenIn >= 0) {
        totalTime_ = tweenIn;
    } else {
        totalTime_ = tweenEnabled_ && hadMovement ? movement->durationTo : 0;
    }
    if (totalTime_ < 0) totalTime_ = 0;
    playDuration_ = duration >= 0 ? duration : movement->durationTween;
    if (playDuration_ < 0) playDuration_ = 0;
    if (loop < 0) loop = movement->loop ? 1 : 0;
    movementDuration_ = movement->duration;
    loopCount_ = loop;
    if (movementDuration_ == 0) {
        state_ = 0;
    } else {
        eventTime_ = 0;
        eventIndex_ = 0;
        state_ = loop != 0 ? 2 : 1;
    }
    for (Bone* bone : armature_->getBones()) {
        MovementBoneData* timeline = movement->getMovementBoneData(bone->name);
        if (timeline) {
            bone->getTween()->gotoAndPlay(timeline, movementDuration_, loop != 0,
                                          static_cast<float>(movement->tweenEasing));
        } else {
            // A bone without a timeline in this movement is switched off.
            bone->getTween()->stop();
            bone->displayOn = false;
        }
    }
    armature_->bonesZDirty = true;
}

void Animation::play() {
    if (!animationData_) return;
    if (!movementID_.empty()) {
        if (getIsComplete()) {
            gotoAndPlay(movementID_, -1, -1, -1);
        } else {
            playing_ = true;
        }
        return;
    }
    const std::vector<std::string> names = getMovementList();
    if (!names.empty()) gotoAndPlay(names.front(), -1, -1, -1);
}

void Animation::advanceTime(float dt) {
    if (!playing_) return;
    // A still pose (state 0) ends with its phase whatever the loop value: it completes once.
    if ((loopCount_ <= 0 || state_ == 0) && currentTime_ >= totalTime_ && totalTime_ != 0) return;
    float p;
    if (totalTime_ > 0) {
        currentTime_ += timeScale_ * dt;
        p = currentTime_ / totalTime_;
    } else {
        currentTime_ = totalTime_ = 1;
        p = 1;
    }
    bool complete = false;
    if (state_ == 4) {
        // In this state loopCount_ counts finished passes: a pass length of 2 at time 4.5 gives p
        // 2.25 and n 2, and updateFrameData gets 0.25.
        const int n = saturatingInt(p);
        if (n != loopCount_) {
            loopCount_ = n;
            eventTime_ = 0;
        }
    } else if (p >= 1) {
        if (state_ == 0 || state_ == 3) {
            p = 1;
            complete = true;
        } else {
            // The blend's overshoot is dropped: after a blend of 0.2 and a step of 0.25 the pass
            // still begins at 0.
            p = 0;
            state_ = state_ == 1 ? 3 : 4;
            currentTime_ = 0;
            totalTime_ = playDuration_;
        }
    }
    const int state = state_;
    for (Bone* bone : armature_->getBones()) bone->getTween()->advanceTime(p, state);
    if ((state == 3 || state == 4) && currentMovement_ && !currentMovement_->movementFrames.empty()) {
        if (state == 4 && loopCount_ > 0) p -= loopCount_;
        updateFrameData(p);
    }
    if (complete && listener_) {
        // Copied because onAnimationListen may start another movement and so change movementID_.
        const std::string movement = movementID_;
        if (node_) listener_->onAnimationListen(node_);
        listener_->onAnimationEvent(0, movement.c_str());
    }
}

void Animation::updateFrameData(float p) {
    const float t = movementDuration_ * p;
    if (eventTime_ > t) return;
    movementChanged_ = false;
    const auto& frames = currentMovement_->movementFrames;
    const int count = static_cast<int>(frames.size());
    // Two passes reach any time within one pass, even when frames have no length.
    for (int step = 0; step <= 2 * count; ++step) {
        // eventTime_ is the end of the frames already entered. With lengths 10 and 20 and t 15,
        // the first frame brings it to 10 and the second to 30, which stops the walk.
        const MovementFrameData* frame = frames[eventIndex_].get();
        eventTime_ += frame->duration;
        eventIndex_ = eventIndex_ + 1 >= count ? 0 : eventIndex_ + 1;
        if (!frame->movement.empty()) {
            const std::string next = frame->movement;
            gotoAndPlay(next, -1, -1, -1);
            // A successful jump has restarted playback, so this walk must end; an unknown name
            // leaves the flag false and the walk goes on.
            if (movementChanged_) return;
        }
        if (eventTime_ > t) return;
    }
}

}  // namespace qel
