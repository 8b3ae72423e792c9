// Achievements: the server's data at the farm load, the counting of the farm's actions (the sliding
// windows of the timed types included), the temple's mark, the window's rows and the claim of a tier
// with its requests and reward, and the replies that are refused.
#include <gtest/gtest.h>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/CTNItemAchivement.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/Achievement/TableViewAchivement.h"
#include "Game/Achievement/net/ReceiveAchivementDetail.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/Production/net/SendHarvestAnimal.h"
#include "Game/Production/net/SendHarvestOnField.h"
#include "Gui/BaseButton.h"
#include "Network/packet/CommandId.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/ui/TableView.h"
#include "gui/GuiTestSupport.h"
#include "support/AskFor.h"
#include "support/ServerRequests.h"
#include "tutorial/TutorialFixture.h"

namespace {

using standin::WireWriter;

class Achievements : public tuttest::TutorialSession {
  protected:
    void addFrames() override {
        guitest::addFrame("achivements/BG.png", 800, 600);
        guitest::addFrame("achivements/bg1.png", 600, 120);
    }
    static int serverNow() { return static_cast<int>(farmtest::kServerTime); }

    // The farm's balance (30 rubies) has arrived after the load, so that rubies can be counted from it:
    // the balance answer asks for the gift-box data a second time.
    bool loadSettled() {
        return loadAtStep(15) && waitFor(cmd::kGetAchievementDetail, 3) && waitFor(cmd::kGetDataPayRubi, 2) &&
               dataMgr->getMyInfo()->getXu() == 30;
    }

    AchivementMgr* mgr() { return AchivementMgr::getInstance(); }
    ItemAchivement* record(int type) { return mgr()->getRecord(type); }
    GUIAchivements* window() { return guiMgr->achivements; }
    TempleHouse* temple() { return dynamic_cast<TempleHouse*>(game->world->getTempleHouse()); }

    // The bodies of the 9025 requests the server has seen.
    std::vector<standin::Bytes> detailRequests() {
        return testsupport::bodiesOf(server.requestsFor(cmd::kGetAchievementDetail));
    }
    bool waitFor(int command, size_t n) {
        return nettest::stepUntil([&] { return server.requestsFor(command).size() >= n; });
    }
    // A reply the server pushes; the client handles pushes in order.
    void push(int command, int error, const standin::Bytes& body) { server.push({command, error, body}); }
    // A data reply the server sends as the answer to a request for the list, noted in flight as the
    // game's request for it is.
    void answerData(int error, const standin::Bytes& body) {
        ASSERT_TRUE(testsupport::expectAnswer(cmd::kGetAchievementData));
        push(cmd::kGetAchievementData, error, body);
    }
    // A detail reply handed to the manager as the dispatcher does.
    void detail(int serverId, const std::vector<int>& times) {
        WireWriter w;
        w.u8(serverId).i16(static_cast<int>(times.size()));
        for (int t : times) w.i32(t);
        const standin::Bytes body = w.bytes();
        std::vector<char> payload{1, static_cast<char>(cmd::kGetAchievementDetail >> 8),
                                  static_cast<char>(cmd::kGetAchievementDetail & 0xFF), 0};
        payload.insert(payload.end(), body.begin(), body.end());
        ReceiveAchivementDetail reply(payload.data(), static_cast<int>(payload.size()));
        reply.readData();
        mgr()->updateDetail(&reply);
    }
    // The claim button's release once its row is scrolled into view, as the window routes it.
    void claim(int type) {
        const int position = mgr()->getIndexByType(type);
        ASSERT_GE(position, 0);
        window()->getTable()->setPosByIndexItem(type);
        ASSERT_NE(window()->getButton(GUIAchivements::kClaimIdBase + position), nullptr);
        window()->onButtonRelease(GUIAchivements::kClaimIdBase + position, nullptr);
    }
};

TEST_F(Achievements, TheFarmLoadGivesEveryTypeItsTierProgressGoalAndTexts) {
    guidance.achievements[2] = {1, 7};
    guidance.windowTimes[10] = {serverNow() - 30, serverNow() - 10};
    ASSERT_TRUE(loadAtStep(15));
    ASSERT_TRUE(waitFor(cmd::kGetAchievementDetail, 3));
    ASSERT_EQ(mgr()->list().size(), 25u);
    ItemAchivement* shop = record(2);  // server id 3
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tier, 1);
    EXPECT_EQ(shop->count, 7);
    EXPECT_EQ(shop->goal, 20) << "level_2 is the goal of the second tier";
    EXPECT_EQ(shop->name, text("achivement_2_name"));
    EXPECT_EQ(shop->descript, "Reach 20 gold from the road-side shop");
    EXPECT_EQ(record(9)->descript, "Reach 5 quick field harvests within 10");
    // Sorted by tier: the tier-1 record comes after every tier-0 one.
    EXPECT_EQ(mgr()->list().back().type, 2);
    // The window times of types 11, 9 and 10 are asked for, in that order, with their tiers.
    EXPECT_EQ(detailRequests(), (std::vector<standin::Bytes>{WireWriter().u8(12).u8(0).bytes(),
                                                             WireWriter().u8(10).u8(0).bytes(),
                                                             WireWriter().u8(11).u8(0).bytes()}));
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->windowOf(9)->size() == 2; }));
    EXPECT_EQ(mgr()->windowOf(9)->front(), serverNow() - 30);
    EXPECT_TRUE(mgr()->windowOf(10)->empty());
}

