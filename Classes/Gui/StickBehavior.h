#pragma once
// The stick arrow beside a context-window item: hidden while the item is dragged, back on release.
#include "Gui/BaseBehavior.h"
#include "Gui/Image.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"

class StickBehavior : public BaseBehavior {
  public:
    void onTouchMoved(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void setVisible(bool visible) override;
    void onAdd(BaseButton* button) override;
    void updatePos(BaseButton* button) override;
    void clear() override;

    Image* getArrow() const { return arrow; }

  private:
    BaseButton* button = nullptr;
    // Held here as well as by its parent: it may have none, or outlive it.
    eng::RefPtr<Image> arrow;
    eng::Point arrowPos;
};
