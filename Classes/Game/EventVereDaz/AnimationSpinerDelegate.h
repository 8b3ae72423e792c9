#pragma once
// Told by a spinning reel on every frame once it has spun for a second, so that its owner can stop it
// on the item it wants.
class AnimationSpiner;

class AnimationSpinerDelegate {
  public:
    virtual ~AnimationSpinerDelegate() = default;
    virtual void onUpdatemove(AnimationSpiner* reel) = 0;
};
