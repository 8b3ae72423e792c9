#pragma once
// The combo explanation popup of the weekly feeding event: its one button closes it and returns to
// the feeding screen. Built by the screen manager and not shown by any flow of the game.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"

class GUIInfoCombo : public BaseGUI, public EventMissItemListener {
  public:
    static constexpr int BTN_CLOSE = 0;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onDoMissItemListener(std::map<std::string, int>) override {}
    void onDoLassItemListener(std::map<std::string, int>) override {}
    void doSomething() {}
};
