// The boat of the farm on screen: loading its record, filling crates (what is sent, what leaves the
// stores, what a reply pays or gives back), help from friends, leaving on time or when full, the wait
// for the next boat and calling it for ruby.
#include "BoatFixture.h"
#include "Game/Friend/FriendlyManager.h"
#include "Network/packet/CommandId.h"
#include "support/LogCapture.h"
#include "support/ServerRequests.h"

namespace {
using standin::WireWriter;
}

class OrderBoatMgrTest : public BoatFixture {};

TEST_F(OrderBoatMgrTest, ARecordLoadsOnlyOnceTheDockIsBuilt) {
    standin::BoatRecord r = boatWith({crate("crop_wheat", 2)});
    // A build start of -1 is a locked dock. The dock itself must still appear, while the crate in
    // the same record must not be taken in.
    r.dockBuildStart = -1;
    load(r);
    ASSERT_NE(dock(), nullptr);
    EXPECT_EQ(dock()->getState(), Dock::kLocked);
    EXPECT_TRUE(boat()->getCrates().empty());
    EXPECT_FALSE(boat()->hasOrderCurrent());

    // The next farm load finds it built.
    world->clean();
    // 0 stands for a built dock, not for a time, so the same record now gives its crate.
    r.dockBuildStart = 0;
    load(r);
    EXPECT_TRUE(dock()->isDoneBuild());
    ASSERT_EQ(boat()->getCrates().size(), 1u);
    EXPECT_TRUE(boat()->hasOrderCurrent());
    EXPECT_EQ(boat()->getNextItems(), (std::vector<std::string>{"crop_wheat", "crop_corn"}));
    // A failed reply is dropped.
    dispatch(cmd::kGetDataOrderBoat, 3, standin::OrderBoatScenario::recordBody(boatWith({})));
    // The failed reply carried a record without crates, so a count still at 1 shows its body was
    // not applied.
    EXPECT_EQ(boat()->getCrates().size(), 1u);
}

TEST_F(OrderBoatMgrTest, ThePlaneFollowsTheRecord) {
    load(boatWith({crate("crop_wheat", 2)}, true));
    ASSERT_NE(plane(), nullptr);
    EXPECT_TRUE(plane()->isVisible());
    EXPECT_EQ(plane()->getPhase(), Plane::kApproaching);
    EXPECT_TRUE(plane()->isMoving());

    // Map and boat are both cleared, so the standing plane checked next comes from the second
    // record and not from the flight begun above.
    world->clean();
    boat()->clean();
    load(boatWith({crate("crop_wheat", 2)}, false));
    ASSERT_NE(plane(), nullptr);
    EXPECT_TRUE(plane()->isVisible());
    EXPECT_FALSE(plane()->isMoving());
    // The plane's standing place is the map cell (43, 12), turned into a position by the map
    // layer. Moving that place means changing this cell too.
    EXPECT_EQ(plane()->getPosition(), world->getMapLayer()->logicToLocation(Point(43, 12)));

    load(boatWith({}));
    EXPECT_FALSE(plane()->isVisible());
    // An empty crate list must not count as full, although a search for an unfilled crate would
    // find none in it.
    EXPECT_FALSE(boat()->isFillAllCrate());
    EXPECT_FALSE(boat()->canMoveNowDontOrder());
}

TEST_F(OrderBoatMgrTest, AFillSendsTakesTheItemsAndPaysOnSuccess) {
    // Without an automatic reply the fill stays pending, which is what lets the second press below
    // meet an unanswered request.
    server.off(cmd::kFillCrateOrderBoat);
    load(boatWith({crate("crop_wheat", 3, 40, 6), crate("crop_corn", 1)}));
    holdItem("crop_wheat", 5);
    // This crate asks for 3 wheat and pays 40 gold and 6 experience. With 5 held, the fill leaves
    // 5 - 3 = 2, taken when the request is sent and not when the reply comes.
    CrateObject* first = boat()->getCrateObject(0);
    ASSERT_EQ(boat()->canFillCrate(first), 1);
    EXPECT_EQ(boat()->doFillCrate(first, 0), 1);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 2);
    // A second press while the first is unanswered sends nothing and takes nothing.
    EXPECT_EQ(boat()->doFillCrate(first, 0), 0);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 2);
    // The body is the crate's index, then the flag for bought items.
    EXPECT_EQ(sent(cmd::kFillCrateOrderBoat), (std::vector<standin::Bytes>{bytes({0, 0})}));

    // Read after the fill and before the reply, so the differences below are the reply's work
    // alone.
    const int gold = me()->getGold();
    const int exp = me()->getExp();
    answer(cmd::kFillCrateOrderBoat, 0, bytes({0, 0}));
    EXPECT_TRUE(first->filled);
    EXPECT_EQ(me()->getGold(), gold + 40);
    EXPECT_EQ(me()->getExp(), exp + 6);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(3), 40);
    EXPECT_EQ(boat()->canFillCrate(first), 0);
}

