#pragma once
// The road-side shop stand of the layout. From level 7 a tap opens the road-side shop screen (on a
// visited farm that farm's shop); below, a floating text says from when it opens. A marker pulses while
// a slot of the shown shop has sold.
#include <string>

#include "Game/Model.h"

class ZSprite;

class RoadShopModel : public Model {
  public:
    static constexpr const char* kMarker = "game/sold_notify.png";

    RoadShopModel(int typeCode, const std::string& typeId);
    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void setArea(const eng::Size& size) override;
    void doSelected(eng::Touch* touch) override;
    void notifyHasSoldItem();
    void removeNotifySoldItem();
    ZSprite* getMarker() const { return imgNotify; }
    ZSprite* getPicture() const { return picture; }

  private:
    // The picture stands on the stand's tiles; the marker keeps its place by it.
    void standPicture();
    bool isNotify = false;
    ZSprite* imgNotify = nullptr;
    ZSprite* picture = nullptr;
};
