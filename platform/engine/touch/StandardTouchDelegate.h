#pragma once
// A delegate given the set of an event's touches that no swallowing targeted delegate took.

namespace eng {

class Event;
class TouchSet;

class StandardTouchDelegate {
  public:
    virtual ~StandardTouchDelegate();
    virtual void ccTouchesBegan(TouchSet* touches, Event* event) {}
    virtual void ccTouchesMoved(TouchSet* touches, Event* event) {}
    virtual void ccTouchesEnded(TouchSet* touches, Event* event) {}
    virtual void ccTouchesCancelled(TouchSet* touches, Event* event) {}
};

}  // namespace eng
