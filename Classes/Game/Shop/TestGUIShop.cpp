#include "Game/Shop/TestGUIShop.h"

void TestGUIShop::initGUI() {
    hide();
}

void TestGUIShop::updateNotifyNewUnlock(const std::vector<std::string>&) {}

void TestGUIShop::clean() {}

void TestGUIShop::offShop() {}

void TestGUIShop::showTabAnimal() {}

bool TestGUIShop::showTabPetTut() { return false; }

bool TestGUIShop::showTabFieldTut() { return false; }

int TestGUIShop::getCurtabDeco() { return 1; }

void TestGUIShop::initGame() {}

void TestGUIShop::showTabPetWhenByCoop(const std::string&) {}

bool TestGUIShop::isShowShop() { return showShop; }

void TestGUIShop::setStateShowShop(bool open) { showShop = open; }

void TestGUIShop::refresh(bool) {}

void TestGUIShop::refreshPriceDecoration() {}

void TestGUIShop::refreshStoreDecoration() {}
