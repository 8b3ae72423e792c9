/*
 * Keeps one popup and refills it for each question put to the player. An opening method empties
 * the old listing, stores the request, sets the text, places the row of icons and then picks the
 * mode, which decides the answer buttons that show. A press goes through onButtonRelease to the
 * listener, and on the ruby button the mode decides again how the price is found. initGUI has to
 * run before an opening, because the container and the buttons are then used without a null check.
 * The openings counter tells an answer that the listener has refilled the popup meanwhile.
 */
#include "Game/Hud/GUIInfoItemMiss.h"

#include <algorithm>

#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/GameWorld.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/MissPurchase.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

using namespace eng;

namespace {

// Distance between neighbouring icons as a share of the panel width: on a panel 600 wide they
// stand 90 apart.
constexpr float kIconStep = 0.15f;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

// The icon of an item in a listing; the key's picture differs between the miss and buy listings.
std::string iconOf(const std::string& item, int mode, bool keyAsProduct) {
    if (item == "gold") return "guiInfo/iconGold.png";
    if (item == "ruby") return "payment_gem/icon_gem.png";
    // With keyAsProduct set, the key falls through to the product folder like an ordinary item;
    // the yes/no listing asks for that.
    if (item == "key" && !keyAsProduct) {
        return mode == GUIInfoItemMiss::MODE_BUY_CONFIRM ? "cuteAnimal/key.png" : "cuteAnimal/small_key.png";
    }
    return "product/" + item + ".png";
}

// Stock reads as 0 while there is no data manager, so a miss listing then shows the whole required
// count as short.
int stockOf(const std::string& item) {
    return dataMgr ? dataMgr->getNumItemInventory(item) : 0;
}

}  // namespace

GUIInfoItemMiss::~GUIInfoItemMiss() {
    itemIcons.clear();
    countLabels.clear();
}

void GUIInfoItemMiss::initGUI() {
    Image* panel = addImage("bg_common_popup.png", 1, 0, 0);
    background = panel;
    // Read before the rest is placed: the title, the buttons, the rows and the text are laid out
    // as shares of this size.
    bgWidth = panel->getWidth();
    bgHeight = panel->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    if (LabelBM* title = addLabelBM(1, localized("TITLE_INFO"), FONT_OUTLINE_LARGE, -1)) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.37f * bgHeight);
        title->setZOrder(1);
    }

    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->addBehavior(new BubbleBehavior());
    // Half the panel less half the picture keeps the button inside the right edge. A picture 50
    // high has its middle 40 below the panel's top edge.
    close->setPosition(bgWidth / 2 - close->image->getWidth() / 2,
                       bgHeight / 2 - 0.8f * close->image->getHeight());

    // Parent of the listed icons and counts, so placeRow can shift a whole row by moving this one
    // node.
    itemContainer = Node::create();
    itemContainer->setPosition(0, 0);
    surface->addChild(itemContainer, 1);

    rubyButton = addButton(BTN_RUBY, "payment_gem/btn_base_gui.png");
    rubyButton->addBehavior(new BubbleBehavior());
    rubyButton->addBehavior(new DoubleTouchBehavior());
    rubyButton->setPosition(0, -0.35f * bgHeight);
    Image* rubyImage = rubyButton->image;
    float rubyWidth = rubyImage->getWidth();
    // The question, the gem and the price hang on the button's picture and so move and hide with
    // it. The places given here are provisional: layoutRubyButton sets them again from the real
    // widths.
    useGemLabel = LabelBM::create(localized("text_to_use_gem").c_str(), FONT_OUTLINE_SMALL);
    if (useGemLabel) {
        useGemLabel->setAnchorPoint(Point(0.5f, 0.5f));
        useGemLabel->setPos(0.1f * rubyWidth, 0);
        rubyImage->addChild(useGemLabel, 1);
    }
    gemIcon = new Image(rubyImage, "payment_gem/icon_gem_small.png", -0.25f * rubyWidth, 0);
    priceLabel = LabelBM::create("1", FONT_OUTLINE_SMALL);
    if (priceLabel) {
        // With the anchor on the right edge, x is where the price ends, and a longer number grows
        // to the left, away from the gem. layoutRubyButton relies on this.
        priceLabel->setAnchorPoint(Point(1.0f, 0.5f));
        priceLabel->setPos(gemIcon->getPositionX() - 0.65f * gemIcon->getWidth(), 0);
        rubyImage->addChild(priceLabel, 1);
    }
    layoutRubyButton();

    if (LabelBM* text = addLabelBM(LABEL_TEXT, localized("TEXT_NOT_ENOUGH_RESOURCE"), FONT_OUTLINE_SMALL,
                                   0.85f * bgWidth)) {
        text->setAnchorPoint(Point(0.5f, 0.5f));
        text->setPos(0, 0.18f * bgHeight);
        text->setZOrder(1);
    }

    checkButton = addButton(BTN_CHECK, "guiInventory/btnCheck.png");
    // This pair and the ruby button share the lower part of the panel; setInfoGuiWithTypeMiss
    // shows one or the other.
    checkButton->setPosition(-0.15f * bgWidth, -0.32f * bgHeight);
    cancelButton = addButton(BTN_CANCEL, "guiOrderTable/btnCloseInfo.png");
    cancelButton->setPosition(0.15f * bgWidth, -0.32f * bgHeight);
    ufoButton = addButton(BTN_UFO, "guiAuto/btnUfos.png");
    ufoButton->setPosition(0.37f * bgWidth, -0.32f * bgHeight);
    for (BaseButton* button : {checkButton, cancelButton, ufoButton})
        button->addBehavior(new BubbleBehavior());

    hide();
}

