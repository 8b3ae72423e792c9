#pragma once
// The helper's introduction. Closing it leads on: to the find item screen while the free hire is
// open, otherwise the helper goes to its sleep spot.
#include "Game/Helper/GUIZavaBubble.h"

class GUIIntroZava : public GUIZavaBubble {
  public:
    void onButtonRelease(int, eng::Touch*) override {}
    void initGUI() override;
    void hide() override;
    void refresh(bool) {}

  private:
    Image* bag = nullptr;
    // False while the screen builds itself, so that the hide that ends the building does not lead on.
    bool built = false;
};
