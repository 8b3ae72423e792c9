// Replies of the social features, the seasonal events and the mini-games with values out of their
// sense, delivered through the dispatcher while the features' screens are open, then the screens' main
// buttons pressed, in every market the feature lives in. What the player holds afterwards is what the
// sound values left (a refused value changes nothing), each refused value is logged, and the screens
// show what the rows hold now.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/ItemTopNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/ChristmasEvent/RankingObject.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Friend/GUIFriendlySpin.h"
#include "Game/Friend/SpinCircle.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/GuildNames.h"
#include "Game/Guild/ItemShopGuild.h"
#include "Game/Honey/BeehiveObject.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/GuiUpgradeBeehive.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/SpinCar/GUISpinCar.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/Inventory.h"
#include "Utility/LabelBM.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::WireWriter;

// Each test loop writes 0 to 5 into ConfigBuild::LANGUAGE_VERSION, so a market added beyond 5 is
// not covered until this number grows. The managers are not rebuilt between the passes: what one
// market leaves behind is what the next one starts from.
constexpr int kMarkets = 6;
// Made of one-byte characters, so that a cut at any byte is also a cut at a character, and the
// expected text can be rebuilt from the shown length alone.
const std::string kLongText(20000, 'n');

// Shared ground of the tests below: it pins the market, captures the log and gives short readers
// for what the player holds. A test enters the farm itself, delivers replies through deliver and
// changes ConfigBuild::LANGUAGE_VERSION as it likes, since TearDown puts the old value back.
class HostileSocialEvents : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        // The market is a global that outlives the test, so it is saved before anything else. It
        // is set to 0 ahead of the base SetUp, so the session is built under market 0 whatever ran
        // earlier.
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
    }
    void TearDown() override {
        // The visiting test makes its own FriendMgr, and it must go before the base TearDown takes
        // the session apart. For a test that made none the pointer should be null, where delete
        // does nothing. Nulling it afterwards keeps later code from seeing a dead pointer.
        delete friendMgr;
        friendMgr = nullptr;
        PlayerSession::TearDown();
        // Restored last, so the base TearDown still runs under the market the test ended with,
        // which after a full loop is 5.
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // failure is recorded while the calling test runs on. The 30 frames let the farm settle before
    // the first reply is delivered.
    void enterFarm() {
        ASSERT_TRUE(loadOwnFarm());
        frames(30);
    }

    // A reply as the socket client hands the dispatcher a frame.
    void deliver(int command, const standin::Bytes& body, int error = 0) {
        testsupport::askFor(command);  // the server answers the game's request
        // The owner returned by replyPacket is a temporary that lives to the end of this full
        // expression, so the raw pointer stays valid for the whole of onReceived. Splitting the
        // line and keeping only the pointer would leave it dangling.
        listener->onReceived(testsupport::replyPacket(command, error, body).get());
        frame();
    }

    // These three read the data manager anew at each call, so a test that compares before and
    // after has to store the earlier value in a local first.
    int gold() const { return dataMgr->getMyInfo()->getGold(); }
    int ruby() const { return dataMgr->getMyInfo()->getXu(); }
    int stock(const std::string& id) const { return dataMgr->getNumItemInventory(id); }

    // The log holds the line, and it is cleared for the next step.
    bool logged(const std::string& text) {
        // The result is taken before the log is cleared. When one reply writes several lines, the
        // tests check the first ones with log.has, which clears nothing, and only the last one
        // with logged. Swapping them would wipe lines that are still to be checked.
        const bool has = log.has(text);
        if (!has) ADD_FAILURE() << "no line with \"" << text << "\" in:\n" << log.text();
        log.clear();
        return has;
    }

    int market = 0;
    testsupport::LogCapture log;
};

// --- Christmas ---

standin::Bytes noelInfo(int score, int candy) {
    // The score goes first on the wire, then the candy, both as 32-bit values, so INT_MIN and
    // INT_MAX pass through unchanged.
    return WireWriter().i32(score).i32(candy).bytes();
}

