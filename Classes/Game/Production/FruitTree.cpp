#include "Game/Production/FruitTree.h"

void FruitTree::setListFruitGroup(const std::vector<FruitGroup*>&) {}

void FruitTree::initFruitGrow(float, int) {}

void FruitTree::setHasRevive(bool) {}
