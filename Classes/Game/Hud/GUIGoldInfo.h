#pragma once
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIGoldInfo : public BaseGUI {
public:
    void initGUI() override;
    eng::Point getPosIconGem();
    eng::Point getPosIconGold();
    eng::Point getPosIconKey();
    eng::Point getPosIconTicket();
    void playEffIconGem();
    void playEffIconGold();
    void playEffIconTicket();
    void playEffIconAnimalTicket();
    void updateTime(float dt);
    void setCanUsePayment(bool canUse);
    void updateGold();
    void visibleSizeWhenMineMap(bool inMineMap);
};