TEST_F(OrderBoatMgrTest, AFillTheServerFindsDoneGivesBackWhatWasHeld) {
    server.off(cmd::kFillCrateOrderBoat);
    load(boatWith({crate("crop_wheat", 4), crate("crop_corn", 2), crate("crop_carrot", 1)}));
    struct Case {
        int index;
        int error;
        int bought;
        int boughtCount;
        int heldAfter;  // of the crate's item, with 4 held before the fill
        bool filled;
    };
    // In the second case one of the two corn the crate asks for counts as bought. Only the other
    // one was the player's, so the stock ends at 4 - 1 = 3. Errors 40 and 52 leave the crate
    // filled without a reward, while 7 leaves it open.
    const std::vector<Case> cases = {
        {0, 40, 0, 0, 4, true},  // all given back
        {1, 52, 1, 1, 3, true},  // the bought one goes with the refused purchase
        {2, 7, 0, 0, 4, false},  // another error: the error popup, and all given back
    };
    for (const Case& c : cases) {
        CrateObject* crate = boat()->getCrateObject(c.index);
        // Tops the stock up to exactly 4, whatever it held before, so heldAfter can be an absolute
        // number.
        holdItem(crate->itemId, 4 - dataMgr->getNumItemInventory(crate->itemId));
        // Set by hand because no purchase runs here; a refusal needs this count to know how much
        // not to give back.
        crate->boughtCount = c.boughtCount;
        ASSERT_EQ(boat()->doFillCrate(crate, static_cast<char>(c.bought)), 1);
        const int gold = me()->getGold();
        answer(cmd::kFillCrateOrderBoat, c.error, bytes({c.index, c.bought}));
        EXPECT_EQ(crate->filled, c.filled) << c.index;
        EXPECT_EQ(dataMgr->getNumItemInventory(crate->itemId), c.heldAfter) << c.index;
        EXPECT_EQ(me()->getGold(), gold) << "no reward on a refusal";
    }
    EXPECT_TRUE(guiMgr->disconnect->isVisible());
    // The bought fill asked for the ruby balance again.
    EXPECT_EQ(sent(cmd::kUpdateRuby).size(), 1u);
}

TEST_F(OrderBoatMgrTest, RepliesAndPushesOutsideTheListChangeNothing) {
    load(boatWith({crate("crop_wheat", 1)}));
    const int gold = me()->getGold();
    // The list has one crate, so index 5 lies past its end. The 0xff in the next reply is 255 or
    // -1, depending on whether the byte is read as signed, and must be refused either way.
    dispatch(cmd::kFillCrateOrderBoat, 0, bytes({5, 0}));
    dispatch(cmd::kFillCrateOrderBoat, 0, bytes({0xff, 0}));
    dispatch(cmd::kNeedHelpOrderBoat, 0, bytes({9}));
    // A push carries the crate's index, the helper's id and the helper's name. Here the index is
    // out of range; in the next push the index is good but the helper is the player himself.
    answer(cmd::kNotifyHelpOrderBoat, 0, WireWriter().u8(3).i32(kFriend).text("Lan").bytes());
    answer(cmd::kNotifyHelpOrderBoat, 0, WireWriter().u8(0).i32(kOwn).text("me").bytes());
    EXPECT_FALSE(boat()->getCrateObject(0)->filled);
    EXPECT_EQ(me()->getGold(), gold);
    // The push about the own crate fills it without paying.
    answer(cmd::kNotifyHelpOrderBoat, 0, WireWriter().u8(0).i32(kFriend).text("Lan").bytes());
    CrateObject* filled = boat()->getCrateObject(0);
    EXPECT_TRUE(filled->filled);
    EXPECT_EQ(filled->friendId, kFriend);
    EXPECT_EQ(filled->friendName, "Lan");
    EXPECT_EQ(me()->getGold(), gold);
}

