// The stand's password lock against the stand-in server: every answer of the lock commands comes back
// through the dispatcher to the put-on-sale screen's lock tab, which tells the player, closes or reopens
// the password popup and redraws the tab.
#include <gtest/gtest.h>

#include <string>

#include "Effect/EffectMgr.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/GuiCreateLockPassShop.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Network/packet/CommandId.h"
#include "SingletonBase.h"
#include "Utility/AuthenticShopObj.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/eng.h"
#include "engine/ui/EditBox.h"
#include "gui/GuiTestSupport.h"
#include "server/standin/StandLockScenario.h"
#include "support/SessionFixture.h"

namespace roadshoptest {
namespace {

using standin::StandLockScenario;

// The server's clock for these tests, in seconds. The end of a wait is an absolute time on this
// clock: a wait of 600 seconds ends at 1700000600.
constexpr long long kServerTime = 1700000000LL;

// Builds only the two screens that the lock passes through and hangs them on the manager by hand;
// initGUI is not called. A test presses buttons by calling the screens' handlers, lets the session
// carry the request to lockServer, and reads the result from both ends.
class StandLockServer : public nettest::SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(960, 640);
        eng::Director::getInstance()->setGLView(view);
        ScreenUtils::share()->setupScreenScale();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        // The frames are registered by name and size before the two screens are built further
        // down.
        guitest::addFrame("bg_common_popup.png", 400, 300);
        guitest::addFrame("guiRoadShop/create_bg.png", 800, 500);
        guitest::addFrame("guiRoadShop/bg_input_text.png", 400, 60);
        guitest::addFrame("bg/btn_bg_1.png", 120, 50);
        guitest::addFrame("guiOrderTable/btnCloseInfo.png", 50, 50);
        guitest::addFrame("guiSetting/btn_close.png", 50, 50);
        config = new Config();
        config->readAllConfig();
        // The session made the helpers when it was first made; a suite before may have dropped them.
        if (!utility) utility = ownUtility = new Utility();
        effMgr = new EffectMgr();
        guiMgr = new GUIMgr();
        // These pointers are filled here rather than by the manager, so TearDown has to delete and
        // clear them itself.
        guiMgr->creatNewSale = new GUICreatNewSale();
        guiMgr->creatNewSale->initWithParent(2, true);
        guiMgr->createLockPassShop = new GuiCreateLockPassShop();
        guiMgr->createLockPassShop->initWithParent(3, true);
        game->graphicsReady = true;  // the screens of the start-up are not here
        // The clock and the lock commands are in place before the login, so the session never runs
        // against a server without them.
        server.scenario().serverTime = kServerTime;
        lockServer.install(server);
        // The login comes last. If it fails, the test body is skipped but TearDown still runs, and
        // everything it deletes has already been made.
        ASSERT_TRUE(logIn());
    }
    void TearDown() override {
        // Both screens go while the manager still exists, and their pointers are cleared before it
        // is deleted, so it is left with no dangling pointer to either.
        delete guiMgr->creatNewSale;
        delete guiMgr->createLockPassShop;
        guiMgr->creatNewSale = nullptr;
        guiMgr->createLockPassShop = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        effMgr->release();
        effMgr = nullptr;
        // ownUtility is set only when SetUp had to make the helper. A helper that was already
        // there stays in place for the next suite, and deleting the null pointer then does
        // nothing.
        if (ownUtility) utility = nullptr;
        delete ownUtility;
        delete config;
        config = nullptr;
        RoadShopMng::purge();
        SingletonBase::destroyAll();
        SessionTest::TearDown();
        // The layers go last, after the base fixture, because they were the parents the screens
        // were built on.
        delete layerMgr;
        layerMgr = nullptr;
    }

    GUICreatNewSale* sale() { return guiMgr->creatNewSale; }
    GuiCreateLockPassShop* popup() { return guiMgr->createLockPassShop; }
    AuthenticShopObj* lock() { return dataMgr->getAuthenShop(); }
    BaseButton* button(int id) { return sale()->getButton(id); }

