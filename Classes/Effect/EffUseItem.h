#pragma once
// The icon and signed count of items just spent, sinking and shrinking away where they were used;
// the HUD's storage counter counts down at once.
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
}

class EffUseItem : public eng::Ref {
  public:
    void creatEff(const eng::Point& point, const std::string& itemId, int count, float delay, int layer);
    void callBackFly(eng::Node* node);

    // The icon of an item: its product picture, with the fixed pictures of gold and ruby.
    static std::string iconOf(const std::string& itemId, bool toolRule);
    // The picture with its count beside it at the point, on the parent; null when there is no picture.
    static eng::Node* makeIcon(const eng::Point& point, const std::string& itemId, int count, bool toolRule,
                               eng::Node* parent);
    // The storage counter of the HUD for a spend: the silo for crops and fruit, the warehouse for
    // other stored items; gold and ruby are not stored and count nothing.
    static void countDown(const std::string& itemId, int count);
};