TEST_F(OrderBoatMgrTest, APushIsAboutTheOwnBoatOnly) {
    visitFriend();
    standin::BoatCrate help = crate("crop_wheat", 1);
    help.helpAsked = true;
    load(boatWith({help}));
    // Index 0 also exists in the friend's list on screen, so a handler that checked only the index
    // would fill the wrong farm's crate. The helper is a third player, neither the visitor nor the
    // farm's owner.
    answer(cmd::kNotifyHelpOrderBoat, 0, WireWriter().u8(0).i32(kFriend + 1).text("Other").bytes());
    EXPECT_FALSE(boat()->getCrateObject(0)->filled);
}

TEST_F(OrderBoatMgrTest, AskingHelpMarksTheCrateUntilTheReply) {
    server.off(cmd::kNeedHelpOrderBoat);
    load(boatWith({crate("crop_wheat", 1), crate("crop_corn", 1)}));
    boat()->needHelpFillCrate(static_cast<char>(1));
    CrateObject* asked = boat()->getCrateObject(1);
    // The mark is set when the request goes out, before any reply.
    EXPECT_TRUE(asked->helpAsked);
    EXPECT_EQ(boat()->getCountHelped(), 1);
    EXPECT_TRUE(boat()->hasOrderNeedHelp());
    // Asking for help counts as touching the boat: it can no longer be sent away as unused, even
    // with no crate filled.
    EXPECT_FALSE(boat()->canMoveNowDontOrder());
    EXPECT_EQ(sent(cmd::kNeedHelpOrderBoat), (std::vector<standin::Bytes>{bytes({1})}));
    // With the corn in store, the zeros below come from the help request and not from a lack of
    // items.
    holdItem("crop_corn", 1);
    EXPECT_EQ(boat()->doFillCrate(asked, 0), 0) << "blocked while the request is unanswered";
    answer(cmd::kNeedHelpOrderBoat, 4, bytes({1}));
    EXPECT_EQ(boat()->doFillCrate(asked, 0), 0) << "a refusal leaves it blocked";
    answer(cmd::kNeedHelpOrderBoat, 0, bytes({1}));
    EXPECT_EQ(boat()->doFillCrate(asked, 0), 1);
}

TEST_F(OrderBoatMgrTest, AVisitorFillsAHelpCrateForTheOwner) {
    server.off(cmd::kHelpOrderBoat);
    visitFriend();
    standin::BoatCrate help = crate("crop_wheat", 2, 30, 5);
    help.helpAsked = true;
    load(boatWith({help, crate("crop_corn", 1)}));
    holdItem("crop_wheat", 2);
    ASSERT_EQ(boat()->doFillCrate(boat()->getCrateObject(0), 0), 1);
    // On a friend's farm the fill goes out under another command, with the owner's id ahead of the
    // index and the bought flag.
    EXPECT_EQ(sent(cmd::kHelpOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kFriend).u8(0).u8(0).bytes()}));
    EXPECT_TRUE(sent(cmd::kFillCrateOrderBoat).empty());
    // Counted at sending, before the reply, unlike the gold, which the visitor gets only with the
    // success below.
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(22), 1);
    const int gold = me()->getGold();
    answer(cmd::kHelpOrderBoat, 0, bytes({0, 0}));
    EXPECT_EQ(me()->getGold(), gold + 30);
    // Another refusal reloads the friend's boat and closes the board.
    holdItem("crop_corn", 1);
    // Marked by hand so that the boat already loaded offers the visitor a second help crate.
    boat()->getCrateObject(1)->helpAsked = true;
    board()->refresh();
    board()->show();
    ASSERT_EQ(boat()->doFillCrate(boat()->getCrateObject(1), 0), 1);
    // Clears the recorded requests, so the reload caused by the refusal is compared on its own.
    forgetSent();
    // Read after the fill, when the help's 5 points are already in; the refusal must take exactly
    // those back.
    const int points = FriendlyManager::share()->getFriendlyPoint();
    answer(cmd::kHelpOrderBoat, 9, bytes({1, 0}));
    EXPECT_FALSE(board()->isVisible());
    EXPECT_FALSE(guiMgr->disconnect->isVisible());
    // The help did not happen: the corn and the help's friendly points come back.
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), 1);
    EXPECT_EQ(FriendlyManager::share()->getFriendlyPoint(), points - 5);
    EXPECT_EQ(sent(cmd::kGetDataOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kFriend).u8(0).u8(0).bytes()}));
}