// The bags cost 100 candies per step of the button: BTN_BUY + 1 takes 250 to 150, + 2 takes 200
// and + 3 takes 300. The price leaves at the press, before the server answers, which is why each
// refusal has to add it back.
TEST_F(HostileSocialEvents, ChristmasCandyRefusesNonsenseAndEveryBagRefusalGivesItBack) {
    enterFarm();
    NoelEventMgr* noel = NoelEventMgr::shared();
    GUIExchangeCandyToGift* exchange = guiMgr->exchangeCandyToGift;
    ASSERT_NE(exchange, nullptr);
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        // Sets the start again for each market, because the previous pass ended with INT_MAX
        // candies in the same shared manager.
        deliver(cmd::kGetMyNoelEventInfo, noelInfo(5, 250));
        ASSERT_EQ(noel->getMyCurCandy(), 250);
        for (int candy : {-1, INT_MIN}) {
            deliver(cmd::kGetMyNoelEventInfo, noelInfo(5, candy));
            EXPECT_EQ(noel->getMyCurCandy(), 250);
            EXPECT_TRUE(logged("noel info with a score of 5 and"));
        }
        // Here the score is the bad value and the candy of 3 is sound, yet neither is taken: the
        // score stays 5, and the purchase below still starts from 250 candies, as its result of
        // 150 shows.
        deliver(cmd::kGetMyNoelEventInfo, noelInfo(INT_MIN, 3));
        EXPECT_EQ(noel->getMyScore(), 5);
        EXPECT_TRUE(logged("refused"));

        exchange->showGui();
        frames(5);
        exchange->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 1, nullptr);
        EXPECT_EQ(noel->getMyCurCandy(), 150);
        deliver(cmd::kSelectNoelBonus, {}, 3);
        EXPECT_EQ(noel->getMyCurCandy(), 250) << "the refused bag gives its candy back";
        EXPECT_TRUE(logged("noel gift bag refused (error 3)"));

        // A bag the server grants with gifts out of their sense: none of them reaches the storage.
        const int wheat = stock("crop_wheat");
        exchange->showGui();
        exchange->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 1, nullptr);
        // The reply carries no error, so the bag counts as granted although its three gifts are
        // left out. The price stays paid and the candy remains at 150, unlike the refusal above.
        deliver(cmd::kSelectNoelBonus, WireWriter()
                                           .i16(3)
                                           .text("../../evil")
                                           .i32(5)
                                           .text("crop_wheat")
                                           .i32(-3)
                                           .text("crop_wheat")
                                           .i32(INT_MIN)
                                           .bytes());
        EXPECT_EQ(stock("crop_wheat"), wheat);
        EXPECT_EQ(noel->getMyCurCandy(), 150);
        EXPECT_TRUE(log.has("bonus gift with an unusable item id, left out"));
        EXPECT_TRUE(logged("noel gift crop_wheat with a count of -3, left out"));

        // The server's count at the top of the range, with a bag in flight: the refusal saturates.
        deliver(cmd::kGetMyNoelEventInfo, noelInfo(5, INT_MAX));
        exchange->showGui();
        exchange->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 3, nullptr);
        // This count arrives between the press and its answer. The 300 candies of the open
        // purchase stay deducted from it, so the player holds INT_MAX - 300, and the refusal
        // brings that to INT_MAX again. Taking the count as sent would make the refund run past
        // the range of int.
        deliver(cmd::kGetMyNoelEventInfo, noelInfo(5, INT_MAX));
        EXPECT_EQ(noel->getMyCurCandy(), INT_MAX - 300);
        deliver(cmd::kSelectNoelBonus, {}, 1);
        EXPECT_EQ(noel->getMyCurCandy(), INT_MAX);
        // A reply too short to read answers the bag too: its candy comes back.
        exchange->showGui();
        exchange->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 2, nullptr);
        EXPECT_EQ(noel->getMyCurCandy(), INT_MAX - 200);
        // Announces two gifts but ends after the first id, before its count. The bag is therefore
        // neither granted nor refused by its content, and the 200 candies must not stay lost with
        // the dropped reply.
        deliver(cmd::kSelectNoelBonus, WireWriter().i16(2).text("crop_wheat").bytes());
        EXPECT_EQ(noel->getMyCurCandy(), INT_MAX);
        EXPECT_TRUE(logged("reply 22006 is shorter than its fields, dropped"));
        exchange->hide();
        frames(5);
    }
}

standin::Bytes ranking(const std::vector<std::pair<std::string, int>>& rows) {
    WireWriter w;
    w.i16(static_cast<int>(rows.size()));
    int id = 100;
    // A row is name, score, an empty text and an id. The ids start at 101 in each call, so two
    // rankings made here reuse the same ones.
    for (const auto& [name, score] : rows) w.text(name).i32(score).text("").i32(++id);
    return w.bytes();
}

