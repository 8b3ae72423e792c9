#pragma once
// A screen whose buttons are read from a table, "config/configGui.csv": one row per button with its
// position, the map-sprite id of its picture and the behaviour to attach.
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"

class BaseGuiTool : public BaseGUI {
  public:
    void initGUI() override { readConfigGui("config/configGui.csv"); }
    bool readConfigGui(const std::string& path);
    void setBehavior(const std::vector<std::string>& names, BaseButton* button);
};
