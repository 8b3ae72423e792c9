#pragma once
// The slot button of one hire offer: the hire length, the ruby price and, for a discounted offer,
// the discount badge, the discounted price and a strike line over the full price.
#include "Gui/BaseButton.h"

class Image;
struct ObjectHireZava;

class ItemSlotHire : public BaseButton {
  public:
    explicit ItemSlotHire(int id);

    void refresh(const ObjectHireZava& offer);
    bool hasObject() const { return offerIndex >= 0; }
    int getOfferIndex() const { return offerIndex; }

    Image* getBadge() const { return badge; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getBadgeLabel() const { return badgeLabel; }
    LabelBM* getDiscountLabel() const { return discountLabel; }
    Image* getStrikeLine() const { return strikeLine; }
    Image* getSlotBackground() const { return slotBackground; }
    Image* getDiscountIcon() const { return discountIcon; }

  private:
    static void placeIcon(Image* icon, LabelBM* label);

    Image* badge = nullptr;
    LabelBM* timeLabel = nullptr;
    LabelBM* priceLabel = nullptr;
    LabelBM* badgeLabel = nullptr;
    LabelBM* discountLabel = nullptr;
    Image* priceIcon = nullptr;
    Image* discountIcon = nullptr;
    Image* strikeLine = nullptr;
    Image* slotBackground = nullptr;
    int offerIndex = -1;
};
