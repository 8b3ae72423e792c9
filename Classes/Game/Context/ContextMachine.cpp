/*
 * Shows a production machine's queue as a strip of slots and lets products be dragged into it,
 * with rubies buying a finished product, another queue place or, on single machines, a free choice
 * of product. initGUI builds the nodes once; initWithMachine then refills them from a machine, and
 * runs again after a speed-up or an expansion because both change the queue. A drag previews the
 * icon in the next free slot, and the release asks the machine to take the product and keeps or
 * removes that preview. pushedCount, slotCount and itemAdded carry this state between the drag
 * calls, while updateTime refreshes the countdown, the price and the single-machine state from the
 * machine.
 */
#include "Game/Context/ContextMachine.h"

#include <algorithm>

#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Context/ItemSlotProductContext.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/Product.h"
#include "Game/Production/GuiUpgradeMachine.h"
#include "Game/Production/Machine.h"
#include "Game/Production/net/SendExpandQueueMachine.h"
#include "Game/Production/net/SendSpeedUpGrowing.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TooltipWithString.h"
#include "Gui/VisibleRect.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {
// Waiting slots per row beside the producing slot.
constexpr int kSlotsPerRow = 4;
// The star row and the upgrade button appear above this player level.
constexpr int kUpgradeFromLevel = 14;
// Between the buttons of the producing slot's row and what they stand beside.
constexpr float kRowGap = 6;

// Gives null while no world is current, so callers test the result before converting between map
// and screen coordinates.
MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

// Without the utility object the name comes back unchanged and is used directly as the image path.
std::string localFile(const std::string& name) {
    return utility ? utility->getFileContentByLocal(name) : name;
}

std::string timeText(long long seconds) {
    return utility ? utility->convertToStringTime(static_cast<long>(seconds)) : std::to_string(seconds);
}

// Level 0 stands in when there is no player data, which locks products with an unlock level above
// 0 and keeps the upgrade button hidden.
int myLevel() {
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}

std::string productIcon(const std::string& productId) {
    return "product/" + productId + ".png";
}

void setLabel(LabelBM* label, const std::string& text) {
    if (label) label->setText(text.c_str());
}

// A locked product stays touchable so that its tooltip still answers.
void disableTouchable(BaseButton* button) {
    // touchable is set after setDisable so that it ends up true whatever setDisable does to it.
    button->setDisable();
    button->touchable = true;
}

// Looks for the behaviour by its type, not its text. setFreeEnqueue runs repeatedly on the same
// buttons and uses this to avoid stacking a second tooltip on one.
bool hasStringTooltip(BaseButton* button) {
    for (BaseBehavior* behavior : button->getBehaviors())
        if (dynamic_cast<TooltipWithString*>(behavior)) return true;
    return false;
}

// The machine's picture around the point of its tile, in screen points: where a tap takes the machine.
eng::Rect pictureAroundTile(Model* model, MapLayer* map) {
    // The result is relative to the tile's point: a picture starting at screen x 300 with the tile
    // at 340 gives an origin x of -40. An empty rectangle means that no picture could be measured,
    // and placeQuickButton reads its zero width that way.
    eng::Rect area;
    if (!model->getParent() || !InputHandler::touchAreaOf(model, area)) return eng::Rect();
    const eng::Point tile =
        model->getParent()->convertToWorldSpace(map->logicToLocation(model->getPosLogic()));
    return eng::Rect(area.origin.x - tile.x, area.origin.y - tile.y, area.size.width, area.size.height);
}

}  // namespace