// The rows on screen must follow the manager's current list and not hold on to the one they were
// built from, since a reply replaces that list while they are visible. Three lists of five, one
// and no rows are sent to see them shrink down to empty.
TEST_F(HostileSocialEvents, ChristmasRankingRowsShowTheListThatReplacedTheOneTheyWereMadeFrom) {
    enterFarm();
    GUIRankingNoel* screen = guiMgr->rankingNoel;
    ASSERT_NE(screen, nullptr);
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        NoelEventMgr::shared()->requestGetRanking();
        deliver(cmd::kGetNoelRanking, ranking({{kLongText, INT_MAX},
                                               {"Bo", INT_MIN},
                                               {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 7},
                                               {"Dee", 6},
                                               {"Eve", 5}}));
        screen->showGui();
        frames(10);
        ASSERT_NE(screen->getTopRow(1)->getRow(), nullptr);
        EXPECT_EQ(screen->getTopRow(1)->getRow()->score, INT_MAX);
        // A name too long for its row is shown cut at a character and marked, in the row's room; a short
        // one of three-byte characters whole.
        if (LabelBM* name = screen->getTopRow(1)->getNameLabel()) {
            const std::string shown = name->getString();
            // Guards the next line: size() is unsigned, so with fewer than two characters size() -
            // 2 would wrap round to a huge length for the expected string.
            ASSERT_GT(shown.size(), 2u);
            EXPECT_EQ(shown, std::string(shown.size() - 2, 'n') + "..");
            // The small allowance is for rounding in the float widths; the label has to fit the
            // room its row reports, cut mark included.
            EXPECT_LE(name->getWidth(), screen->getTopRow(1)->getNameRoom() + 0.01f);
        }
        // The second top row shows the name sent third: Bo, sent second with a score of INT_MIN,
        // takes no place ahead of it.
        if (LabelBM* name = screen->getTopRow(2)->getNameLabel()) {
            EXPECT_EQ(name->getString(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
        }
        ASSERT_NE(screen->getRow(3), nullptr);
        EXPECT_EQ(screen->getRow(3)->getRow()->name, "Eve");

        // The ranking reply replaces the list while the screen is open: the rows show the new one.
        NoelEventMgr::shared()->requestGetRanking();
        deliver(cmd::kGetNoelRanking, ranking({{"Fay", 1}}));
        EXPECT_EQ(screen->getTopRow(1)->getRow()->name, "Fay");
        // A rank beyond the end of the list still has a row to read, with an empty name, and not a
        // null pointer. With only Fay left, ranks past the first must lose the names of the
        // previous list.
        EXPECT_EQ(screen->getTopRow(2)->getRow()->name, "");
        EXPECT_EQ(screen->getRow(3)->getRow()->name, "");
        for (int rank = 1; rank <= 3; ++rank) screen->onButtonRelease(GUIRankingNoel::BTN_TOP, nullptr);
        NoelEventMgr::shared()->requestGetRanking();
        deliver(cmd::kGetNoelRanking, ranking({}));
        EXPECT_EQ(screen->getTopRow(1)->getRow()->name, "");
        screen->onButtonRelease(GUIRankingNoel::BTN_CLOSE, nullptr);
        frames(10);
    }
}

// --- Lucky money (22008 to 22011) ---

standin::Bytes items(const std::vector<std::pair<std::string, int>>& list) {
    // One layout serves both uses in the test below, the stock list and the drawn prizes: a 16-bit
    // count, then an id and a 32-bit number for each entry. Negative numbers are written as they
    // are.
    WireWriter w;
    w.i16(static_cast<int>(list.size()));
    for (const auto& [id, count] : list) w.text(id).i32(count);
    return w.bytes();
}

// The stock is followed by hand through each pass: ei_vip goes 2, 0 after two draws, 1 after a
// purchase and 0 after its draw, while ei_a is bought twice over and exchanged away. The steps
// depend on each other, so one added in the middle shifts the later counts.
TEST_F(HostileSocialEvents, LuckyMoneyLeavesOutUnusableIdsAndCountsBelowOne) {
    enterFarm();
    EventHorse2014* event = EventHorse2014::share();
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        // One sound entry stands beside two unusable ones, which shows that the entries are judged
        // one by one: ei_vip is stocked with 2 while the others in the same reply are dropped.
        deliver(cmd::kGetDataHorse, items({{"ei_vip", 2}, {"../x", 5}, {"ei_lucky", -4}}));
        EXPECT_EQ(event->getNumItem("ei_vip"), 2);
        EXPECT_EQ(event->getNumItem("../x"), 0);
        EXPECT_EQ(event->getNumItem("ei_lucky"), 0);
        EXPECT_TRUE(log.has("reply 22011: stock entry with an unusable item id, left out"));
        EXPECT_TRUE(logged("lucky-money stock of ei_lucky at -4, left out"));

        const int wheat = stock("crop_wheat");
        struct Draw {
            std::vector<std::pair<std::string, int>> prize;
            const char* line;
        };
        const std::vector<Draw> draws = {
            {{{"../../evil", 1}}, "reply 22008: drawn gift with an unusable item id, left out"},
            {{{"crop_wheat", -5}}, "lucky-money prize crop_wheat with a count of -5, not credited"},
        };
        for (const Draw& draw : draws) {
            // Each draw uses up one of the two ei_vip from the stock reply. Both draws are
            // granted, so the envelopes are gone even though the prizes are not credited.
            event->selectLixi("ei_vip");
            deliver(cmd::kDrawLuckHorse, items(draw.prize));
            EXPECT_TRUE(logged(draw.line));
        }
        EXPECT_EQ(stock("crop_wheat"), wheat);
        EXPECT_EQ(event->getNumItem("ei_vip"), 0) << "both draws were granted: the envelopes are spent";

        // A granted envelope purchase whose answer names no usable item ends the purchase and credits
        // what was bought.
        dataMgr->getMyInfo()->setXu(100000);
        event->buyItem("ei_vip", 1);
        ASSERT_TRUE(event->isBuyingLixi());
        deliver(cmd::kBuyItemEvent, WireWriter().text("../ei_vip").i32(1).bytes());
        EXPECT_FALSE(event->isBuyingLixi());
        EXPECT_EQ(event->getNumItem("ei_vip"), 1);
        // Spends the envelope just bought, so the pass does not carry it on. The lines this draw
        // writes are then cleared, because the checks that follow should see only their own.
        event->selectLixi("ei_vip");
        deliver(cmd::kDrawLuckHorse, items({{"crop_wheat", -5}}));
        log.clear();

        // Purchases and exchanges granted with nonsense credit what was asked; unasked, nothing.
        for (int command : {cmd::kBuyItemEvent, cmd::kExchangeLuckHorse}) {
            // No buyItem or exchangeLixi is open at this point, so there is no request to credit
            // from. One sound id with INT_MIN and one unusable id with a count of 3 are both
            // dropped, and the single log check stands for the pair.
            deliver(command, WireWriter().text("ei_lucky").i32(INT_MIN).bytes());
            deliver(command, WireWriter().text("../ei_lucky").i32(3).bytes());
            EXPECT_EQ(event->getNumItem("ei_lucky"), 0);
            EXPECT_TRUE(
                logged("lucky-money reply " + std::to_string(command) + " answers no request, dropped"));
        }
        // The credit comes from the open request and not from the answer: two ei_a are asked for,
        // the reply names ei_lucky with INT_MIN, and the stock grows by two ei_a alone.
        event->buyItem("ei_a", 2);
        deliver(cmd::kBuyItemEvent, WireWriter().text("ei_lucky").i32(INT_MIN).bytes());
        EXPECT_EQ(event->getNumItem("ei_lucky"), 0);
        EXPECT_EQ(event->getNumItem("ei_a"), 2);
        event->exchangeLixi("ei_lucky");
        // The exchange costs one ei_a, taking it from 2 to 1, and yields one ei_lucky; the 3 in
        // the reply is not used.
        deliver(cmd::kExchangeLuckHorse, WireWriter().text("../ei_lucky").i32(3).bytes());
        EXPECT_EQ(event->getNumItem("ei_a"), 1);
        EXPECT_EQ(event->getNumItem("ei_lucky"), 1);
        event->selectLixi("ei_lucky");
        deliver(cmd::kDrawLuckHorse, items({{"crop_wheat", -5}}));
        // The second exchange uses up the remaining ei_a and the draw after it the new ei_lucky.
        // The next market checks for exactly 2 ei_a after its purchase and no ei_lucky before it,
        // which leftovers from this pass would upset.
        event->exchangeLixi("ei_lucky");
        deliver(cmd::kExchangeLuckHorse, WireWriter().text("ei_lucky").i32(1).bytes());
        event->selectLixi("ei_lucky");
        deliver(cmd::kDrawLuckHorse, items({{"crop_wheat", -5}}));
    }
}

