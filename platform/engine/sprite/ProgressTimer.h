#pragma once
// Shows part of a sprite as a bar: with midpoint (0, 0.5) and change rate (1, 0) the left part up to
// the percentage. Only the bar type is offered; the radial one is never used.
#include "engine/base/Point.h"
#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node, public ColorCapable {
  public:
    enum class Type { Bar };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(const Point& midpoint) { midpoint_ = midpoint; }
    const Point& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Point& rate) { rate_ = rate; }
    const Point& getBarChangeRate() const { return rate_; }
    // Clamped to 0 .. 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    // The shown part of the sprite as fractions of its size: (x0, y0) to (x1, y1).
    Rect shownFraction() const;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    ProgressTimer();

    Sprite* sprite_ = nullptr;
    Type type_ = Type::Bar;
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace eng
