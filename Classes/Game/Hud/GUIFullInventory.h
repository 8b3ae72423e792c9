#pragma once
// Tells the player that the silo or the warehouse is full and leads to that store's upgrade.
#include "Gui/BaseGUI.h"

class GUIFullInventory : public BaseGUI {
  public:
    static constexpr int BTN_CHECK = 1;
    static constexpr int BTN_UPGRADE = 200;
    static constexpr int IMAGE_SILO = 100;
    static constexpr int IMAGE_WARE = 101;
    static constexpr int LABEL_TITLE = 100;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void showWithType(bool silo);

    bool isSiloFull() const { return siloFull; }
    LabelBM* getWarningLabel() const { return warning; }

  private:
    // Opens the storage screen of the full store on its upgrade panel and closes the popup.
    void openStorageUpgrade();

    Image* siloPicture = nullptr;
    Image* warePicture = nullptr;
    bool siloFull = false;
    LabelBM* warning = nullptr;
};
