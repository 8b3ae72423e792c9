#pragma once
// The lobster machine. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class LobsterMachine : public Model {
  public:
    LobsterMachine(int typeCode, const std::string& typeId);
    // The machine's looks for the pool's queue; the map art fills them in.
    void refresh();
    void addLobster(int slot);
    void doWaitHarvest(int slot);
    void harvest(int slot);
    void playOpenBox();
};
