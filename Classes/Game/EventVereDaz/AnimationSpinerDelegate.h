#pragma once
// The owner of a slot reel: told every frame once the reel has spun for a second, so that it can stop
// the reel when the item it wants lies in the selection window.
class AnimationSpiner;

class AnimationSpinerDelegate {
  public:
    virtual ~AnimationSpinerDelegate() = default;
    virtual void onUpdatemove(AnimationSpiner* reel) = 0;
};
