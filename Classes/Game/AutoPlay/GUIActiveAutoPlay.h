#pragma once
// The activation popup: offers to start the dog care (kind 1) or the UFO (kind 2) for the first time.
// The helper shows up on the map when the activation reply arrives.
#include "Game/AutoPlay/GUIAutoPlayBase.h"

class GUIActiveAutoPlay : public GUIAutoPlayBase {
  public:
    static constexpr int kPlayNow = 2;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    // Shows the offer of that kind; another kind keeps the texts shown before.
    void showGui(int kind);
    void reset() {}

    int getKind() const { return kind; }
    LabelBM* getDescriptionLabel() const { return descriptionLabel; }

  private:
    int kind = 0;
    LabelBM* descriptionLabel = nullptr;
    Image* iconImage = nullptr;
};
