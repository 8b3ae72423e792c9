#include "Game/Friend/ItemSpinSlot.h"

#include "Game/Friend/GiftImage.h"
#include "Gui/Image.h"

ItemSpinSlot::ItemSpinSlot(const std::string& frameName, int) {
    autorelease();
    imgLit = new Image("helpGift/slot3.png");
    imgNormal = new Image("helpGift/slot3_1.png");
    giftImage = new GiftImage(frameName, 1);
    addChild(imgLit);
    addChild(imgNormal);
    addChild(giftImage);
    changeBackgroundToNormal();
}

ItemSpinSlot::~ItemSpinSlot() = default;

void ItemSpinSlot::changeTopImage(const std::string& frameName, int count) {
    giftImage->replaceTexture(frameName, count);
    giftImage->toDefaultSize();
}

void ItemSpinSlot::changeBackgroundToNormal() {
    imgNormal->setVisible(true);
    imgLit->setVisible(false);
}

void ItemSpinSlot::changeBackgroundToLighter() {
    imgNormal->setVisible(false);
    imgLit->setVisible(true);
}

bool ItemSpinSlot::isLit() const {
    return imgLit->isVisible();
}
