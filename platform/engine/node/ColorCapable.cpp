#include "engine/node/ColorCapable.h"

#include "engine/node/Node.h"

namespace eng {
namespace {

uint8_t mul(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

const ColorCapable* coloredParent(const Node* owner) {
    return owner && owner->getParent() ? dynamic_cast<const ColorCapable*>(owner->getParent()) : nullptr;
}

}  // namespace

Color3B ColorCapable::parentColor() const {
    const ColorCapable* p = coloredParent(owner_);
    return p && p->isCascadeColorEnabled() ? p->getDisplayedColor() : Color3B::white();
}

uint8_t ColorCapable::parentOpacity() const {
    const ColorCapable* p = coloredParent(owner_);
    return p && p->isCascadeOpacityEnabled() ? p->getDisplayedOpacity() : 255;
}

void ColorCapable::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parentColor());
}

void ColorCapable::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parentOpacity());
}

void ColorCapable::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = Color3B(mul(color_.r, parent.r), mul(color_.g, parent.g), mul(color_.b, parent.b));
    const Color3B passOn = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : owner_->getChildren()) {
        if (auto* c = dynamic_cast<ColorCapable*>(child)) c->updateDisplayedColor(passOn);
    }
}

void ColorCapable::updateDisplayedOpacity(uint8_t parent) {
    displayedOpacity_ = mul(opacity_, parent);
    const uint8_t passOn = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : owner_->getChildren()) {
        if (auto* c = dynamic_cast<ColorCapable*>(child)) c->updateDisplayedOpacity(passOn);
    }
}

void ColorCapable::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    updateDisplayedColor(parentColor());
}

void ColorCapable::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    updateDisplayedOpacity(parentOpacity());
}

void ColorCapable::cascadeToChild(Node* child) const {
    auto* c = dynamic_cast<ColorCapable*>(child);
    if (!c) return;
    c->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    c->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
}

}  // namespace eng