// Empties the listing before a new one is filled. It also raises the counter that
// hideUnlessReopened compares, so a call made while a listener is answering keeps the popup on
// screen. The stored items are left alone; the opening methods replace them.
void GUIInfoItemMiss::clean() {
    ++openings;
    // The pictures leave the container while their wrappers still exist, since each picture is
    // reached through its wrapper.
    for (const auto& icon : itemIcons)
        if (icon->image) icon->image->removeFromParentAndCleanup(true);
    itemIcons.clear();
    for (LabelBM* label : countLabels) label->removeFromParentAndCleanup(true);
    countLabels.clear();
    // setInfoGuiWithTypeMiss brings back the ruby, check and cancel buttons as the mode needs; the
    // ufo button returns only if initWithDataMiss finds an item for it.
    for (BaseButton* button : {rubyButton, checkButton, cancelButton, ufoButton}) {
        if (button) button->setVisible(false);
    }
}

// The place follows from how many icons are already listed, so x must be computed before the new
// icon is pushed. On a panel 600 wide the third icon goes to x 180.
void GUIInfoItemMiss::addItemRow(const std::string& icon, int count) {
    float x = itemIcons.size() * kIconStep * bgWidth;
    Image* image = new Image(itemContainer, icon, x, 0);
    image->setAnchorPointImage(Point(0.5f, 0.0f));
    itemIcons.push_back(std::make_unique<BaseButton>(0, image));
    // countLabels can be shorter than itemIcons, as a negative count or a label that could not be
    // made adds an icon alone. Do not pair the two by index.
    if (count < 0) return;
    if (LabelBM* label = LabelBM::create(utility->pointNumber(count).c_str(), FONT_OUTLINE_SMALL)) {
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setPos(x, -label->getHeight() / 2);
        itemContainer->addChild(label, 1);
        countLabels.push_back(label);
    }
}

// Measures from the first icon's middle to the last one's: three icons on a panel 600 wide span
// 180, a single one spans 0. The empty case is handled apart because size() is unsigned and
// subtracting 1 from 0 would wrap round.
float GUIInfoItemMiss::rowSpan() const {
    return itemIcons.empty() ? 0.0f : (itemIcons.size() - 1) * kIconStep * bgWidth;
}

