#include "Game/Production/FruitTree.h"

void FruitTree::setListFruitGroup(const std::vector<FruitGroup*>&) {}

void FruitTree::initFruitGrow(long long, int) {}

void FruitTree::setHasRevive(bool) {}
