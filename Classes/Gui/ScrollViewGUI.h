#pragma once
// An engine scroll view that shows only the children of its container lying in the visible area.
#include "engine/ui/ScrollView.h"

class ScrollViewGUI : public eng::ScrollView {
  public:
    bool checkChildInview(eng::Node* node);
    void checkVisibleNodeInit() { checkVisibleNode(); }
    void checkVisibleNode();
};
