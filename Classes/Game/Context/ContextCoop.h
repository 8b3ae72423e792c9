#pragma once
#include "Gui/BaseGUI.h"

class Coop;

// Declared for the screen manager and the session; the map-object context menus feature builds it.
class ContextCoop : public BaseGUI {
public:
    void initGUI() override;
    void initWithCoop(Coop* coop);
    // Set when the window opens for a coop and cleared by the first animal fed afterwards; while it is
    // set, feeding without food offers to buy it.
    bool hasBuyOffer() const { return buyOffer; }
    void setBuyOffer(bool value) { buyOffer = value; }

private:
    bool buyOffer = false;
};
