#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the shop, storage and player trade feature builds it.
class TestGUIInventory : public BaseGUI {
public:
    void initGUI() override;
    // Rebuilds the item list while the storage screen is shown.
    void updateInv();
    // Shows the upgrade panel with its required items.
    void visibleUpgradeInv();
    // Opens the storage screen on the silo or on the warehouse.
    void showSilo();
    void showWareHouse();
    void updateTime(float dt);
};
