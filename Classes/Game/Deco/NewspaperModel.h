#pragma once
// The newspaper stand of the layout. From level 7 a tap opens the newspaper (on a visited farm too) and
// dismisses the first-time arrow; below, a floating text says from when it opens.
#include <string>

#include "Game/Model.h"

class NewspaperModel : public Model {
  public:
    static constexpr const char* kShowedKey = "NewPaper_Showed";
    static constexpr int kUnlockLevel = 7;

    NewspaperModel(int typeCode, const std::string& typeId);
    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    // The tutorial arrow over the stand until its first opening tap; true when it was shown.
    bool visibleArrowFirst();
    void invisibleArrowFirst();
};
