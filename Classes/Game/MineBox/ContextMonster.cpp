/*
 * Fills and places the popup for one monster cell and handles the drag that feeds it.
 * initWithGrid() stores the cell first, because the item, the counts and the position are all read
 * from it afterwards. showWithItemList() builds the food button anew for each item, while
 * updateLabel() rewrites just the two counts. A drag goes through doDragItem(), which lets the
 * cell do the feeding, has the world updated and then closes the popup.
 */
#include "Game/MineBox/ContextMonster.h"

#include "Game.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimalObj.h"
#include "Gui/BaseButton.h"
#include "Gui/DragMoveBehavior.h"
#include "Gui/EmergeBehavior.h"
#include "Gui/Image.h"
#include "Gui/MoveBackBehavior.h"
#include "Gui/NoteBehavior.h"
#include "Gui/RenderingSurface.h"
#include "Gui/SoundBehavior.h"
#include "Gui/StickBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/director/Director.h"

namespace {
MineMapWorld* world() {
    return game ? game->mineMapWorld : nullptr;
}
// Counts as zero stock when there is no data manager, so the popup can still be filled.
int stockOf(const std::string& itemId) {
    return dataMgr ? dataMgr->getInventory()->getNumByType(itemId) : 0;
}
}  // namespace

ContextMonster::~ContextMonster() = default;

// Looks the id up with find(), so asking for a button that is absent gives null and adds no empty
// entry to the map.
BaseButton* ContextMonster::getButtonConst(int id) const {
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second;
}

