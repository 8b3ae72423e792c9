/*
 * Offers a honey bag and an upgrade button for one beehive tree. initWithBeehiveTree remembers the
 * tree, builds the one-item list, places the window and then sets the bag's state. Drags of the
 * bag go on to the context manager, while the upgrade button hands the tree's record to the
 * upgrade popup. The tree is held as a plain pointer and may be null.
 */
#include "Game/Honey/ContextBeehiveTree.h"

#include "Game/Context/ContextMgr.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/GuiUpgradeBeehive.h"
#include "Game/MapLayer.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"

void ContextBeehiveTree::initGUI() {
    ContextBase::initGUI();
    upgradeButton = addButton(kUpgradeButton, "context/btn_notify.png");
    upgradeButton->setPosition(upgradeButton->image->getWidth(), upgradeButton->image->getHeight());
    upgradeButton->addBehavior(new BubbleBehavior());
}

void ContextBeehiveTree::initWithBeehiveTree(BeehiveTreeModel* model) {
    // Stored before the null check, so that a call without a tree also forgets the previous one.
    tree = model;
    if (!model) return;
    itemContext bag;
    bag.id = kHoneyBag;
    bag.icon = "context/honeyBag.png";
    bag.action = kHoneyBagAction;
    bag.target = model->getAutoId();
    showWithItemList({bag}, 1);
    setPosByModel(model);
    setVisible(true);
    // Comes last, because it looks the bag's button up by its id and the item list has to be built
    // by then.
    refreshHoneyBag();
}

void ContextBeehiveTree::refreshHoneyBag() {
    BaseButton* button = getBtnItemById(kHoneyBag);
    if (!tree || !button) return;
    if (tree->canHarvestAnyBeehive()) {
        if (!button->isEnable()) button->setEnable(true);
    } else {
        button->setDisable();
    }
}

void ContextBeehiveTree::setPosByModel(Model* model) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (!model || !map) return;
    if (surface) surface->setStandingBy(model->mapKey());
    Image* shown = nullptr;
    for (Image* bg : backgrounds)
        if (bg && bg->isVisible()) {
            shown = bg;
            break;
        }
    if (!shown) return;
    const eng::Point tile = model->getPosLogic();
    eng::Point p = map->logicToScreen(tile);
    const eng::Point anchor = shown->getAnchorPointImage();
    const float width = shown->getWidth();
    const float height = shown->getHeight();
    const float left = shown->getPosition().x - width * anchor.x;
    const float bottom = shown->getPosition().y - height * anchor.y;
    // The tile's screen point is shifted until the whole background fits on the screen; the map
    // then scrolls the tile to that point, so window and tree stay together.
    p = VisibleRect::keepOnScreen(p, left, left + width, bottom, bottom + height);
    map->moveViewPointTo(map->logicToLocation(tile), p);
    // With a background of 200 by 100 and p at (300, 200), the window goes to (200, 250).
    setPos(p.x - width / 2, p.y + height / 2);
}

void ContextBeehiveTree::doDragItem(eng::Touch* touch, itemContext item) {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->processDoAction(touch, item);
}

void ContextBeehiveTree::onButtonRelease(int id, eng::Touch* touch) {
    if (id == kUpgradeButton) {
        if (tree && guiMgr && guiMgr->upgradeBeehive)
            guiMgr->upgradeBeehive->showGui(tree->getBehiveTreeObj());
        return;
    }
    ContextBase::onButtonRelease(id, touch);
}
