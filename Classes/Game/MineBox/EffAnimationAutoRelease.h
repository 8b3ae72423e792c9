#pragma once
// A one-shot animation over the mine map on layer 1 (a tool being used, a cell being hit or burst): it
// takes itself off the layer when its movement ends, or when the player leaves the mine before that.
#include <string>
#include <vector>

#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"

class QELAnimation;

class EffAnimationAutoRelease : public eng::Ref, public AnimationListener {
  public:
    // A new GUI animation of that name playing "work" at a screen point of layer 1, scaled.
    static EffAnimationAutoRelease* create(const std::string& animationName, const eng::Point& screenPoint,
                                           float scale);
    // An animation already on a layer, taken off it when the movement ends.
    static EffAnimationAutoRelease* watch(QELAnimation* animation, const std::string& movement);
    // Takes every animation still playing off its layer (the player leaves the mine).
    static void removeAll();
    static size_t liveCount() { return live().size(); }

    void onAnimationEvent(int type, const char* movement) override;
    QELAnimation* getAnimation() const { return animation; }

  private:
    EffAnimationAutoRelease(QELAnimation* animation, std::string movement);
    ~EffAnimationAutoRelease() override;
    void finish();
    static std::vector<EffAnimationAutoRelease*>& live();

    QELAnimation* animation = nullptr;
    std::string movement;
};
