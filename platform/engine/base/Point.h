#pragma once
// A 2D point or vector in points (GL space: origin bottom-left, y up, unless a caller says otherwise).
#include <cmath>
#include <string>

namespace eng {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(const Point& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Point& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Point& o) const { return (*this - o).length(); }
    float dot(const Point& o) const { return x * o.x + y * o.y; }
    // The unit vector in this direction; the zero vector stays zero.
    Point normalized() const {
        float len = length();
        return len > 0 ? Point(x / len, y / len) : Point();
    }

    // Parses "{x,y}"; anything unreadable gives (0, 0).
    static Point fromString(const std::string& text);
};

inline Point operator*(float s, const Point& p) {
    return p * s;
}

}  // namespace eng
