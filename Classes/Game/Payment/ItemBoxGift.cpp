/*
 * Composes a gift box button from nested pictures: the price tag hangs on the box picture, and the
 * ruby icon and the threshold hang on the tag. The threshold is read once, so a later change to
 * the box does not reach the button.
 */
#include "Game/Payment/ItemBoxGift.h"

#include "Game/Payment/ObjectItemBoxGift.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

using namespace eng;

// A null box gives the placeholder picture and a price of 0. On a tag 100 wide the icon is centred
// at 25 and the number at -15 with at most 45 of width, so before its rotation it ends by 7.5.
ItemBoxGift::ItemBoxGift(ObjectItemBoxGift* box) : boxGift(box) {
    image = new Image(box ? box->iconGift : std::string("icon_none.png"));
    auto* tag = new Image(image, "payment_gem/bg_img_price.png", 0, 0);
    tag->setPos(tag->getWidth() * 0.2f, -image->getHeight() * 0.3f);
    auto* gem =
        new Image(tag, "payment_gem/icon_gem_small.png", tag->getWidth() * 0.25f, tag->getHeight() * 0.1f);
    gem->setRotation(-15);
    const std::string price =
        utility ? utility->pointNumber(box ? box->ruby : 0) : std::to_string(box ? box->ruby : 0);
    if (LabelBM* label = LabelBM::create(price.c_str(), FONT_OUTLINE_SMALL, -1, TextHAlignment::Center)) {
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setPos(-tag->getWidth() * 0.15f, -tag->getHeight() * 0.1f);
        // A long threshold stays on the tag's left part, clear of the ruby icon.
        PaymentLayout::fitWidth(label, 0.45f * tag->getWidth());
        label->setRotation(-15);
        tag->addChild(label, 1);
    }
}
