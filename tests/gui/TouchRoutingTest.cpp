// How touches travel through screens on their layers: which hooks run, which screen and button win,
// fog dismissal, tooltip closing and the delegate order after reattachDelegate.
#include <memory>

#include "Gui/BaseBehavior.h"
#include "Gui/BaseButton.h"
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TooltipGUI.h"
#include "GuiTestSupport.h"
#include "LayerMgr.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/touch/TouchDispatcher.h"

using namespace eng;
using guitest::RecordingScreen;

namespace {

using Log = std::vector<std::string>;

// Records the phases a behaviour is told about.
struct PhaseBehavior : BaseBehavior {
    explicit PhaseBehavior(Log* out) : log(out) {}
    void onTouchBegan(Touch*, BaseButton* b) override { log->push_back("began " + std::to_string(b->id)); }
    void onTouchMoved(Touch*, BaseButton* b) override { log->push_back("moved " + std::to_string(b->id)); }
    void onTouchEnded(Touch*, BaseButton* b) override { log->push_back("ended " + std::to_string(b->id)); }
    void onCanceled(BaseButton* b) override { log->push_back("cancel " + std::to_string(b->id)); }
    void doVisibleBehavior(bool visible, BaseButton* b) override {
        log->push_back("visible " + std::to_string(visible) + " " + std::to_string(b->id));
    }
    Log* log;
};

// Counts its own deletion.
struct CountedButton : BaseButton {
    CountedButton(int id, int* deaths) : BaseButton(id, nullptr), deaths(deaths) {}
    ~CountedButton() override { ++*deaths; }
    int* deaths;
};

class TouchRoutingTest : public guitest::GuiTest {
  protected:
    // A visible screen on a layer with buttons (id, x, y) of 100 x 40.
    std::unique_ptr<RecordingScreen> screen(const std::string& name, int layer, bool fog,
                                            std::initializer_list<std::array<int, 3>> buttons) {
        auto s = std::make_unique<RecordingScreen>(name);
        s->initWithParent(layer, fog);
        for (const auto& b : buttons) s->addButton(b[0], "btn_bg.png")->setPosition(b[1], b[2]);
        s->hide();  // a surface starts visible; open it the way the game does
        s->showWithoutAnimation();
        return s;
    }
};

TEST_F(TouchRoutingTest, HigherLayerWinsAndTouchesOutsideItsButtonsFallThrough) {
    auto lower = screen("A", 2, false, {{1, 200, 200}});
    auto upper = screen("B", 3, false, {{5, 260, 200}});

    tap(Point(230, 200));  // both buttons lie under the finger
    EXPECT_EQ(upper->log, (Log{"B:touched 5", "B:release 5"}));
    EXPECT_TRUE(lower->log.empty());

    upper->log.clear();
    tap(Point(180, 200));  // only the lower screen's button
    EXPECT_EQ(upper->log, (Log{"B:began"}));
    EXPECT_EQ(lower->log, (Log{"A:touched 1", "A:release 1"}));
}

TEST_F(TouchRoutingTest, LowestIdWinsAndDragsFollowThePressedButtonAnywhere) {
    auto s = screen("A", 2, false, {{7, 600, 300}, {3, 620, 300}});
    begin(Point(610, 300));
    move(Point(10, 10));
    end(Point(10, 10));
    EXPECT_EQ(s->log, (Log{"A:touched 3", "A:drag 3", "A:release 3"}));
}

TEST_F(TouchRoutingTest, HooksRunInOrderAndReleaseCanBeWithheld) {
    auto s = screen("A", 2, false, {{1, 200, 200}, {2, 500, 200}});
    Log phases;
    BaseButton* button = s->getButton(1);
    button->addBehavior(new PhaseBehavior(&phases));
    button->addBehavior(new PhaseBehavior(&phases));
    button->releaseEnabled = false;
    begin(Point(200, 200));
    move(Point(220, 200));
    end(Point(220, 200));
    EXPECT_EQ(phases, (Log{"began 1", "began 1", "moved 1", "moved 1", "ended 1", "ended 1"}));
    EXPECT_EQ(s->log, (Log{"A:touched 1", "A:drag 1"}));

    // A cancelled touch leaves the button pressed; the next press on another button cancels it.
    phases.clear();
    begin(Point(200, 200), 2);
    Director::getInstance()->getTouchDispatcher()->touchesCancelled({{2, Point(200, 200)}});
    tap(Point(500, 200), 3);
    EXPECT_EQ(phases, (Log{"began 1", "began 1", "cancel 1", "cancel 1"}));
}

TEST_F(TouchRoutingTest, ButtonsThatCannotBeTouched) {
    auto s = screen("A", 2, false, {{1, 100, 100}});
    s->getButton(1)->touchable = false;
    auto* holder = Node::create();
    s->getSurface()->addChild(holder);
    auto* image = new Image("btn_bg.png");
    holder->addChild(image);
    s->keepBtnInGUI(2, new BaseButton(2, image));
    image->setPos(300, 100);
    holder->setVisible(false);
    s->keepBtnInGUI(3, new BaseButton(3, new Image("btn_bg.png")));  // never placed: no parent

    for (float x : {100.0f, 300.0f, 500.0f}) tap(Point(x, 100));
    EXPECT_EQ(s->log, (Log{"A:began", "A:began", "A:began"}));
    holder->setVisible(true);
    tap(Point(300, 100));
    EXPECT_EQ(s->log.back(), "A:release 2");
}

TEST_F(TouchRoutingTest, AGreyedButtonTakesNoTapYetNothingBehindItGetsOne) {
    guitest::TouchesBehind* map = guitest::addTouchesBehind();
    auto lower = screen("A", 2, false, {{1, 500, 200}});
    auto hud = screen("B", 3, false, {{4, 420, 200}, {5, 500, 200}});
    Log phases;
    BaseButton* greyed = hud->getButton(5);
    greyed->addBehavior(new PhaseBehavior(&phases));
    greyed->setEnable(false);

    tap(Point(500, 200));  // over the greyed button, and the lower screen's button behind it
    EXPECT_EQ(hud->log, (Log{"B:began"}));
    EXPECT_TRUE(phases.empty()) << "a greyed button runs no behaviour";
    EXPECT_TRUE(lower->log.empty());
    EXPECT_EQ(map->began, 0);

    // Hidden, it covers nothing; beside it, the map gets the tap.
    greyed->setVisible(false);
    tap(Point(500, 200));
    EXPECT_EQ(lower->log, (Log{"A:touched 1", "A:release 1"}));
    lower->log.clear();
    greyed->setVisible(true);
    tap(Point(800, 500));
    EXPECT_EQ(map->began, 1);
    EXPECT_EQ(lower->log, (Log{"A:began"}));
    lower->log.clear();

    // Overlapping an enabled one, the enabled button still takes the tap; enabled again, it acts.
    tap(Point(460, 200));
    EXPECT_EQ(hud->log.back(), "B:release 4");
    greyed->setEnable(true);
    tap(Point(500, 200));
    EXPECT_EQ(hud->log.back(), "B:release 5");
    EXPECT_TRUE(lower->log.empty());
}

TEST_F(TouchRoutingTest, ABadgeOnAButtonTakesTapsWhereItStandsOutOfThePicture) {
    guitest::addFrame("badge.png", 40, 40);
    guitest::TouchesBehind* map = guitest::addTouchesBehind();
    auto s = screen("A", 2, false, {{1, 200, 200}});
    BaseButton* button = s->getButton(1);  // 100 x 40 about its position
    auto* badge = new Image("badge.png");
    button->addIcon(badge, Point(40, 20));  // 20..60 across, 0..40 up from the button's middle

    tap(Point(255, 235));  // on the badge, above and right of the picture
    EXPECT_EQ(s->log, (Log{"A:touched 1", "A:release 1"}));
    badge->setVisible(false);
    tap(Point(255, 235));
    EXPECT_EQ(map->began, 1) << "a hidden badge is no part of the button";

    // A button that names its own touch area keeps to it.
    badge->setVisible(true);
    button->useCustomRectTouch(Rect(-50, -20, 100, 40));
    tap(Point(255, 235));
    EXPECT_EQ(map->began, 2);
}

TEST_F(TouchRoutingTest, FoggedScreenSwallowsEverythingAndClosesOnATapOutside) {
    auto lower = screen("A", 2, false, {{1, 100, 100}});
    auto modal = screen("C", 3, true, {});
    auto* panel = modal->addImage("bg_common_popup.png", 480, 320);
    modal->setBackground(panel);
    ASSERT_TRUE(modal->getFog()->isVisible());

    tap(Point(480, 320));  // inside the panel: stays open
    EXPECT_TRUE(modal->isVisible());
    begin(Point(480, 320));  // begins inside, ends outside: closes
    end(Point(100, 100));
    EXPECT_FALSE(modal->isVisible());
    EXPECT_FALSE(modal->getFog()->isVisible());
    EXPECT_EQ(modal->log, (Log{"C:began", "C:began", "C:listenerHide"}));
    EXPECT_TRUE(lower->log.empty());

    modal->showWithoutAnimation();
    modal->log.clear();
    tap(Point(100, 100));  // over the lower screen's button, outside the panel
    EXPECT_EQ(modal->log, (Log{"C:began", "C:listenerHide"}));
    EXPECT_TRUE(lower->log.empty());
    tap(Point(100, 100));  // hidden now: the touch reaches the screen below
    EXPECT_EQ(lower->log, (Log{"A:touched 1", "A:release 1"}));
}

// A screen holds its fog as it holds its surface: both leave the layer with the screen, and a screen
// that outlives its layer (a feature manager's, made on a scene that has ended) still shows and hides
// without reaching into the layer gone.
TEST_F(TouchRoutingTest, AFoggedScreenTakesItsFogAlongAndOutlivesItsLayer) {
    Node* layer = layerMgr->getLayerByIndex(3);
    auto modal = screen("C", 3, true, {});
    ASSERT_EQ(modal->getFog()->getParent(), layer);
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    modal.reset();
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    LayerMgr* shown = layerMgr;
    RefPtr<Scene> ended = Scene::create();
    layerMgr = new LayerMgr();
    layerMgr->addLayers(ended);
    auto outliving = screen("D", 3, true, {});
    delete layerMgr;
    layerMgr = shown;
    step(0.025f);     // the frame's pool lets go of the scene made above
    ended = nullptr;  // the scene goes, and its layers with it
    ASSERT_EQ(outliving->getFog()->getParent(), nullptr);
    outliving->hide();
    outliving->show();
    EXPECT_TRUE(outliving->getFog()->isVisible());
    outliving->hide();
    EXPECT_FALSE(outliving->getFog()->isVisible());
    outliving.reset();
}

TEST_F(TouchRoutingTest, EveryTouchEndClosesBothTooltips) {
    guitest::ToolkitHooks hooks;
    auto tooltip = std::make_unique<TooltipGUI>();
    auto bonus = std::make_unique<GUITooltipBonusOrder>();
    tooltip->initWithParent(3, false);
    bonus->initWithParent(3, false);
    BaseGUI::hooks.tooltip = [&] { return tooltip.get(); };
    BaseGUI::hooks.tooltipBonusOrder = [&] { return bonus.get(); };
    auto s = screen("A", 2, false, {{1, 100, 100}});

    tooltip->showTipWithString("a tip");
    bonus->showBonusOrderTooltip(200, 15, 0);
    begin(Point(100, 100));
    EXPECT_TRUE(tooltip->isVisible());
    end(Point(900, 600));  // far from the button
    EXPECT_FALSE(tooltip->isVisible());
    EXPECT_FALSE(bonus->isVisible());
}

TEST_F(TouchRoutingTest, ReattachDelegateMovesAScreenFirstExceptInsideADispatch) {
    auto first = screen("D", 2, false, {{1, 300, 300}});
    auto second = screen("E", 2, false, {{1, 300, 300}});
    tap(Point(300, 300));
    EXPECT_EQ(second->log.front(), "E:touched 1");
    EXPECT_TRUE(first->log.empty());

    // Inside a touch callback the re-registration cancels out: E stays first.
    second->whenTouched = [&](int) { first->reattachDelegate(); };
    tap(Point(300, 300));
    EXPECT_TRUE(first->log.empty());
    second->whenTouched = nullptr;

    first->reattachDelegate();
    second->log.clear();
    tap(Point(300, 300));
    EXPECT_EQ(first->log, (Log{"D:touched 1", "D:release 1"}));
    EXPECT_TRUE(second->log.empty());
}

TEST_F(TouchRoutingTest, SurfacePriorityFollowsTheLayer) {
    for (int layer : {0, 2, 3, 6, 7}) {
        RecordingScreen s("S");
        s.initWithParent(layer, false);
        int priority = -100;
        for (const auto& entry : Director::getInstance()->getTouchDispatcher()->getTargetedDelegates()) {
            if (entry.delegate == s.getSurface()) priority = entry.priority;
        }
        EXPECT_EQ(priority, 8 - layer) << "layer " << layer;
    }
}

TEST_F(TouchRoutingTest, HideTellsBehavioursEveryTimeAndShowDoesNotReplay) {
    auto s = screen("A", 2, true, {{1, 100, 100}, {2, 300, 100}});
    Log phases;
    s->getButton(1)->addBehavior(new PhaseBehavior(&phases));
    s->getButton(2)->addBehavior(new PhaseBehavior(&phases));
    s->hide();
    s->hide();
    EXPECT_EQ(phases, (Log{"visible 0 1", "visible 0 2", "visible 0 1", "visible 0 2"}));

    s->show();
    step(0.5f);
    EXPECT_FLOAT_EQ(s->getSurface()->getScale(), 1.0f);
    s->getFog()->setOpacity(10);
    s->show();  // already visible: no new opening, no fog fade
    step(0.1f);
    EXPECT_EQ(s->getFog()->getOpacity(), 10);
}

TEST_F(TouchRoutingTest, DuplicateIdsKeepTheFirstButtonUnlessReplaced) {
    auto s = screen("A", 2, false, {{1, 100, 100}});
    BaseButton* original = s->getButton(1);
    s->addButton(1, "btn_bg.png")->setPosition(300, 100);
    EXPECT_EQ(s->getButton(1), original);
    auto* replacement = s->keepButton(new BaseButton(1, nullptr));
    s->addBtnInGUI(1, replacement);
    EXPECT_EQ(s->getButton(1), replacement);
}

// A screen deletes the buttons it keeps, once each, and never one it only files: a list row's button
// outlives it.
TEST_F(TouchRoutingTest, AScreenDeletesTheButtonsItKeepsAndNoneItOnlyFiles) {
    int keptDeaths = 0;
    int rowDeaths = 0;
    auto row = std::make_unique<CountedButton>(0, &rowDeaths);
    auto s = screen("A", 2, false, {});
    s->addButton(new CountedButton(0, &keptDeaths), 1);
    BaseButton* kept = s->keepBtnInGUI(2, new CountedButton(2, &keptDeaths));
    s->keepBtnInGUI(2, kept);
    s->keepButton(new CountedButton(0, &keptDeaths));  // kept, never filed
    s->addBtnInGUI(3, row.get());
    EXPECT_EQ(s->getButton(3), row.get());

    s->removeButton(1);
    EXPECT_EQ(s->getButton(1), nullptr);
    EXPECT_EQ(keptDeaths, 1);
    s->removeButton(3);
    EXPECT_EQ(s->getButton(3), nullptr);
    s->addBtnInGUI(3, row.get());
    s.reset();
    EXPECT_EQ(keptDeaths, 3);
    EXPECT_EQ(rowDeaths, 0);
}

}  // namespace
