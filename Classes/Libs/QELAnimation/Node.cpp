/*
 * Fills a transform record from loose values.
 */
#include "Libs/QELAnimation/Node.h"

#include "Libs/QELAnimation/Geometry.h"

namespace qel {

// Skew comes before scale here, the reverse of the field order, so check positions when calling.
// Colours go through saturatingInt: 249.9 is stored as 249.
void Node::setValues(float x_, float y_, float skewX_, float skewY_, float scaleX_, float scaleY_,
                     float pivotX_, float pivotY_, int z_, float red_, float green_, float blue_,
                     float alpha_) {
    x = x_;
    y = y_;
    skewX = skewX_;
    skewY = skewY_;
    scaleX = scaleX_;
    scaleY = scaleY_;
    pivotX = pivotX_;
    pivotY = pivotY_;
    z = z_;
    red = saturatingInt(red_);
    green = saturatingInt(green_);
    blue = saturatingInt(blue_);
    alpha = saturatingInt(alpha_);
}

}  // namespace qel
