/*
 * Runs the storage screen for two stores, with two views sharing one panel: the item list and the
 * upgrade requirements. showSilo and showWareHouse set mode, which the later steps read to choose
 * the store. A switch of view goes through clean, which hides both views, and then updateInv or
 * updateUpgradeInv shows its own again. Requirement and buy buttons are made once and reused, with
 * itemByButton, buttonByItem and buySlotItem linking ids, items and slots. A released button
 * arrives in onButtonRelease and leads to a view switch, a purchase or doUpgrade.
 */
#include "Game/Shop/TestGUIInventory.h"

#include <algorithm>
#include <cstdio>

#include "Effect/EffChangeTextNum.h"
#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game/Shop/TableViewStore.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

std::string dotted(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

Inventory* stores() {
    return dataMgr ? dataMgr->getInventory() : nullptr;
}

Point visibleCentre() {
    const Size visible = Director::getInstance()->getVisibleSize();
    return Point(visible.width / 2, visible.height / 2);
}

}  // namespace

TestGUIInventory::~TestGUIInventory() {
    // The list's rows own their buttons.
    for (auto it = buttons.begin(); it != buttons.end();)
        it = it->first >= TableViewStore::kIdBase ? buttons.erase(it) : std::next(it);
}

void TestGUIInventory::initGUI() {
    const Point centre = visibleCentre();
    setPos(centre.x, centre.y);
    Image* panel = addImage("guiInventory/imgBgInventory.png", IMAGE_BG, 0, 0);
    background = panel;
    bgWidth = panel->getWidth();
    bgHeight = panel->getHeight();
    arrowTravel = 0.43f * bgWidth;
    // The panel picture sets the scale: positions below are mostly fractions of its size, with the
    // origin at its centre.
    const float w = bgWidth;
    const float h = bgHeight;

    fillArrow = addImage("guiInventory/imgArrowStore.png", IMAGE_ARROW, -0.22f * w, 0.393f * h);

    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    close->setPosition(w / 2 - close->image->getWidth() / 2, h / 2 - close->image->getHeight());
    close->addBehavior(new BubbleBehavior());

    upgradeButton = addButton(BTN_UPGRADE, "payment_gem/btn_base_gui.png");
    upgradeButton->setPosition(0, -h / 2 + 0.4f * upgradeButton->image->getHeight());
    upgradeButton->setText(text("text_btn_upgrade"), FONT_OUTLINE_LARGE);
    upgradeButton->addBehavior(new BubbleBehavior());
    backButton = addButton(BTN_BACK, "payment_gem/btn_base_gui.png");
    backButton->setPosition(0, -h / 2 + 0.4f * backButton->image->getHeight());
    backButton->setText(text("text_btn_back"), FONT_OUTLINE_LARGE);
    backButton->addBehavior(new BubbleBehavior());

    titleLabel = addLabelBM(LABEL_TITLE, "Storage", FONT_OUTLINE_SMALL, -1);
    if (titleLabel) {
        titleLabel->setPos(0, 0.31f * h);
        titleLabel->setZOrder(1);
    }
    detailLabel = addLabelBM(LABEL_DETAIL, "nang cap", FONT_LARGE, 0.25f * w);
    if (detailLabel) detailLabel->setPos(w / 3.5f, 0);
    noteLabel = addLabelBM(LABEL_NOTE, "(*) " + text("text_detail_have_item_upgrade"), FONT_SMALL, 0.6f * w);
    if (noteLabel) {
        noteLabel->setPos(-0.1f * w, -0.3f * h);
        noteLabel->setVisible(false);
    }
    confirmButton = addButton(BTN_CONFIRM, "guiInventory/btnCheck.png");
    confirmButton->setPosition(w / 3.5f, -0.25f * h);
    confirmButton->addBehavior(new BubbleBehavior());
    topLevelLabel = addLabelBM(LABEL_TOP_LEVEL, text("text_upgrade_storage_later"), FONT_OUTLINE_SMALL, -1);
    if (topLevelLabel) topLevelLabel->setVisible(false);

    rollEffect = eng::RefPtr<EffChangeTextNum>::adopt(new EffChangeTextNum());
    // The roll hangs on the surface's parent rather than on the surface, as doUpgrade starts it
    // and hides the screen right after.
    rollEffect->init(surface ? surface->getParent() : nullptr);
    rollEffect->setPos(centre.x, centre.y);
    rollEffect->hide();
    hide();
}