// --- Friendly points and the help-gift wheel ---

TEST_F(HostileSocialEvents, FriendlyPointsSaturateRefuseNegativesAndASpinThatWinsNothingGivesThemBack) {
    enterFarm();
    FriendlyManager* friendly = FriendlyManager::share();
    GUIFriendlySpin* wheel = guiMgr->friendlySpin;
    ASSERT_NE(wheel, nullptr);
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        friendly->setFriendlyPoint(100);
        friendly->setFriendlyPoint(-5);
        EXPECT_EQ(friendly->getFriendlyPoint(), 100);
        EXPECT_TRUE(logged("friendly points of -5 refused, 100 kept"));
        // INT_MAX - 2 plus 5 does not fit an int, and signed overflow is undefined in C++, so the
        // sum has to be limited before it is made. The expected result is INT_MAX.
        friendly->setFriendlyPoint(INT_MAX - 2);
        friendly->addPoint(5);  // a boat help
        EXPECT_EQ(friendly->getFriendlyPoint(), INT_MAX);

        deliver(cmd::kGetHelpGiftList,
                WireWriter().i32(2).text("gold").i32(50).text("crop_wheat").i32(3).bytes());
        frames(10);
        const int goldBefore = gold();
        struct Spin {
            standin::Bytes body;
            int error;
            const char* line;
        };
        const std::vector<Spin> spins = {
            {WireWriter().text("gold").i32(-500).bytes(), 0, "a count below one, nothing granted"},
            {WireWriter().text("gold").bytes(), 0, "reply 20002 is shorter than its fields, dropped"},
            {{}, 7, "help-gift spin refused (7)"},
        };
        for (const Spin& spin : spins) {
            // Set anew for each spin, so the expected values do not depend on the INT_MAX left
            // above or on whether the previous spin was paid for.
            friendly->setFriendlyPoint(100);
            wheel->onButtonRelease(GUIFriendlySpin::BTN_SPIN, nullptr);
            EXPECT_EQ(friendly->getFriendlyPoint(), 100 - FriendlyManager::kSpinPrice);
            // The answer comes to the spin's request, which leaves once the light has run a while.
            ASSERT_TRUE(waitFor([&] { return wheel->getSpinCircle()->isSpinSent(); }));
            deliver(cmd::kSpinHelpGift, spin.body, spin.error);
            frames(200);
            EXPECT_TRUE(logged(spin.line));
            EXPECT_EQ(gold(), goldBefore);
            // A nonsensical prize was still a spin; a refusal or an unreadable answer gives the points back.
            EXPECT_EQ(friendly->getFriendlyPoint(),
                      spin.error == 0 && spin.body.size() > 8 ? 100 - FriendlyManager::kSpinPrice : 100);
        }
        wheel->hide();
        frames(5);
    }
}

// --- Honey ---

standin::Bytes tree(int autoId, int level, int nectarTotal, const std::vector<int>& hiveNectar) {
    WireWriter w;
    // The order on the wire differs from the order of the parameters: autoId is the first argument
    // but comes fifth here, after the level, the nectar total and two fixed values. Each beehive
    // then adds its nectar and a zero.
    w.i16(level).i32(nectarTotal).i32(10).i32(10).i32(autoId).i32(static_cast<int>(hiveNectar.size()));
    for (int nectar : hiveNectar) w.i32(nectar).i32(0);
    return w.bytes();
}

