#pragma once
// The buy offers for the item the helper was asked to find: three slots of count and gold price, a
// decline button and the hire's time left (none while the free hire is open).
#include <map>

#include "Game/Helper/GUIZavaBubble.h"

class ItemSlotBuy;

class GUISelectItemToBuy : public GUIZavaBubble {
  public:
    static constexpr int kCancel = 1;
    static constexpr int kFirstSlot = 100;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void refresh();
    void updateTime(float dt);

    ItemSlotBuy* getSlot(int id) const;
    LabelBM* getTimeLabel() const { return timeLabel; }

  private:
    std::map<int, ItemSlotBuy*> slots;
    LabelBM* timeLabel = nullptr;
    LabelBM* expiryLabel = nullptr;
};
