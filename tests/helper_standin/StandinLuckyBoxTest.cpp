// The lucky box end to end: the own farm's load brings a paid box onto a free tile, a tap shows its
// price, opening it for rubies stores the reward and the reward screen's closing puts the box away;
// a refused opening gives the rubies back and the box stands ready again; a visited farm's free box
// opens at a tap and its reward goes into the visitor's own storage.
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/LuckyBox/GUIItemLuckyBox.h"
#include "Game/LuckyBox/GUIReceiveLuckyBox.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "HelperSessionFixture.h"
#include "Network/packet/CommandId.h"

namespace {

using standin::Bytes;

class StandinLuckyBoxTest : public helpertest::HelperSession {
  protected:
    void SetUp() override {
        HelperSession::SetUp();
        // The box reaches the fixture's beginner as it reaches a player past the offers' level.
        server.scenario().offersFromLevel = 1;
        friendMgr = new FriendMgr();
    }
    void TearDown() override {
        delete friendMgr;
        friendMgr = nullptr;
        HelperSession::TearDown();
    }
    // Loads the farm on screen and waits for its box.
    LuckyBoxModel* boxShown() {
        LuckyBoxObject* lucky = LuckyBoxObject::share();
        EXPECT_TRUE(nettest::stepUntil([&] { return lucky->isBoxOffered(); }));
        LuckyBoxModel* box = lucky->getBoxModel();
        EXPECT_NE(box, nullptr);
        return box;
    }
};

TEST_F(StandinLuckyBoxTest, APaidBoxOpensForRubiesAndItsRewardIsStored) {
    luckyBox.setOffer(false, {"crop_corn", 3, true, 5});
    ASSERT_TRUE(loadFarm());
    LuckyBoxModel* box = boxShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(server.requestsFor(cmd::kGetLuckyBox).at(0).body, Bytes{0});
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isReady());
    // On a free tile of the map.
    EXPECT_EQ(game->world->getModelByPosLogic(box->getPosLogic(), false), nullptr);

    tapAt(onScreen(box));
    LuckyBoxObject* lucky = LuckyBoxObject::share();
    GUIReceiveLuckyBox* popup = lucky->getReceiveGui();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getPriceLabel()->getString(), "5");
    const int ruby = stock("ruby");
    const int corn = stock("crop_corn");
    press(popup->getButton(GUIReceiveLuckyBox::kOpen));
    EXPECT_EQ(stock("ruby"), ruby - 5);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(box->isVisible());  // it waits in its idle loop for the answer
    EXPECT_EQ(sent(cmd::kReceiveLuckyBox), std::vector<Bytes>{{0}});

    GUIItemLuckyBox* reward = lucky->getItemGui();
    ASSERT_TRUE(nettest::stepUntil([&] { return reward->isVisible(); }));
    EXPECT_EQ(stock("crop_corn"), corn + 3);
    EXPECT_EQ(reward->getFlyCount(), 3);
    EXPECT_EQ(luckyBox.opened(), 1);

    // Any tap closes the reward screen: the reward flies to the HUD and the box closes and goes.
    frames(20);
    tapAt(eng::Point(480, 320));
    EXPECT_FALSE(reward->isVisible());
    EXPECT_EQ(reward->getFlyCount(), 0);
    EXPECT_FALSE(box->isReady());
    EXPECT_TRUE(nettest::stepUntil([&] { return !box->isVisible(); }));
    EXPECT_EQ(stock("crop_corn"), corn + 3);
    EXPECT_EQ(stock("ruby"), ruby - 5);
}

TEST_F(StandinLuckyBoxTest, ARefusedOpeningGivesTheRubiesBackAndTheBoxStandsReady) {
    luckyBox.setOffer(false, {"crop_corn", 3, true, 5});
    luckyBox.refuse(cmd::kReceiveLuckyBox);
    ASSERT_TRUE(loadFarm());
    LuckyBoxModel* box = boxShown();
    ASSERT_NE(box, nullptr);
    tapAt(onScreen(box));
    LuckyBoxObject* lucky = LuckyBoxObject::share();
    const int ruby = stock("ruby");
    press(lucky->getReceiveGui()->getButton(GUIReceiveLuckyBox::kOpen));
    EXPECT_EQ(stock("ruby"), ruby - 5);
    EXPECT_FALSE(lucky->canReceiveGift());
    ASSERT_TRUE(nettest::stepUntil([&] { return stock("ruby") == ruby; }));
    EXPECT_TRUE(lucky->canReceiveGift());
    EXPECT_TRUE(lucky->isBoxOffered());
    EXPECT_TRUE(box->isReady());
    EXPECT_FALSE(lucky->getItemGui()->isVisible());

    // The offer stands: once the server takes it, the same box opens.
    luckyBox.refuse(cmd::kReceiveLuckyBox, 0);
    tapAt(onScreen(box));
    press(lucky->getReceiveGui()->getButton(GUIReceiveLuckyBox::kOpen));
    ASSERT_TRUE(nettest::stepUntil([&] { return lucky->getItemGui()->isVisible(); }));
    EXPECT_EQ(stock("ruby"), ruby - 5);
    EXPECT_EQ(server.requestsFor(cmd::kReceiveLuckyBox).size(), 2u);
}

TEST_F(StandinLuckyBoxTest, AVisitedFarmsFreeBoxOpensAtATapIntoTheVisitorsStorage) {
    luckyBox.setOffer(true, {"crop_wheat", 2, false, 0});
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(friendMgr->visitFriendFromId(900002));
    ASSERT_TRUE(nettest::stepUntil([&] { return game->farmLoaded; }));
    LuckyBoxModel* box = boxShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(server.requestsFor(cmd::kGetLuckyBox).back().body, Bytes{1});
    for (BaseGUI* screen : guiMgr->getScreenList())
        if (screen->isVisible() && screen->hasFog()) screen->hide();
    const int wheat = stock("crop_wheat");
    tapAt(onScreen(box));
    EXPECT_EQ(sent(cmd::kReceiveLuckyBox), std::vector<Bytes>{{1}});
    ASSERT_TRUE(nettest::stepUntil([&] { return LuckyBoxObject::share()->getItemGui()->isVisible(); }));
    EXPECT_EQ(stock("crop_wheat"), wheat + 2);
}

}  // namespace
