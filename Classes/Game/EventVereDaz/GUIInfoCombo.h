#pragma once
// The popup of a broken combo of the weekly feeding event: shown over the feeding screen when a slot
// passes unfed, it tells the lost combo and its bonus; its one button closes it and returns to the
// feeding screen, where the guide's combo page offers the recovery.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"

class LabelBM;

class GUIInfoCombo : public BaseGUI, public EventMissItemListener {
  public:
    static constexpr int BTN_CLOSE = 0;

    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onDoMissItemListener(std::map<std::string, int>) override {}
    void onDoLassItemListener(std::map<std::string, int>) override {}
    void doSomething() {}
    LabelBM* getLostLabel() const { return lostLabel; }

  private:
    LabelBM* comboNumber = nullptr;
    LabelBM* lostLabel = nullptr;
};
