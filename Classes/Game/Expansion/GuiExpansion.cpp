/*
 * Builds the land popup once and repaints it from the player's stock. Showing a part records its
 * name, lays the item slots out on the first call, copies that part's requirements and then
 * repaints through updateUpgradeItems. Slots are reached in two ways: by item id through the
 * widget maps, and by position, where a ruby button's id minus its base indexes itemOrder. A
 * release on a ruby button buys one shortfall, while the expand button checks the stock again
 * before it hands the part to ExpansionMgr.
 */
#include "Game/Expansion/GuiExpansion.h"

#include <algorithm>

#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/RubyButton.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

using eng::Point;

namespace {

const eng::Color3B kEnough(255, 255, 255);
const eng::Color3B kShort(255, 0, 0);

// Null stands for an item without a slot or widget, so callers test the result before they use it.
template <class T>
T* find(const std::map<std::string, T*>& byItem, const std::string& itemId) {
    auto it = byItem.find(itemId);
    return it == byItem.end() ? nullptr : it->second;
}

// Without a config the price is 0.
int rubyFor(const std::string& itemId, int count) {
    return config ? config->calculateGemFromItem(itemId, count) : 0;
}

}  // namespace

// Lays out only what is the same for every part and leaves the popup hidden. The item slots wait
// for the first show, because they are read from the part table.
void GuiExpansion::initGUI() {
    background = addImage("bg_common_popup.png", 0, 0);
    popupWidth = background->getWidth();
    popupHeight = background->getHeight();
    const float W = popupWidth, H = popupHeight;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    if (CScaleSprite* frame = CScaleSprite::create("bg/bg_view_popup.png")) {
        frame->setAnchorPoint(Point(0.5f, 0.5f));
        frame->setPosition(0, -0.1f * H);
        surface->addChild(frame);
    }
    const std::string title = CCLocalizedString("text_expand_title", "text_expand_title");
    if (LabelBM* label = addLabelBM(1, title, FONT_OUTLINE_LARGE, 0)) {
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setPos(0, 0.35f * H);
    }
    BaseButton* close = addButton(BTN_CLOSE, "guiSetting/btn_close.png");
    close->addBehavior(new BubbleBehavior());
    close->setPosition(0.4f * W, 0.4f * H);

    // The number given here only fills the label until updateUpgradeItems puts in the part's gold
    // price.
    goldLabel = CItemLabel::create(100000, FONT_OUTLINE_LARGE, "guiInfo/icon_gold_small.png", false);
    goldLabel->setAnchorPoint(Point(0.5f, 0.5f));
    goldLabel->setPosition(0.26f * W, 0.05f * H);
    surface->addChild(goldLabel);
    // Tick and ruby button share one spot under the gold price; each refresh shows exactly one of
    // them.
    goldTick = addStockTick(*this, 0.26f * W, -0.19f * H);
    const RubyButton gold = addRubyButton(*this, BTN_GOLD_RUBY, 0.26f * W, -0.19f * H);
    goldRubyButton = gold.button;
    goldRubyLabel = gold.price;

    expandButton = addButton(BTN_EXPAND, "guiInventory/btnCheck.png");
    expandButton->addBehavior(new BubbleBehavior());
    expandButton->setPosition(0.35f * W, -0.35f * H);
    hide();
}

