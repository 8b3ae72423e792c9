#pragma once
// The small icon of an item a map object produced or is producing; it may hop (waiting to be
// collected) and the first icon of a row may glow.
#include <string>

#include "engine/node/Node.h"

class ZSprite;

class Product : public eng::Node {
  public:
    ENG_CREATE_FUNC(Product)
    Product() = default;

    // False when no picture can be made at all; the owner then skips the icon.
    bool init(int kind, const std::string& itemId);
    using eng::Node::init;
    void setPos(float x, float y) { setPosition(eng::Point(x, y)); }
    // The icon's width at the scale used in rows.
    float getWidth() const;
    void addEff();
    void addBgEff();
    void setIconFirst();
    ZSprite* getIcon() const { return icon; }
    ZSprite* getGlow() const { return glow; }
    const std::string& getItemId() const { return itemId; }

  private:
    ZSprite* icon = nullptr;
    ZSprite* glow = nullptr;
    std::string itemId;
    int kind = 0;
};
