#pragma once
// The store pack window of the English market: six packs of gold or of ruby, a discount badge while
// the payment event runs, and a tap on a pack starts its store purchase through the host.
#include "Gui/BaseGUI.h"

class AddPackSlot;
class Image;

class GUIExchangePack : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 10001;
    static constexpr const char* kNoStoreToast = "Insert your Google account";

    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void updateNotifyEvent() {}

    AddPackSlot* getSlot(int index) const;
    Image* getBadge() const { return badge; }
    LabelBM* getBadgeLabel() const { return badgeLabel; }

  protected:
    explicit GUIExchangePack(bool gold) : gold(gold) {}
    // Starts the store purchase of the pack.
    void buyPack(int packIndex);

  private:
    bool gold;
    AddPackSlot* slots[6] = {};
    Image* badge = nullptr;
    LabelBM* badgeLabel = nullptr;
};
