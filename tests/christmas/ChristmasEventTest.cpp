// The Christmas event's requests and replies, its opening sequence, the feeding and exchange rules, the
// hold-to-feed rhythm, the reel, the fullness bar, the player rows and the ranking's padding, on the
// own farm of the stand-in server with every screen of the game.
#include "Game/ChristmasEvent/GUIFeedReindeer.h"
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/GUISpinerItemNoel.h"
#include "Game/ChristmasEvent/ItemTopNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/ChristmasEvent/RankingObject.h"
#include "Game/ChristmasEvent/net/ReceiveNoelEventStatic.h"
#include "Game/ChristmasEvent/net/ReceiveNoelListItem.h"
#include "Game/ChristmasEvent/net/ReceiveNoelRanking.h"
#include "Game/ChristmasEvent/net/ReceiveNoelSelectBonus.h"
#include "Game/ChristmasEvent/net/SendGetMyNoenEventInfo.h"
#include "Game/ChristmasEvent/net/SendRequestFeedNoelItem.h"
#include "Game/ChristmasEvent/net/SendSelectItemEvent.h"
#include "Game/ChristmasEvent/net/SendSelectNoelBonus.h"
#include "Game/EventVereDaz/AnimationSpiner.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITextInfo.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "christmas/ChristmasFrames.h"
#include "server/standin/ChristmasScenario.h"
#include "server/standin/Wire.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::ChristmasScenario;
using standin::WireWriter;

