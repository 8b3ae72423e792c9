#pragma once
// The tutorial's tip character: stands on the farm map next to the current target with a speech
// bubble; a tap replays the tutorial's last explanation.
#include <string>

#include "Game/Model.h"

class LabelBM;
namespace eng {
class Sprite;
}  // namespace eng

class NPCIntroMap : public Model {
  public:
    NPCIntroMap(int typeCode, const std::string& typeId);

    void doSelected(eng::Touch* touch) override;
    // Moves next to the middle of the model's footprint (a tile right, a tile up) and shows itself;
    // nothing without a model.
    void setPosNearModel(Model* model);
    void showTip(const std::string& text);
    LabelBM* getTipLabel() const { return tipLabel; }

  private:
    eng::Sprite* bubble = nullptr;
    LabelBM* tipLabel = nullptr;
};
