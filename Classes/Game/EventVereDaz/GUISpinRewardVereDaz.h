#pragma once
// The reward pack screen of the weekly feeding event: up to six packs side by side in a horizontal
// list, each open once the goat's weight reaches its threshold and offering three prizes of which the
// player chooses one; the prizes can be shuffled for ruby, and the chosen prizes of the open packs are
// claimed at once. The packs live in the event manager; the screen shows them and sends the choices.
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"
#include "engine/base/Size.h"

namespace eng {
class ScrollView;
}
class GiftVereDazButton;

class GUISpinRewardVereDaz : public BaseGUI, public EventMissItemListener {
  public:
    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_SHUFFLE = 1;
    static constexpr int BTN_CLAIM = 2;
    static constexpr int BTN_FIRST_SLOT = 10;
    static constexpr int kPacks = 6;
    static constexpr int kSlotsPerPack = 3;
    // The Shuffle and Claim buttons' height, a share of the background's: inside the popup, over the
    // foot of the packs' panel below its slots.
    static constexpr float kButtonsY = -0.435f;

    ~GUISpinRewardVereDaz() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    void setDealing(bool value) { dealing = value; }
    bool isDealing() const { return dealing; }
    void refreshWithSpinInfo();
    void refreshButtonReceive();
    void receiveGift();
    void hidePack(int pack);
    void unhidePack(int pack);
    void onSelected(int slot);
    void onActionSuffer();
    void onClaimSpinReward();
    void clean() {}

    GiftVereDazButton* getSlotButton(int slot) const;
    BaseButton* getShuffleButton() const { return shuffleButton; }
    BaseButton* getClaimButton() const { return claimButton; }
    LabelBM* getWeightLabel(int pack) const;
    bool isPackLit(int pack) const;

  private:
    float W = 0;
    float H = 0;
    BaseButton* shuffleButton = nullptr;
    BaseButton* claimButton = nullptr;
    Image* packBackground = nullptr;
    eng::ScrollView* packScroll = nullptr;
    eng::Node* packContainer = nullptr;
    std::vector<GiftVereDazButton*> slotButtons;
    std::vector<Image*> litMarkers;
    std::vector<Image*> darkMarkers;
    std::vector<LabelBM*> weightLabels;
    eng::Size scrollSize;
    eng::Size slotSize;
    bool dealing = false;
};
