/*
 * Releases what a movement holds: bone timelines first, then movement frames.
 */
#include "Libs/QELAnimation/MovementData.h"

namespace qel {

MovementData::~MovementData() {
    movementBones.deleteItems();
    for (MovementFrameData* frame : movementFrames) delete frame;
}

}  // namespace qel
