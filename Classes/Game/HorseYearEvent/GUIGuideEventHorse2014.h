#pragma once
// The lucky-money event's guide: a modal window with the list of guide pictures, made on first show.
#include "Gui/BaseGUI.h"

class TableGuideEventHorse;

class GUIGuideEventHorse2014 : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 1;

    GUIGuideEventHorse2014() = default;
    ~GUIGuideEventHorse2014() override = default;
    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    TableGuideEventHorse* getTable() const { return table; }

  private:
    TableGuideEventHorse* table = nullptr;
};
