#pragma once
// A background picture of the farm map; drawn only while it lies in the map's view area.
#include "engine/sprite/Sprite.h"

class MapSprite : public eng::Sprite {
  public:
    // The named frame, else "icon_none.png"; null (with a message box) when neither exists.
    static MapSprite* create(const char* frameName);

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;
    bool checkVisibleOnMap() const;
};
