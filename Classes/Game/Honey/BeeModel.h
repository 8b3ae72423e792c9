#pragma once
// A bee. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Honey/BeeObj.h"
#include "Game/Model.h"

class BeeModel : public Model {
  public:
    BeeModel(int typeCode, const std::string& typeId);
    void createBeeOnBeehive();
    // The beehive tree and beehive of the bee.
    const BeeObj& getBeeObj() const { return beeObj; }

  private:
    BeeObj beeObj;
};
