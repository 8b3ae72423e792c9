/*
 * Lays the popup out once, hidden, and fills in the amounts each time it is shown for a berth. The
 * rows come from the entry of one fixed berth, while show() swaps in the requirements of the berth
 * asked for, so the item id is what joins a row to its amount. updateUpgradeItems compares those
 * amounts with the player's stock and gives each row, and the gold part, either a tick or a ruby
 * button. A ruby button leads through onButtonRelease to buyShortfall; the build button closes the
 * popup and passes the berth to FishingObject. initGUI has to run before show(), since only it
 * creates the rows.
 */
#include "Game/Fishing/GUIExpandBoat.h"

#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

using eng::Point;

namespace {
const eng::Color3B kEnough(255, 255, 255);
const eng::Color3B kShort(255, 0, 0);

// Like the helpers below, this gives 0 while the manager it reads is missing, so the popup draws a
// plain 0 then.
int rubyFor(const std::string& itemId, int count) {
    return config ? config->calculateGemFromItem(itemId, count) : 0;
}
int wareCount(const std::string& itemId) {
    return dataMgr ? dataMgr->getInventory()->getNumWare(itemId) : 0;
}
int stockCount(const std::string& itemId) {
    return dataMgr ? dataMgr->getInventory()->getNumByType(itemId) : 0;
}
int playerGold() {
    return dataMgr ? dataMgr->getMyInfo()->getGold() : 0;
}
}  // namespace

void GUIExpandBoat::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    // The size is kept in members because initUpgradeItems places the rows as fractions of it;
    // both must be set before that call.
    popupWidth = background->getWidth();
    popupHeight = background->getHeight();
    const float W = popupWidth, H = popupHeight;

    if (CScaleSprite* panel = CScaleSprite::create("bg/bg_view_popup.png")) {
        panel->setAnchorPoint(Point(0.5f, 0.5f));
        panel->setPosition(0, -0.1f * H);
        surface->addChild(panel);
    }
    const std::string title =
        CCLocalizedString("text_title_upgrade_expand_boat", "text_title_upgrade_expand_boat");
    if (LabelBM* label = addLabelBM(1, title, FONT_OUTLINE_LARGE, -1)) {
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setPos(0, 0.35f * H);
    }
    BaseButton* close = addButton(BTN_CLOSE, "guiSetting/btn_close.png");
    close->setPosition(0.4f * W, 0.4f * H);
    close->addBehavior(new BubbleBehavior());

    initUpgradeItems();

    goldLabel = CItemLabel::create(100000, FONT_OUTLINE_LARGE, "guiInfo/icon_gold_small.png", false);
    if (goldLabel) {
        goldLabel->setAnchorPoint(Point(0.5f, 0.5f));
        goldLabel->setPosition(0.26f * W, 0.05f * H);
        surface->addChild(goldLabel);
    }
    // The tick and the ruby button share one place: updateUpgradeItems shows exactly one of them,
    // depending on whether the gold suffices.
    goldCheck = addStockTick(*this, 0.26f * W, -0.19f * H);
    goldRuby = addRubyButton(*this, BTN_GOLD_RUBY, 0.26f * W, -0.19f * H);

    buildButton = addButton(BTN_BUILD, "guiInventory/btnCheck.png");
    buildButton->setPosition(0.35f * W, -0.35f * H);
    buildButton->addBehavior(new BubbleBehavior());
    // The popup waits hidden for show(), which picks the berth and fills in the amounts.
    hide();
}

