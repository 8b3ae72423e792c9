// The farewell in the home market: the tutorial's end starts auto play, whose dog-care offer opens
// once the player has closed the farewell, never over it.
#include <gtest/gtest.h>

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/GUIActiveAutoPlay.h"
#include "Game/Production/Farm.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "server/standin/AutoPlayScenario.h"
#include "server/standin/GuidanceScenario.h"
#include "support/PlayerSession.h"

namespace {

class TutorialFarewell : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        ConfigBuild::LANGUAGE_VERSION = 0;  // auto play is the home market's alone
        PlayerSession::SetUp();
        tutorialMgr = new TutorialMgr();
        tutorialMgr->readConfigTut();
        guidance.install(server);
        autoPlay.install(server);
    }
    void TearDown() override {
        frames(120);
        delete tutorialMgr;
        tutorialMgr = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
        Farm::discountTimeConst = 0;
        AutoPlayObject::isDidInLoopDogCare = AutoPlayObject::isDidInLoopUfos = false;
    }
    GUITutorial* overlay() const { return guiMgr->tutorial; }

    const int market = ConfigBuild::LANGUAGE_VERSION;
    standin::GuidanceScenario guidance;
    standin::AutoPlayScenario autoPlay;
};

TEST_F(TutorialFarewell, TheDogCareOfferOpensOnceTheFarewellIsClosed) {
    // A beginner at the closing demonstration, past the board's step; dog care never activated.
    server.scenario().newPlayerTutorialStep = 4;
    server.scenario().newPlayerLevel = 4;
    ASSERT_TRUE(loadOwnFarm());
    for (BaseGUI* screen : guiMgr->getScreenList())
        if (screen != overlay() && screen->isVisible() && screen->hasFog()) screen->hide();
    BaseButton* check = overlay()->getButton(GUITutorial::kCheck);
    ASSERT_TRUE(waitFor([&] { return check->getVisible(); }));
    tapOn(check);
    ASSERT_TRUE(waitFor([&] { return tutorialMgr->isFinishTutorial(); }));

    // The farewell is on show when auto play's data comes; the offer waits for it.
    GUIActiveAutoPlay* offer = guiMgr->activeAutoPlay;
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kGetDataAutoPlay).empty(); }));
    frames(80);
    EXPECT_FALSE(AutoPlayObject::share()->isActiveDogCare()) << "the data has come";
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_FALSE(offer->isVisible()) << "the offer opened over the farewell";

    // The tap meant for the farewell closes it; then the offer comes.
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    tapAt(eng::Point(visible.width / 2, visible.height / 2));
    EXPECT_FALSE(overlay()->isVisible());
    ASSERT_TRUE(within(10, [&] { return offer->isVisible(); })) << "the offer waited on after the farewell";
    EXPECT_EQ(offer->getKind(), standin::AutoPlayScenario::kDogCare);
}

}  // namespace