// Values that can be brought into range are kept at the nearest bound, whereas a level with no
// entry in the table drops the tree as a whole. Rubies are paid at the press, so both refusals, of
// the fill and of the upgrade, must end at the amount held before.
TEST_F(HostileSocialEvents, HoneyNectarOutOfItsStoreIsTakenAtItsBoundAndRefusedFillsGiveTheRubyBack) {
    enterFarm();
    HoneyConfig::shared()->loadConfig();  // the feature tables the game reads as it starts
    HoneyObjectMgr* honey = HoneyObjectMgr::shared();
    const Beehive_Config* hive = HoneyConfig::shared()->getBeehiveConfig();
    ASSERT_NE(hive, nullptr);
    ASSERT_NE(HoneyConfig::shared()->getBeehiveTreeConfig(), nullptr);
    ASSERT_FALSE(HoneyConfig::shared()->getBeehiveTreeConfig()->infoLevel.empty()) << log.text();
    constexpr int kTree = 4242;
    dataMgr->getMyInfo()->setXu(1000000);
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        // A level past the table leaves the tree out.
        deliver(cmd::kBeehiveTreeData, tree(kTree, SHRT_MAX, 0, {0}));
        EXPECT_EQ(honey->getBeehiveTree(kTree), nullptr);
        EXPECT_TRUE(logged("beehive tree 4242 at level 32767 beyond the table's"));

        deliver(cmd::kBeehiveTreeData, tree(kTree, 1, INT_MIN, {INT_MIN, INT_MAX}));
        // Fetched again in each pass, because the reply with the level past the table has removed
        // the tree that the previous pointer stood for.
        BeehiveTreeObject* record = honey->getBeehiveTree(kTree);
        ASSERT_NE(record, nullptr) << log.text();
        EXPECT_EQ(record->getNectarTotal(), 0);
        ASSERT_NE(record->getBeehiveObject(0), nullptr);
        // The two beehives sit at opposite ends: INT_MIN is raised to 0 and INT_MAX lowered to the
        // configured nectarStore. The first is thereby empty, which the ruby fill below needs in
        // order to have a price.
        EXPECT_EQ(record->getBeehiveObject(0)->getCurNectar(), 0);
        EXPECT_EQ(record->getBeehiveObject(1)->getCurNectar(), hive->nectarStore);
        EXPECT_TRUE(log.has("beehive tree 4242 with -2147483648 nectar, taken as none"));
        EXPECT_TRUE(logged("beehive 1 of tree 4242 with 2147483647 nectar, taken as"));

        // The ruby fill of the empty beehive: its price is taken, and the refusal gives it back.
        const int before = ruby();
        const int price = record->getBeehiveObject(0)->getRubiQuickFull();
        // With a price of zero the checks below would hold even if nothing were taken or given
        // back.
        EXPECT_GT(price, 0);
        ProgressbarBeehive* bar = guiMgr->progressbarBeehive;
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(record->getBeehiveModel(), nullptr);
        bar->initWithModelAction(record->getBeehiveModel(), 0);
        frames(5);
        bar->onButtonRelease(ProgressbarBeehive::kRubyButton, nullptr);
        EXPECT_EQ(ruby(), before - price);
        deliver(cmd::kQuickFullNectar, {}, 4);
        EXPECT_EQ(ruby(), before);
        EXPECT_EQ(record->getBeehiveObject(0)->getCurNectar(), 0);

        // The upgrade screen prices the missing nectar; its refusal gives the ruby back too.
        GuiUpgradeBeehive* upgrade = guiMgr->upgradeBeehive;
        ASSERT_NE(upgrade, nullptr);
        upgrade->showGui(record);
        frames(5);
        const int upgradePrice = record->getRubyUpgrade();
        // The price may be zero here, so the test compares only the end state: the rubies as
        // before and the tree still at level 1.
        EXPECT_GE(upgradePrice, 0);
        upgrade->onButtonRelease(GuiUpgradeBeehive::BTN_UPGRADE_RUBY, nullptr);
        deliver(cmd::kUpgradeBeehiveTree, {}, 4);
        EXPECT_EQ(ruby(), before);
        EXPECT_EQ(record->getLevel(), 1);
        upgrade->hide();
        frames(5);
    }
}

// --- The fishing dock ---

