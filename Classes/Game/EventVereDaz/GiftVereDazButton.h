#pragma once
// One prize of a reward pack on the reward pack screen: the prize's icon with its count between two
// overlays, "selected" below it and "hidden" (a locked pack) above it.
#include <string>

#include "Gui/BaseButton.h"

class GiftImage;

class GiftVereDazButton : public BaseButton {
  public:
    // Points between a count's end and the slot's edge.
    static constexpr float kCountMargin = 4;

    GiftVereDazButton(int id, Image* image);

    void setEnable(bool enable) override;
    void addGift(const std::string& itemId, int count);
    void changeToSelected();
    void changeToNormal();
    void hideProduct(bool hide);

    void setLocked(bool value) { locked = value; }
    bool isLocked() const { return locked; }
    bool isSelected() const;
    GiftImage* getGiftImage() const { return giftImage; }

  private:
    GiftImage* giftImage = nullptr;
    Image* selectedOverlay = nullptr;
    Image* hideOverlay = nullptr;
    bool locked = true;
};