TEST_F(OrderBoatMgrTest, TheBoatLeavesWhenItsTimeIsUp) {
    struct Case {
        const char* name;
        bool allFilled;
        bool own;
        int departures;
        int renewals;
    };
    // Only the own farm sends anything: a full boat reports its departure, and one not full asks
    // for new boat data instead. A friend's boat just leaves the screen, since its owner's game
    // answers for it.
    const std::vector<Case> cases = {
        {"full, own", true, true, 1, 0},
        {"not full, own", false, true, 0, 1},
        {"friend's", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        server.off(cmd::kGetDataOrderBoat);
        server.off(cmd::kDepartureOrderBoat);
        forgetSent();
        // Each case starts from the own farm, because the one before may have ended on a friend's.
        dataMgr->showOwnFarm();
        if (!c.own) visitFriend();
        standin::BoatCrate a = crate("crop_wheat", 1);
        a.filled = c.allFilled;
        load(boatWith({a}));
        board()->refresh();
        board()->show();
        const int exp = me()->getExp();
        // Past the record's departure time, so a single updateTime has to send the boat off.
        game->currentTime = kNow + 3601;
        boat()->updateTime();
        EXPECT_FALSE(boat()->hasOrderCurrent()) << c.name;
        EXPECT_FALSE(board()->isVisible()) << c.name;
        EXPECT_EQ(plane()->getPhase(), Plane::kStartingEngines) << c.name;
        EXPECT_EQ(me()->getExp(), exp) << c.name << ": no bonus on this path";
        EXPECT_EQ(sent(cmd::kDepartureOrderBoat).size(), static_cast<size_t>(c.departures)) << c.name;
        const auto loads = sent(cmd::kGetDataOrderBoat);
        EXPECT_EQ(loads.size(), static_cast<size_t>(c.renewals)) << c.name;
        // The size check above does not stop the test when it fails, so an empty list must be kept
        // from being indexed.
        if (!loads.empty()) {
            EXPECT_EQ(loads[0], WireWriter().i32(kOwn).u8(1).u8(0).bytes());
        }
        // The clock goes back before the next load; otherwise that boat would already be past its
        // time when it arrives.
        game->currentTime = kNow;
        world->clean();
        boat()->clean();
        boat()->forgetRequests();  // the renewal the server left unanswered answers nothing of the next case
    }
}

// A friend's farm is left while the game waits for its boat: that answer, come home, is not the own
// boat and changes nothing; the own farm's answer after it loads.
TEST_F(OrderBoatMgrTest, AFriendsBoatAnsweredAtHomeChangesNothing) {
    server.off(cmd::kGetDataOrderBoat);
    // The own boat's single corn crate is what has to survive the stray answer, which differs from
    // it in both item and crate count.
    load(boatWith({crate("crop_corn", 1)}));
    visitFriend();
    boat()->sendGetDataOrder(kFriend, 0, 0);
    dataMgr->showOwnFarm();
    // Two loads now wait, the friend's first. The test names no farm in either answer, so the
    // order of the requests decides which farm each one belongs to.
    boat()->sendGetDataOrder(kOwn, 0, 0);
    testsupport::LogCapture log;
    answer(
        cmd::kGetDataOrderBoat, 0,
        standin::OrderBoatScenario::recordBody(boatWith({crate("crop_wheat", 2), crate("crop_carrot", 1)})));
    EXPECT_TRUE(log.has("boat data of farm 900002 answers a farm left, dropped"));
    ASSERT_EQ(boat()->getCrates().size(), 1u);
    EXPECT_EQ(boat()->getCrateObject(0)->itemId, "crop_corn");
    answer(cmd::kGetDataOrderBoat, 0,
           standin::OrderBoatScenario::recordBody(boatWith({crate("crop_wheat", 3)})));
    ASSERT_EQ(boat()->getCrates().size(), 1u);
    EXPECT_EQ(boat()->getCrateObject(0)->itemId, "crop_wheat");
    EXPECT_EQ(boat()->getCrateObject(0)->count, 3);
}

TEST_F(OrderBoatMgrTest, AFriendsBoatPastItsTimeIsHiddenOnLoad) {
    visitFriend();
    standin::BoatRecord r = boatWith({crate("crop_wheat", 1)});
    // Already past when the record arrives. No updateTime is called, so the load itself must hide
    // the plane, with no take-off played.
    r.departure = kNow - 5;
    load(r);
    EXPECT_FALSE(boat()->hasOrderCurrent());
    EXPECT_FALSE(plane()->isVisible());
}

TEST_F(OrderBoatMgrTest, SendingTheFullBoatOffPaysTheBonusOnce) {
    server.off(cmd::kDepartureOrderBoat);
    standin::BoatCrate a = crate("crop_wheat", 1);
    a.filled = true;
    // Both crates come filled, so the bonus is due without any fill in this test.
    standin::BoatRecord r = boatWith({a, a});
    r.bonusTicket = "ticket_green";
    r.bonusExp = 30;
    r.bonusItem = "tool_screw";
    r.bonusItemCount = 2;
    load(r);
    ASSERT_TRUE(boat()->canReceiveBonusOrder());
    const int exp = me()->getExp();
    boat()->doUpdateDeparture();
    // The second call comes while the departure is unanswered. Had it paid again, the experience
    // would rise by 60, with 2 tickets and 4 screws.
    boat()->doUpdateDeparture();
    EXPECT_EQ(me()->getExp(), exp + 30);
    EXPECT_EQ(me()->getTicket("ticket_green"), 1);
    EXPECT_EQ(dataMgr->getNumItemInventory("tool_screw"), 2);
    EXPECT_EQ(sent(cmd::kDepartureOrderBoat), (std::vector<standin::Bytes>{bytes({11})}));
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(12), 1);
    EXPECT_TRUE(boat()->isDepartureSent());
    EXPECT_EQ(plane()->getPhase(), Plane::kStartingEngines);
    // The reply holds the next arrival in 64 bits, a 16-bit count of items, then that many names.
    answer(cmd::kDepartureOrderBoat, 0, WireWriter().i64(kNow + 7200).i16(1).text("crop_corn").bytes());
    EXPECT_FALSE(boat()->isDepartureSent());
    EXPECT_EQ(boat()->getArrivalTime(), kNow + 7200);
    EXPECT_EQ(boat()->getNextItems(), std::vector<std::string>{"crop_corn"});
}

