#pragma once
// One sprite of the falling overlay: it fades in, swings and spins down over its fall, shrinking to a
// third of its start scale, then waits, fades out and goes back to its view's pool.
#include <list>

#include "engine/base/Ref.h"

namespace eng {
class Sprite;
}

class FallingView;

class FallingItem : public eng::Ref {
  public:
    FallingItem(FallingView* owner, eng::Sprite* picture) : view(owner), sprite(picture) {}

    // Starts a fall from (startX, startY).
    void paw();
    // Moves one frame: the swing of the view's clock cosine, the fall and the shrink.
    void move(float dt, float clock, float cosClock);
    void finishFall();
    // Back to the view's pool once faded out.
    void hide();
    // Stops at once, hidden.
    void clear();
    void setVisible(bool visible);

    bool isFalling = false;
    FallingView* view = nullptr;
    float speed = 0;
    float swing = 0;
    float posX = 0;
    float startX = 0;
    float startY = 0;
    float endY = 0;
    float posY = 0;
    float scale = 1;
    eng::Sprite* sprite = nullptr;
    // The item's place in the view's falling list, for its removal in constant time.
    std::list<FallingItem*>::iterator slot;
};