// Creates one icon, count, tick and ruby button per required item. Needs popupWidth and
// popupHeight. rows and rowParts are filled side by side, so the same index in both means the same
// item.
void GUIExpandBoat::initUpgradeItems() {
    requirements = FishingConfig::share()->getItemExpandBoat(kLayoutBerth);
    rows.clear();
    rowParts.clear();
    const float W = popupWidth, H = popupHeight;
    const float left = -0.5f * W;
    const float y = -0.05f * H;
    // The step counts the gold entry too.
    const float step = 0.8f * W / static_cast<float>(requirements.size() + 1);
    int r = 0;
    for (const auto& [item, count] : requirements) {
        // Gold has its own label, tick and button from initGUI. Skipping it without raising r
        // keeps the rows and their button ids free of gaps.
        if (item == "gold") continue;
        // Each icon starts half a step into its column. With gold and three items the step is 0.8
        // * W / 5 = 0.16 * W, which puts the icons at -0.42, -0.26 and -0.10 of W and leaves the
        // right side to the gold part at 0.26.
        const float x = left + 0.5f * step + static_cast<float>(r) * step;
        rows.push_back(item);
        // The row is coded into the id: row 2 has icon id 502 and ruby button id 602. The ids stay
        // apart as long as there are no more than 100 rows.
        BaseButton* icon = addButton(BTN_ITEM + r, "product/" + item + ".png");
        // With the image anchored at its corner, x and y name that corner; this is why the parts
        // below add iconWidth / 2 to reach the icon's middle.
        icon->image->setAnchorPointImage(Point(0, 0));
        icon->setPosition(x, y);
        icon->itemId = item;
        icon->addBehavior(new BubbleBehavior());
        icon->addBehavior(new TouchTooltipBehavior());
        const float iconWidth = icon->image->getWidth();
        Row row;
        // The text is only a placeholder until updateUpgradeItems writes the real owned and
        // required counts.
        row.count = LabelBM::create("10/10", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
        if (row.count) {
            // Beside the icon at its middle height: at the icon's foot the count stood on the ruby
            // button under it.
            row.count->setAnchorPoint(Point(0, 0.5f));
            row.count->setPos(x + 1.1f * iconWidth, y + icon->image->getHeight() / 2);
            surface->addChild(row.count, 1);
        }
        row.check = addStockTick(*this, x + iconWidth / 2, y);
        // The offset depends on the tick's own width, so it can be set only after the tick exists.
        // The ruby button below is moved by its image height for the same reason.
        if (row.check) row.check->setPosition(x + iconWidth / 2, y - row.check->getWidth());
        row.ruby = addRubyButton(*this, BTN_ITEM_RUBY + r, x + iconWidth / 2, y);
        row.ruby.button->setPosition(x + iconWidth / 2, y - 0.7f * row.ruby.button->image->getHeight());
        rowParts.push_back(row);
        ++r;
    }
}

// Replaces the requirements but not the rows. boatIndex must be set before the refresh, because
// goldRequired reads the price by it.
void GUIExpandBoat::show(int index) {
    boatIndex = index;
    BaseGUI::show();
    requirements = FishingConfig::share()->getItemExpandBoat(index);
    updateUpgradeItems();
}

int GUIExpandBoat::goldRequired() const {
    return FishingConfig::share()->getGoldRequireExpandBoat(boatIndex);
}

// Owning 7 of 10 gives a red "7/10", a visible ruby button, no tick and a disabled build button.
// One shortfall, in an item or in gold, is enough to keep the build button off.
void GUIExpandBoat::updateUpgradeItems() {
    bool allSuffice = true;
    for (size_t r = 0; r < rows.size(); ++r) {
        auto found = requirements.find(rows[r]);
        // A row whose item is not in this berth's entry needs 0, so it counts as fulfilled and
        // does not block the build.
        const int required = found == requirements.end() ? 0 : found->second;
        const int owned = wareCount(rows[r]);
        const bool enough = owned >= required;
        Row& row = rowParts[r];
        if (row.count) {
            row.count->setText((std::to_string(owned) + "/" + std::to_string(required)).c_str());
            row.count->setColor(enough ? kEnough : kShort);
        }
        if (row.ruby.button) row.ruby.button->setVisible(!enough);
        if (row.check) row.check->setVisible(enough);
        // The price of the required count is that of the part not held: the table subtracts the stock.
        if (!enough && row.ruby.price)
            row.ruby.price->setText(std::to_string(rubyFor(rows[r], required)).c_str());
        allSuffice = allSuffice && enough;
    }
    const int need = goldRequired();
    const int gold = playerGold();
    const bool goldEnough = gold >= need;
    if (!goldEnough && goldRuby.price) goldRuby.price->setText(std::to_string(rubyFor("gold", need)).c_str());
    if (goldLabel) {
        goldLabel->setTextColor(goldEnough ? kEnough : kShort);
        goldLabel->setNumItem(need);
    }
    if (goldRuby.button) goldRuby.button->setVisible(!goldEnough);
    if (goldCheck) goldCheck->setVisible(goldEnough);
    allSuffice = allSuffice && goldEnough;
    // The button is the only gate in this class: onButtonRelease passes the build on without
    // comparing the amounts again.
    if (buildButton) buildButton->setEnable(allSuffice);
}

void GUIExpandBoat::onButtonRelease(int id, eng::Touch* touch) {
    switch (id) {
        case BTN_BUILD:
            hide();
            FishingObject::share()->doBuildBoat(boatIndex);
            return;
        case BTN_CLOSE:
            hide();
            return;
        case BTN_GOLD_RUBY: {
            const int need = goldRequired();
            const int gold = playerGold();
            // The gold is read anew at the tap, so a shortfall filled since the last refresh is
            // not bought a second time.
            if (gold >= need) return;
            const Point at = touch && surface ? surface->convertToNodeSpace(touch->getLocation()) : Point();
            // The count is the missing part while the price is asked for the whole need. With 5000
            // needed and 3200 held, 1800 gold is bought at rubyFor("gold", 5000).
            buyShortfall("gold", need - gold, rubyFor("gold", need), at);
            return;
        }
        default:
            // Every other id lands here, the item icons included. An icon id such as 502 gives row
            // -98 and is dropped by the range check.
            onTouchBtnAddGem(id, touch);
    }
}

// Buys what is missing of one row's item. An id outside the rows, an item this berth does not ask
// for, or a stock that already suffices ends the call without a purchase.
void GUIExpandBoat::onTouchBtnAddGem(int id, eng::Touch*) {
    const int r = id - BTN_ITEM_RUBY;
    if (r < 0 || r >= static_cast<int>(rows.size())) return;
    const std::string& item = rows[static_cast<size_t>(r)];
    auto required = requirements.find(item);
    if (required == requirements.end()) return;
    const int owned = stockCount(item);
    if (owned >= required->second) return;
    // The spent ruby flies from the button's left edge.
    Point at;
    // Without a button image the effect point stays at its default; the purchase goes ahead all
    // the same.
    if (BaseButton* button = rowParts[static_cast<size_t>(r)].ruby.button; button && button->image) {
        Image* image = button->image;
        at = image->getParent()->convertToWorldSpace(image->getPosition() - Point(image->getWidth(), 0));
    }
    buyShortfall(item, sat::sub(required->second, owned), rubyFor(item, required->second), at);
}

void GUIExpandBoat::buyShortfall(const std::string& itemId, int count, int ruby, const eng::Point& effectAt) {
    // The effect and the log entry follow only a purchase that was accepted for sending, so a
    // refused one leaves no trace of spent rubies.
    if (!dataMgr || !dataMgr->sendBuyItemMiss(itemId, count, ruby)) return;
    if (effMgr) effMgr->addEffUseItem(effectAt, "ruby", -ruby, 0, 3);
    GALogSender::share()->sendBusinessEvent("RESOURCE", "buy_item", itemId, "expand_boat", ruby, "ruby",
                                            "AREA_LEVEL_");
}

// This and the getters below answer nullptr for a row out of range. A valid row can also give
// nullptr when its widget was not created, so callers have to check either way.
BaseButton* GUIExpandBoat::getRowRubyButton(int row) const {
    return row >= 0 && row < static_cast<int>(rowParts.size())
               ? rowParts[static_cast<size_t>(row)].ruby.button
               : nullptr;
}

LabelBM* GUIExpandBoat::getRowRubyLabel(int row) const {
    return row >= 0 && row < static_cast<int>(rowParts.size()) ? rowParts[static_cast<size_t>(row)].ruby.price
                                                               : nullptr;
}

LabelBM* GUIExpandBoat::getRowCountLabel(int row) const {
    return row >= 0 && row < static_cast<int>(rowParts.size()) ? rowParts[static_cast<size_t>(row)].count
                                                               : nullptr;
}

CScaleSprite* GUIExpandBoat::getRowCheck(int row) const {
    return row >= 0 && row < static_cast<int>(rowParts.size()) ? rowParts[static_cast<size_t>(row)].check
                                                               : nullptr;
}
