#pragma once
// The road-side shop stand. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class RoadShopModel : public Model {
  public:
    RoadShopModel(int typeCode, const std::string& typeId);
    // From level 7 a tap opens the road-side shop screen; below, a floating text says so.
    void doSelected(eng::Touch* touch) override;
    // The stand's marker: something was sold (own farm) or is for sale (another farm).
    void notifyHasSoldItem();
    void removeNotifySoldItem();
    bool isNotifySoldItem() const { return soldMarker; }

  private:
    bool soldMarker = false;
};
