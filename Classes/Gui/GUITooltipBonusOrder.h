#pragma once
// The bonus tooltip of an order: base reward, bonus percent and total, at a fixed place.
#include "Gui/BaseGUI.h"

class GUITooltipBonusOrder : public BaseGUI {
  public:
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void initGUI() override;

    void showBonusOrderTooltip(int base, int percent, int flag);
    void setPosByPosOwner(const eng::Point& point);
    void clean();

    LabelBM* getTitleLabel() const { return titleLabel; }
    LabelBM* getDescriptionLabel() const { return descriptionLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    Image* getBackground() const { return tooltipBackground; }

  private:
    Image* tooltipBackground = nullptr;
    LabelBM* titleLabel = nullptr;
    LabelBM* descriptionLabel = nullptr;
    LabelBM* timeLabel = nullptr;
};
