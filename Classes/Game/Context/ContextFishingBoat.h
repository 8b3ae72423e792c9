#pragma once
// The window over an idle fishing boat: one item per fishing tool. Releasing a tool over the boat sends
// it out fishing with that tool.
#include "Game/Context/ContextBase.h"

class ContextFishingBoat : public ContextBase {
  public:
    void initGUI() override;
    void show() override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override;
};
