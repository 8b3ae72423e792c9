#include "Game/Deco/PigDeco.h"

void PigDeco::setDecoOwner(DecoItem*) {}

void PigDeco::playPigIdle() {}

void PigDeco::playMovingFree() {}
