/*
 * Hosts the guild shop's scrolling table and passes refreshes and touches on to it. The table is
 * built once in initGUI, and until then the calls do nothing or give an empty result.
 * getPosSlotCellShop lets other code find a slot on the screen.
 */
#include "Game/Guild/TabShopGuild.h"

#include "Game/Guild/TableViewShopGuild.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"

using namespace eng;

TabShopGuild::~TabShopGuild() {
    if (tableShop) tableShop->detachOwner();
}

void TabShopGuild::initGUI() {
    if (tableShop) return;
    const float w = widthTab, h = heightTab;
    Image* probe = new Image("guiRoadShop/slot.png");  // autoreleased: only measured
    tableShop = TableViewShopGuild::create();
    // Cells are larger than the slot picture to leave space around it: a slot of 100 by 100 gets a
    // cell of 110 by 140.
    tableShop->createWithSize(Size(0.85f * w, 0.6f * h),
                              Size(1.1f * probe->getWidth(), 1.4f * probe->getHeight()), this, true);
    tableShop->setPosition(Point(-0.425f * w, -0.45f * h));
    surface->addChild(tableShop);
}

void TabShopGuild::setVisible(bool visible) {
    GuildTabPanel::setVisible(visible);
    // Runs on hiding only; showing the tab does not reload the rows, which is left to refresh.
    if (!visible && tableShop) tableShop->SaveOffSetLoad();
}

void TabShopGuild::refresh() {
    if (tableShop) tableShop->refreshList();
}

void TabShopGuild::refreshItemSell(ItemShopGuild* record) {
    if (tableShop) tableShop->refreshItemSell(record);
}

// Turns the slot into a button id and gives that button's position in world space. A slot with no
// id, or a button that is not registered or not attached to a parent, gives a default Point, so
// callers cannot tell this from a real position at the origin.
Point TabShopGuild::getPosSlotCellShop(int slot) {
    const int id = TableViewShopGuild::buttonIdOfSlot(slot);
    BaseButton* button = id < 0 ? nullptr : getButton(id);
    if (!button || !button->image || !button->image->getParent()) return Point();
    return button->image->getParent()->convertToWorldSpace(button->image->getPosition());
}

bool TabShopGuild::onTouchBegan(Touch* touch, Event* event) {
    // The table has first claim on a touch, and the panel gets only what it declines.
    if (tableShop && tableShop->ccTouchBegan(touch, event)) return true;
    return GuildTabPanel::onTouchBegan(touch, event);
}

void TabShopGuild::onTouchMoved(Touch* touch, Event* event) {
    if (tableShop) tableShop->ccTouchMoved(touch, event);
}

void TabShopGuild::onTouchEnded(Touch* touch, Event* event) {
    if (tableShop) tableShop->ccTouchEnded(touch, event);
}