TEST_F(OrderBoatMgrTest, AnUntouchedBoatIsSentAway) {
    server.off(cmd::kCastOffOrderBoat);
    load(boatWith({crate("crop_wheat", 1)}));
    ASSERT_TRUE(boat()->canMoveNowDontOrder());
    // Progress is raised to 4 first, so the 0 below shows that sending the boat away resets it.
    AchivementMgr::getInstance()->updateAchivement(12, 4, -1);
    boat()->doCastOff();
    EXPECT_EQ(sent(cmd::kCastOffOrderBoat), (std::vector<standin::Bytes>{bytes({11})}));
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(12), 0);
    EXPECT_TRUE(boat()->hasOrderCurrent()) << "cleared by the reply";
    // An item count of 0 is a valid reply: the arrival time alone is enough for a next boat to be
    // expected.
    answer(cmd::kCastOffOrderBoat, 0, WireWriter().i64(kNow + 60).i16(0).bytes());
    EXPECT_FALSE(boat()->hasOrderCurrent());
    EXPECT_TRUE(boat()->hasOrderNext());
}

TEST_F(OrderBoatMgrTest, TheNextBoatIsAskedForWhenItIsDue) {
    server.off(cmd::kGetDataOrderBoat);
    standin::BoatRecord r = boatWith({crate("crop_wheat", 1)});
    // A departure of 0 means no boat is at the dock, so the record is one of waiting, even with a
    // crate in it.
    r.departure = 0;
    r.arrival = kNow + 10;
    load(r);
    nextBoat()->refresh();
    nextBoat()->show();
    boat()->updateTime();
    EXPECT_TRUE(sent(cmd::kGetDataOrderBoat).empty());
    game->currentTime = kNow + 11;
    boat()->updateTime();
    // The wait ends as soon as the request is sent, before the new boat's data comes, and the
    // screen that showed it closes as well.
    EXPECT_FALSE(boat()->hasOrderNext());
    EXPECT_FALSE(nextBoat()->isVisible());
    EXPECT_EQ(sent(cmd::kGetDataOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kOwn).u8(1).u8(0).bytes()}));
}

