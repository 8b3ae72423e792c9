#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the shop, storage and player trade feature builds it.
class GUIRoadShop : public BaseGUI {
public:
    void initGUI() override;
    // Refills the next and previous neighbour buttons from the friend manager's list.
    void updateFriendButton();
};
