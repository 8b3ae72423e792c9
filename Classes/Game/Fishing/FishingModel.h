#pragma once
// A fishing boat. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class FishingModel : public Model {
  public:
    FishingModel(int typeCode, const std::string& typeId);
    void setIndex(int value);
    int getIndex();
    // Takes the position configured for its index.
    void setPosFromIndexConfig();

  private:
    int index = 0;
};