TEST_F(OrderBoatMgrTest, CallingTheNextBoatForRuby) {
    server.off(cmd::kGetDataOrderBoat);
    standin::BoatRecord r = boatWith({});
    r.departure = 0;
    r.arrival = kNow + 1000;
    r.callNowCount = 2;
    load(r);
    ASSERT_EQ(boat()->getPriceCallNow(), kCallPrice * 3);
    // After 2 calls the price is three times kCallPrice, which is 30 here: 29 is one ruby short,
    // and 31 leaves 1.
    me()->setXu(29);
    boat()->doGetOrderBoatNow();
    EXPECT_TRUE(boat()->hasOrderNext()) << "too few rubies: nothing happens";
    EXPECT_EQ(boat()->getCallNowState(), OrderBoatMgr::kCallNone);
    me()->setXu(31);
    boat()->doGetOrderBoatNow();
    EXPECT_EQ(me()->getXu(), 1);
    EXPECT_EQ(boat()->getCallNowState(), OrderBoatMgr::kCallPaid);
    EXPECT_EQ(boat()->getCallNowCount(), 2) << "the count comes back with the next record";
    EXPECT_FALSE(boat()->hasOrderNext());
    // The last byte is 1 for a paid call; the load sent when a boat is simply due has 0 there.
    EXPECT_EQ(sent(cmd::kGetDataOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kOwn).u8(1).u8(1).bytes()}));
}

TEST_F(OrderBoatMgrTest, TheStandInServerRunsAWholeBoat) {
    // The first load of a fresh owner: the dock is built and its first boat is due.
    boat()->sendGetDataOrder(kOwn, 0, 0);
    ASSERT_TRUE(runUntil([&] { return dock() != nullptr; }));
    ASSERT_TRUE(boat()->hasOrderNext());
    boat()->updateTime();  // the arrival has passed: a new boat is asked for
    ASSERT_TRUE(runUntil([&] { return !boat()->getCrates().empty(); }));
    EXPECT_EQ(plane()->getPhase(), Plane::kApproaching);
    // Everything is gathered before the first fill. holdItem adds to the stock, so two crates
    // asking for the same item get the sum of their counts.
    for (CrateObject* c : boat()->getCrates()) holdItem(c->itemId, c->count);
    // A pending fill blocks only its own crate, so all of them go out without waiting for replies.
    // The boat counts as full once those replies are in, hence the wait that follows.
    for (CrateObject* c : boat()->getCrates()) ASSERT_EQ(boat()->doFillCrate(c, 0), 1);
    ASSERT_TRUE(runUntil([&] { return boat()->isFillAllCrate(); }));
    boat()->doUpdateDeparture();
    ASSERT_TRUE(runUntil([&] { return boat()->hasOrderNext(); }));
    // Exact, because this test never moves the game's clock from kNow.
    EXPECT_EQ(boat()->getArrivalTime(), kNow + standin::OrderBoatScenario::kWaitSeconds);
    EXPECT_EQ(scenario.record(kOwn).departure, 0);
}
