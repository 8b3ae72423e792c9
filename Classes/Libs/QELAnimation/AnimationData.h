#pragma once
// The movements of one armature, named like the armature.
#include <string>
#include <vector>

#include "Libs/QELAnimation/DataList.h"
#include "Libs/QELAnimation/MovementData.h"

namespace qel {

class AnimationData {
  public:
    AnimationData() = default;
    AnimationData(const AnimationData&) = delete;
    AnimationData& operator=(const AnimationData&) = delete;

    DataList<MovementData> movements;  // owned, file order

    MovementData* getMovementData(const std::string& name) const { return movements.getData(name); }
    std::vector<std::string> getMovementList() const { return movements.names(); }
};

}  // namespace qel