// Needs the finished row, as it shifts the container left by a share of the span. With a span of
// 180, a share of 0.5 puts three icons at -90, 0 and 90, and a share of 0.4 starts them at -72.
void GUIInfoItemMiss::placeRow(float spanShare, float y) {
    itemContainer->setAnchorPoint(Point(0.0f, 0.5f));
    itemContainer->setPosition(-spanShare * rowSpan(), y);
}

// A negative price is shown as 0. New text changes the label's width, so the button's contents are
// laid out again each time.
void GUIInfoItemMiss::showPrice(int price) {
    if (priceLabel) priceLabel->setText(utility->pointNumber(std::max(0, price)).c_str());
    layoutRubyButton();
}

void GUIInfoItemMiss::layoutRubyButton() {
    // The price, the gem and the question side by side across the button's middle, whatever the
    // length of the price: at fixed shares of a button they would write over each other.
    if (!priceLabel || !gemIcon || !useGemLabel) return;
    const float gap = 0.2f * gemIcon->getWidth();
    const float total = priceLabel->getWidth() + gemIcon->getWidth() + useGemLabel->getWidth() + 2 * gap;
    // A row longer than the button widens its picture, so that the price and the question stay on it.
    if (CScaleSprite* picture = rubyButton ? rubyButton->image->getSprite() : nullptr) {
        // Reset first, so that the stretch left by a long earlier price does not stay when a short
        // one fits.
        picture->setScaleX(1);
        // One gem width is added as margin, half of it at each end. A row of 316 with a gem of 40
        // needs 356, so a picture 300 wide is scaled by about 1.19.
        const float needed = total + gemIcon->getWidth();
        if (picture->getWidth() > 0 && needed > picture->getWidth())
            picture->setScaleX(needed / picture->getWidth());
    }
    // With a price 60 wide, a gem of 40 and a question of 200, the gap is 8 and the total 316. The
    // price ends at -98, the gem is centred at -70 and the question at 58, so it ends at 158, half
    // the total.
    float x = -total / 2 + priceLabel->getWidth();
    priceLabel->setPos(x, 0);
    x += gap + gemIcon->getWidth() / 2;
    gemIcon->setPos(x, 0);
    x += gemIcon->getWidth() / 2 + gap + useGemLabel->getWidth() / 2;
    useGemLabel->setPos(x, 0);
}

// Lists only what is short: 5 required with 2 in stock gives a row showing 3, and a covered item
// gets no row. The whole request stays in items, because the purchase compares it with the stock
// again.
void GUIInfoItemMiss::initWithDataMiss(std::map<std::string, int> required) {
    clean();
    items = std::move(required);
    setTextMissItem();
    int price = 0;
    for (const auto& [item, count] : items) {
        // This comes before the stock check, so the full required count is priced even for an item
        // that gets no row.
        if (config) sat::addTo(price, config->calculateGemFromItem(item, count));
        int stock = stockOf(item);
        if (stock >= count) continue;
        addItemRow(iconOf(item, MODE_MISS, false), sat::sub(count, stock));
        AutoPlayObject* autoPlay = AutoPlayObject::share();
        // One suitable short item is enough to offer the ufo button; once it shows, the remaining
        // items skip these checks.
        if (!ufoButton->getVisible() && autoPlay->isItemAuto(item) && autoPlay->isUnlockUfosLevel()) {
            ufoButton->setVisible(true);
        }
    }
    openPriced(MODE_MISS, price);
}

// Call it once the rows are in, as placeRow measures them. The text is placed anew on each call
// because an earlier empty request may have left the shared label in the middle.
void GUIInfoItemMiss::openPriced(int newMode, int price) {
    placeRow(0.5f, -0.11f * bgHeight);
    showPrice(price);
    setInfoGuiWithTypeMiss(newMode);
    setVisible(true);
    setPosTextDetailOnbg(0, items.empty() ? 0.0f : 0.18f);
}

void GUIInfoItemMiss::initWithItem(const std::string& itemId, int count) {
    initWithDataMiss({{itemId, count}});
}

