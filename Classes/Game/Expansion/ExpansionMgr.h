#pragma once
// The land-expansion manager: the map window and the locked land parts.
#include "engine/base/Point.h"

namespace eng {
class Event;
class TouchSet;
}  // namespace eng

class Model;

class ExpansionMgr {
  public:
    static ExpansionMgr* shared();
    // Whether -16 <= x < 32 and -16 <= y < 32.
    bool isTileInMap(const eng::Point& tile) const;
    bool isTileInExpansion(const eng::Point& tile) const;
    bool isObjectInMap(float x, float y, int size) const;
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event);
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event);
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event);
    bool checkSelectModelOnExpansion(Model* model);
};
