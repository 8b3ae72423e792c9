#pragma once
#include "Gui/BaseGUI.h"

class DecoItem;

// Declared for the screen manager and the session; the decorations, map buildings and land expansion feature builds it.
class ContextDecoEff : public BaseGUI {
public:
    void initGUI() override;
    void initWithDecoItem(DecoItem* decoration);
    void updateTime();
};
