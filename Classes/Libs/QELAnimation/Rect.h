#pragma once
// Plain geometry of the animation library: pixels, y up. Kept free of the engine so that the
// skeleton records and the movement player can be read and played without a scene.

namespace qel {

struct Point {
    float x = 0, y = 0;
};

struct Size {
    float width = 0, height = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float minX() const { return x; }
    float minY() const { return y; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool contains(float px, float py) const {
        return px >= minX() && px <= maxX() && py >= minY() && py <= maxY();
    }
};

}  // namespace qel
