#pragma once
// The counter column in the top right corner: gold and ruby with their add buttons, the event key
// while the zoo is open, the ticket button and the sell-off deal with its countdown. Its icons are
// where reward flights land. It keeps no game state: counts are read from the player when asked.
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class GUIGoldInfo : public BaseGUI {
  public:
    enum ButtonId { BTN_ADD_RUBY = 1, BTN_ADD_GOLD = 2, BTN_TICKET = 3, BTN_KEY = 4, BTN_SELL_OFF = 5 };
    enum ImageId { IMAGE_GOLD = 1, IMAGE_RUBY = 2, IMAGE_TICKET = 3, IMAGE_KEY = 4 };
    enum LabelId { LABEL_GOLD = 1, LABEL_RUBY = 2 };
    // The zoo gate's state in which keys are counted.
    static constexpr int kZooOpen = 4;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    eng::Point getPosIconGem();
    eng::Point getPosIconGold();
    eng::Point getPosIconKey();
    eng::Point getPosIconTicket();
    void playEffIconGem();
    void playEffIconGold();
    void playEffIconTicket();
    void playEffIconAnimalTicket();
    void updateTime(float dt);
    void setCanUsePayment(bool canUse);
    bool isCanUsePayment() const { return canUsePayment; }
    void updateGold();
    void updateKey();
    void updateTicketButtonPostion();
    void setVisibleBtnSellOff(bool visible);
    void visibleSizeWhenMineMap(bool inMineMap);

    LabelBM* getKeyLabel() const { return keyLabel; }
    LabelBM* getSellOffTime() const { return sellOffTime; }

  private:
    void setKeyRowVisible(bool visible);

    bool mineMapMode = false;
    eng::Point goldTarget;
    eng::Point keyTarget;
    eng::Point rubyTarget;
    eng::Point ticketTarget;
    Image* goldIcon = nullptr;
    LabelBM* goldLabel = nullptr;
    LabelBM* rubyLabel = nullptr;
    LabelBM* keyLabel = nullptr;
    Image* rubyIcon = nullptr;
    Image* ticketIcon = nullptr;
    BaseButton* sellOffButton = nullptr;
    BaseButton* keyButton = nullptr;
    BaseButton* ticketButton = nullptr;
    BaseButton* addRubyButton = nullptr;
    Image* keyIcon = nullptr;
    bool canUsePayment = true;
    LabelBM* sellOffTime = nullptr;
};
