#pragma once
// A notify mark with a number on a shop tab: how many of its items were just unlocked.
#include "Gui/BaseBehavior.h"
#include "Gui/Image.h"
#include "engine/base/RefPtr.h"

class LabelBM;

class NotifyUnlockBehavior : public BaseBehavior {
  public:
    void onAdd(BaseButton* button) override;
    void setVisible(bool visible) override;
    void clear() override;

    LabelBM* getTextNotify() const { return label; }
    Image* getBadge() const { return badge; }

  private:
    BaseButton* button = nullptr;
    // Held here as well as by its parent: it may have none, or outlive it.
    eng::RefPtr<Image> badge;
    LabelBM* label = nullptr;
};
