// The weekly ranking screen, opened from the feeding screen: medals, names, weights, the made rows up to
// eleven, the reward of each rank, the time left in the week, the avatars of other players (only from
// web addresses, cached under the player's id) and a visit to a ranked player from the row's avatar.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/EventVereDaz/CTNRankingItemNew.h"
#include "Game/EventVereDaz/GUIRankingVereDaz.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "engine/io/FileUtils.h"
#include "server/standin/Wire.h"
#include "support/ServerRequests.h"
#include "weekly/WeeklyFixture.h"

namespace weeklytest {
namespace {

class Ranking : public WeeklySession {
  protected:
    bool openRanking() {
        if (!openWeek() || !openFeeding()) return false;
        tapButton(feedScreen(), GUIFeedVereDaz::BTN_RANKING);
        if (!waitFor([&] { return screen()->isVisible() && !feedScreen()->isVisible(); })) return false;
        topOffset = screen()->getOffsetY();
        return true;
    }
    // Scrolls the list so that the row of that index stands at its top: a few rows fill the view.
    void scrollTo(int index) {
        const float rowHeight = screen()->tableCellSizeForIndex(screen()->getTableView(), 0).height;
        screen()->setOffSetY(topOffset + static_cast<float>(index) * rowHeight);
        frames(2);
    }
    static GUIRankingVereDaz* screen() { return guiMgr->rankingVereDaz; }
    static CTNRankingItemNew* row(int index) { return screen()->getRow(index); }

    float topOffset = 0;
};

TEST_F(Ranking, RowsShowMedalsWeightsAndTheRewardOfTheirRankUpToElevenRows) {
    ASSERT_TRUE(openRanking());
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 11u);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "Maple");
    EXPECT_EQ(row(0)->getWeightLabel()->getString(), "4200 kg");
    EXPECT_TRUE(row(0)->getTopIcon()->isVisible());
    EXPECT_FALSE(row(0)->getRankLabel()->isVisible());
    // Rank 1 carries gold, ruby and bread; rank 2 gold and ruby.
    EXPECT_EQ(row(0)->getGiftImages().size(), 3u);
    EXPECT_EQ(row(1)->getGiftImages().size(), 2u);
    const float w = row(0)->getWidth();
    EXPECT_FLOAT_EQ(row(0)->getGiftImages()[1]->getPositionX() - row(0)->getGiftImages()[0]->getPositionX(),
                    0.12f * w);
    EXPECT_FLOAT_EQ(row(1)->getGiftImages()[0]->getPositionX(), 0.22f * w);
    // Below the four ranked players the list is filled with made rows.
    scrollTo(4);
    ASSERT_NE(row(4), nullptr);
    EXPECT_EQ(row(4)->getNameLabel()->getString(), "Tilora");
    EXPECT_EQ(row(4)->getWeightLabel()->getString(), "0 kg");
    EXPECT_EQ(row(4)->getRankLabel()->getString(), "5");
    EXPECT_TRUE(row(4)->getRankLabel()->isVisible());
    EXPECT_FALSE(row(4)->getTopIcon()->isVisible());

    // Loaded at day 1, 12:30 of the week: a little under 5 days, 11 hours and 30 minutes left.
    manager()->updateBySecond();
    EXPECT_TRUE(screen()->getTimeLabel()->isVisible());
    const std::string line = screen()->getTimeLabel()->getString();
    EXPECT_EQ(line, "Time left: " + GUIRankingVereDaz::convertToTime(manager()->getTimeEndWeek()));
    EXPECT_EQ(line.rfind("Time left: 5d 11h ", 0), 0u) << line;
}

