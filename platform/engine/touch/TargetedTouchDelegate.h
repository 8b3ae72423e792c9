#pragma once
// A delegate offered touches one by one. Claiming nothing is the default.

namespace eng {

class Event;
class Touch;

class TargetedTouchDelegate {
  public:
    virtual ~TargetedTouchDelegate();
    // True claims the touch: its moved, ended and cancelled then come here.
    virtual bool ccTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void ccTouchMoved(Touch* touch, Event* event) {}
    virtual void ccTouchEnded(Touch* touch, Event* event) {}
    virtual void ccTouchCancelled(Touch* touch, Event* event) {}
};

}  // namespace eng
