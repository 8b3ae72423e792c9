#pragma once
// A clipped window onto one content node, dragged by the finger along the allowed axes, with the
// vertical position held inside the content's extent. Its owner forwards the touches to it.
#include "engine/base/Point.h"

namespace eng {
class ClippingNode;
class Event;
class Node;
class Touch;
}  // namespace eng

class ScrollView {
  public:
    void init(eng::Node* parent, float width, float height, float x, float y);
    void setPos(float x, float y);
    void setContent(eng::Node* node, float width, float height);
    void replaceContent(eng::Node* node) {}
    void setVertical(bool on) { vertical = on; }
    void setHorizontal(bool on) { horizontal = on; }
    void setScrolling(bool on) { scrolling = on; }
    eng::ClippingNode* getNodeClip() const { return clip; }

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event);
    void ccTouchMoved(eng::Touch* touch, eng::Event* event);
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) { scrolling = false; }
    void checkPos();

  private:
    eng::ClippingNode* clip = nullptr;
    bool scrolling = false;
    eng::Point lastTouch;
    eng::Node* content = nullptr;
    bool horizontal = false;
    bool vertical = false;
    float contentWidth = 0.0f;
    float contentHeight = 0.0f;
};
