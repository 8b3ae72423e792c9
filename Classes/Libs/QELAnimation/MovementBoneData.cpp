#include "Libs/QELAnimation/MovementBoneData.h"

namespace qel {

MovementBoneData::~MovementBoneData() {
    for (FrameData* frame : keyFrames) delete frame;
}

void MovementBoneData::setValues(float scale_, float) {
    scale = scale_ > 0 ? scale_ : 1;
    delay = 0;
}

}  // namespace qel
