// The button behaviours under the director's clock.
#include <cmath>
#include <functional>
#include <memory>

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/DragMoveBehavior.h"
#include "Gui/EmergeBehavior.h"
#include "Gui/Image.h"
#include "Gui/MoveBackBehavior.h"
#include "Gui/RepeatActionBehavior.h"
#include "Gui/SoundBehavior.h"
#include "Gui/StickBehavior.h"
#include "GuiTestSupport.h"
#include "Utility/GameConfig.h"
#include "engine/director/Director.h"

using namespace eng;
using guitest::RecordingScreen;
using Log = std::vector<std::string>;

namespace {

// Puts two buttons on screen "A", id 1 at (200, 200) and id 2 at (600, 200), far enough apart that
// a tap on one 100-wide picture can't land on the other. button is borrowed: nothing here deletes
// it. The screen itself is a fixture member, so it is destroyed after TearDown has already reset
// the engine.
class BehaviorTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        s = std::make_unique<RecordingScreen>("A");
        s->initWithParent(2, false);
        // Shown without the animation because the tests touch the buttons straight away, with no
        // step in between.
        s->showWithoutAnimation();
        button = s->addButton(1, "btn_bg.png");
        button->setPosition(200, 200);
        s->addButton(2, "btn_bg.png")->setPosition(600, 200);
    }
    std::unique_ptr<RecordingScreen> s;
    BaseButton* button = nullptr;
};

// With the setting on, taps work in pairs: the first raises touchCount to 1 and the screen hears
// only "touched", the second brings "release" and puts the count back to 0. The third tap shows
// that a finished pair leaves nothing behind.
TEST_F(BehaviorTest, DoubleTouchWithTheSettingOnAsksForASecondTap) {
    GameConfig::shared()->setConfigDoubleRuby(true);
    button->addBehavior(new DoubleTouchBehavior());
    tap(Point(200, 200));
    EXPECT_TRUE(s->log.back() == "A:touched 1");
    EXPECT_EQ(button->touchCount, 1);
    EXPECT_GT(button->image->getNumberOfRunningActions(), 0u);  // the pulse asks for the second tap
    tap(Point(200, 200));
    EXPECT_EQ(s->log.back(), "A:release 1");
    EXPECT_EQ(button->touchCount, 0);
    EXPECT_EQ(button->image->getNumberOfRunningActions(), 0u);
    tap(Point(200, 200));  // a third tap pulses again
    EXPECT_EQ(s->log.back(), "A:touched 1");

    s->hide();  // hidden between the taps: two taps again
    s->showWithoutAnimation();
    EXPECT_EQ(button->touchCount, 0);
    tap(Point(200, 200));
    EXPECT_EQ(s->log.back(), "A:touched 1");
}

TEST_F(BehaviorTest, DoubleTouchWithTheSettingOffReleasesEveryTapAndIgnoresADisabledImage) {
    GameConfig::shared()->setConfigDoubleRuby(false);
    button->addBehavior(new DoubleTouchBehavior());
    for (int i = 0; i < 3; ++i) {
        tap(Point(200, 200));
        EXPECT_EQ(s->log.back(), "A:release 1");
    }
    button->image->setDisable();  // greyed only: still touchable
    // Read just before the tap and compared afterwards, so the check is that a greyed image leaves
    // the state unchanged, whatever its values were.
    int count = button->touchCount;
    bool release = button->releaseEnabled;
    tap(Point(200, 200));
    EXPECT_EQ(button->touchCount, count);
    EXPECT_EQ(button->releaseEnabled, release);
}

// The first repeat comes 0.2 s into the hold, and gap n after it lasts max(0.05, 0.2 - 0.01 * n).
// Gap 1 is 0.19 s, which puts the second repeat at 0.39 s; the floor is reached at gap 15, about 2
// s into the hold. The tolerance of 0.011 is one 0.01 s frame plus rounding, since a repeat can
// only fire on a frame.
TEST_F(BehaviorTest, HoldToRepeatSpeedsUpToItsFloor) {
    button->addBehavior(new RepeatActionBehavior(s.get()));
    std::vector<double> at;
    auto* director = Director::getInstance();
    begin(Point(200, 200));
    // Taken after the press, so the times in at count from the moment the finger went down.
    double start = director->getTotalTime();
    size_t seen = 0;
    for (int i = 0; i < 400; ++i) {  // 4 s in 0.01 s frames
        director->step(0.01f);
        // Notes at most one time per frame. The shortest gap, 0.05 s, spans five frames, so two
        // repeats don't share one, and at[n] is the time of actions[n].
        if (s->actions.size() > seen) {
            seen = s->actions.size();
            at.push_back(director->getTotalTime() - start);
        }
    }
    end(Point(200, 200));
    // Fatal on purpose: the lines below index at[0] and at[1], which a shorter list would not
    // have.
    ASSERT_GE(at.size(), 20u);
    EXPECT_NEAR(at[0], 0.2, 0.011);
    EXPECT_NEAR(at[1], 0.39, 0.011);
    for (size_t n = 1; n < at.size(); ++n) {
        double expected = std::max(0.05, 0.2 - 0.01 * n);
        EXPECT_NEAR(at[n] - at[n - 1], expected, 0.011) << "gap " << n;
        // The count handed to onButtonAction starts at 0 for the first repeat and rises by one
        // with each.
        EXPECT_EQ(s->actions[n], static_cast<int>(n));
    }
    EXPECT_EQ(s->actions[0], 0);
    EXPECT_EQ(s->log.back(), "A:release 1");  // the release still reaches the screen

    size_t repeats = s->actions.size();
    step(1.0f);
    EXPECT_EQ(s->actions.size(), repeats);  // released: no more repeats
}

