#pragma once
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIExpInfo : public BaseGUI {
public:
    void initGUI() override;
    eng::Point getPosExp();
    eng::Point getPosIconStorage();
    void onUpdate(float dt);
    void playEffIconExpHarvest();
    void updateTextSilo(int n);
    void updateTextWare(int n);
    void visibleSilo();
    void visibleTrainStation();
    void visibleWare();
    void updateExp();
    void changeInMineMap(bool inMineMap);
};
