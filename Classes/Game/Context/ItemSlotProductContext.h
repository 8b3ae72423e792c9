#pragma once
// One place of a machine's queue in the machine window: an empty background, a filled background and,
// while a product is shown, the product's icon on top.
#include <string>

#include "engine/base/Rect.h"
#include "engine/node/Node.h"

namespace eng {
class Touch;
}

class Image;

class ItemSlotProductContext : public eng::Node {
  public:
    // Autoreleased; the node it is added to keeps it.
    static ItemSlotProductContext* create(const std::string& filledBackground,
                                          const std::string& emptyBackground);

    using eng::Node::init;
    void init(const std::string& filledBackground, const std::string& emptyBackground);
    // Replaces any shown product by this icon and shows the filled background.
    void addItem(const std::string& icon);
    // Takes the product away and shows the empty background.
    void removeItem();
    void visibleBg(bool filled);
    bool hasItem() const { return product != nullptr; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    // The slot's own size centred on it, in world coordinates.
    eng::Rect rect() const;
    bool containsTouchLocation(eng::Touch* touch) const;

    Image* getProductImage() const { return product; }

  private:
    Image* product = nullptr;
    Image* emptyBg = nullptr;
    Image* filledBg = nullptr;
};
