#pragma once
// A layer whose content pans with one finger, zooms with two and flings after a drag, always
// covering its viewport; it converts between screen points and content locations.
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Layer.h"
#include "engine/touch/Touch.h"

namespace eng {
class Touch;
}

// Tuning of the fling, shared by every pinch-zoom layer.
extern float totalTimeFindMax;  // one velocity sample window, seconds
extern float MOVE_TIME;         // a fling decelerates to rest in this time, seconds
extern float VELOCITY_LIMIT;    // screen units per second at or below which a fling stops

class CLayerPinchZoom : public eng::Layer {
  public:
    ENG_CREATE_FUNC(CLayerPinchZoom)
    ~CLayerPinchZoom() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setScale(float scale) override;
    void setPosition(const eng::Point& position) override;
    using eng::Node::setPosition;

    virtual const std::vector<eng::RefPtr<eng::Touch>>& gettouches() const { return touches_; }
    virtual void settouches(const std::vector<eng::Touch*>& touches);
    // Moves the content so that what is at screen point q + delta ends at q, clamped at every step.
    virtual void moveViewBy(const eng::Point& delta, float duration, bool ease);
    virtual void moveViewPointTo(const eng::Point& location, const eng::Point& screenPoint, float duration);

    void setPanBound(float x, float y, float w, float h);
    void setShowBound(float x, float y, float w, float h);
    void setViewBound(float x, float y, float w, float h);
    void setValidPos(float x, float y, float w, float h);
    void moveLayer(float dx, float dy);
    void zoomLayer(float cx, float cy, float ratio);
    void updatePinchZoom();
    eng::Point screenToLocation(const eng::Point& p) const;
    eng::Point locationToScreen(const eng::Point& q) const;
    const eng::Rect& getViewArea() const { return viewArea_; }
    const eng::Rect& getPanBound() const { return panBound_; }
    const eng::Point& getVelocity() const { return velocity_; }
    int getGestureState() const { return gestureState_; }
    void setMaxZoom(float zoom) { maxZoom_ = zoom; }
    void setMinZoom(float zoom) { minZoom_ = zoom; }
    float getMaxZoom() const { return maxZoom_; }
    float getMinZoom() const { return minZoom_; }

    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

    void readyFindVelocity();
    void addTimeCount(float dt);

  protected:
    CLayerPinchZoom() = default;

  private:
    // The pinch step, while two or more fingers are down.
    void xuLyThaoTac();
    void removeTouches(eng::TouchSet* touches);

    std::vector<eng::RefPtr<eng::Touch>> touches_;  // in the order they began
    float maxZoom_ = 1.2f;
    float minZoom_ = 0.8f;
    float pinchStartDistance_ = 0;
    eng::Point lastTouchPoint_;
    int gestureState_ = 1;
    bool sampling_ = false;
    eng::Point velocity_;
    eng::Point acceleration_;
    eng::Point samplePosition_;
    float sampleTime_ = 0;
    eng::Rect panBound_;
    eng::Rect viewBound_;
    eng::Rect showBound_;
    eng::Rect pinchStartShowBound_;
    eng::Rect viewArea_;
};
