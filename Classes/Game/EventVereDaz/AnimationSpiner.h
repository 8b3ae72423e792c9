#pragma once
// One reel of a slot machine: a layer clipped to its view that moves the items of its container down
// by a fixed distance per frame, wrapping each item that leaves the bottom above the top one. It never
// stops by itself: after its first second it asks its delegate every frame, and the delegate stops it
// when the wanted item lies in the selection window (43 % to 75 % of the view's height).
#include <vector>

#include "engine/node/Layer.h"

class AnimationSpinerDelegate;

class AnimationSpiner : public eng::Layer {
  public:
    static AnimationSpiner* create();
    bool init() override;
    bool initWithViewSize(const eng::Size& size, eng::Node* node);

    void setViewSize(const eng::Size& size);
    const eng::Size& getViewSize() const { return viewSize; }
    void setContainer(eng::Node* node);
    eng::Node* getContainer() const { return container; }
    void setContentSize(const eng::Size& size) override;
    const eng::Size& getContentSize() const override;
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    void addNodeChild(eng::Node* node);
    void setFirstNode(eng::Node* node) { firstNode = node; }
    void setDelegate(AnimationSpinerDelegate* value) { delegate = value; }

    void playAnimation();
    void stopPlay();
    bool isPlaying() const { return playing; }
    float getDeltaMove() const { return deltaMove; }
    float getElapsed() const { return elapsed; }
    bool isOutBottom(eng::Node* node) const;
    bool isNodeVisible(eng::Node* node) const;
    bool isNodeInCellSeclect(eng::Node* node) const;
    static float convertDistanceFromPointToInch(float distance);

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;
    // The per-frame step; public so that its schedule can name it.
    void loopPlay(float dt);

  private:
    eng::Node* container = nullptr;
    bool clippingToBounds = false;
    eng::Size viewSize;
    eng::Node* firstNode = nullptr;
    std::vector<eng::Node*> nodes;
    float elapsed = 0;
    float deltaMove = 0;
    AnimationSpinerDelegate* delegate = nullptr;
    bool playing = false;
};
