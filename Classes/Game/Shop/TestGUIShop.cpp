#include "Game/Shop/TestGUIShop.h"

void TestGUIShop::initGUI() {
    hide();
}

void TestGUIShop::clean() {}

void TestGUIShop::offShop() {}

int TestGUIShop::getCurtabDeco() { return 1; }

void TestGUIShop::initGame() {}
