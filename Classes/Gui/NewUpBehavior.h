#pragma once
// The mark of an item that is new at this level, its corner on the image's centre.
#include "Gui/BaseBehavior.h"
#include "Gui/Image.h"
#include "engine/base/RefPtr.h"

class NewUpBehavior : public BaseBehavior {
  public:
    void onAdd(BaseButton* button) override;
    void clear() override;

    Image* getBadge() const { return badge; }

  private:
    BaseButton* button = nullptr;
    // Held here as well as by its parent: it may have none, or outlive it.
    eng::RefPtr<Image> badge;
};
