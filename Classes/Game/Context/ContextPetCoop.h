#pragma once
// The window over a pet house that has pets: the whistle, dragged onto the
// house to call the pets, and the house's food, released onto the house to put
// a portion into an empty tray.
#include "Game/Context/ContextBase.h"

class PetCoop;

class ContextPetCoop : public ContextBase {
  public:
    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override;

    void initWithPetCoop(PetCoop* house);

  private:
    // The food button shows while the house has an empty tray.
    void showFoodFor(PetCoop* house);

    std::string foodItem;
};
