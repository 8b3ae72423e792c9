#pragma once
// A screen picture made from a named sprite frame whose scale is always multiplied by the screen's
// image scale; a name that is not in the frame cache shows "icon_none.png".
#include <string>

#include "engine/sprite/Sprite.h"

class CScaleSprite : public eng::Sprite {
  public:
    // Null, with a message box, when neither the frame nor the fallback exists.
    static CScaleSprite* create(const char* frameName);
    // The named frame, else "icon_none.png"; null, with the message box, when neither exists.
    static eng::SpriteFrame* frameOrIconNone(const std::string& name);

    void setScale(float scale) override;
    float getScale() const override;
    void setScaleX(float scale) override;
    float getScaleX() const override;
    void setScaleY(float scale) override;
    float getScaleY() const override;
    // The size on screen, image scale included.
    float getWidth() const;
    float getHeight() const;
    void replaceTexture(const char* frameName);
};
