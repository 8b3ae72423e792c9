#pragma once
// Zava's order tray. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class TrayOrderZaVa : public Model {
  public:
    TrayOrderZaVa(int typeCode, const std::string& typeId);
};
