// The main buttons as the screen manager creates them, and the confirm popup.
#include "Game/Friend/GUIFriend.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Hud/GUIMain.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "HudFixture.h"

namespace {

// Runs the main buttons inside the full set of screens, because their effect shows in the shop,
// the friend bar and the road shop. Frame sizes are registered before the screens are built, since
// the layout and tap areas under test depend on them. Taps go through the scene, and a listener
// behind the screens shows whether a touch got past them. The confirm popup is tested apart from
// the manager, with a recorder that collects its answers.
class MainButtonsTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // The shop panel at its own size, so that the slid-out shop button lies beside it.
        guitest::addFrame("guiShop/imageShopMarket.png", 400, 560);
        for (int tab = 1; tab <= 5; ++tab)
            guitest::addFrame("guiShop/btnTabShop" + std::to_string(tab) + ".png", 60, 80);
        // The friend bar and its button at their own sizes: the open bar is drawn, and the button
        // slides to its top edge, off the bar's face.
        guitest::addFrame("guiFriend/bgGuiFriend.png", 720, 150);
        guitest::addFrame("guiMain/buttonFriendMain.png", 80, 80);
        // A badge taller than half the shop button (100 x 40) stands out above it.
        guitest::addFrame("guiShop/iconNotifiyNewShop.png", 36, 36);
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        main = guiMgr->mainHud;
        // The player's own id is 5, which visit() treats as being at home.
        me()->setUId(5);
    }
    void TearDown() override {
        delete guiMgr;
        guiMgr = nullptr;
        HudTest::TearDown();
    }
    // Passing no player means home; otherwise dataMgr takes ownership of the visited one.
    // visitFriend comes last, so that the buttons are updated from the new state.
    void visit(int uid) {
        auto other = std::make_unique<UserInfo>();
        other->setUId(uid);
        dataMgr->showVisitedPlayer(uid == 5 ? nullptr : std::move(other));
        main->visitFriend();
    }
    bool shown(int id) { return main->getButton(id)->getVisible(); }

    // Borrowed from guiMgr, which deletes it in TearDown.
    GUIMain* main = nullptr;
};

TEST_F(MainButtonsTest, AVisitedFarmSwapsShopAndSettingsForTheWayHome) {
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(shown(GUIMain::BTN_BACK_HOME));
    EXPECT_FALSE(shown(GUIMain::BTN_TUT));

    visit(9);
    EXPECT_TRUE(shown(GUIMain::BTN_BACK_HOME));
    EXPECT_FALSE(shown(GUIMain::BTN_SHOP));
    EXPECT_FALSE(shown(GUIMain::BTN_SETTING));
    EXPECT_FALSE(shown(GUIMain::BTN_CHAT));
    EXPECT_TRUE(shown(GUIMain::BTN_FRIEND));

    // Home again: the chat tab stays away while the guild house is not open.
    visit(5);
    EXPECT_FALSE(shown(GUIMain::BTN_BACK_HOME));
    EXPECT_TRUE(shown(GUIMain::BTN_SHOP));
    EXPECT_TRUE(shown(GUIMain::BTN_SETTING));
    EXPECT_FALSE(shown(GUIMain::BTN_CHAT));
}

TEST_F(MainButtonsTest, BadgesKeepTheirNumberAndTheChatMarkReadsOne) {
    main->showNotifyShop(3);
    EXPECT_TRUE(main->getShopBadge()->getVisible());
    EXPECT_EQ(main->getShopBadgeLabel()->getString(), "3");
    // Zero neither hides the badge nor changes its number.
    main->showNotifyShop(0);
    EXPECT_TRUE(main->getShopBadge()->getVisible());
    EXPECT_EQ(main->getShopBadgeLabel()->getString(), "3");

    // Any count above zero would be a fair input here: 7 still reads as "1", while 0 hides the
    // chat badge.
    main->setVisibleNotifyChat(7);
    EXPECT_TRUE(main->getChatBadge()->getVisible());
    EXPECT_EQ(main->getChatBadgeLabel()->getString(), "1");
    main->setVisibleNotifyChat(0);
    EXPECT_FALSE(main->getChatBadge()->getVisible());
}

TEST_F(MainButtonsTest, TheShopButtonSlidesWithThePanelAndTheRoadShopBlocksIt) {
    BaseButton* shop = main->getButton(GUIMain::BTN_SHOP);
    float w = shop->image->getWidth();
    float h = shop->image->getHeight();
    press(shop);
    EXPECT_TRUE(guiMgr->shop->isShowShop());
    // The slide has to finish before the position is read.
    step(0.5f);
    eng::Point out = main->getPositionOfButtonShop();
    // For the button of 100 x 40, this is y 18.
    EXPECT_NEAR(out.y, 0.45f * h, 0.01f);

    press(shop);
    EXPECT_FALSE(guiMgr->shop->isShowShop());
    step(0.5f);
    // The rest place lies 0.1 w left of the place at start.
    EXPECT_NEAR(main->getPositionOfButtonShop().x, 0.35f * w, 0.01f);
    main->showNotifyShop(2);
    // Opens and closes the friend bar with a shop badge showing, to prove that the badge belongs
    // to the shop alone.
    press(main->getButton(GUIMain::BTN_FRIEND));
    EXPECT_TRUE(guiMgr->friendBar->isShowFriend());
    press(main->getButton(GUIMain::BTN_FRIEND));
    EXPECT_FALSE(guiMgr->friendBar->isShowFriend());
    // The friend bar's closing leaves the shop's badge: the shop was not opened.
    EXPECT_TRUE(main->getShopBadge()->getVisible());
    EXPECT_EQ(main->getShopBadgeLabel()->getString(), "2");
    // Opening and closing the shop itself is what clears the badge.
    press(shop);
    press(shop);
    EXPECT_FALSE(main->getShopBadge()->getVisible());

    guiMgr->roadShop->show();
    press(shop);
    EXPECT_FALSE(guiMgr->shop->isShowShop());
    guiMgr->roadShop->hide();
}