// A tap takes no time on the director's clock, so it ends before the first repeat is due at 0.2 s.
// In the second half 0.25 s of holding gives one repeat, and the next, due at 0.39 s, must not
// come once the press is cancelled.
TEST_F(BehaviorTest, HoldToRepeatStopsForAShortTapAndForAPressOnAnotherButton) {
    button->addBehavior(new RepeatActionBehavior(s.get()));
    tap(Point(200, 200));
    step(1.0f);
    EXPECT_TRUE(s->actions.empty());

    begin(Point(200, 200), 1);
    step(0.25f);
    EXPECT_EQ(s->actions.size(), 1u);
    // Sent straight to the dispatcher, since the fixture has no helper for a cancelled touch. It
    // must carry finger id 1, the one that began the press; the tap after it uses finger 2.
    Director::getInstance()->getTouchDispatcher()->touchesCancelled({{1, Point(200, 200)}});
    tap(Point(600, 200), 2);  // the stale press is cancelled
    step(1.0f);
    EXPECT_EQ(s->actions.size(), 1u);
}

// A behaviour whose hook takes every behaviour off its button, as a row that rebuilds itself does.
struct Rebuilding : BaseBehavior {
    explicit Rebuilding(Log& into) : log(into) {}
    void onTouchBegan(Touch*, BaseButton* owner) override {
        log.push_back("rebuild");
        // This removes the very behaviour whose hook is running, and the next line still uses its
        // log member. The button therefore has to keep removed behaviours alive until the hook
        // returns, while already reporting an empty list.
        owner->removeAllBehavior();
        log.push_back("still here " + std::to_string(owner->getBehaviors().size()));
    }
    Log& log;
};
// Writes its name when the touch reaches it, so the log shows the order of the walk and who was
// left out.
struct Noting : BaseBehavior {
    Noting(Log& into, std::string what) : log(into), name(std::move(what)) {}
    void onTouchBegan(Touch*, BaseButton*) override { log.push_back(name); }
    Log& log;
    std::string name;
};

TEST_F(BehaviorTest, AHookThatRemovesTheBehavioursEndsTheWalkWithoutRunningTheRemovedOnes) {
    Log log;
    button->addBehavior(new Noting(log, "first"));
    button->addBehavior(new Rebuilding(log));
    button->addBehavior(new Noting(log, "after"));
    tap(Point(200, 200));
    EXPECT_EQ(log, (Log{"first", "rebuild", "still here 0"}));
    EXPECT_TRUE(button->getBehaviors().empty());
    EXPECT_EQ(s->log.back(), "A:release 1");

    // A behaviour added after the clearing gets the next touch, so the broken-off walk doesn't
    // leave the button deaf to new ones.
    button->addBehavior(new Noting(log, "new"));
    tap(Point(200, 200));
    EXPECT_EQ(log.back(), "new");
}

// The screen's repeated action takes the held button away.
class RemovingScreen : public RecordingScreen {
  public:
    RemovingScreen() : RecordingScreen("R") {}
    void onButtonAction(int id, int count) override {
        // Recorded before the removal, so the list keeps the count of the repeat that took the
        // button away.
        RecordingScreen::onButtonAction(id, count);
        removeButton(id);
    }
};

// The behaviour belongs to the button that its own action removes. A hold of 1 s would otherwise
// give several repeats (0.2 s, 0.39 s, 0.57 s and so on), so a single 0 in actions shows that the
// timer went with the button.
TEST_F(BehaviorTest, HoldToRepeatWhoseActionRemovesTheButtonStopsWithIt) {
    RemovingScreen r;
    r.initWithParent(3, false);
    r.showWithoutAnimation();
    BaseButton* held = r.addButton(5, "btn_bg.png");
    held->setPosition(400, 400);
    held->addBehavior(new RepeatActionBehavior(&r));
    begin(Point(400, 400));
    step(1.0f);
    EXPECT_EQ(r.actions, std::vector<int>{0});
    EXPECT_EQ(r.getButton(5), nullptr);
    // The finger lifts after its button has gone, and the dispatcher must cope with an end whose
    // target no longer exists.
    end(Point(400, 400));
    step(0.5f);
    EXPECT_EQ(r.actions.size(), 1u);
}

