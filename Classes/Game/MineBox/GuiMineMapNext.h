#pragma once
// The train's timetable, opened from the repaired train gate. Before a map has come: the arrival
// countdown, a note that the train is on its way and a button that calls the next map now for ruby.
// While a map is current: the departure countdown and the food each awake monster still wants. Always
// the count of each of the four tools.
#include <memory>
#include <vector>

#include "Game/MineBox/ItemRequiredMineMap.h"
#include "Gui/BaseGUI.h"

namespace eng {
class Node;
}

class GuiMineMapNext : public BaseGUI {
  public:
    enum ButtonId { BTN_CLOSE = 1, BTN_CALL_NOW = 2, BTN_STATION = 3, BTN_HELP = 4, BTN_CELL_FIRST = 10 };
    enum LabelId { LABEL_TITLE = 1, LABEL_COUNTDOWN = 3 };
    enum ImageId { IMG_FRAME = 1, IMG_ARRIVING = 2 };

    ~GuiMineMapNext() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    void refresh();
    void updateTime();
    void refreshList();
    void onButtonGetOrderNow();
    void createTableView() {}

    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getCountdownLabel() const { return countdownLabel; }
    LabelBM* getToolCount(int slot) const;
    LabelBM* getNeedTitle() const { return needTitle; }
    LabelBM* getTipLabel() const { return tipLabel; }
    eng::Node* getListNode() const { return listNode; }
    const std::vector<std::unique_ptr<ItemRequiredMineMap>>& getCells() const { return cells; }

  private:
    void layoutCallNow();
    void clearList();

    LabelBM* priceLabel = nullptr;
    Image* rubyIcon = nullptr;
    LabelBM* callNowText = nullptr;
    LabelBM* countdownLabel = nullptr;
    LabelBM* captionLabel = nullptr;
    BaseButton* callNowButton = nullptr;
    BaseButton* stationButton = nullptr;
    Image* arrivingPanel = nullptr;
    eng::Node* listNode = nullptr;
    std::vector<std::unique_ptr<ItemRequiredMineMap>> cells;
    std::vector<LabelBM*> toolCounts;
    LabelBM* needTitle = nullptr;
    LabelBM* tipLabel = nullptr;
    float frameWidth = 0;
    float frameHeight = 0;
};
