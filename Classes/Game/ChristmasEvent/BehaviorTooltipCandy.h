#pragma once
// The tooltip of the picked food on the Christmas feeding screen: while the food's button is held it
// shows the food's name, description, making time and the candy one unit earns.
#include <string>

#include "Gui/BaseBehavior.h"

class BaseButton;
class Image;
class LabelBM;

class BehaviorTooltipCandy : public BaseBehavior {
  public:
    ~BehaviorTooltipCandy() override = default;
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void onAdd(BaseButton* button) override;

    void buildVisual();
    void visibleTooltip(const std::string& food);
    void clean();

    Image* getBackground() const { return background; }
    LabelBM* getTitle() const { return title; }

  private:
    BaseButton* button = nullptr;
    Image* background = nullptr;
    LabelBM* title = nullptr;
    LabelBM* time = nullptr;
    LabelBM* description = nullptr;
    LabelBM* candy = nullptr;
    Image* candyIcon = nullptr;
};