// The toolkit's sounds are the game's to play: each goes through the sound hook, at the moment of
// the touch the behaviour plays it at.
TEST_F(BehaviorTest, ButtonSoundsGoThroughTheSoundHook) {
    guitest::ToolkitHooks hooks;
    Log played;
    // The hook captures played by reference, so it must not outlast this test; the destructor of
    // hooks puts the earlier ones back when the scope ends.
    BaseGUI::hooks.playEffect = [&](const char* id) { played.push_back(id); };
    auto sound = [](const char* id) {
        auto* behaviour = new SoundBehavior();
        behaviour->soundId = id;
        return behaviour;
    };
    // One row of the table: pressed and released are the exact sounds expected from each half of
    // the touch, and an empty list means silence.
    struct Case {
        const char* what;
        // A function rather than a ready object, so each row builds its behaviour inside the loop,
        // just before a button receives it.
        std::function<BaseBehavior*()> make;
        bool greyed;
        Log pressed;
        Log released;
    };
    const std::vector<Case> cases = {
        {"its own sound on press", [&] { return sound("func_harvest"); }, false, {"func_harvest"}, {}},
        {"greyed, still on press", [&] { return sound("func_harvest"); }, true, {"func_harvest"}, {}},
        {"no sound id", [&] { return sound(""); }, false, {}, {}},
        {"bubble clicks on release", [] { return new BubbleBehavior(); }, false, {}, {"func_click_button"}},
        {"greyed bubble is silent", [] { return new BubbleBehavior(); }, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseButton* b = s->addButton(7, "btn_bg.png");
        b->setPosition(400, 400);
        b->addBehavior(c.make());
        if (c.greyed) b->image->setDisable();
        // Cleared after the button is set up and again before the release, so each check sees the
        // sounds of its own half only.
        played.clear();
        begin(Point(400, 400));
        EXPECT_EQ(played, c.pressed);
        played.clear();
        end(Point(400, 400));
        EXPECT_EQ(played, c.released);
        // The next row reuses id 7 and the same point, so this button has to go first.
        s->removeButton(7);
    }

    // Held, every repeat clicks: at 0.2 s and 0.39 s.
    button->addBehavior(new RepeatActionBehavior(s.get()));
    played.clear();
    begin(Point(200, 200));
    // Holds past the repeats at 0.2 s and 0.39 s but ends before the third at 0.57 s. Two clicks
    // in total also means the release adds none of its own.
    step(0.45f);
    end(Point(200, 200));
    EXPECT_EQ(played, (Log{"func_click_button", "func_click_button"}));
    EXPECT_EQ(s->actions.size(), 2u);
}

// Combines lift, drag, return, sound and arrow on one button. The picture rises to z-order 2 and
// its arrow hides while it is carried; the release restores both at once, and the slide home needs
// time.
TEST_F(BehaviorTest, ContextItemRisesFollowsTheFingerAndSlidesHome) {
    auto* sound = new SoundBehavior();
    sound->soundId = "func_click_button";
    button->addBehavior(new EmergeBehavior());
    button->addBehavior(new MoveBackBehavior());
    button->addBehavior(new DragMoveBehavior());
    button->addBehavior(sound);
    auto* stick = new StickBehavior();
    button->addBehavior(stick);
    Image* image = button->image;
    // The arrow exists as soon as the behaviour is added; the test stops here without it, because
    // it is dereferenced below.
    ASSERT_NE(stick->getArrow(), nullptr);
    EXPECT_EQ(image->getZOrder(), 1);

    begin(Point(200, 200));
    EXPECT_FLOAT_EQ(image->getPosition().y, 210.0f);  // lifted by 10
    for (int i = 1; i <= 5; ++i) {
        move(Point(200 + 40 * i, 200 + 20 * i));
        step(0.025f);
        EXPECT_EQ(image->getZOrder(), 2);
        EXPECT_FALSE(stick->getArrow()->isVisible());
    }
    // Five moves of (40, 20) from (200, 200) end at (400, 300). The picture is exactly under the
    // finger, so the lift of 10 is not carried along.
    EXPECT_EQ(image->getPosition(), Point(400, 300));
    end(Point(400, 300));
    EXPECT_EQ(image->getZOrder(), 1);
    EXPECT_TRUE(stick->getArrow()->isVisible());
    step(0.3f);
    EXPECT_EQ(image->getPosition(), Point(200, 200));
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
}

TEST_F(BehaviorTest, DisabledContextItemNeitherLiftsNorShowsItsArrowButStillGoesHome) {
    button->addBehavior(new EmergeBehavior());
    button->addBehavior(new MoveBackBehavior());
    auto* stick = new StickBehavior();
    button->addBehavior(stick);
    button->image->setDisable();
    begin(Point(200, 200));
    EXPECT_FLOAT_EQ(button->image->getPosition().y, 200.0f);
    // Moved by hand because this button has no drag behaviour. The release must still send the
    // picture back to (200, 200), where it was at the press.
    button->image->setPos(250, 250);
    move(Point(250, 250));
    end(Point(250, 250));
    EXPECT_FALSE(stick->getArrow()->isVisible());
    step(0.3f);
    EXPECT_EQ(button->image->getPosition(), Point(200, 200));

    button->setEnable(false);  // disabling hides the arrow through setVisible
    EXPECT_FALSE(stick->getArrow()->isVisible());
}

}  // namespace