void ContextMachine::initGUI() {
    ContextBase::initGUI();
    slotContainer = eng::Node::create();
    surface->addChild(slotContainer, 1);
    // Slot 0 is made here and not per machine: its size drives the layout below, and
    // initWithMachine takes an empty slot list as the sign that the window has not been built.
    ItemSlotProductContext* producing =
        addItemSlotProduct("context/imageBgProduce.png", localFile("context/imageBgProduceEmpty.png"), 0);
    const float W = producing->getWidth();
    const float H = producing->getHeight();
    slotContainer->setPosition(0, -H);

    timeLabel = LabelBM::create("", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (timeLabel) {
        timeLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        timeLabel->setPos(0, 0.6f * H);
        slotContainer->addChild(timeLabel, 2);
    }

    starNode = eng::Node::create();
    slotContainer->addChild(starNode, 2);
    float S = 0;
    for (int i = 0; i < kStars; ++i) {
        emptyStars[i] = new Image(starNode, "upgradeMachine/sao_2.png", 0, 0);
        // The first star is created at 0 because the spacing S is its own width, known only once
        // it exists. The six stars then run from -2.5 S to 2.5 S around starNode: with S = 20 they
        // stand at -50, -30, -10, 10, 30 and 50.
        if (i == 0) S = emptyStars[0]->getWidth();
        const float x = -2.5f * S + i * S;
        emptyStars[i]->setPos(x, 0);
        earnedStars[i] = new Image(starNode, "upgradeMachine/sao_1.png", x, 0);
    }
    starNode->setPosition(3.1f * S, 1.5f * H);

    nameLabel = LabelBM::create("", FONT_OUTLINE_LARGE, -1, eng::TextHAlignment::Center);
    if (nameLabel) {
        nameLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        nameLabel->setPos(3.1f * S, 0.9f * H);
        slotContainer->addChild(nameLabel, 2);
    }

    quickButton = addButton(kQuickButton, "payment_gem/btn_time_gem_1.png");
    quickButton->addBehavior(new BubbleBehavior());
    quickPriceLabel = ContextProgressbar::addRubyPrice(quickButton, "");

    expandButton = addButton(kExpandButton, "payment_gem/btn_expand_slot_gem.png");
    expandButton->addBehavior(new BubbleBehavior());
    expandPriceLabel = ContextProgressbar::addRubyPrice(expandButton, "");

    refreshButton = addButton(kRefreshButton, "cuteAnimal/btnRefreshTime.png");
    refreshButton->addBehavior(new BubbleBehavior());
    refreshTimeLabel = LabelBM::create("14:00::00", FONT_SMALL, -1, eng::TextHAlignment::Center);
    if (refreshTimeLabel) {
        refreshTimeLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        refreshButton->image->addChild(refreshTimeLabel, 1);
    }

    upgradeButton = addButton(kUpgradeButton, "context/btn_notify.png");
    upgradeButton->addBehavior(new BubbleBehavior());
    upgradeButton->setPosition(0.5f * W + 2 * S, H);
    // No machine is known yet, so the empty rectangle places the buttons by the slot alone. The
    // call also moves the refresh button, so it has to come after both buttons and slot 0 exist.
    placeQuickButton(eng::Rect());

    cleanProduct();
    setVisible(false);
}

ItemSlotProductContext* ContextMachine::getItemSlotProduct(int index) const {
    return index >= 0 && index < static_cast<int>(slots.size()) ? slots[index] : nullptr;
}

// Slots are appended strictly in order, so the list has no gaps: with three slots, index 3 appends
// one, while index 5 returns null. When the slot already exists the two background arguments are
// ignored and it keeps the pictures it was made with.
ItemSlotProductContext* ContextMachine::addItemSlotProduct(const std::string& filledBackground,
                                                           const std::string& emptyBackground, int index) {
    if (index < 0) return nullptr;
    if (ItemSlotProductContext* existing = getItemSlotProduct(index)) return existing;
    if (index > static_cast<int>(slots.size())) return nullptr;
    ItemSlotProductContext* slot = ItemSlotProductContext::create(filledBackground, emptyBackground);
    slots.push_back(slot);
    slotContainer->addChild(slot);
    return slot;
}

// Slots are emptied and hidden but stay in the list for reuse. The list can therefore be longer
// than the shown machine's queue, and slotCount, not its size, tells how many slots are in use.
void ContextMachine::cleanProduct() {
    for (ItemSlotProductContext* slot : slots) {
        slot->removeItem();
        slot->setVisible(false);
    }
    setLabel(timeLabel, "");
    if (quickButton) quickButton->setVisible(false);
}

void ContextMachine::showQuickPrice(int price) {
    setLabel(quickPriceLabel, std::to_string(price));
}

void ContextMachine::initWithMachine(Machine* shown) {
    // Nothing to fill before the window has been built.
    if (!shown || slots.empty()) return;
    ContextBase::clean();
    cleanProduct();
    hideAllItem();
    machine = shown;
    itemAdded = false;
    // Visibility is decided before setPosByModel runs below, since that method counts this button
    // in the window's width only when it is visible.
    if (machine->hasProductInQueue()) quickButton->setVisible(true);

    const int capacity = machine->getQueueCapacity();
    const int queued = machine->getNumProductInQueue();
    ItemSlotProductContext* producing = slots.front();
    float x = 0;
    float y = 0;
    float widest = 0;
    ItemSlotProductContext* last = producing;
    for (int i = 0; i < capacity; ++i) {
        // Slot 0 stands alone at the left and the waiting slots wrap beside it. With a producing
        // slot 100 wide and waiting slots 80 by 80, slots 1 to 4 stand at x 105, 189, 273 and 357
        // with y 0; after slot 4, x returns to 105 and y drops to -92, where slot 5 goes.
        ItemSlotProductContext* slot =
            i == 0
                ? producing
                : addItemSlotProduct("context/imageBgWait.png", localFile("context/imageBgWaitEmpty.png"), i);
        slot->setVisible(true);
        slot->setPosition(x, y);
        // Measured before x advances, so it holds the position of the rightmost slot and not the
        // next free one.
        widest = std::max(widest, x);
        if (i < queued) {
            const std::string id = machine->getProduct(i)->getItemId();
            slot->addItem(productIcon(id));
            // Only the head of the queue is priced, because the ruby button finishes the product
            // being made and not the waiting ones.
            if (i == 0 && config) showQuickPrice(config->calculateGemFromTimeOfProduct(id, 0));
        }
        x += 1.05f * slot->getWidth();
        if (i % kSlotsPerRow == 0 && i > 0) {
            x = 1.05f * producing->getWidth();
            y -= 1.15f * slot->getHeight();
        }
        last = slot;
    }
    // y has already dropped when the last slot ends a row, so the height then includes the next
    // row, where the expand button goes. With five slots 80 high, y is -92 and the height is 40 +
    // 92 = 132.
    slotContainer->setContentSize(eng::Size(widest + last->getWidth() / 2, last->getHeight() / 2 - y));

    // This count doubles as the index of the next free slot: with two products queued, a dragged
    // icon previews in slot 2, the third one.
    pushedCount = queued;
    slotCount = capacity;
    const std::string nameKey = machine->getTypeId() + "_name";
    setLabel(nameLabel, CCLocalizedString(nameKey.c_str(), "ten may"));
    setLabel(timeLabel, timeText(machine->getTimeRemain()));
    if (config)
        setLabel(expandPriceLabel,
                 std::to_string(config->calcultateGemExpandSlotMachine(machine->getTypeId(), capacity + 1)));

    // The order matters here. The product buttons must exist before updateFreeEnqueue can disable
    // them, and that call also settles whether the refresh button is visible, which setPosByModel
    // needs for the window's left edge.
    visibleContextItem();
    updateFreeEnqueue();
    setPosByModel(machine);
    refreshStar();
    // The comparison is strict: at level 14 the stars and the button stay hidden, and level 15 is
    // the first to show them.
    refreshUnlockUpgrade(myLevel() > kUpgradeFromLevel);
}

void ContextMachine::visibleContextItem() {
    if (!machine || !config) return;
    // The product list follows the level in getCurrentInfo, while setFreeEnqueue locks buttons by
    // the level in getMyInfo.
    const int shownLevel = dataMgr ? dataMgr->getCurrentInfo()->getLevel() : 0;
    std::vector<itemContext> list;
    for (const ItemWithLevel& product : config->getProductContextMachine(machine->getTypeId(), shownLevel)) {
        itemContext item;
        item.id = product.id;
        item.icon = productIcon(product.id);
        item.tooltipFlag = machine->isSingleMachine() ? 1 : 0;
        item.tooltipValue = machine->getPercentReductTime();
        // doDragItem and doReleaseItem ignore items that carry another action, so without this
        // value a product could not be dropped into the queue.
        item.action = kProductAction;
        item.unlockLevel = product.level;
        list.push_back(item);
    }
    if (list.empty()) {
        // Nothing to offer: drop the previous machine's products rather than show them here.
        initWithList({}, 0);
        return;
    }
    showWithItemList(list, 5);
    show();
    // Clearing the items before showing tab 1 makes the window open on that tab, whichever tab was
    // current for the previous machine.
    hideAllItem();
    currentTab = 1;
    showCurTab();
}

void ContextMachine::visibleItem() {
    ContextBase::visibleItem();
    // This goes by the kind of machine alone; setFreeEnqueue afterwards hides the button again
    // when the choice is already free.
    if (refreshButton) refreshButton->setVisible(machine && machine->isSingleMachine());
}

// Reads the machine afresh on each call and stores no countdown of its own. An empty queue hides
// the time and the quick button, a product that is due keeps an empty label without the button,
// and otherwise both are refreshed.
void ContextMachine::updateTime() {
    if (!isVisible() || !machine) return;
    if (machine->isSingleMachine()) {
        if (getFreeEnqueue() != machine->isFreeEnqueue()) setFreeEnqueue(machine->isFreeEnqueue());
        if (!freeShown) setLabel(refreshTimeLabel, timeText(machine->getTimeRefresh()));
    }
    if (!machine->hasProductInQueue()) {
        if (timeLabel) timeLabel->setVisible(false);
        quickButton->setVisible(false);
        return;
    }
    if (timeLabel) timeLabel->setVisible(true);
    quickButton->setVisible(true);
    const long long remain = machine->getTimeRemain();
    if (remain <= 0) {
        // Due: the machine moves the product on its next update.
        quickButton->setVisible(false);
        setLabel(timeLabel, "");
        return;
    }
    // The price is asked for again together with the remaining time, so the button shows the
    // amount that doQuickProduct would charge at that moment.
    showQuickPrice(machine->getRubiQuickProduct());
    setLabel(timeLabel, timeText(remain));
}

bool ContextMachine::getFreeEnqueue() {
    return refreshButton && refreshButton->getVisible() && !refreshButton->isEnable();
}

// Applies the choice state to the window only; the machine's own state is changed in
// doRefreshEnqueue. Machines that are not single are left alone, so their products are not
// restricted here.
void ContextMachine::setFreeEnqueue(bool free) {
    if (!machine || !machine->isSingleMachine()) return;
    freeShown = free;
    refreshButton->setVisible(!free);
    const int level = myLevel();
    for (const itemContext& item : items) {
        BaseButton* button = getBtnItemById(item.id);
        if (!button) continue;
        // The level lock is tested first, so a product above the player's level stays disabled
        // even while the choice is free.
        if (item.unlockLevel > level) {
            disableTouchable(button);
        } else if (free) {
            button->setEnable(true);
        } else if (item.id != machine->getLastProduct()) {
            // While the machine is bound, the last product's button is left as it is and the
            // others are disabled with a tooltip that gives the reason.
            if (!hasStringTooltip(button)) {
                auto* tooltip = new TooltipWithString();
                tooltip->setString(
                    CCLocalizedString("bi_disabble_single_machine", "bi_disabble_single_machine"));
                button->addBehavior(tooltip);
            }
            disableTouchable(button);
        }
    }
}

void ContextMachine::updateFreeEnqueue() {
    if (machine && machine->isSingleMachine()) setFreeEnqueue(machine->isFreeEnqueue());
}

// Hidden slots are skipped because they may be left over from a machine with a longer queue, and a
// drop there must not count.
bool ContextMachine::isDragProductToSlot(eng::Touch* touch, const itemContext&) {
    for (ItemSlotProductContext* slot : slots)
        if (slot->isVisible() && slot->containsTouchLocation(touch)) return true;
    return false;
}

void ContextMachine::doDragItem(eng::Touch* touch, itemContext item) {
    if (item.action != kProductAction) return;
    bool over = isDragProductToSlot(touch, item);
    if (!over) {
        GameWorld* world = GameWorld::current();
        Model* focus = world ? world->getCurForcusModel() : nullptr;
        // The model in focus counts as a target as well, so a product can be dropped on the
        // machine itself and not just on the slot strip.
        over = focus && touch && focus->isTouched(touch);
    }
    if (over) {
        addItemToCurrentSlot(item);
    } else {
        removeItemCurrentSlot();
    }
}

// Runs repeatedly during a drag, and the flag makes the repeats harmless. With a full queue the
// flag is set without an icon being placed, so the release still reaches enqueueProduct and the
// machine gives the answer.
void ContextMachine::addItemToCurrentSlot(const itemContext& item) {
    if (itemAdded) return;
    itemAdded = true;
    if (pushedCount < slotCount)
        if (ItemSlotProductContext* slot = getItemSlotProduct(pushedCount)) slot->addItem(item.icon);
}

// Undoes the preview when the drag leaves the target. Clearing the flag also makes a release
// outside the target queue nothing.
void ContextMachine::removeItemCurrentSlot() {
    if (!itemAdded) return;
    itemAdded = false;
    if (pushedCount < slotCount)
        if (ItemSlotProductContext* slot = getItemSlotProduct(pushedCount)) slot->removeItem();
}

void ContextMachine::doReleaseItem(eng::Touch*, itemContext item) {
    if (item.action != kProductAction) return;
    doPushProductToMachine(item);
    // The machine's free state is read again after the drop, so the other products are locked as
    // soon as the machine reports that it is bound.
    updateFreeEnqueue();
}

// Needs itemAdded, which is set only while the drag is over a slot or the machine. On success the
// previewed icon simply stays and pushedCount moves on to the next slot; on refusal the preview is
// taken out again.
void ContextMachine::doPushProductToMachine(const itemContext& item) {
    if (!itemAdded || !machine) return;
    if (machine->enqueueProduct(item.id, 0, true)) {
        doPushItemProduct();
        // A count of 1 means that this product went into an empty queue and is now the head, so
        // the quick price has to be set for it.
        if (machine->getNumProductInQueue() == 1 && config)
            showQuickPrice(config->calculateGemFromTimeOfProduct(item.id, 0));
    } else if (pushedCount < slotCount) {
        if (ItemSlotProductContext* slot = getItemSlotProduct(pushedCount)) slot->removeItem();
    }
    // Cleared after success and refusal alike; otherwise the next drag would be taken as already
    // previewed and show no icon.
    itemAdded = false;
}

void ContextMachine::onButtonRelease(int id, eng::Touch* touch) {
    switch (id) {
        case kExpandButton:
            doExpandSlot();
            break;
        case kQuickButton:
            doQuickProduct();
            break;
        case kUpgradeButton:
            if (machine && guiMgr && guiMgr->upgradeMachine) {
                guiMgr->upgradeMachine->refreshWithMachine(machine);
                guiMgr->upgradeMachine->show();
            }
            hide();
            break;
        case kRefreshButton:
            onClickRefresh();
            break;
        default:
            ContextBase::onButtonRelease(id, touch);
    }
}

// Reads machine without a test, so callers must have checked it first. Without a map the machine's
// own position is returned unconverted.
eng::Point ContextMachine::machineScreenPoint() const {
    MapLayer* map = mapLayer();
    return map ? map->locationToScreen(machine->getPosition()) : machine->getPosition();
}

void ContextMachine::doQuickProduct() {
    if (!machine || !machine->hasProductInQueue() || !dataMgr) return;
    // The price and the head's id are taken before doQuickDoneProduct, which changes the queue;
    // the ruby deduction, the tutorial and the log need the values of the product that was
    // finished.
    const int price = machine->getRubiQuickProduct();
    const std::string head = machine->getProduct(0)->getItemId();
    if (!dataMgr->checkUseGem(price, true)) return;
    dataMgr->addXu(-price);
    if (effMgr) effMgr->addEffUseItem(machineScreenPoint(), "ruby", price, 0, 1);
    machine->doQuickDoneProduct();
    // A free tutorial speed-up is spent only by a speed-up that happened.
    if (tutorialMgr) tutorialMgr->updateGrowFreeRuby(head, 1);
    // The queue has moved up, so the slots, pushedCount and the price are rebuilt from the
    // machine.
    initWithMachine(machine);
    SendSpeedUpGrowing request;
    request.putData(modelCode(ModelKind::Machine), machine->getAutoId());
    sendRequest(request);
    GALogSender::share()->sendBusinessEvent("PLAYER", "quick_speed_rubi", "quick_product_machine", head,
                                            price, "ruby", "AREA_LEVEL_");
}

void ContextMachine::doExpandSlot() {
    if (!machine || !config || !dataMgr) return;
    const int capacity = machine->getQueueCapacity();
    // A queue of 8 places may still grow, so the ninth place is the last one sold; at 9 the method
    // returns before any charge. placeExpandButton hides the button by the same limit.
    if (capacity > kMaxExpandableCapacity) return;
    const int price = config->calcultateGemExpandSlotMachine(machine->getTypeId(), capacity + 1);
    if (!dataMgr->checkUseGem(price, true)) return;
    SendExpandQueueMachine request;
    request.putData(machine->getAutoId());
    sendRequest(request);
    dataMgr->addXu(-price);
    if (effMgr) effMgr->addEffUseItem(machineScreenPoint(), "ruby", price, 0, 1);
    machine->doExpandSlot();
    initWithMachine(machine);
    GALogSender::share()->sendBusinessEvent("GAME_MODEL", "machine", "expand_slot_machine",
                                            machine->getTypeId(), price, "ruby", "AREA_LEVEL_");
}

// Charges nothing yet: it checks that the rubies are there and opens a confirmation with this
// window as its listener. The payment is made in doRefreshEnqueue, reached through
// onDoLassItemListener.
void ContextMachine::onClickRefresh() {
    if (!machine || !dataMgr || !dataMgr->checkUseGem(kRefreshPrice, true)) return;
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (!dialog) return;
    dialog->initWithDataItemConfirm("ruby", kRefreshPrice);
    dialog->setTextDetail(
        CCLocalizedString("text_confirm_money_do_refresh_enqueue", "text_confirm_money_do_refresh_enqueue"));
    dialog->setEventMissItemListener(this);
}

// The item map is ignored because this window asks for one thing only, at the fixed price
// kRefreshPrice.
void ContextMachine::onDoLassItemListener(std::map<std::string, int>) {
    doRefreshEnqueue();
}

void ContextMachine::doRefreshEnqueue() {
    if (!machine || !dataMgr) return;
    dataMgr->addXu(-kRefreshPrice);
    if (effMgr) effMgr->addEffUseItem(machineScreenPoint(), "ruby", -kRefreshPrice, 0, 1);
    machine->setFreeEnqueue();
    // Updates the buttons at once, without waiting for the next updateTime.
    setFreeEnqueue(true);
    AnimalManager::share()->sendRefreshEnqueue(machine->getAutoId());
}

// Upgrade level 3 shows earned stars 0 to 2. They lie at the same positions as the empty ones,
// which stay in place as the background of the row.
void ContextMachine::refreshStar() {
    const int level = machine ? machine->getUpgradeLevel() : 0;
    for (int i = 0; i < kStars; ++i)
        if (earnedStars[i]) earnedStars[i]->setVisible(i < level);
}

void ContextMachine::refreshUnlockUpgrade(bool visible) {
    if (upgradeButton) upgradeButton->setVisible(visible);
    if (starNode) starNode->setVisible(visible);
}

void ContextMachine::addBubbleBtnRubiTut() {
    if (quickButton && quickButton->image) quickButton->image->addEffNotifytint();
}

// Relies on slotCount and on slotContainer already being in position. The button is not a child of
// that container, so the container's offset is added to the slot coordinates.
void ContextMachine::placeExpandButton() {
    ItemSlotProductContext* last = getItemSlotProduct(slotCount - 1);
    ItemSlotProductContext* producing = getItemSlotProduct(0);
    if (!last || !producing) {
        expandButton->setVisible(false);
        return;
    }
    const int lastIndex = slotCount - 1;
    eng::Point at;
    // With five slots the last index is 4 and one row is full, so the button starts the second
    // row; with six the last index is 5 and it stands just right of that slot.
    if (lastIndex > 0 && lastIndex % kSlotsPerRow == 0) {
        // The last slot ends a row: the button starts the next one.
        const int rows = lastIndex / kSlotsPerRow;
        at = eng::Point(1.05f * producing->getWidth(), -1.1f * rows * last->getHeight());
    } else {
        at = eng::Point(last->getPositionX() + 1.05f * last->getWidth(), last->getPositionY());
    }
    expandButton->setPosition(slotContainer->getPositionX() + at.x, slotContainer->getPositionY() + at.y);
    expandButton->setVisible(slotCount <= kMaxExpandableCapacity);
}

void ContextMachine::placeQuickButton(const eng::Rect& picture) {
    ItemSlotProductContext* producing = getItemSlotProduct(0);
    if (!producing) return;
    // Under the slot strip its price was cut, and over the machine a second tap on the machine
    // finished the product: beside the slot, clear of the machine's picture.
    const float y = slotContainer->getPositionY();
    const float width = quickButton->image->getWidth();
    const float height = quickButton->image->getHeight();
    float right = -producing->getWidth() / 2 - kRowGap;
    // The picture pushes the buttons aside only if it overlaps their row vertically. With a slot
    // 100 wide the right limit is -56; a picture starting at -90 moves it to -96, so a quick
    // button 40 wide is centred at -116 and a refresh button 30 wide at -157.
    if (picture.size.width > 0 && picture.getMinY() < y + height / 2 && picture.getMaxY() > y - height / 2)
        right = std::min(right, picture.getMinX() - kRowGap);
    const float x = right - width / 2;
    quickButton->setPosition(x, y);
    refreshButton->setPosition(x - width / 2 - kRowGap - refreshButton->image->getWidth() / 2, y);
}

// Lays out from the inside out: the container first, then the buttons that depend on it, then the
// whole window, whose extent is measured from them. Without a model or a map the inner layout is
// still done, but the window itself is not moved.
void ContextMachine::setPosByModel(Model* model) {
    ItemSlotProductContext* producing = getItemSlotProduct(0);
    if (!producing) return;
    const float W = producing->getWidth();
    const float H = producing->getHeight();
    slotContainer->setPosition(0, -H);
    MapLayer* map = mapLayer();
    placeQuickButton(model && map ? pictureAroundTile(model, map) : eng::Rect());
    placeExpandButton();

    if (!model || !map) return;
    surface->setStandingBy(model->mapKey());
    const eng::Point tile = model->getPosLogic();
    eng::Point p = map->logicToScreen(tile);
    Image* shown = nullptr;
    for (Image* bg : backgrounds)
        if (bg && bg->isVisible()) {
            shown = bg;
            break;
        }
    // If no background is visible there is no size to fit, and the window simply stands at the
    // tile's screen point.
    if (shown) {
        const eng::Size content = slotContainer->getContentSize();
        // The row's buttons stand left of the slots: the whole of them on the screen too.
        float left = -shown->getWidth();
        for (BaseButton* button : {quickButton, refreshButton})
            if (button->getVisible())
                left = std::min(left, button->image->getPositionX() - button->image->getWidth() / 2);
        const float right = content.width - W / 2;
        // The container hangs H below the window's origin, so H is added to its height: a content
        // height of 132 with H = 100 puts the bottom edge at -232.
        const float bottom = -(content.height + H);
        const float top = shown->getHeight();
        p = VisibleRect::keepOnScreen(p, left, right, bottom, top);
        // The map receives the corrected point together with the tile, so that the machine stays
        // with the window when the window had to be shifted onto the screen.
        map->moveViewPointTo(map->logicToLocation(tile), p);
    }
    setPos(p.x, p.y);
}
