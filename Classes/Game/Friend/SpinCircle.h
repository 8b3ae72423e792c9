#pragma once
// The help-gift wheel: ten gift slots around a spin button, the light that runs over them, and the
// spin's states from the press to the collected gift.
#include <memory>
#include <vector>

#include "Effect/EffectListener.h"
#include "Gui/BaseButton.h"
#include "engine/node/Node.h"

class GUIFriendlySpin;
class GiftImage;
class Image;
class ItemSpinSlot;
class LabelBM;

class SpinCircle : public eng::Node, public EffectListener {
  public:
    enum Status { kIdle = 0, kSpinning = 1, kStopping = 2, kAtRest = 3 };
    static constexpr int kSlotCount = 10;
    static constexpr int kStartSlot = 2;
    static constexpr double kSpinSpeed = 8.0;
    static constexpr double kMinSpeed = 1.5;
    static constexpr float kRequestDelay = 1.2f;
    // Slot changes the light makes after the result arrives before it may rest.
    static constexpr int kMinStopSteps = 10;

    explicit SpinCircle(GUIFriendlySpin* screen);
    ~SpinCircle() override;

    void initCircle();
    void initItemList();
    void checkSpin();
    void setStatus(int status);
    int getStatus() const { return status; }
    void toSpinButton();
    void toStopButton() {}
    void refreshItemList();
    void beforeSpin();
    void spinHaha();
    void onUpdateSpin(float dt);
    void stopSpin();
    void doSpiningDone();
    void doSpiningDone2();
    void showImgSpinedItem(bool show);
    void addEffItemSpin();
    void addEffFlyItem();
    void clean();
    void toNormal();
    void onListenerEvent() override;
    void addBtnInGUI(int id, BaseButton* button);

    int getCurrentSlot() const { return currentSlot; }
    double getSpeed() const { return speed; }
    double getDeceleration() const { return deceleration; }
    bool isSpinSent() const { return spinSent; }
    bool isUpdating();
    ItemSpinSlot* getSlot(int k) const { return slots[k]; }
    BaseButton* getSpinButton() const { return btnSpin; }
    GiftImage* getResultImage() const { return imgResult; }

  private:
    void lightSlot(int k);
    // The won gift's item id on slot k of the gift list; false when the list has no slot k.
    bool slotHoldsWonGift(int k) const;

    BaseButton* btnSpin = nullptr;
    // The spin button when no screen files and keeps it.
    std::unique_ptr<BaseButton> unfiledSpin;
    LabelBM* lbSpin = nullptr;
    Image* imgBackground = nullptr;
    Image* imgGlow = nullptr;
    GiftImage* imgResult = nullptr;
    std::vector<ItemSpinSlot*> slots;
    int currentSlot = kStartSlot;
    double speed = 0;
    double deceleration = 0;
    double position = 0;
    int stepCount = 0;
    int status = kIdle;
    float elapsed = 0;
    bool spinSent = false;
    GUIFriendlySpin* screen = nullptr;
};
