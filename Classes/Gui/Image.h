#pragma once
// The picture element of screens and buttons: one CScaleSprite inside a node, with a base scale, a
// hit test in the sprite's own rectangle, shader looks and a family of short named effects.
#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/node/Node.h"
#include "engine/touch/TargetedTouchDelegate.h"

class CScaleSprite;
class LabelBM;

class Image : public eng::Node, public eng::TargetedTouchDelegate {
  public:
    using NodeCallback = std::function<void(eng::Node*)>;
    using NodeDataCallback = std::function<void(eng::Node*, void*)>;

    // Each leaves the new image autoreleased; the node it is added to keeps it. The sprite comes
    // from ResMgr::getSprite, which falls back to "icon_none.png"; when even that is missing the
    // image has no sprite and every sprite operation is skipped, so a bad frame name in the data
    // never reaches a null picture.
    Image();
    explicit Image(const std::string& frameName);
    Image(eng::Node* parent, const std::string& frameName, float x, float y);

    void setPos(float x, float y);
    void setVisible(bool visible) override;
    bool getVisible();
    float getWidth();
    float getHeight();
    eng::Rect rect();
    bool containsTouchLocation(eng::Touch* touch);

    void setImage(const std::string& frameName);
    void replaceTexture(const std::string& frameName);
    CScaleSprite* getSprite() { return sprite; }
    void setFlipX(bool flip);
    void setAnchorPointImage(const eng::Point& anchor);
    eng::Point getAnchorPointImage();
    void setPositionImage(const eng::Point& position);
    void setOpacity(int opacity);
    void setNormalOpacity();
    void addLabel(LabelBM* label);
    void removeAllChildrenOfImg();

    void setScaleRoot(float scale) { scaleRoot = scale; }
    float getScaleRoot() const { return scaleRoot; }
    void addEffScaleRoot();

    void setEnable(bool enable);
    void setDisable();
    bool isEnable() const { return enabled; }
    void setGrayShader(bool gray);
    void setLighter(bool lighter);
    void setProjection(bool projection);
    virtual void stopAllActions();
    void setVisibleTrue();
    void clear();
    void registerTouch();
    void removeTouch();

    // A button's picture says so in node dumps ("button"), so that a check of a screenshot can tell a
    // button from a plain picture.
    void markButton() { buttonImage = true; }
    std::string describe() const override { return buttonImage ? "button" : ""; }

    // Press feedback, pulses and attention effects.
    void addEffectScaleSmaler();
    void addEffectScaleLager();
    void addEffectBubble();
    void addEffectBubble3Time();
    void addEffectBubbleNotify();
    void addEffNotifytint();
    void addEffectSweep();
    void addMoveEffect(float x, float y);
    void addMoveEffectDelay(float x, float y);
    void addEffTint();
    void removeEffTint();
    void addEffArrowVertical();
    void addEffFadeIn(float duration, NodeCallback callback = nullptr);
    void addEffFadeOut(float duration, float delay, NodeCallback callback = nullptr);
    void addEffFadeOut2(float duration, float delay, NodeDataCallback callback, void* data);

  protected:
    void setSprite(CScaleSprite* picture);
    void setSpriteShader(const char* key);

    CScaleSprite* sprite = nullptr;
    float scaleRoot = 1.0f;
    bool enabled = true;
    bool buttonImage = false;
};
