/*
 * Draws one prize slot as three layers on the button's image: the selection mark at 0, the prize
 * at 1 and the hiding cover at 2. The selection is not stored apart: it is the visibility of its
 * overlay.
 */
#include "Game/EventVereDaz/GiftVereDazButton.h"

#include "Game/Friend/GiftImage.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"

namespace {
const char* const kGoldIcon = "guiInfo/iconGold.png";
const char* const kSmallGoldIcon = "guiInfo/icon_gold_small.png";
}  // namespace

GiftVereDazButton::GiftVereDazButton(int buttonId, Image* picture) : BaseButton(buttonId, picture) {
    if (!image) return;
    selectedOverlay = new Image("eventVereDaz/img_selected_slot.png");
    image->addChild(selectedOverlay, 0);
    selectedOverlay->setVisible(false);
    hideOverlay = new Image("eventVereDaz/img_hide_slot.png");
    image->addChild(hideOverlay, 2);
}

void GiftVereDazButton::addGift(const std::string& itemId, int count) {
    // A slot holds one prize, so the earlier one leaves the image before its replacement is made.
    if (giftImage) {
        giftImage->removeFromParent();
        giftImage = nullptr;
    }
    std::string icon = GUIReiceiveGift::getIconName(itemId);
    if (icon == kGoldIcon) icon = kSmallGoldIcon;
    giftImage = new GiftImage(icon, count);
    giftImage->scaleDefault(0.6f);
    giftImage->toDefaultSize();
    if (LabelBM* number = giftImage->getLbNumber()) {
        number->setScale(0.7f);
        if (icon == kSmallGoldIcon) {
            number->setScale(0.55f);
            number->setAnchorPoint(eng::Point(0.5f, 0.5f));
            number->setPos(0, -1.2f * number->getHeight());
        }
        // A count of two digits or more, written from the icon's corner, ran over the slot's edge: it
        // ends inside the slot instead.
        const float inner = image ? image->getWidth() / 2 - kCountMargin : 0;
        // The label's right end follows from its anchor. In a slot 100 wide, inner is 46; a label
        // at 30 with anchor 0 and width 24 ends at 54, so it is anchored by its right end at 46.
        const float right = number->getPositionX() + (1 - number->getAnchorPoint().x) * number->getWidth();
        if (image && right > inner) {
            number->setAnchorPoint(eng::Point(1, 0.5f));
            number->setPos(inner, number->getPositionY());
        }
    }
    if (image) image->addChild(giftImage, 1);
}

void GiftVereDazButton::changeToSelected() {
    if (selectedOverlay) selectedOverlay->setVisible(true);
}

void GiftVereDazButton::changeToNormal() {
    if (selectedOverlay) selectedOverlay->setVisible(false);
}

bool GiftVereDazButton::isSelected() const {
    return selectedOverlay && selectedOverlay->isVisible();
}

// Hiding also shows the selection overlay, so isSelected is true for a hidden slot. Passing false
// clears the selection, so changeToSelected has to come after this call.
void GiftVereDazButton::hideProduct(bool hide) {
    if (hideOverlay) hideOverlay->setVisible(hide);
    if (giftImage) giftImage->setVisible(!hide);
    if (selectedOverlay) selectedOverlay->setVisible(hide);
}

void GiftVereDazButton::setEnable(bool enable) {
    if (image) image->setEnable(enable);
    if (giftImage) giftImage->setEnable(enable);
    if (selectedOverlay) selectedOverlay->setEnable(enable);
    BaseButton::setEnable(enable);
}
