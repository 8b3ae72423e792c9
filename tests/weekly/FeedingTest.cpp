// The goat on the farm and its feeding screen, played through the touch dispatch against the stand-in
// server's event week: the start of the week's data, the goat's taps by market, event and level, a
// feeding through a combo into the heavy look, and what a refused feeding gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "Effect/EffTextFly.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "support/LogCapture.h"
#include "weekly/WeeklyFixture.h"

namespace weeklytest {
namespace {

// A missing model or animation gives an empty string, so a comparison with a movement name fails
// as an ordinary expectation instead of crashing the test.
std::string movement(Model* model) {
    return model && model->getAnimation() ? model->getAnimation()->getCurrentAnimationId() : "";
}

// The floating texts on screen layer 0.
std::vector<std::string> floatingTexts() {
    std::vector<std::string> texts;
    // The walker is a named std::function captured by reference so that the lambda can call itself
    // for the children; a lambda held in auto could not name itself here.
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        auto* label = dynamic_cast<LabelBM*>(node);
        if (label && !label->getString().empty()) texts.push_back(label->getString());
        for (eng::Node* child : node->getChildren()) walk(child);
    };
    walk(layerMgr->getLayerByIndex(0));
    return texts;
}

bool floated(const std::string& text) {
    // The match is on a label's whole text, so a longer message that merely contains the words
    // does not count.
    const std::vector<std::string> texts = floatingTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Picks the weekly requests out of the server's log by their id range, in the order logged and
// with repeats kept. A comparison with a full list therefore also catches a request sent twice or
// one too many.
std::vector<int> eventCommands(const standin::GameServerStandin& server) {
    std::vector<int> out;
    for (const auto& r : server.requests())
        if (r.commandId >= cmd::kGetEventVereDaz && r.commandId <= cmd::kClaimSpinVereDaz)
            out.push_back(r.commandId);
    return out;
}

// The week's replies out of their sense, as the stand-in sends them through the dispatcher: rewards
// with no item id or a count below one are left out, and a food asked at a negative count is no food,
// whose feed button takes and gives nothing.
TEST_F(WeeklySession, RewardsAndFoodsOutOfTheirSenseAreLeftOutAndFeedNothing) {
    // Of these four rewards one survives: the first fails on its id, the second and fourth on
    // their counts of -1 and INT_MIN, which leaves crop_corn at 2.
    week.tiers[0] = {{"../../evil", 5}, {"crop_wheat", -1}, {"crop_corn", 2}, {"crop_corn", INT_MIN}};
    week.foods = {{"crop_wheat", -2}};
    testsupport::LogCapture log;
    ASSERT_TRUE(openWeek());
    // This local hides the fixture's member of the same name, which stands for the server's side
    // of the event; a test that needs both reaches the member through this->event.
    VereDazManager* event = manager();
    ASSERT_FALSE(event->getListRewardInfo().empty());
    const std::vector<ProductObject>& first = event->getListRewardInfo()[0].products;
    // An assertion rather than an expectation, because the next lines index the first product and
    // must not run on an empty list.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, "crop_corn");
    EXPECT_EQ(first[0].num, 2);
    EXPECT_TRUE(log.has("reward with an unusable item id, left out"));
    EXPECT_TRUE(log.has("weekly event: reward crop_wheat with a count of -1, left out"));
    EXPECT_TRUE(log.has("weekly event: food crop_wheat at -2 a feeding, left out"));
    EXPECT_EQ(event->getFood(), "");
    ASSERT_TRUE(openFeeding());
    const int wheat = held("crop_wheat");
    // Both counts are taken before the tap, so the checks below measure what the tap alone did.
    const size_t feeds = server.requestsFor(cmd::kFeedVereDaz).size();
    tapButton(feedScreen(), GUIFeedVereDaz::BTN_FEED);
    // Nothing is expected to happen, so there is no condition to wait for; a fixed run of frames
    // gives a wrongly sent request the time to show up.
    frames(40);
    EXPECT_EQ(held("crop_wheat"), wheat);
    EXPECT_EQ(server.requestsFor(cmd::kFeedVereDaz).size(), feeds);
}

TEST_F(WeeklySession, TheOwnFarmLoadAsksForTheWeekThenItsTiersAndPacksThenTheRanking) {
    ASSERT_TRUE(openWeek());
    // The whole sequence is compared, so a changed order fails just as a missing or additional
    // weekly request does.
    EXPECT_EQ(eventCommands(server), (std::vector<int>{cmd::kGetEventVereDaz, cmd::kRewardInfo,
                                                       cmd::kGetSpinVereDazInfo, cmd::kRankingList}));
    VereDazManager* event = manager();
    EXPECT_TRUE(event->hasEvent());
    EXPECT_EQ(event->getTypeLb(), VereDazManagerObject::kFeedingOpen);
    EXPECT_EQ(event->getFood(), "crop_wheat");
    EXPECT_EQ(event->getPackList().size(), 6u);
    // Four rivals ranked by weight, then made rows up to eleven.
    const std::vector<RankingItem>& rows = event->getListRanking();
    // Must stop the test on a mismatch, since rows up to index 10 are read below. The rivals fill
    // indexes 0 to 3, so index 4 is the first made row.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].name, "Maple");
    EXPECT_EQ(rows[1].uId, 900002);
    EXPECT_EQ(rows[4].name, "Tilora");
    EXPECT_EQ(rows[10].rank, 11);
    EXPECT_EQ(rows[0].gifts.size(), 3u);
    // The goat stands on the farm in its normal look.
    ASSERT_NE(goat(), nullptr);
    EXPECT_EQ(movement(goat()), "idle");
}

TEST_F(WeeklySession, AnEventOffAfterALoadedWeekLeavesTheStateNotLoaded) {
    ASSERT_TRUE(openWeek());
    ASSERT_TRUE(manager()->hasInfoDone());
    // The running server already has its week, so the changed copy is handed over with setWeek
    // before the farm is loaded again.
    VereDazWeek off = week;
    off.event = false;
    event.setWeek(off);
    // The first load has already asked once; remembering the count lets the wait below recognise
    // the reload's own request.
    const size_t asked = server.requestsFor(cmd::kGetEventVereDaz).size();
    game->reloadMyFarm(dataMgr->getMyInfo()->getUId());
    // A new request shows just that the client asked. The wait also needs hasInfoDone to drop, or
    // the checks could run on the state left from the first load.
    ASSERT_TRUE(waitFor([&] {
        return game->farmLoaded && server.requestsFor(cmd::kGetEventVereDaz).size() > asked &&
               !manager()->hasInfoDone();
    }));
    EXPECT_FALSE(manager()->hasEvent());
    EXPECT_EQ(manager()->getTypeLb(), VereDazManagerObject::kNoFeeding);
    // The tick idles: nothing is asked again until the next load.
    const size_t after = server.requestsFor(cmd::kGetEventVereDaz).size();
    ticks(200);
    EXPECT_EQ(server.requestsFor(cmd::kGetEventVereDaz).size(), after);
}

TEST_F(WeeklySession, OutsideTheHomeMarketTheGoatOnlySaysComingSoonAndNoEventReplyIsTaken) {
    // The set-up is done step by step here because the market has to be switched before the farm
    // loads, which is when the week would be requested.
    event.install(server, kOwnId);
    ConfigBuild::LANGUAGE_VERSION = 1;
    ASSERT_TRUE(loadFarm());
    EXPECT_TRUE(server.requestsFor(cmd::kGetEventVereDaz).empty());
    // The replies are handed straight to the manager, past the server, because no request goes out
    // that could bring them. The return value false means the manager did not take the command.
    const std::string body(64, '\0');
    for (int command = cmd::kGetEventVereDaz; command <= cmd::kClaimSpinVereDaz; ++command)
        EXPECT_FALSE(manager()->onListenerNetwork(command, body.data(), static_cast<int>(body.size())))
            << command;
    tapGoat();
    EXPECT_TRUE(floated(CCLocalizedString("text_tuan_loc_coming_soon")));
    // In this market the goat does not even play its tap movement, unlike in GoatTaps, where it
    // turns to "selected" although the screen may stay shut.
    EXPECT_EQ(movement(goat()), "idle");
    frames(20);
    EXPECT_FALSE(feedScreen()->isVisible());
}

// One row of the tap table: the event switch and player level going in, and the text that should
// float up coming out.
struct GoatTap {
    const char* name;
    bool eventOn;
    int level;
    const char* floatedText;  // empty: the feeding screen opens
};

class GoatTaps : public WeeklySession, public ::testing::WithParamInterface<GoatTap> {};

TEST_P(GoatTaps, TheGoatOpensTheFeedingOnlyWhileTheEventRunsFromItsLevel) {
    const GoatTap& tap = GetParam();
    week.event = tap.eventOn;
    // The level belongs to the scenario for a new player, so it is set before loadFarm brings that
    // player in.
    server.scenario().newPlayerLevel = tap.level;
    event.setWeek(week);
    event.install(server, kOwnId);
    ASSERT_TRUE(loadFarm());
    // The tap must not come before the week's answer, because the goat's reaction depends on
    // hasEvent; the wait therefore covers the request and the flag's expected value.
    ASSERT_TRUE(waitFor([&] {
        return server.requestsFor(cmd::kGetEventVereDaz).size() == 1 && manager()->hasEvent() == tap.eventOn;
    }));
    tapGoat();
    // Checked before the outcomes part ways: the goat reacts to the touch in each row, whether or
    // not the feeding opens.
    EXPECT_EQ(movement(goat()), "selected");
    frames(20);
    // Turned into a std::string so that the empty check and the label comparison work on the
    // characters, not on a pointer.
    const std::string expected = tap.floatedText;
    if (expected.empty()) {
        EXPECT_TRUE(feedScreen()->isVisible());
    } else {
        EXPECT_FALSE(feedScreen()->isVisible());
        EXPECT_TRUE(floated(expected)) << tap.name;
    }
}

// Levels 11 and 12 sit on both sides of the limit. The row with the event off uses level 12, so
// its refusal cannot come from the level.
INSTANTIATE_TEST_SUITE_P(
    Weekly, GoatTaps,
    ::testing::Values(GoatTap{"event off", false, 12, "Coming soon"},
                      GoatTap{"level 11", true, 11, "Opens at level 12"}, GoatTap{"level 12", true, 12, ""}),
    [](const auto& info) {
        // Test name suffixes may not contain spaces, so the rows' own names cannot serve. Level 11
        // is recognised first, and the event switch then separates the two rows at level 12.
        return std::string(info.param.level == 11 ? "Level11" : info.param.eventOn ? "Level12" : "EventOff");
    });

TEST_F(WeeklySession, FeedingThroughAComboTurnsTheGoatHeavyAndFeedsItFreelyThen) {
    // Chosen so that one feeding crosses the limit: 2980 is still normal, and the 30 it gains make
    // 3010, which is heavy.
    week.weight = 2980;
    ASSERT_TRUE(openWeek(kHeavyWindow));
    VereDazManager* event = manager();
    ASSERT_EQ(event->getTypeLb(), VereDazManagerObject::kFeedingOpen);
    ASSERT_FALSE(event->isClary());
    ASSERT_TRUE(openFeeding());
    EXPECT_EQ(feedScreen()->getComboLabel()->getString(), "0");

    // The last slot of the week: the feeding crosses the heavy weight.
    ASSERT_TRUE(feedOnce());
    // The first feeding takes two of the six wheat; the next one eats a single corn of three.
    EXPECT_EQ(held("crop_wheat"), 4);
    EXPECT_EQ(event->getWeight(), 3010);
    EXPECT_EQ(event->getCombo(), 1);
    EXPECT_TRUE(event->isClary());
    EXPECT_EQ(event->getTypeLb(), VereDazManagerObject::kHeavy);
    EXPECT_EQ(movement(goat()), "clary_idle");
    EXPECT_EQ(feedScreen()->getStateCaption()->getString(), CCLocalizedString("text_freely_feed_goat"));

    // Heavy, the goat eats again in the same slot, and the combo's bonus grows the weight.
    ASSERT_TRUE(feedOnce());
    EXPECT_EQ(held("crop_corn"), 2);
    EXPECT_EQ(event->getWeight(), 3010 + 31);
    ASSERT_TRUE(feedOnce());
    // The three feedings add 30, 31 and 33 as the combo climbs, which brings 2980 to 3074. The
    // screen's label and the server's own week must both arrive at that sum.
    EXPECT_EQ(event->getWeight(), 3041 + 33);
    EXPECT_EQ(event->getCombo(), 3);
    EXPECT_EQ(feedScreen()->getComboLabel()->getString(), "3");
    EXPECT_EQ(feedScreen()->getWeightLabel()->getString(), "3074");
    EXPECT_EQ(this->event.week().weight, 3074);
    // The hour of the day went with each feeding.
    const standin::Bytes feeding = server.requestsFor(cmd::kFeedVereDaz).back().body;
    standin::WireReader in(feeding);
    // The request is read in the order it is written: first the flag for food bought with ruby,
    // here 0, then the hour as a four-byte number.
    EXPECT_EQ(in.u8(), 0);
    EXPECT_EQ(in.i32(), 20);
}

TEST_F(WeeklySession, ARefusedFeedingGivesTheFoodBackOnceAndFreesTheScreen) {
    ASSERT_TRUE(openWeek());
    ASSERT_TRUE(openFeeding());
    event.refuse(cmd::kFeedVereDaz);
    // feedOnce succeeds for a refused feeding as well, so its result says that the exchange is
    // over, not that the goat was fed. The checks below tell the two apart.
    ASSERT_TRUE(feedOnce());
    EXPECT_EQ(held("crop_wheat"), 6);
    EXPECT_EQ(manager()->getCombo(), 0);
    EXPECT_EQ(manager()->getWeight(), 0);
    // A second refusal that answers nothing of ours gives nothing more.
    server.push({cmd::kFeedVereDaz, 1, {}});
    frames(40);
    EXPECT_EQ(held("crop_wheat"), 6);
    EXPECT_FALSE(feedScreen()->isDealingChangeFood());
}

TEST_F(WeeklySession, AFeedingBoughtWithRubyThatIsRefusedGivesTheRubyBackAndTakesTheBoughtFood) {
    // Five corn are asked while three are held, so the feed button leads to the missing-item
    // dialog instead of feeding at once.
    week.foods = {{"crop_corn", 5}};
    ASSERT_TRUE(openWeek());
    ASSERT_TRUE(openFeeding());
    const int rubies = ruby();
    event.refuse(cmd::kFeedVereDaz);
    tapButton(feedScreen(), GUIFeedVereDaz::BTN_FEED);
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
    tapButton(dialog, GUIInfoItemMiss::BTN_RUBY);
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kFeedVereDaz).size() == 1; }));
    const standin::Bytes feeding = server.requestsFor(cmd::kFeedVereDaz)[0].body;
    standin::WireReader in(feeding);
    // The flag is 1 because the shortfall was paid for in ruby.
    EXPECT_EQ(in.u8(), 1);
    ASSERT_TRUE(waitFor([&] { return !feedScreen()->isDealingChangeFood(); }));
    // Back to the three held before: the feeding's five are not gone, and the two bought for it
    // are not kept, since their price is returned.
    EXPECT_EQ(held("crop_corn"), 3);
    EXPECT_EQ(ruby(), rubies);
}