TEST_F(Achievements, HarvestsFromTheFarmCountByKindAndInTheWindow) {
    ASSERT_TRUE(loadAtStep(15));
    game->currentTime = farmtest::kServerTime;
    game->actionBatches.addHarvestAnimal(301, "chicken");
    game->actionBatches.addHarvestAnimal(302, "chicken");
    game->actionBatches.addHarvestAnimal(304, "cow");
    game->doSendMsgAction();
    EXPECT_EQ(mgr()->getProgress(4), 2);
    EXPECT_EQ(mgr()->getProgress(5), 1);
    EXPECT_EQ(mgr()->getProgress(11), 3) << "three harvests inside the window";
    EXPECT_EQ(mgr()->getProgress(6), 0);
}

TEST_F(Achievements, TimedTypesCountOnlyTheEventsInsideTheirTiersWindow) {
    ASSERT_TRUE(loadAtStep(15));
    struct Case {
        int type;
        int tier;
        int goal;
        std::vector<long long> times;
        int count;
        long long oldestKept;
    };
    const Case cases[] = {
        {9, 0, 10, {0, 100, 700}, 2, 100},      // 600 s window: 0 falls out
        {9, 0, 10, {0, 100, 600}, 3, 0},        // exactly 600 s after the oldest keeps it
        {9, 1, 10, {0, 100, 1100}, 3, 0},       // 1200 s at tier 1
        {11, 2, 10, {0, 1000, 1900}, 2, 1000},  // 1800 s at tier 2, not 2700
        {11, 0, 10, {0, 1000, 1900}, 3, 0},
        {10, 0, 2, {0, 10, 20}, 2, 0},  // the goal reached, the count stays
    };
    for (const Case& c : cases) {
        ItemAchivement* r = record(c.type);
        ASSERT_NE(r, nullptr);
        r->tier = c.tier;
        r->goal = c.goal;
        r->count = 0;
        detail(c.type + 1, {});
        for (long long t : c.times) mgr()->updateAchivement(c.type, 1, t);
        EXPECT_EQ(r->count, c.count) << c.type << " tier " << c.tier;
        EXPECT_EQ(mgr()->windowOf(c.type)->front(), c.oldestKept) << c.type;
    }
    ItemAchivement* done = record(4);
    done->tier = 3;
    done->count = 5;
    mgr()->updateAchivement(4, 1, -1);
    EXPECT_EQ(done->count, 5) << "all tiers claimed: nothing counts";
}

TEST_F(Achievements, BrokenOrFailedDataRepliesLeaveTheListAsItWas) {
    ASSERT_TRUE(loadAtStep(15));
    ASSERT_TRUE(waitFor(cmd::kGetAchievementDetail, 3));
    record(0)->count = 4;
    const size_t details = server.requestsFor(cmd::kGetAchievementDetail).size();
    // More records announced than sent: the reply is dropped whole. A failed reply keeps the list;
    // the window times are still asked for (which also shows that both replies were handled).
    answerData(0, WireWriter().i16(25).u8(1).u8(2).i32(9).bytes());
    answerData(1, WireWriter().i16(1).u8(1).u8(2).i32(9).bytes());
    ASSERT_TRUE(waitFor(cmd::kGetAchievementDetail, details + 3));
    EXPECT_EQ(mgr()->list().size(), 25u);
    EXPECT_EQ(record(0)->count, 4);
    // Records outside the list or with an impossible tier are skipped; the others land.
    answerData(0, WireWriter().i16(3).u8(0).u8(1).i32(5).u8(9).u8(1).i32(5).u8(2).u8(7).i32(5).bytes());
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->list().size() == 3u; }));
    for (const ItemAchivement& r : mgr()->list()) EXPECT_EQ(r.tier, 0) << r.type;
    // A short detail reply changes no window; the next good one does.
    push(cmd::kGetAchievementDetail, 0, WireWriter().u8(10).i16(4).i32(1).bytes());
    push(cmd::kGetAchievementDetail, 0, WireWriter().u8(11).i16(1).i32(1).bytes());
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->windowOf(10)->size() == 1u; }));
    EXPECT_TRUE(mgr()->windowOf(9)->empty());
}

