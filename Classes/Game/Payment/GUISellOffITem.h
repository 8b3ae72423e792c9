#pragma once
// The popup of the running sell-off deal: the promotion picture with its percents and a pay-now button,
// or the pack's items with a buy-with-ruby button, and the time the deal has left.
#include <cstddef>
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

namespace eng {
class Node;
}

class GUISellOffITem : public BaseGUI {
  public:
    enum { BTN_CLOSE = 1, BTN_BUY = 2, BTN_PAY = 3, BTN_ITEM = 100 };
    // The items one row holds; a larger pack takes two rows of slots drawn at this scale.
    static constexpr size_t kItemsInOneRow = 5;
    static constexpr float kTwoRowsSlotScale = 0.8f;
    // Between the time-left caption and the time, in popup widths.
    static constexpr float kTimeGap = 0.01f;
    // How far an item's count stands in from its slot's corner, a share of the slot's height.
    static constexpr float kCountInset = 0.06f;

    ~GUISellOffITem() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    // Lays the popup out for the deal the manager holds.
    void refresh();
    void updateTime(float dt);
    // Where the ruby-use effect of a purchase starts, in world points.
    eng::Point getPosBtnAction();
    BaseButton* addBtnItem(const std::string& itemId);
    LabelBM* addLabelItem(const std::string& itemId);
    void invisibleMapItemDeal();
    void visibleTypePromoDeal() {}
    void visibleTypeItemAndChargee(int) {}

    int getTypeDeal() const { return typeDeal; }
    LabelBM* getPromoLabel() const { return promoLabel; }
    LabelBM* getActionLabel() const { return actionLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getDetailLabel() const { return detailLabel; }
    BaseButton* getBuyButton() const { return buyButton; }
    BaseButton* getPayButton() const { return payButton; }
    BaseButton* getItemButton(const std::string& itemId) const;
    Image* getItemSlot(const std::string& itemId) const;
    LabelBM* getItemLabel(const std::string& itemId) const;

  private:
    void layOutItems();
    void layOutPromotion();

    int typeDeal = 0;
    eng::Node* promoNode = nullptr;
    LabelBM* promoLabel = nullptr;
    LabelBM* actionLabel = nullptr;
    LabelBM* timeLabel = nullptr;
    LabelBM* detailLabel = nullptr;
    BaseButton* buyButton = nullptr;
    BaseButton* payButton = nullptr;
    std::map<std::string, BaseButton*> itemButtons;
    std::map<std::string, Image*> itemSlots;
    std::map<std::string, LabelBM*> itemLabels;
};
