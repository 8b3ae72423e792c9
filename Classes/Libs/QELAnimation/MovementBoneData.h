#pragma once
// One bone's key-frame timeline inside a movement.
#include <memory>
#include <vector>

#include "Libs/QELAnimation/FrameData.h"

namespace qel {

class MovementBoneData {
  public:
    MovementBoneData() = default;
    MovementBoneData(const MovementBoneData&) = delete;
    MovementBoneData& operator=(const MovementBoneData&) = delete;

    std::vector<std::unique_ptr<FrameData>> keyFrames;  // file order
    float scale = 1;
    float delay = 0;  // the file's "dl" is not applied: every timeline starts at its beginning

    // A scale not greater than 0 becomes 1; the delay is stored as 0.
    void setValues(float scale_, float delay_);
};

}  // namespace qel
