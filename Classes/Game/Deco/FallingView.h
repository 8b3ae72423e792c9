#pragma once
// The overlay of the decorations' falling effects over the farm map.
#include <string>

#include "engine/node/Node.h"

class FallingView : public eng::Node {
  public:
    static FallingView* create();
    // Sets the effect name and a total count of 1.
    void setNameAni(const std::string& name);
    void setCountTotal(int count);
    void addCountFalling();
    void clear();
};
