#include "Game/Deco/ButterflyDeco.h"

void ButterflyDeco::setDecoOwner(Model*) {}

void ButterflyDeco::playMovingFree() {}