// Runs a request's putData on a local packet and copies out the bytes it wrote, so the result
// outlives the packet and compares directly with a literal byte list.
template <class Packet, class... Args>
Bytes body(Args... args) {
    Packet packet;
    packet.putData(args...);
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

std::vector<char> payload(int command, int error, const Bytes& b) {
    return testsupport::replyPayload(command, error, b);
}

TEST(ChristmasProtocol, RequestsCarryTheirBodiesAndRepliesReadBackBounded) {
    EXPECT_EQ(body<SendGetMyNoenEventInfo>(), (Bytes{0, 0, 0, 11}));
    EXPECT_EQ(body<SendSelectItemEvent>(char(1)), (Bytes{1}));
    // The argument's C++ type does not fix its width on the wire: here the int 3 takes two bytes,
    // high byte first, while in the next check the int 2 takes one.
    EXPECT_EQ(body<SendRequestFeedNoelItem>(char(1), 3), (Bytes{1, 0, 3}));
    EXPECT_EQ(body<SendSelectNoelBonus>(2), (Bytes{2}));

    std::vector<char> p = payload(cmd::kGetListItemToSelect, 0,
                                  ChristmasScenario::foodListBody({"crop_wheat", "crop_corn"}, true, "", 10));
    ReceiveNoelListItem list(p.data(), static_cast<int>(p.size()));
    list.readData();
    EXPECT_FALSE(list.readPastEnd());
    EXPECT_EQ(list.foods, (std::vector<std::string>{"crop_wheat", "crop_corn"}));
    EXPECT_TRUE(list.mustSelect);
    EXPECT_EQ(list.candyValue, 10);

    p = payload(cmd::kGetNoelRanking, 0, ChristmasScenario::rankingBody({{"Meadow", 900, "http://a", 7}}));
    ReceiveNoelRanking ranking(p.data(), static_cast<int>(p.size()));
    ranking.readData();
    ASSERT_EQ(ranking.rows.size(), 1u);
    EXPECT_EQ(ranking.rows[0].name, "Meadow");
    EXPECT_EQ(ranking.rows[0].userId, 7);

    // A count the bytes cannot hold sizes no list beyond them.
    p = payload(cmd::kSelectNoelBonus, 0, WireWriter().i16(30000).text("gold").i32(5).bytes());
    // The body announces 30000 gifts but holds the bytes of one, "gold" with 5. The reader has to
    // flag the overrun and may keep at most that one entry.
    ReceiveNoelSelectBonus gifts(p.data(), static_cast<int>(p.size()));
    gifts.readData();
    EXPECT_TRUE(gifts.readPastEnd());
    EXPECT_LE(gifts.gifts.size(), 1u);
    // Two of the five numbers a full statics body is built from, so reading the rest runs off the
    // end.
    p = payload(cmd::kGetNoelEventStatics, 0, WireWriter().i32(1).i32(2).bytes());
    ReceiveNoelEventStatic statics(p.data(), static_cast<int>(p.size()));
    statics.readData();
    EXPECT_TRUE(statics.readPastEnd());
}

// Plays the event on a loaded farm with no event scenario installed in the server. A test calls
// the manager or a screen, hands over the reply it wants through deliver, and checks state,
// screens and the count of requests sent. Since nothing arrives by itself, the order of replies is
// entirely the test's.
class ChristmasEvent : public farmtest::PlayerSession {
  protected:
    void addFrames() override { christmastest::addChristmasFrames(); }
    void SetUp() override {
        PlayerSession::SetUp();
        // The event's commands go unanswered: each test hands the replies over itself.
        ASSERT_TRUE(loadOwnFarm());
        guiMgr->textInfo->hide();
        now = game->currentTime;
    }
    static NoelEventMgr* event() { return NoelEventMgr::shared(); }
    // A reply as the socket client hands it to the game's dispatcher, with the event's manager made.
    static void deliver(int command, int error, const Bytes& b = {}) {
        event();
        testsupport::deliverReply(*game->clientListener, command, error, b);
    }
    // The three times are absolute seconds on the game's clock, so tests write them as offsets
    // from now.
    void statics(int progress, int threshold, long long selectStart, long long feedStart, long long end) {
        deliver(cmd::kGetNoelEventStatics, 0,
                ChristmasScenario::staticsBody(progress, threshold, selectStart, feedStart, end));
    }
    // An empty picked means no food has been chosen for the window yet. The last value, 10, is
    // what the list reader returns as candyValue.
    void foods(bool mustSelect, const std::string& picked) {
        deliver(cmd::kGetListItemToSelect, 0,
                ChristmasScenario::foodListBody({"crop_wheat", "crop_corn"}, mustSelect, picked, 10));
    }
    // The event running with a feeding window open and wheat picked; the feeding screen open.
    void openFeeding(int progress = 0, int threshold = 100) {
        // The order matters. The event must be switched on before openEventGui will ask for
        // anything, and the replies must follow that call, because statics that answer a mere
        // window refresh open no screen. The food list comes last since it is the reply that
        // brings the screen up.
        event()->checkEventValid(true, 0);
        event()->openEventGui();
        statics(progress, threshold, now - 10, now - 10, now + 3600);
        foods(false, "crop_wheat");
        ASSERT_TRUE(guiMgr->feedReindeer->isVisible());
    }

    // The game clock as read once at the end of SetUp. It does not follow game->currentTime, so
    // window times built from it stay comparable after a test moves the clock.
    long long now = 0;
};

TEST_F(ChristmasEvent, OnlyTheSecondOpeningReplyOpensAScreenAndAWindowRefreshOpensNone) {
    // Not running and no exchange time: nothing is asked and nothing opens.
    event()->openEventGui();
    // The counts are unsigned, so a sum of zero proves that each of the three is zero.
    EXPECT_EQ(sentCount(cmd::kGetNoelEventStatics) + sentCount(cmd::kGetMyNoelEventInfo) +
                  sentCount(cmd::kGetNoelRanking),
              0u);

    event()->checkEventValid(true, 0);
    event()->openEventGui();
    // Both starts lie ten seconds back and the end five seconds ahead, so the clock is inside the
    // selection window and the feeding screen is the one to open.
    statics(0, 100, now - 10, now - 10, now + 5);
    EXPECT_FALSE(guiMgr->feedReindeer->isVisible());
    foods(true, "");
    EXPECT_TRUE(guiMgr->feedReindeer->isVisible());
    EXPECT_TRUE(guiMgr->feedReindeer->getButton(GUIFeedReindeer::BTN_SELECT_FOOD)->isEnable());
    guiMgr->feedReindeer->hide();
    frames(20);

    // The window ends: the next one is asked for once, and its statics open nothing.
    const size_t asked = sentCount(cmd::kGetNoelEventStatics);
    // One second past the end at now + 5. Three frames run so that a request repeated on each
    // update would show up as more than one above asked.
    game->currentTime = now + 6;
    frames(3);
    EXPECT_EQ(event()->getWindowEnd(), 0);
    EXPECT_EQ(sentCount(cmd::kGetNoelEventStatics), asked + 1);
    statics(0, 100, now + 100, now + 100, now + 3600);
    EXPECT_FALSE(guiMgr->feedReindeer->isVisible());
    EXPECT_FALSE(guiMgr->infoReindeerFull->isVisible());

    // Outside the food-selection window the reindeer is back later.
    event()->openEventGui();
    // The clock stands near now + 6 and the starts at now + 100, so the same pair of replies now
    // leads to the other screen, which carries the time to come back.
    statics(0, 100, now + 100, now + 100, now + 3600);
    foods(true, "");
    EXPECT_TRUE(guiMgr->infoReindeerFull->isVisible());
    EXPECT_EQ(guiMgr->infoReindeerFull->getTimeNext(), now + 100);
}

TEST_F(ChristmasEvent, AFeedingThatFillsTheReindeerClosesTheScreenAndOpensTheEventAgain) {
    // Ten short of the threshold, so a single feeding worth 10 takes the progress from 90 to 100
    // and makes the reindeer full.
    openFeeding(90, 100);
    // addItemInventory takes a difference, not a total. Adding 4 minus the present stock leaves
    // exactly 4 whatever the farm started with: from 6 it adds -2.
    dataMgr->addItemInventory("crop_wheat", 4 - dataMgr->getNumItemInventory("crop_wheat"), false);
    EXPECT_TRUE(event()->doFeedItem(1));
    // Counted after the feed request but before its reply, so the one extra statics request
    // checked below can come only from handling that reply.
    const size_t opened = sentCount(cmd::kGetNoelEventStatics);
    deliver(cmd::kFeedNoelItem, 0, WireWriter().i32(10).bytes());
    EXPECT_TRUE(event()->isFull());
    EXPECT_EQ(event()->getMyCurCandy(), 10);
    EXPECT_EQ(event()->getMyScore(), 10);
    EXPECT_FALSE(guiMgr->feedReindeer->isVisible());
    EXPECT_EQ(sentCount(cmd::kGetNoelEventStatics), opened + 1);
    // Not holding the food opens the miss-item dialog instead of sending anything.
    dataMgr->addItemInventory("crop_wheat", -dataMgr->getNumItemInventory("crop_wheat"), false);
    const size_t feeds = sentCount(cmd::kFeedNoelItem);
    EXPECT_FALSE(event()->doFeedItem(1));
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(sentCount(cmd::kFeedNoelItem), feeds);
}

TEST_F(ChristmasEvent, CandyBuysABagAtItsPriceAndARefusalGivesTheCandyBack) {
    // The candy held, the bag asked for, whether it can be bought, and the candy left right after
    // the purchase and before any reply.
    struct Case {
        int candy;
        int bag;
        bool buys;
        int left;
    };
    // The cases sit around the prices: 99 misses the first bag and 100 pays for it exactly, 250
    // less 200 for the second leaves 50, and 299 does not reach the third. The last case leaves
    // 299 for the check after the loop.
    for (const Case& c :
         {Case{99, 1, false, 99}, Case{100, 1, true, 0}, Case{250, 2, true, 50}, Case{299, 3, false, 299}}) {
        event()->requestGetInfo();  // the answer to the game's request
        deliver(cmd::kGetMyNoelEventInfo, 0, WireWriter().i32(0).i32(c.candy).bytes());
        // Fatal on a mismatch, since the steps below follow c.buys and would run against the wrong
        // state.
        ASSERT_EQ(event()->canExchangeCandy(NoelEventMgr::getCandyRequreExchange(c.bag)), c.buys) << c.candy;
        // The price is taken at once, without waiting for the server, which is why a reply with an
        // error code has to put it back: 100 drops to 0 here and returns to 100 below.
        if (c.buys) event()->doExchangeCandy(c.bag);
        EXPECT_EQ(event()->getMyCurCandy(), c.left) << c.candy;
        if (c.buys) {
            deliver(cmd::kSelectNoelBonus, 1);
            EXPECT_EQ(event()->getMyCurCandy(), c.candy) << c.candy;
        }
    }
    // A refused info reply is not applied.
    event()->requestGetInfo();  // the answer to the game's request
    // Both fives would show if the body were read in spite of error 3; the candy stays at the 299
    // set by the last case.
    deliver(cmd::kGetMyNoelEventInfo, 3, WireWriter().i32(5).i32(5).bytes());
    EXPECT_EQ(event()->getMyCurCandy(), 299);
}

TEST_F(ChristmasEvent, HoldingTheFeedButtonFeedsEveryPointEightSecondsAndOnceMoreOnRelease) {
    openFeeding();
    dataMgr->addItemInventory("crop_wheat", 10 - dataMgr->getNumItemInventory("crop_wheat"), false);
    GUIFeedReindeer* feed = guiMgr->feedReindeer;
    frames(20);
    Image* image = feed->getButton(GUIFeedReindeer::BTN_FEED)->image;
    // The position is relative to the button's parent, while touches are given in world
    // coordinates.
    const eng::Point at = image->getParent()->convertToWorldSpace(image->getPosition());
    const size_t before = sentCount(cmd::kFeedNoelItem);
    touches()->touchesBegan({{1, at}});
    ASSERT_TRUE(feed->isHolding());
    // Feedings fall at 0.8 and 1.6 seconds and the next would be due at 2.4, so two seconds take
    // the stock from 10 to 8. The release adds the third, leaving 7 and three requests, though no
    // reply has come for any of them.
    frames(80);  // two seconds
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 8);
    touches()->touchesEnded({{1, at}});
    frame();
    EXPECT_FALSE(feed->isHolding());
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 7);
    EXPECT_EQ(sentCount(cmd::kFeedNoelItem), before + 3);
}