TEST_F(WeeklySession, InTheHeavyFormTheGoatPlaysItsHeavyMovements) {
    // Heavy from the first load on, so this covers the look chosen on loading rather than the
    // change during a feeding.
    week.weight = 3200;
    ASSERT_TRUE(openWeek(kHeavyWindow));
    ASSERT_TRUE(manager()->isClary());
    EXPECT_EQ(movement(goat()), "clary_idle");
    tapGoat();
    EXPECT_EQ(movement(goat()), "clary_selected");
    ASSERT_TRUE(waitFor([&] { return feedScreen()->isVisible(); }));
    // When the tap's movement ends the goat draws its next one, heavy still.
    ASSERT_TRUE(waitFor([&] { return movement(goat()) != "clary_selected"; }));
    // Read once into a local, so that the check and its failure message speak of the same
    // movement; the draw may give either of the two.
    const std::string next = movement(goat());
    EXPECT_TRUE(next == "clary_idle" || next == "clary_cute") << next;
}

TEST_F(WeeklySession, TheFoodChangesFreeOnceThenForTwoRubiesAndARefusedChangeGivesThemBack) {
    ASSERT_TRUE(openWeek());
    ASSERT_TRUE(openFeeding());
    GUIFeedVereDaz* screen = feedScreen();
    ASSERT_TRUE(manager()->getCanChangeFood());
    EXPECT_FALSE(screen->getPriceLabel()->isVisible());
    EXPECT_FALSE(screen->getRubyIcon()->isVisible());
    const int rubies = ruby();
    // Takes the running total of change requests, not the number for this call, hence 1, 2 and 3
    // below. Waiting for the screen to finish as well makes sure that the answer has been handled.
    auto change = [&](size_t requests) {
        tapButton(screen, GUIFeedVereDaz::BTN_CHANGE_FOOD);
        return waitFor([&] {
            return server.requestsFor(cmd::kChangeVereDazFood).size() == requests &&
                   !screen->isDealingChangeFood();
        });
    };

    ASSERT_TRUE(change(1));
    EXPECT_EQ(ruby(), rubies);
    EXPECT_EQ(manager()->getFood(), "crop_corn");
    EXPECT_EQ(manager()->getFoodNum(), 1);
    EXPECT_FALSE(manager()->getCanChangeFood());
    EXPECT_TRUE(screen->getPriceLabel()->isVisible());
    EXPECT_EQ(screen->getPriceLabel()->getString(), "2");
    EXPECT_TRUE(screen->getRubyIcon()->isVisible());

    ASSERT_TRUE(change(2));
    // The first change was free, so the balance is down by two after the second, and the price
    // label had announced it.
    EXPECT_EQ(ruby(), rubies - 2);
    EXPECT_EQ(manager()->getFood(), "crop_wheat");

    event.refuse(cmd::kChangeVereDazFood);
    ASSERT_TRUE(change(3));
    // The balance stays at two below the start, not four: the third change's rubies came back, and
    // the food and its amount are as before.
    EXPECT_EQ(ruby(), rubies - 2);
    EXPECT_EQ(manager()->getFood(), "crop_wheat");
    EXPECT_EQ(manager()->getFoodNum(), 2);
}

