#pragma once
// The lucky-money draw: five closed envelopes; the player picks one, the server draws, the picked
// envelope turns into the prize and the other four show what they held. Closing after a reveal flies
// the prize to the player's counters (it was credited when the draw came).
#include <memory>
#include <vector>

#include "Game/HorseYearEvent/ItemObject.h"
#include "Gui/BaseGUI.h"

class QELAnimation;

class GUISelectLixi : public BaseGUI {
  public:
    enum ButtonId { BTN_CLOSE = 1, BTN_CONFIRM = 2 };
    static constexpr int BTN_ENVELOPE = 100;
    static constexpr int BTN_RESULT = 200;
    static constexpr int kEnvelopes = 5;
    static constexpr float kRevealDelay = 0.45f;

    GUISelectLixi() = default;
    ~GUISelectLixi() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void initItemLixiSelect();
    void showGuiSelectLixi();
    void showGuiBonusLixi(const std::vector<ItemObject>& list);
    bool isSelected() const { return picked >= 0; }
    void clean();
    BaseButton* addButtonItem(const std::string& icon, int index);
    void processReceiveBonus(const std::vector<ItemObject>& list);
    void callBackItemReceive(eng::Node* node);
    void callBackItemReceiveFinish(eng::Node* node);
    void addItemReceive(const std::vector<ItemObject>& list);
    void doEffReceiveGift();

    short getPicked() const { return picked; }
    bool isGiftEffectPending() const { return giftEffectPending; }
    // What result button i shows, or none.
    const ItemObject* getShown(int index) const;

  private:
    eng::Point envelopePlace(int index) const;
    void fitIcon(BaseButton* button, const std::string& item);
    void showResult(int index, const ItemObject& entry, const eng::Point& at);

    short picked = -1;
    eng::Size iconBox;
    LabelBM* detail = nullptr;
    Image* starLeft = nullptr;
    Image* starRight = nullptr;
    QELAnimation* highlight = nullptr;
    std::unique_ptr<std::vector<ItemObject>> pendingReveal;
    bool giftEffectPending = false;
    ItemObject prize;
    std::vector<BaseButton*> resultButtons;
    std::vector<ItemObject> shown;
};
