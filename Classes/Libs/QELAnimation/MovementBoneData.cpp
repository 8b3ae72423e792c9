/*
 * Keeps a timeline's scale positive; a NaN scale also becomes 1.
 */
#include "Libs/QELAnimation/MovementBoneData.h"

namespace qel {

void MovementBoneData::setValues(float scale_, float) {
    scale = scale_ > 0 ? scale_ : 1;
    delay = 0;
}

}  // namespace qel
