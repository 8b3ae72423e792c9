#pragma once
// One page of the page-flip widget: a right page or, on the back of the same sheet, a left page. Its
// bound is the signed distance of its free edge from the spine, drawn as a horizontal squeeze. A
// dragged page follows the finger until halfway, then flies on; a released one moves under the
// velocity and the pull back towards its own side that its last touch samples gave it.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

class CFlipNode : public eng::Node {
  public:
    // Speed of a page that flies on its own, in points per second (times the default scale).
    static constexpr float kFlySpeed = 1500.0f;
    // Least pull back towards the page's own side, in points per second squared.
    static constexpr float kMinPull = 1000.0f;
    static constexpr float kSampleSeconds = 0.08f;

    static CFlipNode* create();
    ~CFlipNode() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual bool ccTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void ccTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void ccTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void ccTouchCancelled(eng::Touch* touch, eng::Event* event);

    void reset();
    void setRightNode(bool isRight);
    bool isRightNode() const { return right; }
    float getBound() const { return bound; }
    void setBound(float value) { bound = value; }
    void setOtherNode(CFlipNode* page) { partner = page; }
    CFlipNode* getOtherNode() const { return partner; }
    // Adds a child; a touchable one also receives the page's touches.
    void addTouchChild(eng::Node* node);
    void updateDisplay();
    void change();
    void startShow(float speed);
    void open();
    bool isInFreeRegion() const;
    bool isMovingFree() const;
    void readyFindVelocity();
    void addTimeCount(float dt);

    float getVelocity() const { return velocity; }
    float getAcceleration() const { return acceleration; }

  private:
    float width() const { return getContentSize().width; }
    void forEachChild(void (*call)(eng::Node*, eng::Touch*), eng::Touch* touch);

    std::vector<eng::RefPtr<eng::Node>> touchChildren;
    CFlipNode* partner = nullptr;
    eng::Point touchStart;
    float boundAtStart = 0;
    float bound = 0;
    float velocity = 0;
    float acceleration = 0;
    float lastBound = 0;
    float sampleTime = 0;
    bool tracking = false;
    // A page is a right page until made a left one: a page that enters the scene before its side is
    // set rests open on the right.
    bool right = true;
    bool turnSoundPlayed = false;
    bool movingFree = false;
};
