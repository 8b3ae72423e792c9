#pragma once
// The pig that lives in its decoration, walking out and back in. Declared for the decorations; the
// ambient creatures feature builds it.
#include "Game/BaseNPC.h"

class DecoItem;

class PigDeco : public BaseNPC {
  public:
    void setDecoOwner(DecoItem* owner);
    void playPigIdle();
    void playMovingFree();
};
