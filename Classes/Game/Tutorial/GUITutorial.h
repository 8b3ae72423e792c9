#pragma once
// The tutorial overlay: the guide's talk in a bubble, the demonstration animations with a title and a
// check button, the farewell, and the tutorial arrow, which lives on the farm map layer and which map
// buildings borrow to point at themselves. Closing a talk or demonstration completes its step.
#include <string>

#include "Gui/BaseGUI.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"

class LabelBM;
class QELAnimation;
struct ConfigTutorial;

class GUITutorial : public BaseGUI, public AnimationListener {
  public:
    static constexpr int kGuide = 1;
    static constexpr int kBubble = 2;
    static constexpr int kPanel = 3;
    static constexpr int kCheck = 1;
    static constexpr int kIntroLabel = 2;
    static constexpr int kIconExp = 200;
    static constexpr int kIconGold = 201;
    static constexpr int kArrowZ = 200;
    static constexpr const char* kArrowFrame = "guiTut/imgArrowTut.png";

    ~GUITutorial() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;
    void hide() override;
    void onAnimationEvent(int type, const char* movementName) override;

    void initContent();
    void clean();
    void visibleIntroNPC(bool visible);
    void setTextIntro(const std::string& key);
    void setTextTitle(const std::string& key);
    void setAnimation(const std::string& name, const std::string& movement);
    void visibleBonus(const ConfigTutorial& step, bool visible);
    void initWithTutNpc(const ConfigTutorial& step);
    void initWithTutMov(const ConfigTutorial& step);
    void initWithTutAction(const ConfigTutorial& step);
    void finishTutorial();
    // Hides the overlay and keeps its step open (while the level-up screen is up).
    void hideGui();
    // Scrolls the map to bring focus to the centre and points the arrow at point (map locations).
    void showArrowAndMoveMap(const eng::Point& point, const eng::Point& focus);
    Image* getArrow() const { return arrow.get(); }
    void visibleArrow();
    void invisibleArrow();

    // The demonstration's armature under the market's language.
    static std::string animationName(const std::string& name, int market);

    // A talk or demonstration is on show and closing the overlay completes it.
    bool hasPendingStepBonus() const { return stepOpen; }
    void setPendingStepBonus(bool pending) { stepOpen = pending; }
    LabelBM* getIntroLabel() const { return lblIntro; }
    LabelBM* getTitleLabel() const { return lblTitle; }
    QELAnimation* getAnimation() const { return animTut; }

  private:
    void attachArrow();

    bool stepOpen = false;
    LabelBM* lblIntro = nullptr;
    QELAnimation* animTut = nullptr;
    LabelBM* lblTitle = nullptr;
    eng::RefPtr<Image> arrow;
    Image* iconExp = nullptr;
    Image* iconGold = nullptr;
    LabelBM* lblExp = nullptr;
    LabelBM* lblGold = nullptr;
    bool contentInit = false;
};