TEST_F(HostileSocialEvents, DockRefusalsThroughTheDispatcherGiveBackWhatTheSpeedUpTook) {
    enterFarm();
    FishingObject* fishing = FishingObject::share();
    ContextProgressbar* window = guiMgr->contextProgressbar;
    ASSERT_NE(window, nullptr);
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        // A dock built long ago with one boat out on a trip.
        deliver(cmd::kGetFishingData, WireWriter()
                                          .i64(0)
                                          .i16(1)
                                          .text("")
                                          .i64(0)
                                          .u8(1)
                                          .i16(0)
                                          .i64(0)
                                          .u8(2)
                                          .i32(20)
                                          .i32(30)
                                          .u8(0)
                                          .bytes());
        dataMgr->addItemInventory("toolfish_mystery_net", 1, false);
        ASSERT_TRUE(fishing->getBoatFishing()->doFishing(1, "toolfish_mystery_net", false));
        deliver(cmd::kSailOutFishing, WireWriter().u8(1).text("toolfish_mystery_net").bytes());
        ASSERT_NE(fishing->getBoatFishObject(1), nullptr);
        // State 2 is reached once the server has answered the sailing. The refused speed-up must
        // leave the boat in it, or the second press below would have no trip to shorten.
        ASSERT_EQ(fishing->getBoatFishObject(1)->getState(), 2);
        Model* boat = nullptr;
        // The window is opened on a world model and not on the boat record, so the figure with
        // index 1 is looked up here. dynamic_cast gives null for models of other kinds, which
        // skips them.
        for (Model* model : game->world->getModels()) {
            auto* figure = dynamic_cast<FishingModel*>(model);
            if (figure && figure->getIndex() == 1) boat = model;
        }
        ASSERT_NE(boat, nullptr);
        dataMgr->getMyInfo()->setXu(1000);
        window->initWithModelAction(boat);
        frames(5);
        window->onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
        // The price is worked out from what the press took, which is why the rubies are set to
        // exactly 1000 just before it. The granted round below expects the same price again.
        const int price = 1000 - ruby();
        EXPECT_GT(price, 0);
        deliver(cmd::kQuickSailIn, {}, 2);
        EXPECT_EQ(ruby(), 1000) << "the refused speed-up gives its rubies back";
        EXPECT_EQ(fishing->getBoatFishObject(1)->getState(), 2);

        // Granted with a catch out of its sense: nothing of it reaches the storage.
        const int fillets = stock("seafood_fish_fillet");
        window->initWithModelAction(boat);
        frames(5);
        window->onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
        deliver(cmd::kQuickSailIn,
                WireWriter().i16(2).text("seafood_fish_fillet").i32(-5).text("../x").i32(2).u8(1).bytes());
        EXPECT_EQ(stock("seafood_fish_fillet"), fillets);
        EXPECT_EQ(ruby(), 1000 - price);
        frames(5);
    }
}

// --- The guild shop ---

standin::Bytes offers(const std::vector<ItemShopGuild>& list, int expiry) {
    WireWriter w;
    // All offers in one reply share the expiry given by the caller; the other fields come from
    // each ItemShopGuild, apart from the empty text that closes it.
    w.i16(static_cast<int>(list.size()));
    for (const ItemShopGuild& o : list)
        w.i32(o.slot)
            .text(o.itemId)
            .i32(o.num)
            .i32(o.price)
            .i32(expiry)
            .i32(o.uIdSeller)
            .text(o.avatarSeller)
            .text("");
    return w.bytes();
}

ItemShopGuild offer(int slot, const std::string& item, int num, int price, const std::string& seller) {
    ItemShopGuild o;
    o.slot = slot;
    o.itemId = item;
    o.num = num;
    o.price = price;
    o.uIdSeller = 300;
    o.avatarSeller = seller;  // written where the seller's name goes (see offers)
    return o;
}

TEST_F(HostileSocialEvents, GuildShopLeavesOutOffersOutOfSenseAndKeepsNamesCut) {
    enterFarm();
    GuildMgr* guild = GuildMgr::share();
    // Lies 1000 past the game's clock, so no offer is out of date and the value under test is the
    // only reason to leave it out. It is worked out once, before the loop, and so has to outlast
    // all six passes.
    const int later = static_cast<int>(game->currentTime) + 1000;
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        guild->sendGetDataShopGuild();
        deliver(cmd::kGetShopGuild,
                offers({offer(1, "crop_wheat", 1, -100, "Bo"), offer(2, "crop_wheat", -1, 5, "Bo"),
                        offer(-1, "crop_wheat", 1, 5, "Bo"), offer(3, "crop_corn", 2, 40, kLongText)},
                       later));
        EXPECT_EQ(guild->getItemShopGuild(1), nullptr);
        EXPECT_EQ(guild->getItemShopGuild(2), nullptr);
        EXPECT_EQ(guild->getItemShopGuild(-1), nullptr);
        EXPECT_TRUE(log.has("guild shop: reply 23015 offers 1 of crop_wheat for -100 gold, left out"));
        EXPECT_TRUE(log.has("guild shop: reply 23015 offers -1 of crop_wheat for 5 gold, left out"));
        EXPECT_TRUE(logged("guild shop: reply 23015 names slot -1, left out"));
        ItemShopGuild* kept = guild->getItemShopGuild(3);
        ASSERT_NE(kept, nullptr);
        EXPECT_LE(kept->getNameSeller().size(), guildnames::kShortFormBytes);

        // The slot of the negative price holds nothing to buy: a tap offers a sale, it gives no gold.
        const int goldBefore = gold();
        guild->doActionShopByIndex(1);
        EXPECT_EQ(gold(), goldBefore);

        // Pushes out of sense change nothing either.
        deliver(cmd::kNotifySellItemGuild, WireWriter()
                                               .i32(301)
                                               .i32(1)
                                               .i32(-1)
                                               .text("crop_wheat")
                                               .i32(later)
                                               .text("")
                                               .text(kLongText)
                                               .i32(4)
                                               .bytes());
        EXPECT_EQ(guild->getItemShopGuild(4), nullptr);
        const int wheat = stock("crop_wheat");
        // The push carries the player's own id as the buyer, so a sound one would concern this
        // player's storage. Adding a count of -5 would take wheat away, hence the comparison with
        // the stock before it.
        deliver(cmd::kNotifyBuyItemGuild, WireWriter()
                                              .i32(dataMgr->getMyInfo()->getUId())
                                              .i32(-5)
                                              .i32(10)
                                              .text("crop_wheat")
                                              .text("")
                                              .text("me")
                                              .i32(3)
                                              .u8(0)
                                              .bytes());
        EXPECT_EQ(stock("crop_wheat"), wheat);
        EXPECT_TRUE(logged("guild shop: reply 23027 offers -5 of crop_wheat for 10 gold, left out"));
    }
}

