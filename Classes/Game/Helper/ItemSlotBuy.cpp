#include "Game/Helper/ItemSlotBuy.h"

#include "Game/Helper/ObjectItemHireZava.h"
#include "Gui/Image.h"
#include "Utility/Utility.h"

namespace {
std::string dotted(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}
}  // namespace

ItemSlotBuy::ItemSlotBuy(int buttonId) : BaseButton(buttonId, new Image("guiRoadShop/slot.png")) {
    const float w = image->getWidth();
    const float h = image->getHeight();
    itemIcon = new Image(image, "guiInfo/iconExp.png", 0, 0.15f * h);
    countLabel = LabelBM::create("x0", FONT_OUTLINE_LARGE);
    if (countLabel) {
        countLabel->setAnchorPoint(eng::Point(0, 0.5f));
        countLabel->setPos(-0.3f * w, 0.4f * h);
        image->addChild(countLabel);
    }
    auto* board = new Image(image, "guiRoadShop/bg_price.png", 0.1f * w, -0.3f * h);
    priceBoard = board;
    new Image(board, "guiInfo/icon_gold_small.png", 0.2f * board->getWidth(), -0.05f * board->getHeight());
    priceLabel = LabelBM::create("0", FONT_OUTLINE_LARGE);
    if (priceLabel) {
        priceLabel->setAnchorPoint(eng::Point(1, 0.5f));
        priceLabel->setRotation(5);
        priceLabel->setPos(0.05f * board->getWidth(), 0);
        board->addChild(priceLabel);
    }
}

void ItemSlotBuy::refresh(const ObjectItemHireZava& offer) {
    // An offer out of sense leaves the slot empty and takes no tap.
    const bool sound = offer.isSound();
    offerIndex = sound ? offer.index : -1;
    itemIcon->replaceTexture("product/" + offer.itemId + ".png");
    if (priceLabel) {
        priceLabel->setText(sound ? dotted(offer.priceGold).c_str() : "");
        // Written from its end right of the board's middle towards the board's left edge, the price is
        // made smaller where it is longer than that: whole, it ran off the board.
        priceLabel->setScale(1);
        if (priceBoard) priceLabel->fitInto(kPriceRoom * priceBoard->getWidth(), priceBoard->getHeight());
    }
    if (countLabel) countLabel->setText(sound ? ("x" + dotted(offer.num)).c_str() : "");
}
