// The tutorial overlay and its arrow: talks, demonstrations and the farewell, hiding for the level-up
// screen, the market names of the demonstrations and the arrow of action steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Hud/GUIUpLevel.h"
#include "Game/MapLayer.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialFixture.h"

namespace {

using tuttest::TutorialSession;

class TutorialOverlay : public TutorialSession {
  protected:
    ConfigTutorial demonstration() const {
        ConfigTutorial s;
        s.type = ConfigTutorial::kDemonstration;
        s.animation = "tut_chicken";
        s.key_animation = "1";
        s.title_tut = "tut_title_end";
        return s;
    }
};

TEST(TutorialOverlayNames, DemonstrationsTakeTheirMarketsSuffix) {
    struct Case {
        const char* name;
        int market;
        const char* shown;
    };
    const Case cases[] = {
        {"tut_chicken", 0, "tut_chicken"},     {"tut_chicken", 3, "tut_chicken_th"},
        {"tut_machine", 2, "tut_machine_id"},  {"tut_minemap", 1, "tut_minemap_eng"},
        {"tut_minemap", 4, "tut_minemap_eng"}, {"tut_chicken", 5, "tut_chicken"},
        {"other_movie", 3, "other_movie"},
    };
    for (const Case& c : cases) EXPECT_EQ(GUITutorial::animationName(c.name, c.market), c.shown) << c.market;
}

TEST(TutorialTipBubble, StandsByItsCharacterWholeOnTheFrameAndOffWhatThePlayerMustSee) {
    const eng::Size bubble(240, 120), frame(960, 640);
    auto covers = [&](const eng::Point& centre, const eng::Rect& part) {
        const float across =
            std::min(centre.x + 120, part.getMaxX()) - std::max(centre.x - 120, part.getMinX());
        const float up = std::min(centre.y + 60, part.getMaxY()) - std::max(centre.y - 60, part.getMinY());
        return across > 1 && up > 1;
    };
    auto inFrame = [&](const eng::Point& c) {
        return c.x >= 120 && c.x <= frame.width - 120 && c.y >= 60 && c.y <= frame.height - 60;
    };
    const eng::Point character(400, 300), aboveRight(520, 420);
    EXPECT_EQ(NPCIntroMap::bubbleCentre(character, bubble, frame), aboveRight) << "as if it spoke it";
    EXPECT_EQ(NPCIntroMap::bubbleCentre({900, 620}, bubble, frame), eng::Point(840, 580)) << "in the corner";
    struct Case {
        const char* what;
        eng::Point at;
        eng::Rect part;
    };
    const Case cases[] = {
        {"an object's window with its title", character, eng::Rect(500, 400, 140, 40)},
        {"the balances in the top right corner", eng::Point(900, 620), eng::Rect(720, 440, 240, 200)},
        {"the arrow over the target", character, eng::Rect(380, 330, 64, 80)},
    };
    for (const Case& c : cases) {
        const eng::Point centre = NPCIntroMap::bubbleCentre(c.at, bubble, frame, {c.part});
        EXPECT_FALSE(covers(centre, c.part)) << c.what;
        EXPECT_TRUE(inFrame(centre)) << c.what;
        EXPECT_LE(centre.distance(NPCIntroMap::bubbleCentre(c.at, bubble, frame)), 2 * bubble.width)
            << c.what;
    }
    // With no room anywhere it stands where it would.
    EXPECT_EQ(NPCIntroMap::bubbleCentre(character, bubble, frame, {eng::Rect(0, 0, 960, 640)}), aboveRight);
}

TEST_F(TutorialOverlay, ADemonstrationWithoutEventsIsClosedByATapOutsideAndCompletesItsStep) {
    ASSERT_TRUE(loadAtStep(0));
    ASSERT_EQ(tutorialMgr->indexStepCur, 0);
    overlay()->initWithTutMov(demonstration());
    EXPECT_TRUE(overlay()->isVisible());
    ASSERT_NE(overlay()->getAnimation(), nullptr);
    EXPECT_FALSE(overlay()->getButton(GUITutorial::kCheck)->getVisible())
        << "the check button waits for an event";
    EXPECT_TRUE(overlay()->hasPendingStepBonus());
    overlay()->hide();  // what a tap outside the background does on the fogged screen
    EXPECT_FALSE(overlay()->hasPendingStepBonus());
    EXPECT_EQ(tutorialMgr->indexStepCur, 1) << "closing completed the step";
}

TEST_F(TutorialOverlay, TheFirstAnimationEventBringsTheCheckButton) {
    ASSERT_TRUE(loadAtStep(0));
    overlay()->initWithTutMov(demonstration());
    overlay()->onAnimationEvent(0, "1");
    EXPECT_TRUE(overlay()->getButton(GUITutorial::kCheck)->getVisible());
    overlay()->onButtonRelease(GUITutorial::kCheck, nullptr);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(tutorialMgr->indexStepCur, 1);
}

TEST_F(TutorialOverlay, HiddenForTheLevelUpScreenTheStepStaysOpen) {
    ASSERT_TRUE(loadAtStep(0));
    ASSERT_TRUE(overlay()->isVisible());
    overlay()->hideGui();
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_TRUE(overlay()->hasPendingStepBonus());
    EXPECT_EQ(tutorialMgr->indexStepCur, 0);
    overlay()->show();
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getIntroLabel()->getString(), text("tut_intro_1")) << "the same talk comes back";
}