// Gives an item a row only when the count used equals its whole stock, it belongs in the silo and
// no such crop stands on the map. Using 4 of 4 can list it, using 3 of 4 cannot. The popup opens
// even if no item passes.
void GUIInfoItemMiss::initWithDataLast(std::map<std::string, int> used) {
    clean();
    items = std::move(used);
    setTextLastCrop();
    for (const auto& [item, count] : items) {
        if (item == "gold" || !dataMgr || !config) continue;
        if (count != dataMgr->getInventory()->getNumByType(item) || !config->isItemInSilo(item)) continue;
        GameWorld* world = game ? game->world : nullptr;
        // Without a world to ask, the map check is skipped and the item is listed.
        if (world && world->hasCropInMap(item)) continue;
        addItemRow("product/" + item + ".png", -1);
    }
    placeRow(0.4f, -0.04f * bgHeight);
    setInfoGuiWithTypeMiss(MODE_YES_NO);
    setVisible(true);
    setPosTextDetailOnbg(0, 0.18f);
}

// Lists each item with the count passed in, without looking at the stock. A caller with a question
// other than the shortage text can set it afterwards through setTextDetail.
void GUIInfoItemMiss::initWithDataConfirm(std::map<std::string, int> listed) {
    clean();
    items = std::move(listed);
    setTextMissItem();
    for (const auto& [item, count] : items) addItemRow(iconOf(item, MODE_YES_NO, true), count);
    placeRow(0.5f, -0.11f * bgHeight);
    setInfoGuiWithTypeMiss(MODE_YES_NO);
    setVisible(true);
}

void GUIInfoItemMiss::initWithDataItemConfirm(const std::string& itemId, int count) {
    initWithDataConfirm({{itemId, count}});
}

// Offers the full counts whatever is in stock, so unlike the miss listing it skips no item.
void GUIInfoItemMiss::initWithDataConfirm2(std::map<std::string, int> toBuy) {
    clean();
    items = std::move(toBuy);
    setTextConfirmItem();
    int price = 0;
    for (const auto& [item, count] : items) {
        if (config) sat::addTo(price, config->calculateGemToBuyItem(item, count));
        addItemRow(iconOf(item, MODE_BUY_CONFIRM, false), count);
    }
    openPriced(MODE_BUY_CONFIRM, price);
}

// Asks about a set price with nothing listed. The amount is kept in fixedPrice because the empty
// item map gives the ruby button nothing to work it out from.
void GUIInfoItemMiss::confirmDoAction(int rubyPrice, const std::string& textKey) {
    clean();
    items.clear();
    fixedPrice = rubyPrice;
    placeRow(0.5f, -0.11f * bgHeight);
    showPrice(rubyPrice);
    setTextDetail(localized(textKey.c_str()));
    setInfoGuiWithTypeMiss(MODE_FIXED_PRICE);
    setVisible(true);
}

void GUIInfoItemMiss::setTextDetail(const std::string& text) {
    if (LabelBM* label = getLabelBM(LABEL_TEXT)) label->setText(text.c_str());
}

void GUIInfoItemMiss::setEventMissItemListener(EventMissItemListener* newListener) {
    listener = newListener;
}

// The fractions count from the panel's middle: 0.18 on a panel 400 high puts the text 72 above it.
void GUIInfoItemMiss::setPosTextDetailOnbg(float fractionX, float fractionY) {
    if (LabelBM* label = getLabelBM(LABEL_TEXT)) label->setPos(fractionX * bgWidth, fractionY * bgHeight);
}

void GUIInfoItemMiss::setInfoGuiWithType(bool yesNo) {
    setInfoGuiWithTypeMiss(yesNo ? MODE_YES_NO : MODE_MISS);
}

// Mode and buttons change together because onTouchBtnGem branches on the mode. It must follow
// clean, which hides these buttons, and it leaves the ufo button as initWithDataMiss set it.
void GUIInfoItemMiss::setInfoGuiWithTypeMiss(int newMode) {
    mode = newMode;
    bool yesNo = newMode == MODE_YES_NO;
    rubyButton->setVisible(!yesNo);
    checkButton->setVisible(yesNo);
    cancelButton->setVisible(yesNo);
}

