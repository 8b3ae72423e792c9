#pragma once
// The colour-capable protocol: own colour and opacity, the displayed values after cascading, and
// "opacity modifies RGB". Displayed = own × the parent's displayed value when the parent cascades
// (cascading is off by default). `dynamic_cast<ColorCapable*>` is the runtime test for it.
#include <cstdint>

#include "engine/base/Color.h"

namespace eng {

class Node;

// Rounds and clamps a channel value to 0..255.
inline uint8_t clampColorByte(float v) {
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v + 0.5f);
}

class ColorCapable {
  public:
    explicit ColorCapable(Node* owner) : owner_(owner) {}
    virtual ~ColorCapable() = default;

    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return color_; }
    virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacityModifyRGB(bool on) { opacityModifyRGB_ = on; }
    virtual bool isOpacityModifyRGB() const { return opacityModifyRGB_; }
    virtual void setCascadeColorEnabled(bool on);
    virtual bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void setCascadeOpacityEnabled(bool on);
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // Recomputes the displayed values from the parent's and passes them on when cascading.
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    // A child joined the owner: it takes the cascaded values.
    void cascadeToChild(Node* child) const;

  private:
    Color3B parentColor() const;
    uint8_t parentOpacity() const;

    Node* owner_;
    Color3B color_ = Color3B::white();
    Color3B displayedColor_ = Color3B::white();
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool opacityModifyRGB_ = false;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
};

}  // namespace eng
