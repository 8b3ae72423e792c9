#pragma once
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

class EventMissItemListener;

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIInfoItemMiss : public BaseGUI {
public:
    void initGUI() override;
    void initWithDataLast(std::map<std::string, int> items);
    void setEventMissItemListener(EventMissItemListener* listener);
};