TEST_F(ChristmasEvent, TheBarTheRowsAndTheQuotes) {
    openFeeding(2, 100);
    GUIFeedReindeer* feed = guiMgr->feedReindeer;
    feed->updateProgressBar();
    // A small progress is drawn larger than it is: 2 of 100 shows as 5 percent, whereas 60 of 100
    // below shows as it stands.
    EXPECT_FLOAT_EQ(feed->getProgressBar()->getCurrentPercent(), 5.0f);
    statics(60, 100, now - 10, now - 10, now + 3600);
    feed->updateProgressBar();
    EXPECT_FLOAT_EQ(feed->getProgressBar()->getCurrentPercent(), 60.0f);

    // The player's own row shows the player.
    ASSERT_NE(feed->getPlayerRow(), nullptr);
    // No ranking has been delivered at this point, so the row cannot depend on the server's list.
    EXPECT_EQ(feed->getPlayerRow()->getRow()->userId, dataMgr->getMyInfo()->getUId());

    // A name is shown whole where its room holds it, and otherwise its start, marked "..", in the room.
    ItemTopNoel row(0);
    RankingObject record;
    const float room = row.getNameRoom();
    const std::string longName = "Sunflowers of the Long Valley Road";
    for (const std::string& name : {std::string("Sunflowers"), std::string("Hay"), longName}) {
        record.name = name;
        row.addItem(&record);
        const std::string shown = row.getNameLabel()->getString();
        // The hundredth allows for float rounding in the measured width.
        EXPECT_LE(row.getNameLabel()->getWidth(), room + 0.01f) << shown;
        if (name != longName) {
            EXPECT_EQ(shown, name);
        } else {
            // Guards the size() - 2 below, which would wrap round to a huge index for a text
            // shorter than two characters, and demands at least one letter before the dots.
            ASSERT_GT(shown.size(), 2u);
            EXPECT_EQ(shown.substr(shown.size() - 2), "..");
            // Compares the text without its two dots to the same number of leading characters of
            // the name: "Sunflowers.." would have its first ten checked.
            EXPECT_EQ(name.compare(0, shown.size() - 2, shown, 0, shown.size() - 2), 0) << shown;
        }
    }
    // Draws 0 and 1 share the first quote, so these seven draws yield six different keys.
    for (int draw = 0; draw <= 6; ++draw)
        EXPECT_EQ(GUIFeedReindeer::quoteKey(draw),
                  "text_quote_eat_reindeer_" + std::to_string(draw == 0 ? 1 : draw));
    // With no food picked the count reads "0", not ": 0".
    deliver(cmd::kGetListItemToSelect, 0, ChristmasScenario::foodListBody({"crop_wheat"}, true, "", 10));
    feed->updateTextNumFood();
    EXPECT_EQ(feed->getLabelBM(GUIFeedReindeer::LB_FOOD_COUNT)->getString(), "0");
}