    // The put-on-sale screen opened on its lock tab, as the player does from the stand.
    void openLockTab() {
        sale()->show(0, GUICreatNewSale::TYPE_ROAD_SHOP);
        sale()->onButtonRelease(GUICreatNewSale::BTN_TAB_LOCK, nullptr);
    }
    // Calls the release handler directly, without a touch. Whether a player could reach the button
    // is therefore checked separately, through getVisible and isEnable.
    void press(int id) { sale()->onButtonRelease(id, nullptr); }
    // Types an entry into the password popup and confirms it.
    void enter(const std::string& text) {
        popup()->getEditBox()->setText(text.c_str());
        popup()->onButtonRelease(GuiCreateLockPassShop::BTN_CONFIRM, nullptr);
    }
    // Waits for the floating text of the server's answer, then for it to fly off so that the next
    // answer is seen on its own.
    bool told(const char* key) {
        // The expected text is looked up by its key, so the tests do not depend on the wording.
        const std::string text = CCLocalizedString(key, key);
        // The result is kept before the second wait, which only clears the layer and does not
        // change what is returned.
        const bool seen = nettest::stepUntil([&] { return floats(text) > 0; });
        nettest::stepUntil([&] { return floats("") == 0; });
        return seen;
    }
    // Floating texts on the answer layer; all of them for an empty text.
    static int floats(const std::string& text) {
        int n = 0;
        // Only direct children of the layer are examined, so a label nested inside a screen on the
        // same layer is not counted.
        for (eng::Node* child : layerMgr->getLayerByIndex(3)->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child)) n += text.empty() || label->getString() == text;
        return n;
    }
    // A lock the player made in an earlier session, as the player information reports it.
    void madeBefore(int state = LOCK_SHOP_LOCKED) {
        // Password "farmer1", with "CAT" as the answer to question 2. The cast needs the client's
        // lock states and the server's to be numbered alike.
        lockServer.setLock("farmer1", 2, "CAT", static_cast<StandLockScenario::State>(state));
        // The login is already over when a test calls this, so the client's copy has to be set
        // here to agree with the server.
        lock()->init(state, 0);
    }

    // Holds the server's side of the lock: state, password and answer. Each test has its own
    // fixture object, so no lock carries over from one test to the next.
    StandLockScenario lockServer;
    Utility* ownUtility = nullptr;
};

TEST_F(StandLockServer, CreatingOpeningAndClearingTheLock) {
    openLockTab();
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_NO_LOCK);
    EXPECT_TRUE(button(GUICreatNewSale::BTN_CREATE_LOCK)->getVisible());
    EXPECT_FALSE(button(GUICreatNewSale::BTN_UNLOCK)->getVisible());

    press(GUICreatNewSale::BTN_CREATE_LOCK);
    // One entry for each step of the popup: the password, the password again, then the answer to
    // the secret question.
    enter("farmer1");
    enter("farmer1");
    enter("DOG");
    ASSERT_TRUE(told("txt_text_create_pass_sucess"));
    EXPECT_EQ(lockServer.state(), StandLockScenario::kLocked);
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_HAS_LOCK);
    EXPECT_TRUE(button(GUICreatNewSale::BTN_UNLOCK)->getVisible());
    EXPECT_TRUE(button(GUICreatNewSale::BTN_UNLOCK)->isEnable()) << "a new lock leaves the stand locked";

    // A wrong password is told and the password step comes back.
    press(GUICreatNewSale::BTN_UNLOCK);
    enter("wrong12");
    ASSERT_TRUE(told("txt_text_invalid_pass_lock"));
    EXPECT_TRUE(lock()->isLockingShop());
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->getStep(), LOCK_GUI_OPEN);
    enter("farmer1");
    ASSERT_TRUE(told("txt_text_unlock_success_shop"));
    // Opening keeps the lock and its password: the state is kOpened, not kNone, and clearing it
    // below still asks for the password.
    EXPECT_EQ(lockServer.state(), StandLockScenario::kOpened);
    EXPECT_EQ(sale()->getProductType(), GUICreatNewSale::PRODUCT_SILO) << "back to the silo's list";

    // The successful opening moved the screen to the silo's list, so the lock tab has to be chosen
    // again.
    press(GUICreatNewSale::BTN_TAB_LOCK);
    EXPECT_FALSE(button(GUICreatNewSale::BTN_UNLOCK)->isEnable()) << "an opened stand needs no opening";
    press(GUICreatNewSale::BTN_CLEAR_LOCK);
    enter("farmer2");
    ASSERT_TRUE(told("txt_text_invalid_pass_lock"));
    EXPECT_EQ(popup()->getStep(), LOCK_GUI_CLEAR);
    enter("farmer1");
    ASSERT_TRUE(told("txt_text_clear_lock_success"));
    EXPECT_EQ(lockServer.state(), StandLockScenario::kNone);
    EXPECT_FALSE(lock()->isCreatedLock());
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_NO_LOCK);
    EXPECT_TRUE(button(GUICreatNewSale::BTN_CREATE_LOCK)->getVisible());
}

