// The zoo event's rules entered directly: the key catch-up and the panel's key clock, the bounded
// reply readers, the market gate, a visited farm's state, the level-up requests and the key pack.
#include <iterator>
#include <string>

#include "Game/Deco/ZooGate.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Game/ZooEvent/GUIEventAnimalInfo.h"
#include "Game/ZooEvent/net/ReceiveFeedEventAnimal.h"
#include "Game/ZooEvent/net/ReceiveGetEventAnimal.h"
#include "Gui/BaseButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "farmload/FarmBytes.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "support/WorldBox.h"

namespace {

using farmtest::ReplyBuilder;

constexpr int kFriend = 900002;  // the visitable friend of the stand-in

class ZooEventTest : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        server.scenario().newPlayerLevel = 15;
    }
    void TearDown() override {
        delete friendMgr;
        friendMgr = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }
    static AnimalManager* zoo() { return AnimalManager::share(); }
    // The own farm, with the social-login notice that a player above level 5 gets closed.
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        guiMgr->textInfo->hide();
        frames(20);
        return true;
    }
    int now() const { return static_cast<int>(game->currentTime); }
    // An open zoo with the two animals of the table.
    static farmtest::Bytes openData(int keys, int lastKeyTime) {
        ReplyBuilder r(cmd::kGetEventAnimalData, 0);
        r.putInt(4);
        r.putInt(keys);
        r.putInt(lastKeyTime);
        r.putInt(2);
        for (const char* id : {"cute_fox", "cute_panda"}) {
            r.putString(id);
            r.putString("crop_wheat");
            r.putInt(2);
        }
        return r.bytes();
    }
    // A reply as the dispatcher offers it; the zoo's data answers the game's request for it.
    bool send(const farmtest::Bytes& bytes) {
        if ((bytes[1] << 8 | bytes[2]) == cmd::kGetEventAnimalData) zoo()->sendGetData();
        return zoo()->onListenerNetwork(bytes[1] << 8 | bytes[2], reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    }
    int market = 1;
};

TEST_F(ZooEventTest, TheKeysGrownWhileAwayAreCaughtUpWhenTheDataComes) {
    ASSERT_TRUE(loadFarm());
    const struct {
        int keys, ago, wantKeys, wantAgo;
    } cases[] = {
        {25, 1500, 27, 60},                    // two intervals grown, the third a minute in
        {29, 1500, 30, 0},                     // full: the clock restarts now
        {30, 5000, 30, 0},  {31, 100, 31, 0},  // a pack bought over the cap is kept
        {0, 719, 0, 719},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(send(openData(c.keys, now() - c.ago)));
        EXPECT_EQ(zoo()->getKey(), c.wantKeys) << c.keys << " keys " << c.ago << " s ago";
        EXPECT_EQ(now() - zoo()->getLastKeyTime(), c.wantAgo) << c.keys << " keys " << c.ago << " s ago";
    }
    EXPECT_EQ(zoo()->getAnimalList().size(), 2u);
    EXPECT_EQ(zoo()->getFoodRequire("cute_fox")->unlockLevel, 10);
}

TEST_F(ZooEventTest, ThePanelsKeyClockAddsOneKeyPerIntervalAndHidesWhenFull) {
    ASSERT_TRUE(loadFarm());
    GUIEventAnimalInfo* panel = guiMgr->eventAnimalInfo;
    ASSERT_TRUE(send(openData(29, now() - 700)));
    game->currentTime += 20;
    frame();
    EXPECT_EQ(zoo()->getKey(), 30);
    EXPECT_EQ(zoo()->getLastKeyTime(), now());
    EXPECT_FALSE(panel->getTimerLabel()->isVisible());
    EXPECT_EQ(panel->getKeyLabel()->getString(), "30/30");

    // Five keys and no catch-up for 3000 s: one key, and the interval starts again.
    zoo()->setKey(5);
    zoo()->setLastKeyTime(now() - 3000);
    frames(3);
    EXPECT_EQ(zoo()->getKey(), 6);
    EXPECT_TRUE(panel->getTimerLabel()->isVisible());
    EXPECT_EQ(panel->getTimerLabel()->getString(), utility->convertToStringTime(720));
}

