#pragma once
// The helper's hire offers: three slots of ruby price, discount and hire length, a decline button
// and a guide button whose badge and picture take turns to bubble.
#include <map>

#include "Game/Helper/GUIZavaBubble.h"

class ItemSlotHire;

class GUIHireZava : public GUIZavaBubble {
  public:
    static constexpr int kGuide = 1;
    static constexpr int kFirstSlot = 100;
    static constexpr int kDecline = 1000;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    // Offer 0 on slot 102 (the second row), offer 1 on 101, offer 2 on 100.
    void refresh();
    void updateTime(float dt);

    ItemSlotHire* getSlot(int id) const;

  private:
    std::map<int, ItemSlotHire*> slots;
    float guideTimer = 0;
    float badgeTimer = 0;
    BaseButton* guideButton = nullptr;
    Image* guideBadge = nullptr;
};
