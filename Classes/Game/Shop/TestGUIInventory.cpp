#include "Game/Shop/TestGUIInventory.h"

void TestGUIInventory::initGUI() {
    hide();
}

void TestGUIInventory::updateTime(float dt) {}

void TestGUIInventory::updateInv() {}

void TestGUIInventory::visibleUpgradeInv() {}

void TestGUIInventory::showSilo() {}

void TestGUIInventory::showWareHouse() {}