TEST_F(ZooEventTest, ThePanelsKeyButtonStandsInsideItsFrameWithItsPriceAndBuysThePack) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(openData(25, now())));
    GUIEventAnimalInfo* panel = guiMgr->eventAnimalInfo;
    panel->show();
    frames(30);
    BaseButton* buy = panel->getButton(GUIEventAnimalInfo::BTN_BUY_KEY);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(panel->getInnerFrame(), nullptr);
    // At the popup's corner the button straddled the inner frame's edge.
    const eng::Rect button = testsupport::worldBox(buy->image);
    EXPECT_TRUE(testsupport::within(button, testsupport::worldBox(panel->getInnerFrame())));
    EXPECT_TRUE(testsupport::within(button, testsupport::worldBox(panel->getBackground())));
    // Its ruby and price on it, right of the key row.
    for (eng::Node* part : buy->image->getChildren()) {
        if (part == buy->image->getSprite() || !part->isVisible()) continue;
        auto* picture = dynamic_cast<Image*>(part);
        EXPECT_TRUE(testsupport::within(
            picture ? testsupport::worldBox(picture) : testsupport::worldBox(part), button));
    }
    EXPECT_GT(button.getMinX(), testsupport::worldBox(panel->getKeyLabel()).getMaxX());
    // A tap on it offers the pack.
    tapOn(buy);
    frames(10);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ZooEventTest, RepliesWhoseCountsExceedTheirBytesAreDropped) {
    ReplyBuilder data(cmd::kGetEventAnimalData, 0);
    data.putInt(4);
    data.putInt(10);
    data.putInt(0);
    data.putInt(1000000);
    data.putString("cute_fox");
    const farmtest::Bytes bytes = data.bytes();
    ReceiveGetEventAnimal read(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    read.readData();
    EXPECT_TRUE(read.readPastEnd());
    EXPECT_TRUE(read.animals.empty());

    ReplyBuilder feed(cmd::kFeedEventAnimal, 0);
    feed.putString("cute_fox");
    feed.putInt(-5);
    feed.putString("crop_corn");
    feed.putInt(2);
    const farmtest::Bytes fed = feed.bytes();
    ReceiveFeedEventAnimal reward(reinterpret_cast<const char*>(fed.data()), static_cast<int>(fed.size()));
    reward.readData();
    EXPECT_FALSE(reward.readPastEnd());
    EXPECT_TRUE(reward.rewards.empty());
    EXPECT_EQ(reward.nextItemId, "crop_corn");

    // A state the client does not know is a locked gate.
    ReplyBuilder odd(cmd::kGetEventAnimalData, 0);
    odd.putInt(9);
    const farmtest::Bytes oddBytes = odd.bytes();
    ReceiveGetEventAnimal state(reinterpret_cast<const char*>(oddBytes.data()),
                                static_cast<int>(oddBytes.size()));
    state.readData();
    EXPECT_EQ(state.state, 1);
}

TEST_F(ZooEventTest, OutsideTheHomeMarketTheEventSleepsAndTheGateSaysItIsComing) {
    ConfigBuild::LANGUAGE_VERSION = 1;
    ASSERT_TRUE(loadFarm());
    frames(20);
    EXPECT_TRUE(server.requestsFor(cmd::kGetEventAnimalData).empty());
    EXPECT_FALSE(send(openData(10, now())));
    EXPECT_EQ(zoo()->getUnlockState(), 1);
    ZooGate* gate = dynamic_cast<ZooGate*>(game->world->getModelByType(ModelKind::Fixed, "zoo_gate"));
    ASSERT_NE(gate, nullptr);
    tapOn(gate);
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
}

TEST_F(ZooEventTest, AVisitedFarmShowsItsGateButNoAnimals) {
    friendMgr = new FriendMgr();
    ASSERT_TRUE(loadFarm());
    ReplyBuilder locked(cmd::kGetEventAnimalData, 0);
    locked.putInt(1);
    ASSERT_TRUE(send(locked.bytes()));
    ASSERT_EQ(zoo()->getUnlockState(), ZooState::kLocked);
    // The friend's farm: its load asks for the friend's zoo, which the stand-in leaves to the test.
    testsupport::clearRequests(server);
    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    ASSERT_TRUE(waitFor([] { return !Game::isMyFarm() && game->farmLoaded; }));
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kFriendEventAnimal).empty(); }));
    EXPECT_EQ(server.requestsFor(cmd::kFriendEventAnimal).back().body,
              (farmtest::Bytes{0, 0x0D, 0xBB, 0xA2}));

    ReplyBuilder refused(cmd::kFriendEventAnimal, 2);
    refused.putByte(4);
    EXPECT_TRUE(send(refused.bytes()));
    EXPECT_EQ(zoo()->getUnlockState(), ZooState::kLocked);
    zoo()->sendRequestFriendEventAnimal();  // as the next visit of the farm asks
    ReplyBuilder open(cmd::kFriendEventAnimal, 0);
    open.putByte(4);
    EXPECT_TRUE(send(open.bytes()));
    EXPECT_EQ(zoo()->getUnlockState(), ZooState::kOpen);
    EXPECT_FALSE(game->world->getModelByType(ModelKind::EventAnimal, "cute_fox")->isVisible());
    {
        // A state cut short, through the dispatcher: logged and dropped, the state kept.
        zoo()->sendRequestFriendEventAnimal();
        testsupport::LogCapture log;
        testsupport::deliverReply(*game->clientListener, cmd::kFriendEventAnimal, 0, {});
        EXPECT_TRUE(log.has("reply 24008 is shorter than its fields, dropped"));
        EXPECT_EQ(zoo()->getUnlockState(), ZooState::kOpen);
    }
    // The own zoo's data that comes meanwhile waits for the way home; the friend's gate stays.
    ReplyBuilder own(cmd::kGetEventAnimalData, 0);
    own.putInt(ZooState::kUnlocked);
    EXPECT_TRUE(send(own.bytes()));
    EXPECT_EQ(zoo()->getUnlockState(), ZooState::kOpen);
    friendMgr->backHome();
    ASSERT_TRUE(waitFor([] { return Game::isMyFarm() && game->farmLoaded; }));
    EXPECT_EQ(zoo()->getUnlockState(), ZooState::kUnlocked);
}