TEST_F(Achievements, RowsShowProgressRewardMarksAndTheClaimButton) {
    ASSERT_TRUE(loadAtStep(15));
    struct Case {
        int tier;
        int count;
        int goal;
        int percent;
        bool claim;
        bool bar;
    };
    const Case cases[] = {
        {0, 7, 10, 70, false, true},
        {0, 0, 3, 2, false, true},
        {1, 12, 10, 100, true, false},
        {3, 50, 50, 100, false, false},
    };
    for (const Case& c : cases) {
        ItemAchivement r;
        r.type = 4;
        r.tier = c.tier;
        r.count = c.count;
        r.goal = c.goal;
        auto* row = new CTNItemAchivement();
        row->retain();
        row->refresh(&r);
        EXPECT_EQ(CTNItemAchivement::barPercent(c.count, c.goal), c.percent);
        EXPECT_FLOAT_EQ(row->getProgressBar()->getPercentage(), static_cast<float>(c.percent));
        EXPECT_EQ(row->getProgressLabel()->getString(),
                  std::to_string(c.count) + "/" + std::to_string(c.goal));
        EXPECT_EQ(row->getRewardLabel()->getString(), std::to_string(std::min(c.tier + 1, 3)));
        EXPECT_EQ(row->getClaimButton()->getVisible(), c.claim) << c.tier << " " << c.count;
        EXPECT_EQ(row->getProgressFrame()->isVisible(), c.bar) << c.tier << " " << c.count;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(row->getTierMark(k)->isVisible(), c.tier >= k);
        row->release();
    }
}

TEST_F(Achievements, ClaimingATierSendsItPaysItsRubiesAndMovesToTheNextGoal) {
    guidance.achievements[2] = {0, 5};
    guidance.achievements[14] = {2, 50};
    ASSERT_TRUE(loadSettled());
    testsupport::clearRequests(server);
    EXPECT_TRUE(mgr()->isMarkOn());
    EXPECT_EQ(mgr()->getTypeNotify(), 2) << "the first ready record in list order";
    EXPECT_TRUE(temple()->isMarkShown());
    const int ruby = dataMgr->getMyInfo()->getXu();

    claim(2);
    ASSERT_TRUE(waitFor(cmd::kGetRewardAchievement, 1));
    ASSERT_TRUE(waitFor(cmd::kGetAchievementDetail, 1));
    EXPECT_EQ(server.requestsFor(cmd::kGetRewardAchievement)[0].body, WireWriter().u8(3).u8(1).bytes());
    EXPECT_EQ(server.requestsFor(cmd::kGetAchievementDetail)[0].body, WireWriter().u8(3).u8(1).bytes());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby + 1);
    EXPECT_EQ(record(2)->tier, 1);
    EXPECT_EQ(record(2)->count, 0) << "the progress starts again";
    EXPECT_EQ(record(2)->goal, 20);
    EXPECT_TRUE(mgr()->isNeedSort());
    EXPECT_EQ(mgr()->getTypeNotify(), 14) << "the mark moved to the next ready record";
    for (int i = 0; i < 30; ++i) nettest::director()->step(0.025f);  // the claim copy's fade
    CTNItemAchivement* row = window()->getTable()->getCtnItemAchivement(2);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getTierMark(1)->isVisible());
    EXPECT_TRUE(row->getProgressFrame()->isVisible());

    // The last tier of a type whose progress is kept: no detail request, three rubies.
    testsupport::clearRequests(server);
    claim(14);
    ASSERT_TRUE(waitFor(cmd::kGetRewardAchievement, 1));
    EXPECT_EQ(server.requestsFor(cmd::kGetRewardAchievement)[0].body, WireWriter().u8(15).u8(3).bytes());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby + 4);
    EXPECT_EQ(record(14)->tier, 3);
    EXPECT_EQ(record(14)->count, 50) << "machines bought keep their count";
    for (int i = 0; i < 30; ++i) nettest::director()->step(0.025f);
    EXPECT_TRUE(server.requestsFor(cmd::kGetAchievementDetail).empty());
    row = window()->getTable()->getCtnItemAchivement(14);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getClaimButton()->getVisible());
    EXPECT_FALSE(row->getProgressFrame()->isVisible());
    EXPECT_FALSE(mgr()->isMarkOn());
    EXPECT_FALSE(temple()->isMarkShown());
}

