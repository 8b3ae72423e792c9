#pragma once
// A fishing boat. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class FishingModel : public Model {
  public:
    FishingModel(int typeCode, const std::string& typeId);
    void setIndex(int value);
    int getIndex();
    // Takes the position configured for its index.
    void setPosFromIndexConfig();
    // The berth's looks and sequences; the map art fills them in.
    void refresh();
    void doFishing();
    void playStartFishing();
    void playAniHarvest();
    void addProduct(const std::string& item);
    void playStartHarvest();
    void playStartSubMarine();

  private:
    int index = 0;
};