TEST_F(ZooEventTest, ReachingLevelFifteenAsksForTheDataOncePerRecordAndOnceMore) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(openData(10, now())));
    testsupport::clearRequests(server);
    game->doUplevel(14, 15);
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kGetEventAnimalData).size() >= 3; }));
    frames(10);
    EXPECT_EQ(server.requestsFor(cmd::kGetEventAnimalData).size(), 3u);
    testsupport::clearRequests(server);
    game->doUplevel(15, 16);
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kGetEventAnimalData).empty(); }));
    frames(10);
    EXPECT_EQ(server.requestsFor(cmd::kGetEventAnimalData).size(), 1u);
}

TEST_F(ZooEventTest, AKeyPackIsPaidAtOnceAndARefusalPaysItBack) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(openData(28, now())));
    const int rubies = dataMgr->getMyInfo()->getXu();
    // Too few keys to feed: the pack is offered; its ruby button buys it.
    zoo()->setKey(8);
    EXPECT_FALSE(zoo()->checkHaveKey());
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getItems().at("key"), 30);
    tapOn(dialog->getButton(GUIInfoItemMiss::BTN_RUBY));
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kBuyKey).size() == 1; }));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies - 10);

    ReplyBuilder refused(cmd::kBuyKey, 5);
    EXPECT_TRUE(send(refused.bytes()));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies);
    EXPECT_EQ(zoo()->getKey(), 8);

    zoo()->setKey(28);
    zoo()->sendBuyKey();
    EXPECT_TRUE(send(ReplyBuilder(cmd::kBuyKey, 0).bytes()));
    EXPECT_EQ(zoo()->getKey(), 58);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies - 10);
}

TEST_F(ZooEventTest, AFeedAnswerForAnUnlistedAnimalStillPays) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(openData(28, now())));
    const int gold = dataMgr->getMyInfo()->getGold();
    zoo()->sendFeedEventAnimal("cute_owl", 0);
    ReplyBuilder feed(cmd::kFeedEventAnimal, 0);
    feed.putString("cute_owl");
    feed.putInt(1);
    feed.putString("gold");
    feed.putInt(40);
    feed.putString("crop_corn");
    feed.putInt(1);
    EXPECT_TRUE(send(feed.bytes()));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 40);
    EXPECT_EQ(zoo()->getFoodRequire("cute_owl"), nullptr);
    EXPECT_EQ(zoo()->getFoodRequire("cute_fox")->itemId, "crop_wheat");
}

}  // namespace

namespace {

// Answers of the player's own zoo requests that come with none of them asked, through the dispatcher:
// keys, a feeding's rewards and the gate's steps are all left as they were, each answer logged. The
// key pack bought afterwards is answered and counted once.
TEST_F(ZooEventTest, AnAnswerToNoRequestCreditsNothing) {
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(send(openData(8, now())));
    const int gold = dataMgr->getMyInfo()->getGold();
    const int rubies = dataMgr->getMyInfo()->getXu();
    testsupport::LogCapture log;
    const standin::Bytes rewards =
        standin::WireWriter().text("cute_fox").i32(1).text("gold").i32(40).text("crop_corn").i32(1).bytes();
    const struct {
        int command;
        int error;
        standin::Bytes body;
    } answers[] = {
        {cmd::kBuyKey, 0, {}},
        {cmd::kBuyKey, 0, {}},
        {cmd::kBuyKey, 0, {}},
        {cmd::kFeedEventAnimal, 0, rewards},
        {cmd::kFeedEventAnimal, 5, {}},
        {cmd::kUnlockCuteAnimal, 0, {}},
        {cmd::kQuickUnlockAnimal, 0, {}},
        {cmd::kFinishUnlockAnimal, 5, {}},
    };
    for (const auto& a : answers) testsupport::deliverReply(*listener, a.command, a.error, a.body);
    EXPECT_EQ(log.count("answers no request, dropped"), std::size(answers));
    EXPECT_EQ(zoo()->getKey(), 8);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies);
    EXPECT_EQ(zoo()->getUnlockState(), ZooState::kOpen);

    zoo()->sendBuyKey();
    testsupport::deliverReply(*listener, cmd::kBuyKey, 0);
    testsupport::deliverReply(*listener, cmd::kBuyKey, 0);
    EXPECT_EQ(zoo()->getKey(), 38);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies - 10);
}

}  // namespace