void TestGUIInventory::showSilo() {
    // Set before show, because show refreshes the list, and the list asks getListItem for the
    // store of the current mode. In the other order the previous store's items would appear under
    // the new title.
    mode = MODE_SILO;
    show();
    setTextName();
    updatePosArrowInv();
}

void TestGUIInventory::showWareHouse() {
    mode = MODE_WARE;
    show();
    setTextName();
    updatePosArrowInv();
}

void TestGUIInventory::show() {
    // The list and the upgrade pane are made on the first show and kept for later ones. The list
    // looks this screen up in guiMgr while it is set up, so the screen must be filed there by
    // then.
    if (!list) {
        list = TableViewStore::create();
        if (list) {
            list->createWithSize(Size(1.2f * bgWidth, 0.6f * bgHeight),
                                 Size(1.2f * bgWidth, 0.3f * bgHeight));
            list->setPosition(-0.35f * bgWidth, -0.35f * bgHeight);
            if (surface) surface->addChild(list);
        }
        upgradePane = Node::create();
        if (surface) surface->addChild(upgradePane);
    }
    // The screen has to be visible first: updateInv returns at once on a hidden one, and the list
    // would keep its old content.
    BaseGUI::show();
    visibleStore();
}

void TestGUIInventory::visibleStore() {
    updateInv();
    backButton->setVisible(false);
    confirmButton->setVisible(false);
    upgradeButton->setVisible(true);
}

void TestGUIInventory::visibleUpgradeInv() {
    // Shown before the update, which hides it again when the store is at its top level. Showing it
    // afterwards would offer an upgrade that does not exist.
    confirmButton->setVisible(true);
    updateUpgradeInv();
    backButton->setVisible(true);
    upgradeButton->setVisible(false);
}

void TestGUIInventory::updateInv() {
    if (!isVisible()) return;
    // This hides the list as well, so the list is made visible again only after it.
    clean();
    if (list) {
        list->setVisible(true);
        list->refreshList();
    }
}

int TestGUIInventory::storeLevel() {
    Inventory* inventory = stores();
    if (!inventory) return 0;
    return mode == MODE_SILO ? inventory->getCurLevelSilo() : inventory->getCurLevelWare();
}

int TestGUIInventory::upgradeRows() {
    if (!config) return 0;
    return static_cast<int>(mode == MODE_SILO ? config->getUpgradeSiloTable().size()
                                              : config->getUpgradeWareTable().size());
}

void TestGUIInventory::updateUpgradeInv() {
    if (!isVisible() || !upgradePane) return;
    Inventory* inventory = stores();
    if (!inventory || !config) return;
    clean();
    upgradePane->setVisible(true);
    const int level = storeLevel();
    // With ten rows in the table, level 8 can still go to 9, while level 9 gives 10 >= 10 and
    // stops here with the top-level text and no confirm button.
    if (level + 1 >= upgradeRows()) {
        if (topLevelLabel) topLevelLabel->setVisible(true);
        confirmButton->setVisible(false);
        return;
    }
    const auto requirement = inventory->getRequireUpgradeStogageNextLevel(mode);
    if (!requirement.empty()) {
        float x = 0.07f * bgHeight;
        float y = -0.28f * bgHeight;
        int slot = 0;
        for (const auto& entry : requirement) {
            addItemToBtn(entry.first, Point(x, y), entry.second, true);
            BaseButton* buy = creatBtnAddGem(slot);
            // Ties the slot to its item, so that onTouchBtnAddGem can get from a button id back to
            // what is to be bought.
            buySlotItem[slot] = entry.first;
            buy->setVisible(false);
            buy->setPosition(x, y - 1.3f * buy->image->getHeight());
            // The buy button appears only for a shortage: a need of 10 shows it with 4 in stock
            // and leaves it hidden with 10.
            if (inventory->getNumByType(entry.first) < entry.second) {
                buy->setVisible(true);
                if (LabelBM* price = buyPrices[slot])
                    price->setText(
                        std::to_string(config->calculateGemFromItem(entry.first, entry.second)).c_str());
            }
            ++slot;
            x += 0.2f * bgWidth;
            // Three items to a row: the fourth, slot 3, starts the next one, 0.3 of the panel
            // height further along y.
            if (slot % 3 == 0) {
                x = -0.07f * bgHeight;
                y += 0.3f * bgHeight;
            }
        }
        upgradePane->setPosition(-0.43f * bgWidth, 0.32f * bgHeight);
    }
    // A store that cannot be upgraded yet keeps its confirm button in view but disabled; doUpgrade
    // checks the condition again.
    confirmButton->setEnable(mode == MODE_SILO ? inventory->canUpgradeSilo() : inventory->canUpgradeWare());
    if (detailLabel) {
        const int next =
            mode == MODE_SILO ? config->getCapacitySilo(level + 1) : config->getCapacityWare(level + 1);
        detailLabel->setText((text("Text_Detail_Upgrade_Inv") + " " + std::to_string(next)).c_str());
        detailLabel->setZOrder(2);
        detailLabel->setVisible(true);
    }
    if (noteLabel) noteLabel->setVisible(true);
}

