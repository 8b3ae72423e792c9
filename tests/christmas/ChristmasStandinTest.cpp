// The Christmas event started by the configuration's switch and played against the stand-in server:
// the reindeer's first tap shows the guide and the next opens the feeding screen; the food is picked on
// the reel, fed by taps on the feed button and candy is exchanged for a gift bag, all through the touch
// dispatch. Refused feedings and exchanges give back what they took and credit nothing.
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIFeedReindeer.h"
#include "Game/ChristmasEvent/GUIGuideNoel.h"
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"
#include "Game/ChristmasEvent/GUISpinerItemNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/ReindeerModel.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/GUITextInfo.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"
#include "christmas/ChristmasFrames.h"
#include "server/standin/ChristmasScenario.h"
#include "support/PlayerSession.h"

namespace {

class ChristmasStandin : public farmtest::PlayerSession {
  protected:
    void addFrames() override { christmastest::addChristmasFrames(); }
    void SetUp() override {
        PlayerSession::SetUp();
        DataUtility::sharedUserDefault()->setIntegerForKey(ReindeerModel::kShowedKey, 0);
        server.scenario().newPlayerLevel = 20;
        christmas.install(server);
        // A layout of the event season lists the reindeer.
        game->editMap.pushInBuffer({24, 12, 2, 2, 11, "bigReindeer"});
    }
    // The configuration's answer as the loading screen applies it, with the event's switch.
    void startEvent(bool running, int exchangeSeconds) {
        bool maintenance = false;
        std::string text;
        const std::string answer =
            std::string("{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"127.0.0.1\",\"port\":") +
            std::to_string(server.port()) + "}," +
            "\"chat\":{\"ip\":\"127.0.0.1\",\"port\":2},\"noelEvent\":{\"running\":" +
            (running ? "true" : "false") + ",\"exchangeSeconds\":" + std::to_string(exchangeSeconds) + "}}";
        ASSERT_TRUE(Preloader::applyMaintainAnswer(answer, maintenance, text));
    }
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        guiMgr->textInfo->hide();
        frames(20);
        return true;
    }
    ReindeerModel* reindeer() const {
        return dynamic_cast<ReindeerModel*>(game->world->getModelByType(ModelKind::Fixed, "bigReindeer"));
    }
    static NoelEventMgr* event() { return NoelEventMgr::shared(); }
    static int stock(const char* item) { return dataMgr->getInventory()->getNumByType(item); }
    static std::string label(BaseGUI* screen, int id) {
        LabelBM* l = screen->getLabelBM(id);
        return l ? l->getString() : "<none>";
    }
    // Taps the reindeer until the event's screen is open: the first tap shows the guide.
    void openFeedingScreen() {
        ASSERT_NE(reindeer(), nullptr);
        tapOn(reindeer());
        ASSERT_TRUE(guiMgr->guideNoel->isVisible());
        EXPECT_EQ(server.requestsFor(cmd::kGetNoelEventStatics).size(), 0u);
        tapOn(guiMgr->guideNoel->getButton(GUIGuideNoel::BTN_CLOSE));
        frames(20);
        tapOn(reindeer());
        ASSERT_TRUE(waitFor([&] { return guiMgr->feedReindeer->isVisible(); }));
    }
    // Picks the window's food on the reel.
    void pickFood() {
        GUIFeedReindeer* feed = guiMgr->feedReindeer;
        ASSERT_TRUE(event()->isMustSelect());
        tapOn(feed->getButton(GUIFeedReindeer::BTN_SELECT_FOOD));
        ASSERT_TRUE(guiMgr->spinerItemNoel->isVisible());
        ASSERT_TRUE(waitFor([&] { return event()->hasSelectedItem(); }));
        ASSERT_TRUE(waitFor([&] { return !guiMgr->spinerItemNoel->isVisible(); }));
    }

    standin::ChristmasScenario christmas;
};

