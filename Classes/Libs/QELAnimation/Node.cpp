#include "Libs/QELAnimation/Node.h"

namespace qel {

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
    red = static_cast<int>(red_);
    green = static_cast<int>(green_);
    blue = static_cast<int>(blue_);
    alpha = static_cast<int>(alpha_);
}

}  // namespace qel
