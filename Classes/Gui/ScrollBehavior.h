#pragma once
// Hands a press on a button inside a scroll view to the view too, so that the view can scroll.
#include "Gui/BaseBehavior.h"

namespace eng {
class ScrollView;
}

class ScrollBehavior : public BaseBehavior {
  public:
    void addSrollView(eng::ScrollView* view) { scrollView = view; }
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;

  private:
    eng::ScrollView* scrollView = nullptr;
};