TEST_F(Ranking, TheAvatarOfARowVisitsItsPlayerAndAMadeRowVisitsNobody) {
    ASSERT_TRUE(openRanking());
    scrollTo(4);
    ASSERT_NE(row(4), nullptr);
    tapOn(row(4)->getAvatarButton());
    frames(20);
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_TRUE(server.requestsFor(cmd::kGetFriendData).empty());

    // willow, second, is the stand-in's visitable friend.
    scrollTo(0);
    ASSERT_NE(row(1), nullptr);
    ASSERT_EQ(row(1)->getItem()->uId, 900002);
    testsupport::clearRequests(server);
    tapOn(row(1)->getAvatarButton());
    ASSERT_TRUE(waitFor([&] { return !screen()->isVisible(); }));
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsFor(cmd::kGetFriendData).empty() && game->farmLoaded; }));
    EXPECT_EQ(dataMgr->getCurrentInfo()->getUId(), 900002);
    const standin::Bytes first = server.requestsFor(cmd::kGetFriendData)[0].body;
    standin::WireReader in(first);
    EXPECT_EQ(in.text(), "900002");
    // No event state is asked for on a friend's farm.
    EXPECT_TRUE(server.requestsFor(cmd::kGetEventVereDaz).empty());
}

TEST_F(Ranking, TheWeeksEndReplacesTheListWhileItIsOpenAndAnAvatarThenVisitsTheRowShown) {
    // Half a minute before the week ends; the ranking stays open across the turn of the week.
    ASSERT_TRUE(openWeek(7LL * kDay - 30));
    ASSERT_TRUE(openFeeding());
    tapButton(feedScreen(), GUIFeedVereDaz::BTN_RANKING);
    ASSERT_TRUE(waitFor([&] { return screen()->isVisible(); }));
    ASSERT_NE(row(1), nullptr);
    const size_t asked = server.requestsFor(cmd::kRankingList).size();

    // The new week's state empties the list, then its ranking reply fills it again.
    ASSERT_TRUE(tickUntil([&] { return manager()->getListRanking().empty(); }));
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 0u);
    ASSERT_TRUE(tickUntil([&] { return !manager()->getListRanking().empty(); }));
    EXPECT_GT(server.requestsFor(cmd::kRankingList).size(), asked);
    ASSERT_TRUE(screen()->isVisible());

    const RankingItem second = manager()->getListRanking().at(1);
    ASSERT_NE(row(1), nullptr);
    ASSERT_NE(row(1)->getItem(), nullptr);
    EXPECT_EQ(row(1)->getItem()->uId, second.uId);
    EXPECT_EQ(row(1)->getNameLabel()->getString(), second.name);
    ASSERT_NE(second.uId, RankingItem::kMadeRow);

    testsupport::clearRequests(server);
    tapOn(row(1)->getAvatarButton());
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kGetFriendData).empty(); }));
    const standin::Bytes visit = server.requestsFor(cmd::kGetFriendData)[0].body;
    standin::WireReader in(visit);
    EXPECT_EQ(in.text(), std::to_string(second.uId));
}

TEST_F(Ranking, AvatarsComeOnlyFromWebAddressesIntoFilesNamedByThePlayersId) {
    ASSERT_TRUE(openRanking());
    // willow's picture is an https address: it is fetched into the file of his id.
    CAvatar* willow = row(1)->getAvatar();
    ASSERT_NE(willow, nullptr);
    EXPECT_EQ(willow->getCachePath(),
              eng::FileUtils::getInstance().getWritablePath() + "_avatar_fb_900002..jpg");
    // Cedar's is a file path: nothing is fetched or read for it.
    scrollTo(3);
    ASSERT_NE(row(3), nullptr);
    ASSERT_EQ(row(3)->getItem()->name, "Cedar");
    EXPECT_FALSE(CAvatar::isLoading("900013"));
    EXPECT_FALSE(CAvatar::isExitsAvatarCache("900013"));

    struct Link {
        const char* text;
        bool web;
    };
    for (const Link& link :
         {Link{"https://example.invalid/a.png", true}, Link{"HTTP://example.invalid/a.png", true},
          Link{"file:///etc/passwd", false}, Link{"ftp://example.invalid/a.png", false},
          Link{"//example.invalid/a.png", false}, Link{"", false}, Link{"http:/", false}})
        EXPECT_EQ(CTNRankingItemNew::isPictureAddress(link.text), link.web) << link.text;
}

