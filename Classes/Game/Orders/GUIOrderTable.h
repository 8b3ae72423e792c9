#pragma once
// The truck order board: nine order notes (the board's slots 0 to 8), the selected slot's detail panel
// and its actions: deliver (the truck carries the goods away and brings the reward back), delete after
// a confirmation, and end a slot's wait for 3 ruby.
#include <map>
#include <string>
#include <vector>

#include "Effect/EffectListener.h"
#include "Game/Hud/EventListenerGuiConfirm.h"
#include "Gui/BaseGUI.h"

class ItemOderTable;
class OrderSlot;

class GUIOrderTable : public BaseGUI, public EffectListener, public EventListenerGuiConfirm {
  public:
    static constexpr int kSlots = 9;
    static constexpr int kSpeedUpPrice = 3;
    enum {
        BTN_NOTE = 100,
        BTN_WAIT = 200,
        BTN_REQUIRE = 1000,
        BTN_DELIVER = 10000,
        BTN_CLOSE = 10001,
        BTN_DELETE = 10002,
        BTN_SPEED_UP = 11000,
        BTN_BONUS_GOLD = 12000,
        BTN_BONUS_EXP = 12001,
        LABEL_GUIDE = 1,
        LABEL_WAIT = 2,
        LABEL_WAIT_TIME = 200,
        LABEL_NEED = 500,
        LABEL_HAVE = 600,
    };

    GUIOrderTable() = default;
    ~GUIOrderTable() override;

    void setVisible(bool visible) override { BaseGUI::setVisible(visible); }
    bool isVisible() override { return BaseGUI::isVisible(); }
    void initGUI() override;
    void onEventListenerConfirm(TypeGUIConfirm answer) override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onListenerEvent() override;

    void initWithData() { refresh(); }
    // Redraws every note from the order manager's board slots, and the selected slot's panel.
    void refresh();
    // A new order arrived for the slot.
    void updateSlot(int slot);
    void visibleRewardWithSlot(int slot);
    void visibleRewardOrWait(bool reward, int unused);
    void onTouchNoteOrder(int id, eng::Touch* touch);
    // Delivers the selected order; bought is the bought-with-ruby flag, askLastCrop asks before the last
    // of a crop planted nowhere is used.
    void doDeleiveOrder(char bought, bool askLastCrop);
    void doConfirmDeleteOrder();
    void doDeleteOrder();
    void onTouchSpeedUp(eng::Touch* touch);
    // A delivery or delete reply set a slot's renew time: the countdown shows.
    void showWaitTime();
    void updateTime(float dt);

    int getSelectedSlot() const { return selectedSlot; }
    ItemOderTable* getNote(int slot);
    BaseButton* getWaitMarker(int slot) { return getButton(BTN_WAIT + slot); }
    eng::Node* getRewardPanel() const { return rewardPanel; }
    LabelBM* getRewardLabel(const std::string& key) const;
    Image* getRewardIcon(const std::string& key) const;
    const std::vector<BaseButton*>& getRequireButtons() const { return requireButtons; }
    const std::vector<LabelBM*>& getNeedLabels() const { return needLabels; }
    const std::vector<LabelBM*>& getHaveLabels() const { return haveLabels; }

  private:
    void addItem();
    void initItemReward();
    void addRewardRow(const std::string& key, const std::string& icon, float scale, float x, float labelGap,
                      const char* text);
    void cleanReward();
    void removeIconRequire();
    void addItemRequire(const std::map<std::string, int>& requirements);
    // The board slot that holds an order, or null.
    OrderSlot* boardOrder(int slot);
    static bool canDeliver(OrderSlot* order);
    static void refreshOrderTable();
    void showWaitInsteadOfNote(int slot);

    std::map<std::string, LabelBM*> rewardLabels;
    std::map<std::string, Image*> rewardIcons;
    std::vector<BaseButton*> requireButtons;
    std::vector<LabelBM*> needLabels;
    std::vector<LabelBM*> haveLabels;
    int selectedSlot = -1;
    eng::Node* rewardPanel = nullptr;
    BaseButton* deliverButton = nullptr;
    BaseButton* deleteButton = nullptr;
    LabelBM* waitText = nullptr;
    LabelBM* guideText = nullptr;
    BaseButton* speedUpButton = nullptr;
    LabelBM* speedUpPrice = nullptr;
    LabelBM* waitTime = nullptr;
    float bgWidth = 0;
    float bgHeight = 0;
};