void GuiExpansion::initUpgradeItems() {
    ExpansionMgr* mgr = ExpansionMgr::shared();
    // Every part asks for the same items; part "1" lays the slots out, or the part shown when the
    // table has no part "1".
    std::map<std::string, int> slots = mgr->getRequireToExpandLand("1");
    if (slots.empty()) slots = mgr->getRequireToExpandLand(partName);
    tickByItem.clear();
    countLabelByItem.clear();
    rubyButtonByItem.clear();
    rubyLabelByItem.clear();
    itemOrder.clear();
    const float W = popupWidth, H = popupHeight;
    // At most six slots: picture ids run from 2 to 7 and stop short of the gold button's 8, and
    // slot ruby ids run from 10 to 15.
    const int n = std::min(static_cast<int>(slots.size()), kMaxSlots);
    // With three items the step is 0.8W / 4 = 0.2W, so the slots start at -0.4W, -0.2W and 0,
    // which leaves the right side to the gold column at 0.26W.
    const float step = 0.8f * W / static_cast<float>(n + 1);
    const float y = -0.05f * H;
    int k = 0;
    for (const auto& slot : slots) {
        if (k == n) break;
        const std::string& item = slot.first;
        const float x = -0.5f * W + 0.5f * step + static_cast<float>(k) * step;
        // Slots follow the map's order, ascending item id, so itemOrder[k] is the item behind
        // button ids BTN_ITEM + k and BTN_ITEM_RUBY + k.
        itemOrder.push_back(item);
        BaseButton* picture = addButton(BTN_ITEM + k, "product/" + item + ".png");
        picture->image->setAnchorPointImage(Point(0, 0));
        picture->setPosition(x, y);
        picture->itemId = item;
        picture->addBehavior(new BubbleBehavior());
        picture->addBehavior(new TouchTooltipBehavior());
        const float pw = picture->image->getWidth();
        if (LabelBM* count = LabelBM::create("10/10", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center)) {
            count->setPos(x + pw, y);
            surface->addChild(count, 1);
            countLabelByItem[item] = count;
        }
        if (CScaleSprite* tick = addStockTick(*this, x + pw / 2, y)) {
            // The offset depends on the tick's own width, known only once it exists, hence the
            // second placement; the ruby button below is moved by its height in the same way.
            tick->setPosition(x + pw / 2, y - tick->getWidth());
            tickByItem[item] = tick;
        }
        const RubyButton ruby = addRubyButton(*this, BTN_ITEM_RUBY + k, x + pw / 2, y);
        ruby.button->setPosition(x + pw / 2, y - 0.7f * ruby.button->image->getHeight());
        rubyButtonByItem[item] = ruby.button;
        if (ruby.price) rubyLabelByItem[item] = ruby.price;
        ++k;
    }
    itemsBuilt = true;
}

// The order matters: partName is set first because the slot layout may fall back to it, and
// requirements must be those of the new part before the repaint reads them.
void GuiExpansion::show(const std::string& part) {
    partName = part;
    if (!itemsBuilt) initUpgradeItems();
    BaseGUI::show();
    requirements = ExpansionMgr::shared()->getRequireToExpandLand(partName);
    updateUpgradeItems();
}

// Without a data manager the stock counts as 0, so any positive requirement shows as short.
int GuiExpansion::owned(const std::string& itemId) {
    return dataMgr ? dataMgr->getInventory()->getNumByType(itemId) : 0;
}

int GuiExpansion::ownedGold() {
    return dataMgr ? dataMgr->getMyInfo()->getGold() : 0;
}

// Holding exactly the required amount is enough. A part that lists no items depends on its gold
// alone.
bool GuiExpansion::everythingInStock() const {
    for (const auto& [item, required] : requirements)
        if (owned(item) < required) return false;
    return ownedGold() >= ExpansionMgr::shared()->getGoldRequireToExpandLand(partName);
}