// --- The spin car ---

TEST_F(HostileSocialEvents, SpinCarKeepsItsValuesWhenTheServerSendsNonsenseAndItsPrizesNeverTakeAway) {
    enterFarm();
    SpinCar* car = SpinCar::share();
    dataMgr->getMyInfo()->setXu(1000);
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        // Only the three values under test are parameters. The number of jackpots is written as
        // one byte, so 255 (0xFF) is read as -1 when taken as signed, as the log line below shows.
        auto state = [](int price, int jackpots, int jackGold) {
            return WireWriter().u8(0).i32(price).u8(jackpots).i32(jackGold).u8(0).i16(0).bytes();
        };
        // Sound values have to be in place first: 5 rubies, 1 jackpot and 100 gold differ from
        // zero, so keeping them can be told apart from resetting them.
        deliver(cmd::kGetSpinCar, state(5, 1, 100));
        ASSERT_EQ(car->getRubiNeed(), 5);
        deliver(cmd::kGetSpinCar, state(-10, 255, -1));  // a jackpot count of -1
        EXPECT_EQ(car->getRubiNeed(), 5);
        EXPECT_EQ(car->getNumCurJack(), 1);
        EXPECT_EQ(car->getGoldJack(1), 100);
        EXPECT_TRUE(log.has("spin car price of -10 rubies, refused"));
        EXPECT_TRUE(log.has("spin car with -1 jackpots today, refused"));
        EXPECT_TRUE(logged("spin car jackpot of -1 gold, refused"));

        const int before = ruby();
        car->initGui();
        // getGuiSpinCar may give null, and the purchase is then made directly, so the price of 5
        // rubies and the reply to it are checked in either case.
        if (GUISpinCar* screen = car->getGuiSpinCar())
            screen->onButtonRelease(GUISpinCar::kBtnBuy, nullptr);
        else
            car->doBuySpinRuby();
        EXPECT_EQ(ruby(), before - 5);
        // The second value is the price from now on. INT_MIN is refused and 5 is kept, otherwise
        // the next spin would have a negative price and buying it would add rubies.
        deliver(cmd::kBuySpinCar, WireWriter().i32(5).i32(INT_MIN).bytes());
        EXPECT_EQ(car->getRubiNeed(), 5);
        EXPECT_TRUE(logged("spin car price of -2147483648 rubies, refused"));

        const int goldBefore = gold();
        deliver(cmd::kSpinCar, WireWriter().text("gold").i32(-100).bytes());
        EXPECT_EQ(gold(), goldBefore);
        EXPECT_TRUE(logged("spin car prize gold with a count of -100, not credited"));
        dataMgr->getMyInfo()->setXu(1000);
    }
}

// --- Notices ---

TEST_F(HostileSocialEvents, NoticeGiftsOutOfSenseAreLeftOutAndTheRestIsCreditedOnce) {
    enterFarm();
    NoticeMgr* notices = NoticeMgr::shared();
    for (int m = 0; m < kMarkets; ++m) {
        SCOPED_TRACE("market " + std::to_string(m));
        ConfigBuild::LANGUAGE_VERSION = m;
        // Gives each market its own notice, 70 to 75. A gift is credited once per notice, so an
        // index used again would meet one already received and the next pass would see no rubies.
        const int index = 70 + m;
        // The content of a notice the list did not name: asked as opening it asks.
        testsupport::expectAnswer(cmd::kGetContentNotice);
        deliver(cmd::kGetContentNotice, WireWriter()
                                            .i32(index)
                                            .u8(1)
                                            .u8(0)
                                            .text("")
                                            .text("title")
                                            .text(kLongText)
                                            .i16(4)
                                            .text("gold")
                                            .i32(-500)
                                            .text("../x")
                                            .i32(3)
                                            .text("ruby")
                                            .i32(INT_MIN)
                                            .text("ruby")
                                            .i32(5)
                                            .text("")
                                            .text("")
                                            .text("")
                                            .text("")
                                            .bytes());
        ASSERT_NE(notices->getContent(index), nullptr);
        // Of the four gifts only the 5 rubies remain. The entry before it has the same id with
        // INT_MIN, so entries are dropped one by one and a bad one does not take the sound one
        // with it.
        EXPECT_EQ(notices->getContent(index)->gifts.size(), 1u);
        EXPECT_TRUE(log.has("reply 9014: notice gift with an unusable item id, left out"));
        EXPECT_TRUE(logged("reply 9014: notice gift gold with a count of -500, left out"));
        const int goldBefore = gold();
        const int rubyBefore = ruby();
        for (int taps = 0; taps < 2; ++taps) notices->requestReceiveGift(index);  // tapped twice at once
        // Two taps and two answers could credit the gift twice; the expected gain is 5 rubies and
        // not 10. The gold stays equal because its gift of -500 was dropped when the content was
        // read.
        for (int answers = 0; answers < 2; ++answers)
            deliver(cmd::kGetBonusNotice, WireWriter().i32(index).bytes());
        EXPECT_EQ(gold(), goldBefore);
        EXPECT_EQ(ruby(), rubyBefore + 5);
    }
}

// --- The zoo (the home market only) ---

