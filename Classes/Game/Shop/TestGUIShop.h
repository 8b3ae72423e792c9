#pragma once
#include <string>

#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the shop, storage and player trade feature builds it.
class TestGUIShop : public BaseGUI {
public:
    void initGUI() override;
    // Counts the listed items on each shop tab's new-item badge and the total on the shop button.
    void updateNotifyNewUnlock(const std::vector<std::string>& itemIds);
    // The decoration sub-tab now selected; 1 when the decoration view does not exist.
    int getCurtabDeco();
    void clean();
    void offShop();
    // Sets up the shop's tabs for the farm that finished loading.
    void initGame();
    // Opens the shop on its animal tab, scrolled to that animal.
    void showTabPetWhenByCoop(const std::string& animalId);
    // Opens the shop on its animal tab.
    void showTabAnimal();
    // The tutorial's shop openings: the pet tab at "chicken", the field tab at "empty_field"; false when
    // that item cannot be bought.
    bool showTabPetTut();
    bool showTabFieldTut();
    // Whether the shop panel is open, and the state it is told to take (it slides itself).
    bool isShowShop();
    void setStateShowShop(bool open);
    // Reloads the shop list (forced: the decoration lists are rebuilt).
    void refresh(bool force);
    // The decoration entries' gold prices, whatever tab is shown.
    void refreshPriceDecoration();
    // The stored-decoration counts, while the decoration tab is shown.
    void refreshStoreDecoration();

private:
    bool showShop = false;
};
