/*
 * Shows a discount offer as a cell with header, description, item picture and two prices, and
 * passes its action on to the manager. The fixed parts are built once in init, at fractions of the
 * background's size. After that update fills them and switches between the offer and a bought
 * notice, so one cell can be refilled repeatedly; only the item picture is made anew.
 */
#include "Game/Newspaper/ItemGuiAdsNewspaper.h"

#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"

using namespace eng;

namespace {
const char* const kGem = "payment_gem/icon_gem.png";
}

bool ItemGuiAdsNewspaper::init() {
    if (!Node::init()) return false;
    background = CScaleSprite::create("guiNewspaper/bg_ads_paper.png");
    // Only the background is essential, as its size is the measure for the other parts. A label or
    // picture that can't be created is skipped.
    if (!background) return false;
    background->setAnchorPoint(Point(0, 0));
    addChild(background);
    width = background->getWidth();
    height = background->getHeight();
    setContentSize(Size(width, height));
    auto place = [this](Node* node, float x, float y) {
        if (!node) return;
        // On a 400 by 300 background, 0.5 and 0.87 give 200, 261.
        node->setPosition(x * width, y * height);
        addChild(node);
    };
    auto centred = [](const std::string& text, FontType font) {
        LabelBM* made = LabelBM::create(text.c_str(), font, -1, TextHAlignment::Center);
        if (made) made->setAnchorPoint(Point(0.5f, 0.5f));
        return made;
    };
    headerLabel =
        centred(CCLocalizedString("text_discount_header", "text_discount_header"), FONT_OUTLINE_SMALL);
    place(headerLabel, 0.5f, 0.87f);
    descriptionLabel = centred("", FONT_SMALL);
    place(descriptionLabel, 0.5f, 0.63f);
    itemBoard = CScaleSprite::create("guiNewspaper/bg_item_newspaper.png");
    place(itemBoard, 0.25f, 0.27f);
    fullPriceLabel = CItemLabel::create(0, FONT_SMALL, kGem, false);
    if (fullPriceLabel) fullPriceLabel->setAnchorPoint(Point(0.5f, 0.5f));
    place(fullPriceLabel, 0.58f, 0.37f);
    strikeLine = CScaleSprite::create("guiNewspaper/line.png");
    // Added after the full price and at the same spot, to strike it through.
    place(strikeLine, 0.58f, 0.37f);
    priceBoard = CScaleSprite::create("guiNewspaper/bg_price_newspaper.png");
    place(priceBoard, 0.77f, 0.2f);
    // A placeholder until update writes the offer's count, such as 5x.
    countLabel = centred("0x", FONT_OUTLINE_LARGE);
    place(countLabel, 0.12f, 0.44f);
    salePriceLabel = CItemLabel::create(0, FONT_OUTLINE_SMALL, kGem, false);
    if (salePriceLabel) {
        salePriceLabel->setAnchorPoint(Point(0.5f, 0.5f));
        salePriceLabel->setRotation(-8);
    }
    place(salePriceLabel, 0.77f, 0.2f);
    return true;
}

void ItemGuiAdsNewspaper::update(int cellIndex, const NewspaperAdsItem* offer) {
    // Without an offer the cell keeps its contents and its index.
    if (!offer) return;
    index = cellIndex;
    // These parts show only while the offer is unbought. Header and description stay in both
    // states, and the item picture is handled apart because initItemSprite replaces it.
    Node* offerParts[] = {countLabel, salePriceLabel, fullPriceLabel, priceBoard, itemBoard, strikeLine};
    if (offer->getBought()) {
        if (itemPicture) itemPicture->setVisible(false);
        for (Node* node : offerParts)
            if (node) node->setVisible(false);
        if (descriptionLabel) {
            descriptionLabel->setText(CCLocalizedString("text_bought_deal", "text_bought_deal").c_str());
            // The notice takes the middle of the emptied cell; for an unbought offer the code
            // below moves the label back to 0.63, where init placed it.
            descriptionLabel->setPosition(0.5f * width, 0.5f * height);
        }
        return;
    }
    if (itemPicture) itemPicture->setVisible(true);
    if (descriptionLabel) {
        descriptionLabel->setText(offer->getDescription().c_str());
        descriptionLabel->setPosition(0.5f * width, 0.63f * height);
    }
    for (Node* node : offerParts)
        if (node) node->setVisible(true);
    if (countLabel) countLabel->setText((std::to_string(offer->getNum()) + "x").c_str());
    if (headerLabel) headerLabel->setText(offer->getHeader().c_str());
    initItemSprite(offer->getItemId());
    if (salePriceLabel) salePriceLabel->setNumItem(offer->getPrice());
    if (fullPriceLabel) fullPriceLabel->setNumItem(offer->getDefaultPrice());
}

void ItemGuiAdsNewspaper::initItemSprite(const std::string& item) {
    // An empty id keeps the present picture.
    if (item.empty()) return;
    if (itemPicture) {
        itemPicture->removeFromParent();
        itemPicture = nullptr;
    }
    itemPicture = CScaleSprite::create(("product/" + item + ".png").c_str());
    // The pointer is then null, which update checks before it uses the picture.
    if (!itemPicture) return;
    itemPicture->setPosition(0.25f * width, 0.27f * height);
    itemPicture->setAnchorPoint(Point(0.5f, 0.5f));
    itemPicture->setVisible(true);
    addChild(itemPicture);
}

void ItemGuiAdsNewspaper::doAction() {
    // The index comes from the last update: the offer's position in the list handed to
    // GUINewspaper::update.
    NewspaperMng::shared()->requestShowGuiBuyDiscount(index);
}