// Ranks the reward tiers do not hold (the reader keeps INT_MAX as its last rank), as 22017 brings them
// once 22018's tiers are in, with no tap: they are left out of the list, which keeps the row ranked
// first and the made rows that filled the four received up to eleven (INT_MIN's tier used to be
// computed as rank - 1).
TEST_F(Ranking, RanksAtTheEndsOfTheIntRangeAreLeftOutOfTheList) {
    const standin::Bytes rows = standin::WireWriter()
                                    .i16(4)
                                    .i32(900101)
                                    .text("Low")
                                    .i32(50)
                                    .text("")
                                    .i32(INT_MIN)
                                    .i32(900102)
                                    .text("High")
                                    .i32(60)
                                    .text("")
                                    .i32(INT_MAX)
                                    .i32(900103)
                                    .text("Zero")
                                    .i32(70)
                                    .text("")
                                    .i32(0)
                                    .i32(900104)
                                    .text("First")
                                    .i32(80)
                                    .text("")
                                    .i32(1)
                                    .bytes();
    event.setWeek(week);
    event.install(server, kOwnId);
    event.setWeekPosition(kNoonSlot);
    server.on(cmd::kRankingList, [rows](standin::FrameServer& s, const standin::Request& r) {
        s.reply(r, {cmd::kRankingList, 0, rows});
    });
    ASSERT_TRUE(loadFarm());
    ASSERT_TRUE(waitFor([&] { return !manager()->getListRanking().empty(); }));
    const std::vector<RankingItem>& list = manager()->getListRanking();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0].name, "First");
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i].uId, RankingItem::kMadeRow) << i;
        EXPECT_EQ(list[i].rank, static_cast<int>(i) + 4) << i;
    }

    ASSERT_TRUE(openFeeding());
    tapButton(feedScreen(), GUIFeedVereDaz::BTN_RANKING);
    ASSERT_TRUE(waitFor([&] { return screen()->isVisible(); }));
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTableView()), 8u);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "First");
    EXPECT_EQ(row(0)->getWeightLabel()->getString(), "80 kg");
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->getRankLabel()->getString(), "5");
    EXPECT_EQ(row(1)->getWeightLabel()->getString(), "0 kg");
}

// A server clock whose hours leave the int range once counted in seconds (they were multiplied in
// int): not a time of day, so the week's position is the day's midnight; the week does not end early,
// and the state is asked for once.
TEST_F(Ranking, AServerClockPastTheDaysEndIsTakenAsMidnight) {
    week.clockText = "999999:00:00";
    ASSERT_TRUE(openRanking());
    // Day 1 of the week at midnight: six days left, less the seconds the load took (it was the noon of
    // the stand-in's week position).
    manager()->updateBySecond();
    EXPECT_GT(manager()->getTimeEndWeek(), 5 * kDay + 23 * 3600);
    EXPECT_LE(manager()->getTimeEndWeek(), 6 * kDay);
    EXPECT_EQ(screen()->getTimeLabel()->getString(),
              "Time left: " + GUIRankingVereDaz::convertToTime(manager()->getTimeEndWeek()));
    ticks(200);
    EXPECT_EQ(server.requestsFor(cmd::kGetEventVereDaz).size(), 1u);
}

TEST(RankingTime, TheTimeLeftShowsDaysHoursAndMinutes) {
    EXPECT_EQ(GUIRankingVereDaz::convertToTime(86400 + 3600 + 60 + 1), "1d 1h 1m");
    EXPECT_EQ(GUIRankingVereDaz::convertToTime(3599), "0h 59m");
    EXPECT_EQ(GUIRankingVereDaz::convertToTime(59), "0h 0m");
}

}  // namespace
}  // namespace weeklytest
