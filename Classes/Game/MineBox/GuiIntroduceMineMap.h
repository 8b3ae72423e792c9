#pragma once
// The screen that presents the mine tutorial's steps: a talking guide in a speech bubble (type 1), an
// animated popup with a title, a text and a check button (type 2), or an arrow on the mine map over the
// cell to act on (type 3). Closing a talking or popup step tells the world, which gives the pickaxe
// gift on its step and moves the tutorial on; an action step ends when the player does it.
#include <string>

#include "Gui/BaseGUI.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"

struct ConfigTutorialMineMap;
class QELAnimation;

class GuiIntroduceMineMap : public BaseGUI, public AnimationListener {
  public:
    enum ImageId { IMG_GUIDE = 1, IMG_BUBBLE = 2, IMG_POPUP = 3, IMG_EXP = 200, IMG_GOLD = 201 };
    enum LabelId { LABEL_TITLE = 1, LABEL_INTRO = 2, LABEL_EXP = 200, LABEL_GOLD = 201 };
    enum ButtonId { BTN_CHECK = 1 };
    static constexpr int kArrowZOrder = 3000;

    ~GuiIntroduceMineMap() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;
    void hide() override;
    void onAnimationEvent(int type, const char* name) override;

    void initWithTutNpc(const ConfigTutorialMineMap& step);
    void initWithTutMov(const ConfigTutorialMineMap& step);
    void initWithTutAction(const ConfigTutorialMineMap& step, eng::Point point);
    void finishStep();
    eng::Point getPosImageGift() const { return giftPos; }

    void clean();
    void visibleIntroNPC(bool visible);
    void setTextIntro(const std::string& key);
    void setTextTitle(const std::string& key);
    void setSecondIntro(const std::string& key);
    void setAnimation(const std::string& name, const std::string& movement);
    void visibleBonus(const ConfigTutorialMineMap& step, bool visible);
    void showArrowAndMoveMap(const eng::Point& point, const eng::Point& centre);
    void hideGui();
    void finishTutorial();
    Image* getArrow();
    void visibleArrow();
    void invisibleArrow();

    // A talking or popup step is on show; hiding the screen grants it.
    bool hasPendingStepBonus() const { return bonusPending; }
    void setPendingStepBonus(bool pending) { bonusPending = pending; }
    QELAnimation* getAnimation() const { return animation; }
    Image* getGiftImage() const { return giftImage; }
    LabelBM* getIntroLabel() const { return introLabel; }
    LabelBM* getTitleLabel() const { return titleLabel; }

  private:
    // The gift's room under the guide's text, shares of the bubble's height: the gap below the text,
    // and how low in the bubble its foot may stand (from the bubble's middle).
    static constexpr float kGiftGap = 0.03f;
    static constexpr float kGiftLowest = 0.42f;
    void placeGift();

    bool bonusPending = false;
    LabelBM* introLabel = nullptr;
    LabelBM* secondIntroLabel = nullptr;
    QELAnimation* animation = nullptr;
    LabelBM* titleLabel = nullptr;
    // Retained: it lives on the mine layer, which may come after the screen.
    eng::RefPtr<Image> arrow;
    Image* giftImage = nullptr;
    LabelBM* giftLabel = nullptr;
    eng::Point giftPos;
};