void ContextMonster::initGUI() {
    bubble = addImage("context/imageContext1.png", IMG_BUBBLE, 0, 0);
    bubble->setAnchorPointImage(eng::Point(1, 0));
    const float w = bubble->getWidth();
    const float h = bubble->getHeight();
    addButton(BTN_ITEM, "product/tool_axe.png")->setPosition(-w / 2, h / 2);
    nameLabel = LabelBM::create("2345", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (nameLabel) {
        surface->addChild(nameLabel, 2);
        nameLabel->setPosition(eng::Point(0, h));
    }
    hide();
}

void ContextMonster::initWithGrid(GridContainer* cell) {
    grid = cell;
    // Monster names are numbered from 1: a cell of type kFirstMonster gives kind 1 and the key
    // "mine_map_monster_1_name". A null cell gives kind 0.
    const int kind = cell ? cell->getType() - (MineGridItem::kFirstMonster - 1) : 0;
    const std::string key = "mine_map_monster_" + std::to_string(kind) + "_name";
    if (nameLabel) nameLabel->setText(CCLocalizedString(key.c_str(), key.c_str()).c_str());
    visibleContextItem();
    setPosbyGrid(cell);
    show();
}

void ContextMonster::visibleContextItem() {
    itemContextMonster next;
    if (const MineGridItem* record = grid ? grid->getGridItem() : nullptr) {
        // A food with no usable id names no picture.
        if (CStringUtils::isItemId(record->getFoodRequired())) {
            next.itemId = record->getFoodRequired();
            next.icon = "product/" + next.itemId + ".png";
        }
        next.count = record->getNumberRequired();
    }
    showWithItemList(next);
    setVisible(true);
}

// The owned count turns red only when it is short of the need: 3 of 5 shows a red "3" before "/5",
// while 5 of 5 stays white.
void ContextMonster::setCounts(int owned, int needed) {
    if (ownedLabel) {
        ownedLabel->setText(std::to_string(owned).c_str());
        ownedLabel->setColor(owned < needed ? eng::Color3B(255, 0, 0) : eng::Color3B(255, 255, 255));
    }
    if (neededLabel) neededLabel->setText(("/" + std::to_string(needed)).c_str());
}

// Replaces the whole food button, with its behaviours and both count labels, so label pointers
// fetched before this call no longer refer to the ones on show. The need comes from the cell's
// record and not from the item's own count; without a record it is 0.
void ContextMonster::showWithItemList(const itemContextMonster& value) {
    item = value;
    if (BaseButton* old = getButton(BTN_ITEM)) {
        old->setVisible(false);
        removeButton(BTN_ITEM);
    }
    const float w = bubble ? bubble->getWidth() : 0;
    const float h = bubble ? bubble->getHeight() : 0;
    // An item without a picture name falls back to the axe picture, so the button is there even
    // when the food is unknown.
    BaseButton* button = addButton(BTN_ITEM, item.icon.empty() ? "product/tool_axe.png" : item.icon);
    button->setPosition(-w * 0.5f, h * 0.5f);
    button->image->setZOrder(1);
    button->addBehavior(new EmergeBehavior());
    button->addBehavior(new MoveBackBehavior());
    button->addBehavior(new DragMoveBehavior());
    auto* sound = new SoundBehavior();
    sound->soundId = item.sound;
    button->addBehavior(sound);
    button->addBehavior(new StickBehavior());
    auto* note = new NoteBehavior("ANIMAL");
    button->addBehavior(note);
    const int owned = stockOf(item.itemId);
    const MineGridItem* record = grid ? grid->getGridItem() : nullptr;
    const int needed = record ? record->getNumberRequired() : 0;
    ownedLabel = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    neededLabel = LabelBM::create("/0", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    setCounts(owned, needed);
    if (ownedLabel) {
        ownedLabel->setAnchorPoint(eng::Point(1, 0.5f));
        note->addLabel(ownedLabel);
    }
    if (neededLabel) {
        neededLabel->setAnchorPoint(eng::Point(0, 0.5f));
        note->addLabel(neededLabel);
    }
}

// Places the popup at the cell, then shifts the point so that the bubble stays inside the visible
// area. The edges are offsets from that point: with the bubble at x = 0, a width of 100 and an
// anchor of 1, left is -200 and right is 0, so a cell at x = 150 is moved to 200.
void ContextMonster::setPosbyGrid(GridContainer* cell) {
    MineMapWorld* w = world();
    MineMap* map = w ? w->getMineMap() : nullptr;
    if (!cell || !map || !bubble) return;
    const eng::Point logic = cell->getPosLogic() + eng::Point(0, 0.5f);
    eng::Point p = map->logicToScreen(logic);
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    const float bw = bubble->getWidth();
    const float bh = bubble->getHeight();
    const eng::Point anchor = bubble->getAnchorPointImage();
    const float left = bubble->getPositionX() - 2 * bw * anchor.x;
    const float right = left + 2 * bw;
    const float bottom = bubble->getPositionY() - 2 * bh * anchor.y;
    const float top = bottom + 2 * bh;
    if (p.x + left < 0) p.x = -left;
    if (p.x + right > v.width) p.x = v.width - right;
    // The bottom and the top are checked in this order, so the top edge wins if the bubble is
    // taller than the view, just as the right edge wins over the left.
    if (p.y + bottom < 0) p.y = -bottom;
    if (p.y + top > v.height) p.y = v.height - top;
    // The map gets the same corrected point as the popup, so that cell and bubble stay together
    // after a shift.
    map->moveViewPointTo(map->logicToLocation(logic), p);
    setPos(p.x, p.y);
}

void ContextMonster::updateLabel() {
    const MineGridItem* record = grid ? grid->getGridItem() : nullptr;
    // With no record the labels keep their last texts.
    if (!record) return;
    setCounts(stockOf(record->getFoodRequired()), record->getNumberRequired());
}

void ContextMonster::refreshItem(const std::string&, int) {
    // A hidden popup is left alone, since the code below would show it again.
    if (!isVisible()) return;
    itemContextMonster next;
    const EventAnimalObj* need = grid ? AnimalManager::share()->getFoodRequire(grid->getTypeId()) : nullptr;
    if (need) {
        next.itemId = need->itemId;
        next.icon = "product/" + next.itemId + ".png";
        next.count = need->count;
    }
    showWithItemList(next);
    setVisible(true);
}

void ContextMonster::onButtonDrag(int id, eng::Touch* touch) {
    if (id == BTN_ITEM) doDragItem(touch);
}

void ContextMonster::onButtonRelease(int id, eng::Touch* touch) {
    if (id == BTN_ITEM) doReleaseItem(touch);
}

void ContextMonster::doDragItem(eng::Touch* touch) {
    MineMapWorld* w = world();
    GridContainer* focus = w ? w->getCurForcusGrid() : nullptr;
    if (!focus || !focus->isTouched(touch)) return;
    // A monster whose need is already 0 can't eat, so the popup just closes.
    if (!focus->canEat()) {
        hide();
        return;
    }
    if (!grid) return;
    grid->feed();
    // Read again after feed(), which sets the need to 0 when the monster has eaten and leaves it
    // unchanged when the feeding did not go through.
    updateLabel();
    w->updateMineWorld();
    const MineGridItem* record = grid->getGridItem();
    if (BaseButton* button = getButton(BTN_ITEM); button && record && dataMgr)
        button->setOnDrag(dataMgr->getInventory()->getNumWare(record->getFoodRequired()) <= 0);
    hide();
}