TEST_F(MainButtonsTest, TheFriendButtonGreyedByTheTutorialKeepsItsTapFromTheMap) {
    // Counts the touches that no screen in front has taken.
    guitest::TouchesBehind* map = guitest::addTouchesBehind();
    // A disabled button opens nothing but must still swallow its tap, or the farm behind would
    // react to it.
    main->setEnableBtnFriend(false);
    press(main->getButton(GUIMain::BTN_FRIEND));
    EXPECT_FALSE(guiMgr->friendBar->isShowFriend());
    EXPECT_EQ(map->began, 0) << "the tap went through to the map";
    main->setEnableBtnFriend(true);
    press(main->getButton(GUIMain::BTN_FRIEND));
    EXPECT_TRUE(guiMgr->friendBar->isShowFriend());
}

TEST_F(MainButtonsTest, TheShopBadgeOpensTheShopWhereItStandsAboveTheButton) {
    guitest::TouchesBehind* map = guitest::addTouchesBehind();
    main->showNotifyShop(3);
    BaseButton* shop = main->getButton(GUIMain::BTN_SHOP);
    Image* badge = main->getShopBadge();
    // The badge's upper half, above the button's picture.
    const eng::Point local = badge->getPosition() + eng::Point(0, 0.35f * badge->getHeight());
    // Makes sure the point is off the button's picture; otherwise the button itself could take the
    // tap and the badge would go untested.
    ASSERT_GT(local.y, shop->image->getHeight() / 2);
    step(0.5f);
    tap(badge->getParent()->convertToWorldSpace(local));
    EXPECT_TRUE(guiMgr->shop->isShowShop());
    EXPECT_EQ(map->began, 0);
}

TEST_F(MainButtonsTest, OnAVisitedFarmTheShopDoesNotOpen) {
    visit(9);
    // The shop button is hidden during a visit, so the handler is called directly to show that it
    // refuses by itself.
    main->onButtonRelease(GUIMain::BTN_SHOP, nullptr);
    EXPECT_FALSE(guiMgr->shop->isShowShop());
}

struct Recorder final : EventListenerGuiConfirm {
    std::vector<int> answers;
    void onEventListenerConfirm(TypeGUIConfirm answer) override { answers.push_back(answer); }
};

// Builds the popup on its own, without guiMgr, since its answers go to a listener and not to other
// screens.
class ConfirmTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        popup = make<GUIConfirm>(3, true);
    }
    void TearDown() override {
        popup.reset();
        HudTest::TearDown();
    }
    std::unique_ptr<GUIConfirm> popup;
};

TEST_F(ConfirmTest, EachButtonAnswersOnceAndTheListenerIsThenForgotten) {
    struct Case {
        int button;
        int answer;
    };
    // Yes answers 1; no and close both answer 2, so a listener cannot tell them apart.
    for (Case c :
         {Case{GUIConfirm::BTN_YES, 1}, Case{GUIConfirm::BTN_NO, 2}, Case{GUIConfirm::BTN_CLOSE, 2}}) {
        SCOPED_TRACE(c.button);
        // A new recorder for each round keeps the counts apart. It ends with the round, so the
        // popup must have let go of it by then.
        Recorder recorder;
        popup->setTextTitle("Delete");
        popup->setTextDetail("Delete the note?");
        popup->setEventListenerConfirm(&recorder);
        popup->show();
        EXPECT_EQ(popup->getLabelBM(GUIConfirm::LABEL_DETAIL)->getString(), "Delete the note?");
        press(popup->getButton(c.button));
        EXPECT_FALSE(popup->isVisible());
        ASSERT_EQ(recorder.answers.size(), 1u);
        EXPECT_EQ(recorder.answers[0], c.answer);

        // Shown again without a new listener: nobody hears the answer.
        popup->show();
        press(popup->getButton(c.button));
        EXPECT_EQ(recorder.answers.size(), 1u);
    }
}

TEST_F(ConfirmTest, HidingForgetsTheListener) {
    Recorder recorder;
    popup->setEventListenerConfirm(&recorder);
    popup->show();
    // Hiding without an answer drops the listener too, so the yes pressed after the next show()
    // reaches nobody.
    popup->hide();
    popup->show();
    press(popup->getButton(GUIConfirm::BTN_YES));
    EXPECT_TRUE(recorder.answers.empty());
}

}  // namespace
