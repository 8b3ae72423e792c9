#pragma once
// The weekly feeding event's main screen: the two goats at their feeding desk, the weight, the combo,
// the food the slot asks for, the slot's state with its timer, and the buttons to feed, change the
// food, open the intro, ranking and reward pack screens and claim last week's ranking reward. It holds
// no event state: it shows what the manager holds and acts through it.
#include <map>
#include <string>

#include "Game/EventVereDaz/ProductObject.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class GiftImage;
class QELAnimation;

class GUIFeedVereDaz : public BaseGUI, public EventMissItemListener {
  public:
    enum Button {
        BTN_CLOSE = 0,
        BTN_FEED = 1,
        BTN_CHANGE_FOOD = 2,
        BTN_INTRO = 4,
        BTN_RANKING = 5,
        BTN_CLAIM = 7,
        BTN_COMBO = 8,
        BTN_FOOD = 9,
        BTN_NEW_WEEK = 10,
    };

    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onDoMissItemListener(std::map<std::string, int> bought) override;
    void onDoLassItemListener(std::map<std::string, int>) override {}

    void initWithInfo();
    void refreshComplete();
    void refresh();
    void update();
    void refreshCombo();
    void updateLabelCombo();
    void refreshFoodBtn();
    void refreshBtnChangeFood(bool free);
    void changeTextReward(int weight, int rank);
    void setDealingChangeFood(bool dealing) { dealingChangeFood = dealing; }
    bool isDealingChangeFood() const { return dealingChangeFood; }
    void doEat();
    void showMissCombo();
    void displayIdle();
    void displayIdle2();
    eng::Point getPosDeLeft() const { return posDeLeft; }
    eng::Point getPosDeRight() const { return posDeRight; }
    void updateTime(float) {}
    // Small operations of the screen that the game itself does not use.
    void performAnimationEat() { playGoats("eat"); }
    void displayFoodImage();
    void visibleGetRankingBtn(bool visible) { setVisibleBtn(BTN_RANKING, visible); }
    void changeToGuiReward(bool) { refreshComplete(); }
    void doActionOpenSpinReward() {}

    void doActionFeed();
    void doActionChangeFood();
    void doActionRecoverCombo();
    void doActionClaimReward();

    // For the screens and the tests that look at the layout.
    eng::Node* getFeedingPanel() const { return feedingPanel; }
    eng::Node* getRewardPanel() const { return rewardPanel; }
    LabelBM* getComboLabel() const { return comboLabel; }
    LabelBM* getWeightLabel() const { return weightLabel; }
    LabelBM* getStateCaption() const { return stateCaption; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    Image* getRubyIcon() const { return rubyIcon; }
    LabelBM* getRewardText(int i) const { return i >= 1 && i <= 3 ? rewardTexts[i - 1] : nullptr; }
    QELAnimation* getRightGoat() const { return rightGoat; }
    QELAnimation* getLeftGoat() const { return leftGoat; }

  private:
    enum class Redraw { Full, Light };
    void redraw(Redraw kind);
    // The state caption and the time label, and in states 1 and 4 the buttons a redraw shows.
    void showSlotState(bool showChangeFood, bool showFood);
    void refreshStateCombo();
    void showFeedEffect(int combo);
    void playGoats(const char* movement);

    float W = 0;
    float H = 0;
    bool dealingChangeFood = false;
    ProductObject missProduct;
    int missPrice = 0;
    eng::Point posDeLeft;
    eng::Point posDeRight;

    eng::Node* feedingPanel = nullptr;
    eng::Node* rewardPanel = nullptr;
    Image* scenePicture = nullptr;
    Image* weightPicture = nullptr;
    Image* desk = nullptr;
    LabelBM* weightLabel = nullptr;
    LabelBM* comboLabel = nullptr;
    LabelBM* changeCaption = nullptr;
    LabelBM* priceLabel = nullptr;
    Image* rubyIcon = nullptr;
    LabelBM* stateCaption = nullptr;
    LabelBM* timeLabel = nullptr;
    LabelBM* rewardTexts[3] = {nullptr, nullptr, nullptr};
    QELAnimation* rightGoat = nullptr;
    QELAnimation* leftGoat = nullptr;
};
