#pragma once
// The newspaper stand. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class NewspaperModel : public Model {
  public:
    NewspaperModel(int typeCode, const std::string& typeId);
    // Fixed buildings stand where the layout or the server puts them.
    bool canMoveByControl() override { return false; }
    // From level 7 a tap opens the newspaper; below, a floating text says so.
    void doSelected(eng::Touch* touch) override;
    // The arrow that points the object out the first time.
    void visibleArrowFirst();
};
