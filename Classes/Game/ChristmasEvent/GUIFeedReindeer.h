#pragma once

#include <memory>
// The Christmas feeding screen: the two reindeer, the fullness bar, the picked food with its count and
// tooltip, and the buttons to pick or re-pick the food, feed (a tap, or held: every 0.8 s and once
// more on release), exchange candy, and open the ranking and the guide. Its layout follows the event's
// window: picking the food, then feeding until the reindeer is full or the window ends.
#include "Gui/BaseGUI.h"
#include "Libs/QELAnimation/AnimationListener.h"

class Image;
class ItemTopNoel;
class LabelBM;
class Progressbar;
class QELAnimation;
class RankingObject;

class GUIFeedReindeer : public BaseGUI, public AnimationListener {
  public:
    enum ButtonId {
        BTN_CLOSE = 1,
        BTN_FEED = 2,
        BTN_FOOD = 6,
        BTN_EXCHANGE = 7,
        BTN_SELECT_FOOD = 8,
        BTN_RESELECT = 9,
        BTN_RANKING = 10,
        BTN_GUIDE = 11,
    };
    enum LabelId { LB_STATUS = 2, LB_COUNTDOWN = 4, LB_FOOD_COUNT = 5 };
    static constexpr float kRepeatSeconds = 0.8f;

    GUIFeedReindeer();
    ~GUIFeedReindeer() override;
    void onButtonTouched(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void onAnimationEvent(int type, const char* movementName) override;

    void showGui();
    void updateTime(float dt);
    void visibleSelectFood(bool selecting);
    void visibleGuiWaitSelectFood();
    void visibleGuiWaitFeed();
    void setImgIconItemSelected();
    void feedReindeer();
    void doTouchFeed();
    void resetTouchFeed();
    void onTouchBtnPushSelectFood();
    void playAniEat();
    void updateProgressBar();
    void updateTextLbScore();
    void updateTextNumFood();
    void checkReindeerFull();
    void addEffFoodFeed();
    void addEffBonus(int hearts, int candies);
    void addEffTextGemReSelect();
    QELAnimation* creatAnimation(eng::Node* node);
    void createScroll() {}

    // The quote shown after an eating movement for a draw of 0 to 6.
    static std::string quoteKey(int draw);

    bool isHolding() const { return holding; }
    Progressbar* getProgressBar() const { return progressBar; }
    ItemTopNoel* getPlayerRow() const { return playerRow; }
    LabelBM* getCandyLabel() const { return candyLabel; }

  private:
    eng::Point worldOf(BaseButton* button) const;
    void layoutReselect(BaseButton* reselect, Image* gem, LabelBM* price);

    QELAnimation* bigReindeer = nullptr;
    QELAnimation* smallReindeer = nullptr;
    Progressbar* progressBar = nullptr;
    ItemTopNoel* playerRow = nullptr;
    std::unique_ptr<RankingObject> playerRecord;
    LabelBM* candyLabel = nullptr;
    float holdTime = 0;
    bool holding = false;
    float repeatTime = 0;
    LabelBM* foodLabel = nullptr;
};
