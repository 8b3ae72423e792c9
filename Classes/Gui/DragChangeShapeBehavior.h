#pragma once
// Shows another node in place of the button's image while the button is dragged.
#include "Gui/BaseBehavior.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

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

    // Held here as well as by its parent: it has none until the button's image is placed.
    eng::RefPtr<eng::Node> shape;
    BaseButton* button = nullptr;
    bool shapeShown = false;
};