// Each slot shows either its tick or its ruby button. With 4 held of 10 the count reads "4/10" in
// the short colour and the ruby button carries a price; with 10 held the tick replaces it. Prices
// are written only while short, since the button is hidden otherwise.
void GuiExpansion::updateUpgradeItems() {
    for (const auto& [item, required] : requirements) {
        const int have = owned(item);
        const bool enough = have >= required;
        LabelBM* count = getCountLabel(item);
        if (count) {
            count->setText((std::to_string(have) + "/" + std::to_string(required)).c_str());
            count->setColor(enough ? kEnough : kShort);
        }
        if (BaseButton* ruby = getRubyButton(item)) ruby->setVisible(!enough);
        if (CScaleSprite* tick = getTick(item)) tick->setVisible(enough);
        if (LabelBM* price = getRubyLabel(item); price && !enough)
            price->setText(std::to_string(rubyFor(item, required)).c_str());
    }
    const int need = ExpansionMgr::shared()->getGoldRequireToExpandLand(partName);
    const int gold = ownedGold();
    const bool goldEnough = gold >= need;
    if (goldRubyLabel && !goldEnough) goldRubyLabel->setText(std::to_string(rubyFor("gold", need)).c_str());
    if (goldLabel) {
        goldLabel->setTextColor(goldEnough ? kEnough : kShort);
        goldLabel->setNumItem(need);
    }
    if (goldRubyButton) goldRubyButton->setVisible(!goldEnough);
    if (goldTick) goldTick->setVisible(goldEnough);
    // Goes through the full requirement list instead of the slots, so an item without a slot still
    // counts.
    if (expandButton) expandButton->setEnable(everythingInStock());
}

void GuiExpansion::onButtonRelease(int id, eng::Touch* touch) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            return;
        case BTN_EXPAND:
            // The stock may have changed since the last refresh: never open a part it cannot pay.
            if (!everythingInStock()) {
                updateUpgradeItems();
                return;
            }
            hide();
            ExpansionMgr::shared()->doExpandLand(partName);
            return;
        case BTN_GOLD_RUBY: {
            // Need and holdings are read again at the tap, so a shortfall filled since the last
            // repaint buys nothing.
            const int need = ExpansionMgr::shared()->getGoldRequireToExpandLand(partName);
            const int gold = ownedGold();
            if (gold < need) buyShortfall("gold", need, gold, touch);
            return;
        }
        default:
            onTouchBtnAddGem(id, touch);
    }
}

// Receives every id the switch does not name, item pictures included. Id 11 gives k = 1, the
// second slot; picture id 3 gives -7 and is dropped.
void GuiExpansion::onTouchBtnAddGem(int id, eng::Touch* touch) {
    const int k = id - BTN_ITEM_RUBY;
    if (k < 0 || k >= static_cast<int>(itemOrder.size())) return;
    const std::string& item = itemOrder[k];
    // The slots may have been laid out from another part, so the item is looked up in the
    // requirements of the part shown.
    auto required = requirements.find(item);
    if (required == requirements.end()) return;
    const int have = owned(item);
    if (have < required->second) buyShortfall(item, required->second, have, touch);
}

// With 10 required and 4 held, the request is for 6 items while the price is worked out from 10.
// If the purchase is not sent, neither the effect nor the log entry follows; a null touch skips
// the effect alone.
void GuiExpansion::buyShortfall(const std::string& itemId, int required, int held, eng::Touch* touch) {
    // The price counts the holdings off itself: it is asked for the whole requirement.
    const int ruby = rubyFor(itemId, required);
    if (!dataMgr || !dataMgr->sendBuyItemMiss(itemId, sat::sub(required, held), ruby)) return;
    if (effMgr && touch)
        effMgr->addEffUseItem(surface->convertToNodeSpace(touch->getLocation()), "ruby", ruby, 0, 3);
    GALogSender::share()->sendBusinessEvent("RESOURCE", "buy_item", itemId, "expand_map", ruby, "ruby",
                                            "AREA_LEVEL_");
}

LabelBM* GuiExpansion::getCountLabel(const std::string& itemId) const {
    return find(countLabelByItem, itemId);
}

LabelBM* GuiExpansion::getRubyLabel(const std::string& itemId) const {
    return find(rubyLabelByItem, itemId);
}

BaseButton* GuiExpansion::getRubyButton(const std::string& itemId) const {
    return find(rubyButtonByItem, itemId);
}

CScaleSprite* GuiExpansion::getTick(const std::string& itemId) const {
    return find(tickByItem, itemId);
}
