/*
 * Builds one cell of a list on top of the button's image: a food icon, a "have/need" label and a
 * monster's head. The constructor measures the image, initItem makes the icon and the label, and
 * refresh or addItem then fill them through show. Until initItem has made the icon, show returns
 * without doing anything.
 */
#include "Game/MineBox/ItemRequiredMineMap.h"

#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/MineBox/GiftObj.h"
#include "Gui/Image.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"

ItemRequiredMineMap::ItemRequiredMineMap(int id, Image* cellImage) : BaseButton(id, cellImage) {
    if (!image) return;
    cellWidth = image->getWidth();
    cellHeight = image->getHeight();
    image->setAnchorPoint(eng::Point(0.5f, 1));
}

ItemRequiredMineMap::~ItemRequiredMineMap() = default;

void ItemRequiredMineMap::initItem() {
    if (!image) return;
    countLabel = LabelBM::create("99/99", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    iconFrame = "guiInfo/iconGold.png";
    icon = new Image(image, iconFrame, 0, -image->getHeight() / 2);
    if (countLabel) {
        countLabel->setPosition(eng::Point(0.3f * cellWidth, -0.3f * cellHeight));
        countLabel->setAnchorPoint(eng::Point(1, 0.5f));
        icon->addChild(countLabel);
    }
}

void ItemRequiredMineMap::show(const std::string& itemId, int have, int need) {
    if (!icon) return;
    iconFrame = GUIReiceiveGift::getIconName(itemId);
    icon->replaceTexture(iconFrame);
    if (!countLabel) return;
    countLabel->setText((std::to_string(have) + "/" + std::to_string(need)).c_str());
    // Placed again from the icon's size, read after the texture swap, in place of the cell-based
    // spot from initItem; an icon of 100 by 80 puts the label at (35, -28).
    countLabel->setPosition(eng::Point(0.35f * icon->getWidth(), -0.35f * icon->getHeight()));
}

void ItemRequiredMineMap::refresh(const GiftObj& gift) {
    show(gift.itemId, dataMgr ? dataMgr->getNumItemInventory(gift.itemId) : 0, gift.count);
}

void ItemRequiredMineMap::addItem(const std::string& itemId, int need) {
    show(itemId, dataMgr ? dataMgr->getInventory()->getNumByType(itemId) : 0, need);
}

void ItemRequiredMineMap::updateMonsterType(int kind) {
    if (!image) return;
    // The old head goes first, or a reused cell would pile up heads.
    if (head) head->removeFromParent();
    head = new Image(image, "mineMap/head_monster_" + std::to_string(kind) + ".png", 0, -0.01f * cellHeight);
    head->setScale(1.25f);
}
