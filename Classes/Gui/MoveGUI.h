#pragma once
// The hold indicator of the farm map: while a finger rests on a movable object the "Arrow"
// animation plays its "select" movement over it once; when that ends the indicator hides and
// reports the press as complete, and the map input picks the object up.
#include "Gui/BaseGUI.h"
#include "Libs/QELAnimation/AnimationListener.h"

namespace eng {
class Node;
}
class QELAnimation;

class MoveGUI : public BaseGUI, public AnimationListener {
  public:
    void setVisible(bool visible) override;
    void initGUI() override;
    void onAnimationEvent(int type, const char* movement) override;

    // Creates the arrow above the map: on the given overlay layer, or, without one, on screen
    // layer 0 above the map layer, which is where the world's overlay layer stands.
    void initAnimation(eng::Node* overlayLayer = nullptr);
    // The map object held (a map object is a node of the map layer).
    void setModel(eng::Node* target);
    using BaseGUI::setPos;
    void setPos(float x, float y, eng::Node* target);
    bool isPressDone() const { return pressDone; }
    QELAnimation* getArrow() const { return arrow; }

  private:
    bool pressDone = false;
    QELAnimation* arrow = nullptr;
    eng::Node* model = nullptr;
};
