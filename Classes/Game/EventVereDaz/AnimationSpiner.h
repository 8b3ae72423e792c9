#pragma once
// One reel of a slot machine: a layer that clips its content to its view and moves the items of a
// container straight down by a fixed distance every frame, wrapping each item that leaves the bottom
// back above the top item. It never stops by itself: after the first second of a spin it tells its
// delegate every frame, and the delegate stops it when its item is in the selection window (the band
// from 43 % to 75 % of the view's height). Hiding the reel stops it for good until the next spin.
#include <vector>

#include "Game/EventVereDaz/AnimationSpinerDelegate.h"
#include "engine/node/Layer.h"

class AnimationSpiner : public eng::Layer {
  public:
    // Distance moved per frame, in points at one mean GL view scale and dot per inch.
    static constexpr float kDistance = 10000;

    static AnimationSpiner* create();

    bool init() override;
    bool initWithViewSize(const eng::Size& size, eng::Node* container);
    void setViewSize(const eng::Size& size);
    const eng::Size& getViewSize() const { return viewSize; }
    // A null container is ignored; otherwise it replaces every child of the reel.
    void setContainer(eng::Node* node);
    eng::Node* getContainer() const { return container; }
    // The container's content size.
    void setContentSize(const eng::Size& size) override;
    const eng::Size& getContentSize() const override;

    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    void addNodeChild(eng::Node* child);

    void setFirstNode(eng::Node* node) { firstNode = node; }
    eng::Node* getFirstNode() const { return firstNode; }
    void setDelegate(AnimationSpinerDelegate* owner) { delegate = owner; }

    void playAnimation();
    void stopPlay();
    bool isSpinning() const { return spinning; }
    float getDeltaMove() const { return deltaMove; }
    float getElapsed() const { return elapsed; }
    // One frame of the spin (the scheduled step).
    void loopPlay(float dt);

    bool isOutBottom(const eng::Node* node) const;
    bool isNodeVisible(const eng::Node* node) const;
    bool isNodeInCellSeclect(const eng::Node* node) const;
    static float convertDistanceFromPointToInch(float distance);

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;

  private:
    AnimationSpiner() = default;

    eng::Node* container = nullptr;
    bool clippingToBounds = false;
    eng::Size viewSize;
    eng::Node* firstNode = nullptr;
    std::vector<eng::Node*> nodes;
    float elapsed = 0;
    float deltaMove = 0;
    bool spinning = false;
    AnimationSpinerDelegate* delegate = nullptr;
};
