#pragma once
// Plays the button's sound on press, enabled or not.
#include <string>

#include "Gui/BaseBehavior.h"

class SoundBehavior : public BaseBehavior {
  public:
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;

    std::string soundId;
};
