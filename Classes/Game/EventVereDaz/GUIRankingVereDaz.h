#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the weekly feeding event feature builds it.
class GUIRankingVereDaz : public BaseGUI {
public:
    void initGUI() override;
};
