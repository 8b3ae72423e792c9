#pragma once
// Between two boats: the items the next boat will ask for, the countdown to its arrival and the
// button that calls it at once for ruby.
#include <map>
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"

namespace eng {
class Node;
}

class GUIOrderNextBoat : public BaseGUI {
  public:
    enum ButtonId { BTN_CLOSE = 1, BTN_GET_NOW = 2, BTN_ITEM = 100 };
    enum LabelId { LABEL_TITLE = 1, LABEL_COUNTDOWN_CAPTION = 2, LABEL_COUNTDOWN = 3, LABEL_INFO = 4 };
    enum ImageId { IMG_BACKGROUND = 1, IMG_ITEM_STRIP = 2 };

    ~GUIOrderNextBoat() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void refresh();
    void updateTime();
    void onButtonGetOrderNow();
    void addItemNextOrder(const std::vector<std::string>& items);
    BaseButton* creatBtnItem(const std::string& item);
    void cleanItem();

    LabelBM* getPriceLabel() const { return priceLabel; }
    eng::Node* getItemRow() const { return itemRow; }
    const std::map<std::string, BaseButton*>& getItemButtons() const { return itemButtons; }

  private:
    void enableGetNow();

    int itemButtonCount = 0;
    LabelBM* priceLabel = nullptr;
    LabelBM* countdownLabel = nullptr;
    eng::Node* itemRow = nullptr;
    std::map<std::string, BaseButton*> itemButtons;
    float bgWidth = 0;
    float bgHeight = 0;
};
