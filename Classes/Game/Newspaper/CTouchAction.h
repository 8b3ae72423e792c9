#pragma once
// A node that a page of the page-flip widget hands its touches to, so that the content of a page
// stays tappable.
#include "engine/node/ColorNode.h"

namespace eng {
class Touch;
}

class CTouchAction : public eng::ColorNode {
  public:
    ~CTouchAction() override = default;
    // True takes the touch.
    virtual bool onTouchBegan(eng::Touch* touch) = 0;
    virtual void onTouchMoved(eng::Touch* touch) = 0;
    virtual void onTouchEnded(eng::Touch* touch) = 0;
    virtual void onTouchCancelled(eng::Touch* touch) = 0;
    virtual bool isContainTouch(eng::Touch* touch) = 0;
};