void GUIInfoItemMiss::setTextMissItem() {
    setTextDetail(localized("TEXT_NOT_ENOUGH_RESOURCE"));
}

void GUIInfoItemMiss::setTextConfirmItem() {
    setTextDetail(localized("text_confirm_buy_item"));
}

void GUIInfoItemMiss::setTextLastCrop() {
    setTextDetail(localized("Text_info_crop_last"));
}

void GUIInfoItemMiss::onButtonRelease(int id, Touch* touch) {
    switch (id) {
        case BTN_CLOSE:
            // Hiding comes before the callback here, so a popup that the listener opens again
            // stays visible. Cancel calls the listener first and therefore has to compare the
            // openings.
            setVisible(false);
            if (listener) listener->cancelDoMissItemListener(items);
            break;
        case BTN_RUBY:
            onTouchBtnGem(touch);
            break;
        case BTN_CHECK:
            onTouchBtnOkLastItem(touch);
            break;
        case BTN_CANCEL: {
            int before = openings;
            if (listener) listener->cancelDoMissItemListener(items);
            hideUnlessReopened(before);
            break;
        }
        case BTN_UFO:
            // The whole stored request goes to the autoplay, and the popup closes without a call
            // to the listener.
            AutoPlayObject::share()->pushItemAuto(items, 1);
            setVisible(false);
            break;
        default:
            break;
    }
}

void GUIInfoItemMiss::onTouchBtnOkLastItem(Touch*) {
    int before = openings;
    if (listener) listener->onDoLassItemListener(items);
    hideUnlessReopened(before);
}

void GUIInfoItemMiss::hideUnlessReopened(int openingsBefore) {
    // With 7 openings before the callback and 8 after it, the popup already holds a new question
    // and must stay.
    if (openings == openingsBefore) setVisible(false);
}

// Without a listener, data manager or configuration the press does nothing and the popup stays.
// After a known mode it closes even if checkUseGem refuses, unless it was opened again in between.
void GUIInfoItemMiss::onTouchBtnGem(Touch*) {
    if (!listener || !dataMgr || !config) return;
    int before = openings;
    switch (mode) {
        case MODE_MISS: {
            // A negative count must never pay the player.
            int price = std::max(0, config->calculateGemFromMapItem(items, true));
            // The price is fixed before items are added, so the amount checked is also the amount
            // deducted.
            if (dataMgr->checkUseGem(price, true)) {
                std::map<std::string, int> bought;
                for (const auto& [item, count] : items) {
                    // Stock is read anew, as it may have changed since the listing was drawn. With
                    // 5 required and 2 in stock, 3 are added and recorded in bought.
                    int stock = dataMgr->getNumItemInventory(item);
                    if (stock >= count) continue;
                    dataMgr->addItemInventory(item, sat::sub(count, stock), false);
                    bought[item] = sat::sub(count, stock);
                }
                // The listener's request is paid by this purchase: it keeps it for a refusal.
                MissPurchase::begin({bought, price});
                // The bought items are already in the inventory, so the interrupted action finds
                // them when the listener runs.
                listener->onDoMissItemListener(bought);
                MissPurchase::end();
                dataMgr->addXu(-price);
            }
            break;
        }
        case MODE_YES_NO:
        case MODE_BUY_CONFIRM:
            // These modes add no items here, and the listener gets an empty map, so it must know
            // from elsewhere what was confirmed.
            if (dataMgr->checkUseGem(config->calculateGemToBuyMapItem(items, true), true)) {
                listener->onDoCorfirmItemListener({});
            }
            break;
        case MODE_FIXED_PRICE:
            if (dataMgr->checkUseGem(fixedPrice, true)) listener->onDoCorfirmItemListener({});
            break;
        default:
            // An unknown mode leaves the popup as it is, without the hiding step below.
            return;
    }
    hideUnlessReopened(before);
}
