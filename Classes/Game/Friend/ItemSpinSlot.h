#pragma once
// One gift slot of the help-gift wheel: an unlit and a lit background with the gift on top.
#include <string>

#include "engine/node/Node.h"

class GiftImage;
class Image;

class ItemSpinSlot : public eng::Node {
  public:
    // The count is not shown until the slot's gift arrives.
    ItemSpinSlot(const std::string& frameName, int count);
    ~ItemSpinSlot() override;

    void changeTopImage(const std::string& frameName, int count);
    void changeBackgroundToNormal();
    void changeBackgroundToLighter();
    GiftImage* getGiftImage() const { return giftImage; }
    // Moves a gift's count to hang from its picture's lower edge, clear of the picture.
    static void placeCountUnder(GiftImage* gift);

  private:
    Image* imgLit = nullptr;
    Image* imgNormal = nullptr;
    GiftImage* giftImage = nullptr;
};