TEST_F(ChristmasEvent, TheRankingSortsBestFirstAndPadsToRankTen) {
    GUIRankingNoel* screen = guiMgr->rankingNoel;
    // Scores rise with the index, so the list arrives worst first and the expected order comes
    // from sorting: with 12 rows p11 leads with 110 and p0 ends with 0.
    auto rank = [&](int n) {
        std::vector<standin::ChristmasRankingRow> rows;
        for (int i = 0; i < n; ++i) rows.push_back({"p" + std::to_string(i), i * 10, "", 1000 + i});
        deliver(cmd::kGetNoelRanking, 0, ChristmasScenario::rankingBody(rows));
        screen->showGui();
    };
    auto shownRows = [&] {
        int n = 0;
        // getRow counts from 0, so index 3 is rank 4; the first three ranks are read through
        // getTopRow, which counts from 1. The bound of 20 lies beyond the rows used here, hence
        // the null check before the image is touched.
        for (int i = 3; i < 20; ++i)
            if (screen->getRow(i) && screen->getRow(i)->image->isVisible()) ++n;
        return n;
    };
    rank(0);
    EXPECT_EQ(shownRows(), 7);  // ranks 4 to 10, empty
    rank(12);
    ASSERT_EQ(event()->getListRanking().size(), 12u);
    EXPECT_EQ(event()->getListRanking().front()->score, 110);
    EXPECT_EQ(screen->getTopRow(1)->getRow()->score, 110);
    EXPECT_EQ(screen->getRow(11)->getRow()->score, 0);
    EXPECT_EQ(shownRows(), 9);  // ranks 4 to 12
    // Going from twelve players back to two checks that a shorter list clears the longer one:
    // ranks 11 and 12 are hidden, while 4 to 10 stay as padding. The row at index 11 still exists,
    // only invisible.
    rank(2);
    EXPECT_EQ(screen->getTopRow(1)->getRow()->name, "p1");
    EXPECT_EQ(shownRows(), 7);
    EXPECT_FALSE(screen->getRow(11)->image->isVisible());
}

