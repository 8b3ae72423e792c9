#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the mine map mini-game feature builds it.
class GuiIntroduceMineMap : public BaseGUI {
public:
    void initGUI() override;
    void hide() override;
    // A tutorial step with a bonus is on show; hiding the screen grants it.
    bool hasPendingStepBonus() const { return pendingStepBonus; }
    void setPendingStepBonus(bool pending) { pendingStepBonus = pending; }

private:
    bool pendingStepBonus = false;
};