TEST_F(HostileSocialEvents, ZooFoodsAndRewardsOutOfTheirSenseAreLeftOut) {
    enterFarm();
    AnimalManager* zoo = AnimalManager::share();
    // The fourth number is how many animals follow, each as its own id, the id of its food and the
    // amount asked for. The fox has an unusable food id, the owl an impossible amount, and only
    // the panda can be kept.
    deliver(cmd::kGetEventAnimalData, WireWriter()
                                          .i32(4)
                                          .i32(20)
                                          .i32(static_cast<int>(game->currentTime))
                                          .i32(3)
                                          .text("cute_fox")
                                          .text("../../evil")
                                          .i32(2)
                                          .text("cute_owl")
                                          .text("crop_wheat")
                                          .i32(INT_MIN)
                                          .text("cute_panda")
                                          .text("crop_corn")
                                          .i32(3)
                                          .bytes());
    EXPECT_EQ(zoo->getFoodRequire("cute_fox"), nullptr);
    EXPECT_EQ(zoo->getFoodRequire("cute_owl"), nullptr);
    ASSERT_NE(zoo->getFoodRequire("cute_panda"), nullptr);
    EXPECT_TRUE(log.has("reply 24001: animal food with an unusable item id, left out"));
    EXPECT_TRUE(logged("reply 24001: animal cute_owl asks for -2147483648 food, left out"));

    const int goldBefore = gold();
    const int wheat = stock("crop_wheat");
    zoo->sendFeedEventAnimal("cute_panda", 0);  // the feeding the answer answers
    // Two rewards are announced and both have negative counts; after them come the next food and
    // its amount, crop_corn at -1. Credited as sent, the rewards would take gold and wheat from
    // the player.
    deliver(cmd::kFeedEventAnimal, WireWriter()
                                       .text("cute_panda")
                                       .i32(2)
                                       .text("gold")
                                       .i32(-100)
                                       .text("crop_wheat")
                                       .i32(INT_MIN)
                                       .text("crop_corn")
                                       .i32(-1)
                                       .bytes());
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(stock("crop_wheat"), wheat);
    EXPECT_TRUE(logged("reply 24002: feeding reward gold with a count of -100, left out"));
    // An animal without a next food keeps its entry, with an empty id and a count of 0, whereas
    // one left out of the zoo data has none and gives null. Callers have to tell the two apart.
    EXPECT_EQ(zoo->getFoodRequire("cute_panda")->itemId, "") << "a next food of -1 is no next food";
    EXPECT_EQ(zoo->getFoodRequire("cute_panda")->count, 0);
}

// --- The zoo, visiting ---

TEST_F(HostileSocialEvents, AZooReplyDuringAVisitWaitsForTheOwnFarmAndIsDrawnOnTheWayHome) {
    enterFarm();
    AnimalManager* zoo = AnimalManager::share();
    // Kept in the fixture's pointer, so TearDown deletes it even when an ASSERT ends this test
    // early.
    friendMgr = new FriendMgr();
    ASSERT_TRUE(friendMgr->visitFriendFromId(900002));
    // Both conditions are needed: farmLoaded alone can still speak of the own farm, and the check
    // for whose farm it is can turn before that farm has finished loading.
    ASSERT_TRUE(waitFor([&] { return game->farmLoaded && !Game::isMyFarm(); }));
    frames(30);
    // Puts the friend's gate at kLocked, the opposite of the open state in the own reply below, so
    // that own data drawn too early would show as a changed state.
    deliver(cmd::kFriendEventAnimal, WireWriter().u8(1).bytes());
    ASSERT_EQ(zoo->getUnlockState(), ZooState::kLocked);
    // The own zoo, open with 20 keys and an animal, arrives while the friend's farm is shown.
    deliver(cmd::kGetEventAnimalData, WireWriter()
                                          .i32(4)
                                          .i32(20)
                                          .i32(static_cast<int>(game->currentTime))
                                          .i32(1)
                                          .text("cute_fox")
                                          .text("crop_wheat")
                                          .i32(2)
                                          .bytes());
    EXPECT_EQ(zoo->getUnlockState(), ZooState::kLocked) << "the friend's gate keeps the friend's state";
    EXPECT_TRUE(zoo->holdsDataForHome());
    EXPECT_EQ(zoo->getFoodRequire("cute_fox"), nullptr);
    if (Model* fox = game->world->getModelByType(ModelKind::EventAnimal, "cute_fox")) {
        EXPECT_FALSE(fox->isVisible()) << "no own animal on the friend's farm";
    }

    // Home, with the server's next zoo answer held back: the kept data is what the own farm shows.
    server.off(cmd::kGetEventAnimalData);
    friendMgr->backHome();
    ASSERT_TRUE(waitFor([&] { return game->farmLoaded && Game::isMyFarm(); }));
    frames(30);
    // The held data is used once: after the return nothing is kept back any more, and the state,
    // the 20 keys and the food of the fox are those of the reply that came during the visit.
    EXPECT_FALSE(zoo->holdsDataForHome());
    EXPECT_EQ(zoo->getUnlockState(), ZooState::kOpen);
    EXPECT_EQ(zoo->getKey(), 20);
    ASSERT_NE(zoo->getFoodRequire("cute_fox"), nullptr);
    EXPECT_EQ(zoo->getFoodRequire("cute_fox")->itemId, "crop_wheat");
}

}  // namespace
