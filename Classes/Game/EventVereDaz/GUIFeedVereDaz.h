#pragma once
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

// Declared for the screen manager and the session; the weekly feeding event feature builds it.
class GUIFeedVereDaz : public BaseGUI {
public:
    void initGUI() override;
    eng::Point getPosDeLeft();
    eng::Point getPosDeRight();
    void refresh();
    void updateTime(float dt);
};
