#pragma once
// How long a hired helper still has to wait before it can find again; closes itself when the wait
// is over.
#include "Game/Helper/GUIZavaBubble.h"

class GUIInfoTimeZava : public GUIZavaBubble {
  public:
    void onButtonRelease(int, eng::Touch*) override {}
    void initGUI() override;
    void onUpdateTime(float dt);

    LabelBM* getTimeLabel() const { return timeLabel; }

  private:
    LabelBM* waitLabel = nullptr;
    LabelBM* timeLabel = nullptr;
};
