#pragma once
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

class EventMissItemListener;

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIInfoItemMiss : public BaseGUI {
public:
    void initGUI() override;
    void initWithDataMiss(std::map<std::string, int> items);
    void initWithItem(const std::string& itemId, int count);
    void initWithDataLast(std::map<std::string, int> items);
    void initWithDataConfirm(std::map<std::string, int> items);
    void initWithDataItemConfirm(const std::string& itemId, int count);
    void initWithDataConfirm2(std::map<std::string, int> items);
    void confirmDoAction(int rubyPrice, const std::string& textKey);
    void setTextDetail(const std::string& text);
    void setEventMissItemListener(EventMissItemListener* listener);
};
