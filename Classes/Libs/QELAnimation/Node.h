#pragma once
// The animation library's transform record: a bone's bind pose, a key frame, or a tweening offset.
// Not the engine's scene node.

namespace qel {

class Node {
  public:
    float x = 0, y = 0;
    float scaleX = 0, scaleY = 0;
    float skewX = 0, skewY = 0;  // radians
    float pivotX = 0, pivotY = 0;
    float width = 0, height = 0;  // as read from the file; nothing else sets them
    int z = 0;
    int alpha = 0, red = 0, green = 0, blue = 0;  // colour transform, 0..250

    // Thirteen fields in this argument order; colours truncate toward zero; width and height stay.
    void setValues(float x, float y, float skewX, float skewY, float scaleX, float scaleY, float pivotX,
                   float pivotY, int z, float red, float green, float blue, float alpha);
    void copy(const Node& other) { *this = other; }
};

}  // namespace qel