// Files the button under its id, where getButton finds it, and hangs its picture in the upgrade
// pane, so hiding the pane hides it too. The anchors at (0, 0) make a position mean the picture's
// corner, not its centre.
BaseButton* TestGUIInventory::createItemInv(int id, const std::string& picture) {
    Image* image = new Image(picture);
    image->setAnchorPoint(Point(0, 0));
    image->setAnchorPointImage(Point(0, 0));
    BaseButton* button = new BaseButton(id, image);
    keepBtnInGUI(id, button);
    if (upgradePane) upgradePane->addChild(image);
    return button;
}

LabelBM* TestGUIInventory::createLabelNum(int id, const std::string& number) {
    LabelBM* label = LabelBM::create(number.c_str(), FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint(Point(0, 0));
    // Filed under the same id as the item's button, so addItemToBtn and clean reach both with one
    // number.
    labels[id] = label;
    if (upgradePane) upgradePane->addChild(label);
    return label;
}

// Shows an item with its amount at pos. The first call for an item creates the button and label
// and files them; later calls find them through buttonByItem, then move and relabel them. With 3
// in stock and a need of 10 the label reads 3/10, or just 10 without showHave. The result is null
// when the filed id no longer has a button.
BaseButton* TestGUIInventory::addItemToBtn(const std::string& item, const Point& pos, int need,
                                           bool showHave) {
    Inventory* inventory = stores();
    std::string count = dotted(need);
    if (showHave) count = dotted(inventory ? inventory->getNumWare(item) : 0) + "/" + count;
    BaseButton* button = nullptr;
    LabelBM* label = nullptr;
    auto known = buttonByItem.find(item);
    if (known != buttonByItem.end()) {
        button = getButton(known->second);
        label = getLabelBM(known->second);
        if (!button) return nullptr;
        button->setPosition(pos.x, pos.y);
        button->setVisible(true);
        if (label) {
            label->setText(count.c_str());
            label->setVisible(true);
        }
    } else {
        const int id = kRequirementBase + ++requirementCounter;
        button = createItemInv(id, "product/" + item + ".png");
        label = createLabelNum(id, count);
        button->setPosition(pos.x, pos.y);
        itemByButton[id] = item;
        buttonByItem[item] = id;
        button->addBehavior(new BubbleBehavior());
        button->itemId = item;
        button->addBehavior(new TouchTooltipBehavior());
        // Centres the have/need text on the middle of the picture's edge, where it is placed
        // below. The anchor is set only at creation, so a reused label keeps the one it started
        // with.
        if (label && showHave) label->setAnchorPoint(Point(0.5f, 0.5f));
    }
    if (label) {
        Image* image = button->image;
        if (showHave)
            label->setPosition(pos.x + image->getWidth() / 2, pos.y);
        else
            label->setPosition(pos.x + image->getWidth() + 20, pos.y + image->getHeight() / 2);
    }
    return button;
}

// Returns the slot's buy button, making it on first use. A new button is appended, so slots must
// be asked for in rising order from 0: asking for slot 2 with one button made would store it at
// index 1, under the id of slot 2.
BaseButton* TestGUIInventory::creatBtnAddGem(int slot) {
    if (slot < static_cast<int>(buyButtons.size())) return buyButtons[slot];
    BaseButton* button = createItemInv(kBuyBase + slot, "payment_gem/btn_add_item_gem_2.png");
    button->addBehavior(new BubbleBehavior());
    button->addBehavior(new DoubleTouchBehavior());
    Image* picture = button->image;
    const float bw = picture->getWidth();
    const float bh = picture->getHeight();
    Image* gem = new Image(picture, "payment_gem/icon_gem_small.png", 0.7f * bw, 0.25f * bh);
    LabelBM* price = LabelBM::create("1", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (price) {
        // Anchored at its right edge, so a longer price grows to the left, away from the gem.
        price->setAnchorPoint(Point(1, 0.5f));
        price->setPosition(0.7f * bw - 0.7f * gem->getWidth(), 0.25f * bh);
        picture->addChild(price);
    }
    buyButtons.push_back(button);
    // Added even when null, to keep buyPrices in step with buyButtons slot by slot.
    buyPrices.push_back(price);
    return button;
}

void TestGUIInventory::onButtonRelease(int id, Touch* touch) {
    switch (id) {
        case BTN_UPGRADE:
            visibleUpgradeInv();
            break;
        case BTN_CLOSE:
            setVisible(false);
            break;
        case BTN_BACK:
            visibleStore();
            break;
        case BTN_CONFIRM:
            doUpgrade();
            break;
        default:
            break;
    }
    // Buy buttons have no case above. For an id outside the buy slots this call returns without
    // doing anything.
    onTouchBtnAddGem(id, touch);
}

void TestGUIInventory::onTouchBtnAddGem(int id, Touch* touch) {
    const int slot = id - kBuyBase;
    if (slot < 0 || slot >= static_cast<int>(buyButtons.size())) return;
    auto at = buySlotItem.find(slot);
    Inventory* inventory = stores();
    if (at == buySlotItem.end() || !inventory || !config || !dataMgr) return;
    // A copy, because clean empties buySlotItem, and a reference into the map would dangle if the
    // view were redrawn during the purchase.
    const std::string item = at->second;
    const auto requirement = inventory->getRequireUpgradeStogageNextLevel(mode);
    auto needed = requirement.find(item);
    if (needed == requirement.end()) return;
    const int need = needed->second;
    const int have = inventory->getNumByType(item);
    // The stock may have grown since the button was drawn. Past this test the shortfall is at
    // least 1: a need of 10 with 4 in stock asks for 6.
    if (have >= need) return;
    // One purchase of an item at a time: a second tap before the answer would buy the shortfall twice.
    if (dataMgr->isBuyingItemMiss(item)) return;
    const int price = config->calculateGemFromItem(item, need);
    // Sends 1009, takes the ruby at once and gives it back should the server refuse.
    if (!dataMgr->sendBuyItemMiss(item, sat::sub(need, have), price)) return;  // a stock may be below 0
    // Reached only when the request was sent, so a purchase that was not sent gets neither the
    // effect nor the logged event. The touch is converted to the pane's coordinates to start the
    // effect under the finger.
    if (effMgr && touch && upgradePane) {
        const Point local = upgradePane->convertToNodeSpace(touch->getLocation());
        effMgr->addEffUseItem(local, "ruby", price, 0, 3);
    }
    GALogSender::share()->sendBusinessEvent("RESOURCE", "buy_item", item, "upgrade_inv", price, "ruby",
                                            "AREA_LEVEL_");
}

// Upgrades the store of the current mode. The can-upgrade test is repeated here, since the
// button's state dates from when the view was drawn, and the roll and the bonus effect play only
// if the upgrade itself succeeds. The screen is hidden in either case.
void TestGUIInventory::doUpgrade() {
    Inventory* inventory = stores();
    bool upgraded = false;
    if (inventory && config) {
        if (mode == MODE_SILO && inventory->canUpgradeSilo() && inventory->doUpgradeSilo()) {
            // Read after the upgrade, so level - 1 is the old level: going from 2 to 3 rolls the
            // number from the capacity of level 2 to that of level 3.
            const int level = inventory->getCurLevelSilo();
            if (rollEffect)
                rollEffect->play(config->getCapacitySilo(level - 1), config->getCapacitySilo(level),
                                 text("text_upgrade_success"));
            upgraded = true;
        } else if (mode == MODE_WARE && inventory->canUpgradeWare() && inventory->doUpgradeWare()) {
            const int level = inventory->getCurLevelWare();
            if (rollEffect)
                rollEffect->play(config->getCapacityWare(level - 1), config->getCapacityWare(level),
                                 text("text_upgrade_success"));
            upgraded = true;
        }
    }
    if (upgraded) {
        setTextName();
        addEffUpgrade();
    }
    hide();
}

void TestGUIInventory::addEffUpgrade() {
    if (effMgr) effMgr->playBonusOrderEffect(visibleCentre());
}

void TestGUIInventory::setTextName() {
    Inventory* inventory = stores();
    if (!titleLabel || !inventory) return;
    const bool silo = mode == MODE_SILO;
    const std::string name = text(silo ? "NAME_SILO" : "NAME_WARE_HOUSE");
    const int total = silo ? inventory->getCurSiloStogage() : inventory->getCurWareStogage();
    const int capacity = silo ? inventory->getCapacitySiloStorage() : inventory->getCapacityWareStogage();
    titleLabel->setText((name + dotted(total) + "/" + dotted(capacity)).c_str());
}

void TestGUIInventory::updatePosArrowInv() {
    Inventory* inventory = stores();
    if (!fillArrow || !inventory) return;
    const bool silo = mode == MODE_SILO;
    const float total = static_cast<float>(silo ? inventory->getTotalSilo() : inventory->getTotalWare());
    const float capacity =
        static_cast<float>(silo ? inventory->getCapacitySiloStorage() : inventory->getCapacityWareStogage());
    // An unknown capacity counts as full rather than dividing by zero.
    const float fill = capacity > 0 ? std::min(total / capacity, 1.0f) : 1.0f;
    // An empty store puts the arrow at -0.22 of the panel width and a full one at 0.21. With 50 of
    // 200, fill is 0.25 and the arrow stands at -0.1125; a total above capacity stays at the full
    // mark.
    fillArrow->setPos(-0.22f * bgWidth + fill * arrowTravel, 0.393f * bgHeight);
}

// Hands out the inventory's own map, not a copy, and the list keeps that pointer until its next
// refresh. On null the list shows no rows.
const std::map<std::string, int>* TestGUIInventory::getListItem() {
    Inventory* inventory = stores();
    if (!inventory) return nullptr;
    if (mode == MODE_SILO) return &inventory->getSiloList();
    if (mode == MODE_WARE) return &inventory->getWareList();
    return nullptr;
}

void TestGUIInventory::updateTime(float dt) {
    // There is no visibility test, so a roll started by doUpgrade can go on after the screen is
    // hidden.
    if (rollEffect) rollEffect->updateTime(dt);
}

// Puts both views into a blank state before one of them is drawn. Buttons and labels are hidden
// and moved to the origin rather than destroyed, because addItemToBtn and creatBtnAddGem reuse
// them. The caller has to show the list or the upgrade pane again itself.
void TestGUIInventory::clean() {
    for (const auto& entry : itemByButton) {
        if (BaseButton* button = getButton(entry.first)) {
            button->setPosition(0, 0);
            button->setVisible(false);
        }
        if (LabelBM* label = getLabelBM(entry.first)) {
            label->setPosition(0, 0);
            label->setVisible(false);
        }
    }
    if (detailLabel) detailLabel->setVisible(false);
    if (noteLabel) noteLabel->setVisible(false);
    for (BaseButton* buy : buyButtons) buy->setVisible(false);
    // Without its item a slot buys nothing, so a pairing from an earlier requirement cannot be
    // used before updateUpgradeInv sets new ones.
    buySlotItem.clear();
    if (topLevelLabel) topLevelLabel->setVisible(false);
    if (list) list->setVisible(false);
    if (upgradePane) upgradePane->setVisible(false);
}

bool TestGUIInventory::onTouchBegan(Touch* touch, Event* event) {
    // The list gets the touch first, but only while it is visible; otherwise the hidden list could
    // take touches meant for the buttons of the upgrade view.
    if (list && list->isVisible() && list->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void TestGUIInventory::onTouchMoved(Touch* touch, Event* event) {
    if (list) list->ccTouchMoved(touch, event);
}

void TestGUIInventory::onTouchEnded(Touch* touch, Event* event) {
    if (list) list->ccTouchEnded(touch, event);
}
