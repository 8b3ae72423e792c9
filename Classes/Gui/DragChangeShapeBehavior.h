#pragma once
// Shows another node in place of the button's image while the button is dragged.
#include "Gui/BaseBehavior.h"

namespace eng {
class Node;
}

class DragChangeShapeBehavior : public BaseBehavior {
  public:
    void setImage(const char* frameName);
    void setImage(eng::Node* node);

    void onTouchMoved(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void onAdd(BaseButton* button) override;
    void clear() override;

  private:
    void attachShape();

    eng::Node* shape = nullptr;
    BaseButton* button = nullptr;
    bool shapeShown = false;
};
