#pragma once
// One named movement (an action such as idle or walk): a timeline per bone plus movement frames.
#include <memory>
#include <string>
#include <vector>

#include "Libs/QELAnimation/DataList.h"
#include "Libs/QELAnimation/MovementBoneData.h"
#include "Libs/QELAnimation/MovementFrameData.h"
#include "engine/base/Rect.h"

namespace qel {

class MovementData {
  public:
    MovementData() = default;
    MovementData(const MovementData&) = delete;
    MovementData& operator=(const MovementData&) = delete;

    DataList<MovementBoneData> movementBones;                        // by bone name
    std::vector<std::unique_ptr<MovementFrameData>> movementFrames;  // file order
    float duration = 0;                                              // seconds; 0 for a still pose
    float durationTo = 0;     // tween-in when a play request gives none
    float durationTween = 0;  // one pass when a play request gives none
    bool loop = false;
    int tweenEasing = 0;
    eng::Rect bounds;

    MovementBoneData* getMovementBoneData(const std::string& boneName) const {
        return movementBones.getData(boneName);
    }
};

}  // namespace qel
