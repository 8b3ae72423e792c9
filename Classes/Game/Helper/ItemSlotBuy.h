#pragma once
// The slot button of one buy offer: the item's icon, how many it gives and its gold price.
#include "Gui/BaseButton.h"

class Image;
struct ObjectItemHireZava;

class ItemSlotBuy : public BaseButton {
  public:
    // The price's room on its board, from its end right of the board's middle, in board widths.
    static constexpr float kPriceRoom = 0.5f;

    explicit ItemSlotBuy(int id);

    void refresh(const ObjectItemHireZava& offer);
    bool hasObject() const { return offerIndex >= 0; }
    int getOfferIndex() const { return offerIndex; }

    Image* getItemIcon() const { return itemIcon; }
    LabelBM* getCountLabel() const { return countLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }

  private:
    Image* itemIcon = nullptr;
    LabelBM* countLabel = nullptr;
    LabelBM* priceLabel = nullptr;
    Image* priceBoard = nullptr;
    int offerIndex = -1;
};