// The sowing step's experience raises the level as the step ends: the level-up screen opens over the
// next action step, which shows only its arrow, and closing it brings back no empty overlay.
TEST_F(TutorialOverlay, ALevelUpOverAnActionStepLeavesTheOverlayHiddenWhenItCloses) {
    ASSERT_TRUE(loadAtStep(0));
    overlay()->hide();
    ASSERT_EQ(step(1).cmd_action, cmd::kSeedingOnField);
    ASSERT_GT(step(1).exp, 0);
    act(cmd::kSeedingOnField);
    ASSERT_TRUE(guiMgr->upLevel->isVisible());
    ASSERT_EQ(tutorialMgr->indexStepCur, 2);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(tutorialMgr->hideForUpLevel);
    guiMgr->upLevel->onButtonRelease(GUIUpLevel::BTN_CLOSE, nullptr);
    EXPECT_FALSE(guiMgr->upLevel->isVisible());
    EXPECT_FALSE(overlay()->isVisible()) << "the feeding step shows only its arrow";
    EXPECT_TRUE(overlay()->getArrow()->isVisible());
}

TEST_F(TutorialOverlay, TheFarewellGivesNothingWhenClosed) {
    ASSERT_TRUE(loadAtStep(0));
    overlay()->setPendingStepBonus(false);
    overlay()->finishTutorial();
    EXPECT_FALSE(overlay()->hasPendingStepBonus());
    const int gold = dataMgr->getMyInfo()->getGold();
    overlay()->hide();
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);
    EXPECT_EQ(tutorialMgr->indexStepCur, 0);
}

TEST_F(TutorialOverlay, AnActionStepPointsTheArrowAtItsTileOrNowhere) {
    ASSERT_TRUE(loadAtStep(15));
    MapLayer* map = game->world->getMapLayer();
    ConfigTutorial s;
    s.type = ConfigTutorial::kAction;
    s.cmd_action = cmd::kSeedingOnField;
    Image* arrow = overlay()->getArrow();
    // An object's picture stands on its footprint: the arrow points at the footprint's middle; a tile
    // without an object is pointed at itself.
    struct Case {
        eng::Point tile;
        eng::Point aimed;
    };
    const Case cases[] = {{{10, 9}, {10.5f, 9.5f}},   // a field, one tile
                          {{13, 9}, {14.5f, 10.5f}},  // the bakery, three by three
                          {{26, 26}, {26, 26}}};      // open ground
    for (const Case& c : cases) {
        s.pos_map = c.tile;
        overlay()->initWithTutAction(s);
        ASSERT_TRUE(arrow->isVisible());
        EXPECT_EQ(arrow->getParent(), map) << "the arrow lives on the map layer";
        const eng::Point at = map->logicToLocation(c.aimed);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), at.x) << c.tile.x;
        EXPECT_FLOAT_EQ(arrow->getPositionY(), at.y + arrow->getHeight() / 2) << c.tile.x;
    }

    // Placing a bought object only scrolls; a step without a tile neither points nor scrolls.
    s.cmd_action = cmd::kPlaceObject;
    overlay()->initWithTutAction(s);
    EXPECT_FALSE(arrow->isVisible());
    const eng::Point scrolled = map->getPosition();
    s.cmd_action = cmd::kSeedingOnField;
    s.pos_map = eng::Point(0, 0);
    overlay()->initWithTutAction(s);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(map->getPosition(), scrolled);
}

}  // namespace

