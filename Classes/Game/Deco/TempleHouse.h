#pragma once
// The temple house of the layout. It carries the achievements' mark while a reached tier waits to be
// claimed on the own farm, and opens the achievements window when tapped.
#include <string>

#include "Game/Model.h"

namespace eng {
class Sprite;
}  // namespace eng

class TempleHouse : public Model {
  public:
    TempleHouse(int typeCode, const std::string& typeId);
    void doSelected(eng::Touch* touch) override;
    // Whether an achievement waits to be claimed.
    void setNotify(bool on) { notify = on; }
    bool hasNotify() const { return notify; }
    // Shows the mark when an achievement waits and the own farm is shown.
    void updateWhenSwitchHouse();
    bool isMarkShown() const;
    // The rainbow over the temple, shown while a rainbow decoration stands on the farm.
    void showCauVong();
    void hideCauVong();

  private:
    bool notify = false;
    eng::Sprite* mark = nullptr;
};