// A bounding box is expressed in the parent's space, so it is the parent's transform that takes it
// to world space, where nodes from different branches can be compared. The node must have a
// parent.
eng::Rect worldBox(const eng::Node* node) {
    return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
}

// Checks the layout by measured world boxes, using full-length names and five-digit scores (99990
// down to 99979) so that the texts are wide enough to press on their room.
TEST_F(ChristmasEvent, TheRankingsRowsStandApartInTheirStripAndThePodiumUnderTheTitle) {
    GUIRankingNoel* screen = guiMgr->rankingNoel;
    std::vector<standin::ChristmasRankingRow> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back({"Sunflower valley " + std::to_string(i), 99990 - i, "", 1000 + i});
    deliver(cmd::kGetNoelRanking, 0, ChristmasScenario::rankingBody(rows));
    screen->showGui();
    // The screen pops in: measured at its size.
    ASSERT_TRUE(waitFor([&] { return screen->getSurface()->getScale() == 1.0f; }));
    frames(2);
    eng::ScrollView* strip = screen->getScroll();
    ASSERT_NE(strip, nullptr);
    // Each row of the strip: what it draws, side by side with the next and inside the strip's height.
    std::vector<eng::Rect> boxes;
    VisibleRect::addDrawnBoxes(strip->getContainer(), boxes);
    // Nine boxes mean one for each row, which is what lets the loop below treat neighbouring boxes
    // as neighbouring rows.
    ASSERT_EQ(boxes.size(), 9u) << "ranks 4 to 12";
    const eng::Rect view = worldBox(strip);
    for (size_t k = 0; k < boxes.size(); ++k) {
        SCOPED_TRACE(k);
        if (k + 1 < boxes.size()) {
            EXPECT_LE(boxes[k].getMaxX(), boxes[k + 1].getMinX());
        }
        EXPECT_GE(boxes[k].getMinY(), view.getMinY());
        // The upper limit is the strip's lower edge plus the height of its view, not the top of
        // its bounding box. Adding an unscaled height to a world coordinate is right only at scale
        // 1, which the wait above ensures.
        EXPECT_LE(boxes[k].getMaxY(), view.getMinY() + strip->getViewSize().height);
    }
    // A score of five digits keeps to its room, the rank's badge to its row.
    for (int rank = 4; rank <= 12; ++rank) {
        ItemTopNoel* row = screen->getRow(rank - 1);
        ASSERT_NE(row, nullptr);
        EXPECT_LE(row->getScoreLabel()->getWidth(), row->getScoreRoom() + 0.01f) << rank;
    }
    // The podium: the first place's name under the title, the three places apart.
    const eng::Rect title = worldBox(screen->getLabelBM(1));
    const eng::Rect firstName = worldBox(screen->getTopRow(1)->getNameLabel());
    // World y grows upwards, so being under the title means the name's top edge is no higher than
    // the title's bottom edge.
    EXPECT_LE(firstName.getMaxY(), title.getMinY());
    // Starting b at a + 1 visits each pair once: 1 and 2, 1 and 3, 2 and 3.
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 3; ++b) {
            const eng::Rect first = worldBox(screen->getTopRow(a)->getNameLabel());
            const eng::Rect second = worldBox(screen->getTopRow(b)->getNameLabel());
            EXPECT_FALSE(first.intersectsRect(second)) << a << " and " << b;
        }
}