namespace {

// The map dragged so that the tip character left the frame: its bubble stays on the frame on the
// character's side, off the balances in the top right corner, wherever the character went.
TEST(TutorialTipBubble, ACharacterCarriedOffTheFrameLeavesTheCountersClear) {
    const eng::Size bubble(240, 120), frame(960, 640);
    const eng::Rect counters(716, 440, 244, 200);  // the balances, their Add buttons, the sale's clock
    const eng::Point carried[] = {{1400, 1000}, {2600, 700}, {1000, 900}, {1900, 2400}};
    for (const eng::Point& at : carried) {
        const eng::Point centre = NPCIntroMap::bubbleCentre(at, bubble, frame, {counters});
        const eng::Rect box(centre.x - 120, centre.y - 60, 240, 120);
        EXPECT_FALSE(box.intersectsRect(eng::Rect(counters.origin.x + 1, counters.origin.y + 1,
                                                  counters.size.width - 2, counters.size.height - 2)))
            << at.x << "," << at.y << ": over the counters at " << centre.x << "," << centre.y;
        EXPECT_TRUE(centre.x >= 120 && centre.x <= 840 && centre.y >= 60 && centre.y <= 580) << at.x;
        EXPECT_GE(centre.x, frame.width / 2) << at.x << ": on the character's side of the frame";
    }
}

// A window of the main screen's layer (the level-up screen) over the whole frame leaves no place clear
// of everything: the bubble still keeps off the main screen's panels.
TEST(TutorialTipBubble, UnderAWindowOverTheWholeFrameItStillKeepsOffThePanels) {
    const eng::Size bubble(240, 120), frame(960, 640);
    const eng::Rect window(80, 40, 800, 560), findTicket(840, 490, 120, 50), level(363, 606, 260, 32);
    for (const eng::Point& at : {eng::Point(608, 320), eng::Point(360, 480)}) {
        const eng::Point centre = NPCIntroMap::bubbleCentre(at, bubble, frame, {window}, {findTicket, level});
        const eng::Rect box(centre.x - 119, centre.y - 59, 238, 118);
        EXPECT_FALSE(box.intersectsRect(findTicket)) << at.x << ": over the Find Ticket button";
        EXPECT_FALSE(box.intersectsRect(level)) << at.x << ": over the level bar";
        EXPECT_LE(centre.distance(NPCIntroMap::bubbleCentre(at, bubble, frame)), bubble.width) << at.x;
    }
}

class TutorialDemonstration : public TutorialSession {
  protected:
    void TearDown() override {
        ConfigBuild::LANGUAGE_VERSION = market;
        TutorialSession::TearDown();
    }
    const int market = ConfigBuild::LANGUAGE_VERSION;
};

// A demonstration the package cannot play (no animation of that name, or none of that movement)
// still shows its check button, which completes the step, and says so in the log.
TEST_F(TutorialDemonstration, OneThatCannotBePlayedShowsItsCheckAllTheSame) {
    ASSERT_TRUE(loadAtStep(0));
    struct Case {
        const char* animation;
        const char* movement;
    };
    for (const Case& c : {Case{"tut_nowhere", "1"}, Case{"tut_chicken", "no_such_movement"}}) {
        testsupport::LogCapture log;
        overlay()->setPendingStepBonus(false);
        ConfigTutorial s;
        s.type = ConfigTutorial::kDemonstration;
        s.animation = c.animation;
        s.key_animation = c.movement;
        s.title_tut = "tut_title_end";
        overlay()->initWithTutMov(s);
        EXPECT_TRUE(overlay()->getButton(GUITutorial::kCheck)->getVisible())
            << c.animation << " " << c.movement;
        EXPECT_TRUE(log.has("tutorial: no demonstration")) << c.animation << " " << c.movement;
    }
    const int index = tutorialMgr->indexStepCur;
    overlay()->onButtonRelease(GUITutorial::kCheck, nullptr);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(tutorialMgr->indexStepCur, index + 1) << "the check completed the step";
}

// The closing demonstration, replayed from the tip character in each market, plays the market's own
// animation, whose first event brings the check button.
TEST_F(TutorialDemonstration, TheClosingOnePlaysInEveryMarketAndItsCheckComes) {
    ASSERT_TRUE(loadAtStep(4));
    ASSERT_EQ(step(tutorialMgr->indexStepCur).type, ConfigTutorial::kDemonstration);
    const std::string name = step(tutorialMgr->indexStepCur).animation;
    for (int m = 0; m <= 5; ++m) {
        ConfigBuild::LANGUAGE_VERSION = m;
        tutorialMgr->showIntro();  // what a tap on the tip character does
        QELAnimation* animation = overlay()->getAnimation();
        ASSERT_NE(animation, nullptr) << "market " << m;
        EXPECT_EQ(animation->getArmature()->getName(), GUITutorial::animationName(name, m));
        EXPECT_TRUE(nettest::stepUntil([&] {
            return overlay()->getButton(GUITutorial::kCheck)->getVisible();
        })) << "market "
            << m << ": no check";
    }
    overlay()->onButtonRelease(GUITutorial::kCheck, nullptr);
    EXPECT_TRUE(nettest::stepUntil([&] { return tutorialMgr->isFinishTutorial(); }));
}

}  // namespace
