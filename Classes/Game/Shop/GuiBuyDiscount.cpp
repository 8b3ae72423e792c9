/*
 * Builds the popup once and hidden, then fills it for one offer each time it is shown. Only the
 * offer's index is kept, and getOffer resolves it again for showing, for buying and for the
 * closing effects. A press on buy just sends the request; the effects wait for buySuccess.
 */
#include "Game/Shop/GuiBuyDiscount.h"

#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

std::string iconOf(const NewspaperAdsItem* offer) {
    return "product/" + offer->getItemId() + ".png";
}

}  // namespace

void GuiBuyDiscount::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    // The background comes first because the layout below is in shares of its size: at a height of
    // 600 the title sits at y 210 and the buy button at y -240.
    background = addImage("bg_common_popup.png", 0, 0, 0);
    width = background->getWidth();
    height = background->getHeight();

    title = LabelBM::create("", FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
    if (title) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.35f * height);
        surface->addChild(title, 1);
    }
    if (BaseButton* close = addButton(BTN_CLOSE, "guiSetting/btn_close.png")) {
        close->setPosition(0.4f * width, 0.4f * height);
        close->addBehavior(new BubbleBehavior());
    }
    if (BaseButton* buy = addButton(BTN_BUY, "btn_bg.png")) {
        buy->setPosition(0, -0.4f * height);
        buy->addBehavior(new BubbleBehavior());
        buy->addBehavior(new DoubleTouchBehavior());
        const float bw = buy->image->getWidth();
        if (LabelBM* caption = LabelBM::create(text("text_btn_get_deal").c_str(), FONT_OUTLINE_SMALL, -1,
                                               TextHAlignment::Center)) {
            caption->setAnchorPoint(Point(0.5f, 0.5f));
            // The caption is moved right to leave room for the price at the left edge: on a button
            // 240 wide the caption is centred at x 20 and the price starts at x -108.
            caption->setPos(bw / 12, 0);
            buy->image->addChild(caption, 1);
        }
        priceLabel = CItemLabel::create(10, FONT_OUTLINE_SMALL, "payment_gem/icon_gem_small.png", false);
        if (priceLabel) {
            priceLabel->setAnchorPoint(Point(0, 0.5f));
            priceLabel->setPosition(-0.45f * bw, 0);
            buy->image->addChild(priceLabel, 1);
        }
    }
    if (LabelBM* description = LabelBM::create(text("text_discription_pop_deal").c_str(), FONT_LARGE, -1,
                                               TextHAlignment::Center)) {
        description->setAnchorPoint(Point(0.5f, 0.5f));
        description->setPos(0, 0.15f * height);
        surface->addChild(description, 1);
    }
    hide();
}

NewspaperAdsItem* GuiBuyDiscount::getOffer() const {
    const std::vector<NewspaperAdsItem*> offers = NewspaperMng::shared()->getOffers();
    // The bounds test covers both the -1 of no offer and an index past the end of a list that has
    // become shorter.
    return offerIndex >= 0 && offerIndex < static_cast<int>(offers.size()) ? offers[offerIndex] : nullptr;
}

void GuiBuyDiscount::show(int index) {
    offerIndex = index;
    NewspaperAdsItem* offer = getOffer();
    if (!offer) return;
    if (title) title->setText(offer->getHeader().c_str());
    if (priceLabel) priceLabel->setNumItem(offer->getPrice());
    const std::string icon = iconOf(offer);
    // The item label needs an offer's icon, so it is made on the first show and only updated on
    // later ones.
    if (itemLabel) {
        itemLabel->setNumItem(offer->getNum());
        itemLabel->setIconItem(icon.c_str());
    } else {
        itemLabel = CItemLabel::create(offer->getNum(), FONT_OUTLINE_SMALL, icon.c_str(), true);
        if (itemLabel) {
            itemLabel->setAnchorPoint(Point(0.5f, 0.5f));
            itemLabel->setPosition(0, -0.12f * height);
            surface->addChild(itemLabel, 1);
        }
    }
    BaseGUI::show();
}

void GuiBuyDiscount::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        hide();
    } else if (id == BTN_BUY) {
        // The popup stays open while the request is under way. Without an offer the press does
        // nothing.
        if (NewspaperAdsItem* offer = getOffer()) NewspaperMng::shared()->requestBuyDiscount(offer);
    }
}

void GuiBuyDiscount::offersReplaced() {
    if (isVisible()) hide();
    // With -1 getOffer finds nothing, so a buySuccess arriving after this plays no effects for an
    // unrelated offer.
    offerIndex = -1;
}

void GuiBuyDiscount::buySuccess() {
    hide();
    NewspaperAdsItem* offer = getOffer();
    if (!offer || !effMgr) return;
    const Point at = itemLabel ? itemLabel->convertToWorldSpace(Point(0, 0)) : Point(0, 0);
    // The price is passed negative because it is spent, for example -5 for an offer of 5 rubies.
    effMgr->addEffUseItem(at, "ruby", -offer->getPrice(), 0, 3);
    effMgr->addEffHarvest(at, offer->getItemId(), offer->getNum(), 0, nullptr, 0);
}
