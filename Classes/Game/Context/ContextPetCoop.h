#pragma once
#include "Gui/BaseGUI.h"

class PetCoop;

// Declared for the screen manager and the session; the map-object context menus feature builds it.
class ContextPetCoop : public BaseGUI {
public:
    void initGUI() override;
    void initWithPetCoop(PetCoop* house);
};