// Nothing in the game calls these; they are driven directly.
TEST_F(WeeklySession, TheFeedingScreensSpareOperationsPlayTheEatHideTheRankingAndShowTheFood) {
    ASSERT_TRUE(openWeek());
    ASSERT_TRUE(openFeeding());
    GUIFeedVereDaz* screen = feedScreen();
    screen->performAnimationEat();
    EXPECT_EQ(screen->getRightGoat()->getCurrentAnimationId(), "eat");
    EXPECT_EQ(screen->getLeftGoat()->getCurrentAnimationId(), "eat");
    screen->visibleGetRankingBtn(false);
    EXPECT_FALSE(screen->getButton(GUIFeedVereDaz::BTN_RANKING)->getVisible());
    screen->visibleGetRankingBtn(true);
    EXPECT_TRUE(screen->getButton(GUIFeedVereDaz::BTN_RANKING)->getVisible());
    Image* food = screen->getButton(GUIFeedVereDaz::BTN_FOOD)->getImage();
    // Hidden first, so that finding it visible afterwards proves displayFoodImage did it.
    food->setVisible(false);
    screen->displayFoodImage();
    EXPECT_TRUE(food->isVisible());
    EXPECT_EQ(screen->getPosDeRight(), eng::Point(0, 0));
}

}  // namespace
}  // namespace weeklytest
