#include "Game/Deco/DecoFence.h"

void DecoFence::updateLinkWithOther(const eng::Point&, bool) {}
