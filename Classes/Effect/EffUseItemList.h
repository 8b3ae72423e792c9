#pragma once
// Several spent items shown one after another (in item-id order). The icon's running action holds the
// list, so it goes after the last item, or with the action when a teardown cuts the show short.
#include <map>
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
}

class EffectListener;

class EffUseItemList : public eng::Ref {
  public:
    // Layers 0 and 1 place the icons on the map layer, at the point converted into it.
    void createEff(const eng::Point& point, const std::map<std::string, int>& items, EffectListener* listener,
                   int layer);
    void pLayEff();
    void createEff(const std::string& itemId, int count);
    void callBackFly(eng::Node* node, void* list);

  private:
    std::map<std::string, int> items_;
    eng::Point point_;
    int layer_ = 0;
    EffectListener* listener_ = nullptr;  // kept, never told
};