TEST_F(ChristmasStandin, AFeedAndAnExchangeThroughTheReindeerAndItsScreens) {
    startEvent(true, 0);
    christmas.setFullness(0, 100);
    christmas.setScore(40, 90);
    ASSERT_TRUE(loadFarm());
    openFeedingScreen();
    // The screen sends its four requests at once; the server may not have read them all yet.
    ASSERT_TRUE(waitFor([&] { return from(cmd::kGetNoelEventStatics).size() >= 4; }));
    const std::vector<int> opening = from(cmd::kGetNoelEventStatics);
    EXPECT_EQ(std::vector<int>(opening.begin(), opening.begin() + 4),
              (std::vector<int>{cmd::kGetNoelEventStatics, cmd::kGetListItemToSelect, cmd::kGetNoelRanking,
                                cmd::kGetMyNoelEventInfo}));
    ASSERT_TRUE(waitFor([&] { return event()->getMyCurCandy() == 90; }));
    GUIFeedReindeer* feed = guiMgr->feedReindeer;
    EXPECT_EQ(feed->getCandyLabel()->getString(), "90");
    EXPECT_FALSE(feed->getButton(GUIFeedReindeer::BTN_FOOD)->image->isVisible());

    pickFood();
    EXPECT_EQ(event()->getSelectedFood(), "crop_wheat");
    EXPECT_EQ(server.requestsFor(cmd::kSelectItemEvent).at(0).body, (standin::Bytes{0}));
    EXPECT_TRUE(feed->getButton(GUIFeedReindeer::BTN_FOOD)->image->isVisible());

    dataMgr->addItemInventory("crop_wheat", 5 - stock("crop_wheat"), false);
    tapOn(feed->getButton(GUIFeedReindeer::BTN_FEED));
    EXPECT_EQ(stock("crop_wheat"), 4);  // taken at once
    EXPECT_EQ(label(feed, GUIFeedReindeer::LB_FOOD_COUNT), ": 4");
    ASSERT_TRUE(waitFor([&] { return event()->getMyCurCandy() == 100; }));
    EXPECT_EQ(server.requestsFor(cmd::kFeedNoelItem).at(0).body, (standin::Bytes{0, 0, 1}));
    EXPECT_EQ(christmas.unitsFed(), 1);
    EXPECT_EQ(event()->getMyScore(), 50);
    EXPECT_EQ(event()->getProgress(), 10);

    // The candy now covers the first bag exactly.
    const int gold = dataMgr->getMyInfo()->getGold();
    tapOn(feed->getButton(GUIFeedReindeer::BTN_EXCHANGE));
    GUIExchangeCandyToGift* exchange = guiMgr->exchangeCandyToGift;
    ASSERT_TRUE(exchange->isVisible());
    tapOn(exchange->getButton(GUIExchangeCandyToGift::BTN_BUY + 1));
    EXPECT_EQ(event()->getMyCurCandy(), 0);
    ASSERT_TRUE(waitFor([&] { return guiMgr->receiveGift->isVisible(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 100);
    EXPECT_EQ(christmas.candy(), 0);
    // Nothing more can be bought: a tap sends nothing.
    tapOn(exchange->getButton(GUIExchangeCandyToGift::BTN_BUY + 1));
    frames(10);
    EXPECT_EQ(server.requestsFor(cmd::kSelectNoelBonus).size(), 1u);
}

TEST_F(ChristmasStandin, RefusedFeedingsAndExchangesGiveBackWhatTheyTook) {
    startEvent(true, 0);
    christmas.setScore(0, 150);
    ASSERT_TRUE(loadFarm());
    openFeedingScreen();
    pickFood();
    ASSERT_TRUE(waitFor([&] { return event()->getMyCurCandy() == 150; }));
    // The silo as the server holds it: the storage the refusal asks for may come back before the check.
    dataMgr->addItemInventory("crop_wheat", 6 - stock("crop_wheat"), false);

    christmas.refuse(cmd::kFeedNoelItem);
    // Counted before the tap: the refusal may come back within the tap's own frames.
    const size_t openings = server.requestsFor(cmd::kGetNoelEventStatics).size();
    const size_t storage = server.requestsFor(cmd::kGetStorageData).size();
    tapOn(guiMgr->feedReindeer->getButton(GUIFeedReindeer::BTN_FEED));
    // The refusal gives the unit back, asks for the storage and opens the event again.
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kGetNoelEventStatics).size() > openings; }));
    EXPECT_EQ(server.requestsFor(cmd::kGetStorageData).size(), storage + 2);
    EXPECT_EQ(stock("crop_wheat"), 6);
    EXPECT_EQ(event()->getMyCurCandy(), 150);
    EXPECT_EQ(christmas.unitsFed(), 0);
    ASSERT_TRUE(waitFor([&] { return guiMgr->feedReindeer->isVisible(); }));
    christmas.refuse(cmd::kFeedNoelItem, 0);

    christmas.refuse(cmd::kSelectNoelBonus);
    tapOn(guiMgr->feedReindeer->getButton(GUIFeedReindeer::BTN_EXCHANGE));
    tapOn(guiMgr->exchangeCandyToGift->getButton(GUIExchangeCandyToGift::BTN_BUY + 1));
    const int gold = dataMgr->getMyInfo()->getGold();
    ASSERT_TRUE(waitFor([&] { return !guiMgr->exchangeCandyToGift->isVisible(); }));
    EXPECT_EQ(event()->getMyCurCandy(), 150);
    EXPECT_FALSE(guiMgr->receiveGift->isVisible());
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);
    EXPECT_EQ(christmas.candy(), 150);
    EXPECT_EQ(server.requestsFor(cmd::kSelectNoelBonus).size(), 1u);
}

TEST_F(ChristmasStandin, AfterTheEventTheReindeerOpensTheExchangeCountdownAndWithoutTheSwitchNothing) {
    ASSERT_TRUE(loadFarm());
    ASSERT_NE(reindeer(), nullptr);
    tapOn(reindeer());
    tapOn(guiMgr->guideNoel->getButton(GUIGuideNoel::BTN_CLOSE));
    frames(20);
    // No switch: the event is not there and a tap asks nothing.
    tapOn(reindeer());
    frames(20);
    EXPECT_TRUE(server.requestsFor(cmd::kGetNoelEventStatics).empty());
    EXPECT_TRUE(server.requestsFor(cmd::kGetMyNoelEventInfo).empty());

    startEvent(false, 600);
    tapOn(reindeer());
    GUIInfoReindeerFull* info = guiMgr->infoReindeerFull;
    ASSERT_TRUE(info->isVisible());
    ASSERT_TRUE(waitFor([&] {
        return server.requestsFor(cmd::kGetMyNoelEventInfo).size() == 1 &&
               server.requestsFor(cmd::kGetNoelRanking).size() == 1;
    }));
    EXPECT_TRUE(server.requestsFor(cmd::kGetNoelEventStatics).empty());
    // The countdown runs from the switch's ten minutes.
    const int left = event()->getTimeExchangCandy();
    EXPECT_GT(left, 590);
    const std::string shown = label(info, GUIInfoReindeerFull::LB_COUNTDOWN);
    EXPECT_TRUE(shown == utility->convertToStringTime2(left) ||
                shown == utility->convertToStringTime2(left + 1))
        << shown;
}

}  // namespace
