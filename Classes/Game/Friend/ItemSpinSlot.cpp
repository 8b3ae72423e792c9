#include "Game/Friend/ItemSpinSlot.h"

#include "Game/Friend/GiftImage.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"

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
    placeCountUnder(giftImage);
}

void ItemSpinSlot::placeCountUnder(GiftImage* gift) {
    // The count keeps where the first picture put it unless moved; hanging from the picture's lower
    // edge it stays clear of the picture, whatever the size of the gift's frame.
    if (LabelBM* count = gift ? gift->getLbNumber() : nullptr)
        count->setPos(0.35f * gift->getWidth(), -0.5f * gift->getHeight() - 0.25f * count->getHeight());
}

void ItemSpinSlot::changeBackgroundToNormal() {
    imgNormal->setVisible(true);
    imgLit->setVisible(false);
}

void ItemSpinSlot::changeBackgroundToLighter() {
    imgNormal->setVisible(false);
    imgLit->setVisible(true);
}