TEST_F(StandLockServer, AWrongOldPasswordAsksForItAgain) {
    madeBefore();
    openLockTab();
    ASSERT_EQ(sale()->getLockTabState(), LOCK_GUI_HAS_LOCK);
    press(GUICreatNewSale::BTN_EDIT_LOCK);
    // Old password, new password, new password again. The wrong old one is reported only after the
    // third entry, and the popup then returns to its first step, so all three are typed again
    // below.
    for (const char* entry : {"farmer9", "newpass1", "newpass1"}) enter(entry);
    ASSERT_TRUE(told("txt_error_old_pass_lock_shop"));
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->getStep(), LOCK_GUI_CHANGE_OLD);
    EXPECT_EQ(lockServer.password(), "farmer1");

    for (const char* entry : {"farmer1", "newpass1", "newpass1"}) enter(entry);
    ASSERT_TRUE(told("txt_text_new_pass_sucess"));
    EXPECT_EQ(lockServer.password(), "newpass1");
    EXPECT_TRUE(lock()->isLockingShop()) << "a new password leaves the lock as it was";
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_HAS_LOCK);
}

TEST_F(StandLockServer, AForgottenPasswordIsAnsweredWithTheSecretQuestion) {
    madeBefore();
    // Set before the request, because the end of the wait comes back with its answer.
    lockServer.setWaitSeconds(600);
    openLockTab();
    press(GUICreatNewSale::BTN_FORGET_PASS);
    ASSERT_EQ(popup()->getStep(), LOCK_GUI_FORGET);
    popup()->onButtonRelease(GuiCreateLockPassShop::BTN_CONFIRM, nullptr);
    ASSERT_TRUE(told("txt_text_forget_pass_sucesss"));
    EXPECT_FALSE(popup()->isVisible()) << "the answer closes the popup";
    EXPECT_TRUE(lock()->isForgetingPass());
    EXPECT_EQ(lock()->getTimeNextPass(), kServerTime + 600);
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_FORGET);
    EXPECT_TRUE(sale()->getAnswerButton()->getVisible());
    EXPECT_NE(sale()->getLockNotice()->getString().find(utility->convertToStringTime2(600)),
              std::string::npos);

    // The answer button goes straight to the question while the wait runs; the first is not the one.
    press(GUICreatNewSale::BTN_CONFIRM_LOCK);
    ASSERT_EQ(popup()->getStep(), LOCK_GUI_FORGET_ANSWER);
    // The word is right but belongs to question 2, and the popup is still at the first one: the
    // answer counts only together with its question.
    enter("CAT");
    ASSERT_TRUE(told("txt_error_invalid_answer_secret_lock_shop"));
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->getStep(), LOCK_GUI_FORGET_ANSWER);
    EXPECT_TRUE(popup()->getButton(GuiCreateLockPassShop::BTN_CONFIRM)->getVisible());
    popup()->doNextQuest();
    enter("CAT");
    ASSERT_TRUE(told("txt_text_forget_pass_sucesss"));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(lock()->isCreatedLock());
    EXPECT_EQ(lock()->getTimeNextPass(), 0);
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_NO_LOCK);
}

TEST_F(StandLockServer, TheEndOfTheWaitIsAskedForAgainUntilTheServerGrantsIt) {
    madeBefore();
    lockServer.setWaitSeconds(600);
    openLockTab();
    press(GUICreatNewSale::BTN_FORGET_PASS);
    popup()->onButtonRelease(GuiCreateLockPassShop::BTN_CONFIRM, nullptr);
    ASSERT_TRUE(told("txt_text_forget_pass_sucesss"));
    // The screen is closed so that the next show meets the changed clock.
    sale()->hide();

    // The device's clock runs ahead of the server's: the server refuses, the wait is kept.
    game->currentTime = kServerTime + 601;
    sale()->show(0, GUICreatNewSale::TYPE_ROAD_SHOP);
    ASSERT_TRUE(server.waitForCommand(cmd::kDoneTimeForgetPass, 1));
    ASSERT_TRUE(nettest::stepUntil([&] { return lock()->getTimeNextPass() == kServerTime + 600; }));
    EXPECT_TRUE(lock()->isForgetingPass());
    sale()->hide();

    // Now the server's clock has passed the end as well, 601 against 600, so the same request is
    // granted and the lock is removed at both ends.
    server.scenario().serverTime = kServerTime + 601;
    openLockTab();
    ASSERT_TRUE(server.waitForCommand(cmd::kDoneTimeForgetPass, 2));
    ASSERT_TRUE(told("txt_text_forget_pass_sucesss"));
    EXPECT_FALSE(lock()->isCreatedLock());
    EXPECT_EQ(sale()->getLockTabState(), LOCK_GUI_NO_LOCK);
    EXPECT_EQ(lockServer.state(), StandLockScenario::kNone);
}

}  // namespace
}  // namespace roadshoptest