TEST_F(Achievements, AClaimTheServerRefusesGivesItsRubiesBackAndReloads) {
    guidance.achievements[5] = {0, 9};
    ASSERT_TRUE(loadSettled());
    // The client believes in a tier the server never gave.
    record(5)->tier = 1;
    record(5)->goal = 5;
    record(5)->count = 9;
    const int ruby = dataMgr->getMyInfo()->getXu();
    testsupport::clearRequests(server);
    claim(5);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby + 2) << "the claim is applied at once";
    ASSERT_TRUE(waitFor(cmd::kGetAchievementData, 1)) << "the refusal asks for the server's data again";
    ASSERT_TRUE(nettest::stepUntil([&] { return record(5) && record(5)->tier == 0; }));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby);
    EXPECT_EQ(record(5)->count, 9);
}

TEST_F(Achievements, ARefusalWithoutItsBodyStillGivesBackTheRightClaim) {
    guidance.achievements[5] = {0, 9};
    guidance.achievements[2] = {0, 5};
    ASSERT_TRUE(loadSettled());
    // The first claim is refused with the header alone, the second granted.
    server.on(cmd::kGetRewardAchievement, [](standin::FrameServer& s, const standin::Request& r) {
        standin::WireReader in(r.body);
        const int serverId = in.u8();
        const int tier = in.u8();
        if (serverId == 6)
            s.reply(r, {cmd::kGetRewardAchievement, 1, {}});
        else
            s.reply(r, {cmd::kGetRewardAchievement, 0, WireWriter().u8(serverId).u8(tier).bytes()});
    });
    record(5)->tier = 1;
    record(5)->goal = 5;
    const int ruby = dataMgr->getMyInfo()->getXu();
    testsupport::clearRequests(server);
    claim(5);  // two rubies
    claim(2);  // one ruby
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby + 3);
    ASSERT_TRUE(waitFor(cmd::kGetAchievementData, 1)) << "the refusal asks for the server's data again";
    ASSERT_TRUE(nettest::stepUntil([&] { return dataMgr->getMyInfo()->getXu() == ruby + 1; }));
    for (int i = 0; i < 40; ++i) nettest::director()->step(0.025f);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby + 1) << "only the refused claim is given back";
}

TEST_F(Achievements, TheTempleOpensTheWindowAtTheMarkedAchievement) {
    guidance.achievements[20] = {0, 6};
    ASSERT_TRUE(loadAtStep(15));
    ASSERT_TRUE(waitFor(cmd::kGetAchievementDetail, 3));
    temple()->doSelected(nullptr);
    EXPECT_TRUE(window()->isVisible());
    CTNItemAchivement* row = window()->getTable()->getCtnItemAchivement(20);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getClaimButton()->getVisible());
    // Its row is brought to the top of the table: the offset of a reload plus its rows above.
    const int position = mgr()->getIndexByType(20);
    eng::TableView* table = window()->getTable()->getTableView();
    const float start = table->getViewSize().height - 25 * 120.0f;
    EXPECT_FLOAT_EQ(window()->getTable()->getOffsetY(), start + position * 120.0f);
    window()->onButtonRelease(GUIAchivements::kClose, nullptr);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(Achievements, SortingPutsLowerTiersFirstThenLowerTypes) {
    ASSERT_TRUE(loadAtStep(15));
    auto& list = mgr()->list();
    list.clear();
    for (auto [type, tier] : std::vector<std::pair<int, int>>{{3, 1}, {1, 0}, {2, 2}, {0, 1}, {4, 0}}) {
        ItemAchivement r;
        r.type = type;
        r.tier = tier;
        list.push_back(r);
    }
    mgr()->sortListItem();
    std::vector<int> types;
    for (const ItemAchivement& r : list) types.push_back(r.type);
    EXPECT_EQ(types, (std::vector<int>{1, 4, 0, 3, 2}));
}

}  // namespace