TEST_F(ChristmasEvent, TheExchangeCountdownDropsAfterMoreThanASecondAndStopsAtZero) {
    // Event switched off with two seconds of exchange time left, the state in which the countdown
    // is what matters.
    event()->checkEventValid(false, 2);
    event()->updateTime(1.0f);
    EXPECT_EQ(event()->getTimeExchangCandy(), 2);
    // Exactly 1.0 is not yet more than a second, so the count stays at 2; this half second brings
    // the sum to 1.5 and drops it to 1.
    event()->updateTime(0.5f);
    EXPECT_EQ(event()->getTimeExchangCandy(), 1);
    // Another 3.6 seconds in steps of 0.6, well beyond the one second left, so a countdown without
    // a floor would go below zero.
    for (int i = 0; i < 6; ++i) event()->updateTime(0.6f);
    EXPECT_EQ(event()->getTimeExchangCandy(), 0);
    EXPECT_FALSE(event()->isDuringExchangeCandy());
}

TEST_F(ChristmasEvent, TheReelSpinsForASecondBeforeItStopsOnThePickedFood) {
    openFeeding();
    // The food is already named in this reply while mustSelect is still true, so the reel has a
    // known place to stop and the test can check for wheat.
    deliver(cmd::kGetListItemToSelect, 0,
            ChristmasScenario::foodListBody({"crop_wheat", "crop_corn"}, true, "crop_wheat", 10));
    GUISpinerItemNoel* reel = guiMgr->spinerItemNoel;
    reel->showGui();
    frames(40);  // one second: never stopped yet
    EXPECT_TRUE(reel->getReel()->isSpinning());
    // And stops within ten seconds of game time.
    ASSERT_TRUE(within(400, [&] { return !reel->getReel()->isSpinning(); }));
    EXPECT_GT(reel->getReel()->getElapsed(), 1.0f);
    // Stopping is not enough: the wheat's picture must lie in the selection cell. The reel's
    // screen then closes without a tap.
    EXPECT_TRUE(reel->getReel()->isNodeInCellSeclect(reel->getItemImage("crop_wheat")));
    ASSERT_TRUE(waitFor([&] { return !reel->isVisible(); }));
}

}  // namespace
