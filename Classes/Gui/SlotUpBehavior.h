#pragma once
// The pulsing mark behind an item whose slot opens at this level.
#include "Gui/BaseBehavior.h"
#include "Gui/Image.h"
#include "engine/base/RefPtr.h"

class SlotUpBehavior : public BaseBehavior {
  public:
    void onAdd(BaseButton* button) override;
    void clear() override;

    Image* getBadge() const { return badge; }

  private:
    BaseButton* button = nullptr;
    // Held here as well as by its parent: it may have none, or outlive it.
    eng::RefPtr<Image> badge;
};
