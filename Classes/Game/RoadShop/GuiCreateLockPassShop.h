#pragma once
#include "Gui/BaseGUI.h"

// Steps of the lock flows, shared with the lock tab of the put-on-sale screen (0 and 5 are the tab's).
enum State_Lock_Gui_Shop {
    LOCK_GUI_NO_LOCK = 0,
    LOCK_GUI_CREATE_PASS = 1,
    LOCK_GUI_CREATE_AGAIN = 2,
    LOCK_GUI_CREATE_QUESTION = 3,
    LOCK_GUI_CREATE_SENT = 4,
    LOCK_GUI_HAS_LOCK = 5,
    LOCK_GUI_OPEN = 6,
    LOCK_GUI_CLEAR = 7,
    LOCK_GUI_FORGET = 8,
    LOCK_GUI_FORGET_ANSWER = 9,
    LOCK_GUI_CHANGE_OLD = 10,
    LOCK_GUI_CHANGE_NEW = 11,
    LOCK_GUI_CHANGE_AGAIN = 12,
};

// Declared for the screen manager and the session; the shop, storage and player trade feature builds it.
class GuiCreateLockPassShop : public BaseGUI {
  public:
    void initGUI() override;
    // Opens the popup on a step.
    void showGui(int step);
    // Lays out a step.
    void showTabLockState(int step);
};
