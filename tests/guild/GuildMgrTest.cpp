// The guild manager's model as the dispatcher hands it the server's replies and pushes, on a
// loaded own farm: the guild state on the clock, the guild list and the search, the leave wait, the
// shop's slots and counts, the leader's rights and the server's refusals.
#include <gtest/gtest.h>

#include <functional>

#include "Game/Guild/ItemShopGuild.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITextInfo.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataUtility.h"
#include "Utility/Inventory.h"
#include "guild/GuildFixture.h"
#include "support/LogCapture.h"
#include "support/ServerRequests.h"

namespace {

using namespace guildtest;
using standin::Bytes;
using standin::WireWriter;

class GuildMgrTest : public GuildSession {
  protected:
    void SetUp() override {
        GuildSession::SetUp();
        ASSERT_TRUE(playAs(kLeader));
        guiMgr->hideAll();
        // From here the server only records the guild requests: the replies are the test's.
        for (int command :
             {cmd::kGetAllGuild, cmd::kGetGuild, cmd::kCreateGuild, cmd::kJoinGuild, cmd::kLeaveGuild,
              cmd::kUnlockGuild, cmd::kGetDataGuild, cmd::kGetListMemberRequire, cmd::kFinishUnlockGuild,
              cmd::kQuickFinishUnlockGuild, cmd::kGetShopGuild, cmd::kSellItemGuild, cmd::kBuyItemGuild,
              cmd::kEditInfoGuild, cmd::kKickMemGuild, cmd::kGetMoneyShopGuild, cmd::kGetDataShopUser,
              cmd::kResponseJoinGuild, cmd::kSearchGuild})
            server.off(command);
    }
    static Bytes guildData(int built, int id, const std::string& name = "Own", int logo = 3, int level = 10) {
        return WireWriter().i32(built).i32(id).text(name).i16(logo).i32(level).bytes();
    }
    static Bytes guildList(const std::vector<std::tuple<int, std::string, int, int>>& guildsOf) {
        WireWriter out;
        out.i16(static_cast<int>(guildsOf.size()));
        for (const auto& [id, name, members, logo] : guildsOf)
            out.i32(id).text(name).i32(1).i32(members).i32(10).i16(logo);
        return out.bytes();
    }
    static Bytes members(int guildId, const std::vector<std::pair<int, int>>& idAndRole) {
        WireWriter out;
        out.i16(static_cast<int>(idAndRole.size()));
        for (const auto& [id, role] : idAndRole)
            out.i32(id).i32(15).text("m" + std::to_string(id)).text("").u8(role).i32(0);
        out.i32(guildId);
        return out.bytes();
    }
    // The player leads guild 7001 (or is a plain member of it).
    void joinGuild(int role = 1) {
        deliver(cmd::kGetDataGuild, guildData(0, 7001));
        deliver(cmd::kGetGuild, members(7001, {{kLeader, role}, {300, role == 1 ? 2 : 1}}));
    }
    // Bob (member 300) offers one wheat for 25 gold in the given slot until the given time.
    void offerWheatFromBob(int slot, int until) {
        deliver(cmd::kNotifySellItemGuild, WireWriter()
                                               .i32(300)
                                               .i32(1)
                                               .i32(25)
                                               .text("crop_wheat")
                                               .i32(until)
                                               .text("")
                                               .text("Bob")
                                               .i32(slot)
                                               .bytes());
    }
    size_t sent(int command) { return server.requestsFor(command).size(); }
};

TEST_F(GuildMgrTest, TheStateFollowsTheBuildStartAndTheClock) {
    const int build = GuildConfig::share()->getTimeUnlock();
    const long long now = game->currentTime;
    struct Case {
        long long builtSince;
        int state;
    };
    for (const Case& c :
         std::vector<Case>{{-1, 1}, {0, 4}, {now - build, 2}, {now - build - 1, 3}, {now, 2}}) {
        deliver(cmd::kGetDataGuild, guildData(static_cast<int>(c.builtSince), 0));
        EXPECT_EQ(mgr()->getStateGuild(), c.state) << c.builtSince;
    }
}

TEST_F(GuildMgrTest, ASearchTakesTheNextListReplyAndKnownGuildsKeepTheirLogo) {
    deliver(cmd::kGetAllGuild, guildList({{1, "Alpha", 5, 4}, {2, "Beta", 2, 6}}));
    ASSERT_EQ(mgr()->getAllGuildList().size(), 2u);
    mgr()->doSearchGuild("alp");
    EXPECT_TRUE(mgr()->isWaiting());
    // The answer comes under 23001 while the search is pending.
    deliver(cmd::kGetAllGuild, guildList({{1, "Alpha2", 9, 40}}));
    ASSERT_EQ(mgr()->getGuildSearchList().size(), 1u);
    EXPECT_FALSE(mgr()->isWaiting());
    const ItemObjectGuild* alpha = mgr()->getObjectGuild(1);
    EXPECT_EQ(alpha->getNameGuild(), "Alpha2");
    EXPECT_EQ(alpha->numMember, 9);
    EXPECT_EQ(alpha->idLogo, 4);
    // The next 23001 is the list again.
    deliver(cmd::kGetAllGuild, guildList({{3, "Gamma", 1, 1}}));
    EXPECT_EQ(mgr()->getGuildSearchList().size(), 1u);
    EXPECT_NE(mgr()->getObjectGuild(3), nullptr);
}

TEST_F(GuildMgrTest, LeavingStartsAWaitOf300SecondsThatSurvivesARestart) {
    joinGuild(2);
    EXPECT_LT(mgr()->getTimeRemainWait(), 1);
    mgr()->doLeaveGuildOwner();
    EXPECT_EQ(mgr()->getTimeRemainWait(), GuildMgr::kLeaveWaitSeconds);
    EXPECT_FALSE(mgr()->hadInGuild());
    EXPECT_EQ(DataUtility::sharedUserDefault()->getIntegerForKey(GuildMgr::kLeaveTimeKey),
              static_cast<int>(game->currentTime));
    // A tap in the wait pays nothing and opens nothing, whatever the state.
    mgr()->openGui();
    EXPECT_FALSE(window()->isVisible());
    game->currentTime += GuildMgr::kLeaveWaitSeconds;
    EXPECT_EQ(mgr()->getTimeRemainWait(), 0);
    ASSERT_TRUE(nettest::stepUntil([&] { return sent(cmd::kLeaveGuild) == 1; }));
}

TEST_F(GuildMgrTest, TheShopShowsItsSlotsAndTheOwnSoldRecordWins) {
    joinGuild();
    ASSERT_EQ(mgr()->getItemShop().size(), 8u);
    const int later = static_cast<int>(game->currentTime) + 1000;
    // The own sold record of slot 2, then the guild's offers of slots 2 (another seller) and 9.
    deliver(cmd::kGetDataShopUser, WireWriter()
                                       .i16(1)
                                       .i32(2)
                                       .text("crop_corn")
                                       .i32(3)
                                       .i32(40)
                                       .i32(later)
                                       .i32(300)
                                       .text("Bob")
                                       .text("")
                                       .bytes());
    EXPECT_EQ(mgr()->getNumItemSellOwner(), 1);
    WireWriter offers;
    offers.i16(2);
    for (int slot : {2, 9})
        offers.i32(slot).text("crop_wheat").i32(1).i32(10).i32(later).i32(300).text("Bob").text("");
    deliver(cmd::kGetShopGuild, offers.bytes());
    const auto& shown = mgr()->getItemShop();
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.rbegin()->first, 7);
    ASSERT_NE(shown.at(2), nullptr);
    EXPECT_EQ(shown.at(2)->itemId, "crop_corn");
    EXPECT_NE(mgr()->getItemShopGuild(9), nullptr);
}

TEST_F(GuildMgrTest, ARefusedSaleGivesTheItemsBackAndTheCountNeverGoesBelowZero) {
    joinGuild();
    dataMgr->addItemInventory("crop_wheat", 6, false);
    const int held = dataMgr->getNumItemInventory("crop_wheat");
    mgr()->doPutItemToSell("crop_wheat", 4, 30, 1);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), held - 4);
    EXPECT_EQ(mgr()->getNumItemSellOwner(), 1);
    // The second refusal answers no sale of ours: it gives nothing, whatever it names.
    for (int error : {static_cast<int>('G'), 5}) {
        deliver(cmd::kSellItemGuild, WireWriter().i32(0).i32(4).i32(0).text("crop_wheat").bytes(), error);
        EXPECT_EQ(mgr()->getNumItemSellOwner(), 0);
    }
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), held);
    ASSERT_TRUE(nettest::stepUntil([&] { return sent(cmd::kGetDataShopUser) >= 3; }));
}

TEST_F(GuildMgrTest, ARefusedSaleGivesBackWhatItTookIntoAFullSiloAndNotWhatTheRefusalNames) {
    joinGuild();
    dataMgr->addItemInventory("crop_wheat", 6, false);
    const int held = dataMgr->getNumItemInventory("crop_wheat");
    const int corn = dataMgr->getNumItemInventory("crop_corn");
    mgr()->doPutItemToSell("crop_wheat", 4, 30, 1);
    // The silo fills up while the sale is on its way.
    Inventory* storage = dataMgr->getInventory();
    storage->setTotalSilo(storage->getCapacitySiloStorage());
    ASSERT_FALSE(dataMgr->canAddItemInventory("crop_wheat", 4));
    // A refusal as its header alone, or one naming another stack, gives back the four wheat taken.
    deliver(cmd::kSellItemGuild, WireWriter().i32(0).i32(900).i32(0).text("crop_corn").bytes(), 5);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), held);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), corn);
    mgr()->doPutItemToSell("crop_wheat", 2, 30, 2);
    deliver(cmd::kSellItemGuild, Bytes{}, 5);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), held);
    EXPECT_EQ(mgr()->getNumItemSellOwner(), 0);
}

TEST_F(GuildMgrTest, BuyingWithExactlyThePriceBuysAndOneGoldLessAsksForRuby) {
    joinGuild();
    const int later = static_cast<int>(game->currentTime) + 1000;
    offerWheatFromBob(/*slot=*/4, /*until=*/later);
    ItemShopGuild* offer = mgr()->getItemShopGuild(4);
    ASSERT_NE(offer, nullptr);
    dataMgr->addGold(24 - me()->getGold());
    mgr()->doReadyBuyItem(offer);
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(mgr()->getActionConfirm(), GuildMgr::kConfirmBuy);
    guiMgr->infoItemMiss->hide();
    dataMgr->addGold(1);
    mgr()->doReadyBuyItem(offer);
    EXPECT_EQ(me()->getGold(), 0);
    ASSERT_TRUE(nettest::stepUntil([&] { return sent(cmd::kBuyItemGuild) == 1; }));
    // Refused: the gold the server names comes back.
    deliver(cmd::kBuyItemGuild, WireWriter().i32(0).i32(25).u8(0).bytes(), 'F');
    EXPECT_EQ(me()->getGold(), 25);
}

TEST_F(GuildMgrTest, OnlyTheLeaderAnswersRequestsAndTheServersRefusalChangesNothing) {
    joinGuild(2);
    // A member holds no requests: the request push is not stored, and an answer sends nothing.
    deliver(cmd::kJoinGuild, WireWriter().i32(400).i32(12).text("").text("Asker").bytes());
    EXPECT_EQ(mgr()->getNumRequestJoinGuild(), 0);
    mgr()->doResponseJoin(true, 400);
    ASSERT_TRUE(testsupport::flushRequests(server));
    EXPECT_EQ(sent(cmd::kResponseJoinGuild), 0u);
    // A refusal under 23025 or 23019 adds and removes nobody.
    deliver(cmd::kResponseJoinGuild,
            WireWriter().i32(400).i32(0).text("").text("").i32(7001).text("").bytes(),
            standin::GuildScenario::kRefused);
    EXPECT_EQ(mgr()->getItemMem(7001, 400), nullptr);
    EXPECT_TRUE(floating(3, "text_error_refused_guild"));
    deliver(cmd::kKickMemGuild, WireWriter().i32(300).bytes(), standin::GuildScenario::kRefused);
    EXPECT_NE(mgr()->getItemMem(7001, 300), nullptr);
}

TEST_F(GuildMgrTest, ARefusedFoundingGivesTheGoldBackAndLeavesThePlayerOutOfAnyGuild) {
    const int gold = me()->getGold();
    mgr()->doReadyCreateGuild("Bad,name", 10, 1);
    EXPECT_EQ(me()->getGold(), gold - GuildConfig::share()->getPriceCreateGuild());
    EXPECT_FALSE(floating(3, "text_error_refused_guild"));
    deliver(cmd::kCreateGuild, WireWriter().i32(0).bytes(), standin::GuildScenario::kBadText);
    EXPECT_TRUE(floating(3, "text_error_refused_guild"));
    EXPECT_EQ(me()->getGold(), gold);
    EXPECT_FALSE(mgr()->hadInGuild());
    EXPECT_TRUE(mgr()->getNameGuildOwner().empty());
}

// A founding, an edit or a purchase answer that matches no request credits nothing. Each request's
// refusal, sent as its header alone, gives back the gold the request took and says so; a purchase's
// refusal asks the shop again, and one whose missing gold ruby bought asks both balances of the server.
TEST_F(GuildMgrTest, EachPaidRequestSettlesWithItsOwnAnswerAndARefusalAloneGivesItsGoldBack) {
    joinGuild();
    testsupport::LogCapture log;
    dataMgr->addGold(20000 - me()->getGold());
    const struct {
        int command;
        Bytes body;
        int error;
    } unasked[] = {
        {cmd::kCreateGuild, WireWriter().i32(0).bytes(), standin::GuildScenario::kBadText},
        {cmd::kEditInfoGuild, WireWriter().i32(12).i16(4).text("Other").bytes(),
         standin::GuildScenario::kRefused},
        {cmd::kBuyItemGuild, WireWriter().i32(0).i32(25).u8(0).bytes(), 'F'},
        {cmd::kCreateGuild, WireWriter().i32(9001).bytes(), 0},
    };
    for (const auto& u : unasked) deliver(u.command, u.body, u.error);
    EXPECT_EQ(me()->getGold(), 20000);
    EXPECT_EQ(log.count("answers no request, dropped"), 4u);
    EXPECT_EQ(mgr()->getIdGuildOwner(), 7001);

    const int later = static_cast<int>(game->currentTime) + 1000;
    offerWheatFromBob(/*slot=*/4, /*until=*/later);
    const struct {
        const char* name;
        std::function<void()> ask;
        int command;
        int error;
        const char* shown;
        int price;
    } asked[] = {
        {"edit", [&] { mgr()->doReadyEditGuild(12, 4, "Renamed"); }, cmd::kEditInfoGuild,
         standin::GuildScenario::kRefused, "text_error_refused_guild",
         GuildConfig::share()->getPriceEditInfo()},
        {"purchase", [&] { mgr()->doReadyBuyItem(mgr()->getItemShopGuild(4)); }, cmd::kBuyItemGuild, 'E',
         "text_error_exprire_order_guild", 25},
        {"founding", [&] { mgr()->doReadyCreateGuild("Bad,name", 10, 1); }, cmd::kCreateGuild,
         standin::GuildScenario::kBadText, "text_error_refused_guild",
         GuildConfig::share()->getPriceCreateGuild()},
    };
    for (const auto& a : asked) {
        SCOPED_TRACE(a.name);
        const int gold = me()->getGold();
        const size_t shopAsked = sent(cmd::kGetDataShopUser);
        a.ask();
        ASSERT_TRUE(nettest::stepUntil([&] { return sent(a.command) == 1; }));
        EXPECT_EQ(me()->getGold(), gold - a.price);
        log.clear();
        deliver(a.command, {}, a.error);
        EXPECT_EQ(me()->getGold(), gold);
        EXPECT_TRUE(floating(3, a.shown));
        EXPECT_TRUE(log.has("guild: reply " + std::to_string(a.command) + " refused"));
        if (a.command == cmd::kBuyItemGuild) {
            EXPECT_TRUE(nettest::stepUntil([&] { return sent(cmd::kGetDataShopUser) > shopAsked; }));
        }
    }
    // A refused founding leaves the own guild's record as it was: the player is still in theirs.
    EXPECT_TRUE(mgr()->hadInGuild());
    EXPECT_EQ(mgr()->getIdGuildOwner(), 7001);

    // Gold short: the miss-item dialog buys it with ruby; the refusal asks the server for both balances.
    dataMgr->addGold(10 - me()->getGold());
    dataMgr->addXu(100);
    const size_t rubyAsked = sent(cmd::kUpdateRuby), goldAsked = sent(cmd::kUpdateGold);
    mgr()->doReadyBuyItem(mgr()->getItemShopGuild(4));
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    guiMgr->infoItemMiss->onButtonRelease(GUIInfoItemMiss::BTN_RUBY, nullptr);
    ASSERT_TRUE(nettest::stepUntil([&] { return sent(cmd::kBuyItemGuild) == 2; }));
    EXPECT_EQ(me()->getGold(), 0);
    deliver(cmd::kBuyItemGuild, {}, 'F');
    EXPECT_EQ(me()->getGold(), 25);
    EXPECT_TRUE(floating(3, "text_error_buy_other_guild"));
    EXPECT_TRUE(nettest::stepUntil(
        [&] { return sent(cmd::kUpdateRuby) > rubyAsked && sent(cmd::kUpdateGold) > goldAsked; }));
}

TEST_F(GuildMgrTest, OffersAndRequestsExpireOnlyWhileTheWindowIsShown) {
    joinGuild();
    const int soon = static_cast<int>(game->currentTime) + 2;
    offerWheatFromBob(/*slot=*/1, /*until=*/soon);
    deliver(cmd::kJoinGuild, WireWriter().i32(400).i32(12).text("").text("Asker").bytes());
    ASSERT_EQ(mgr()->getNumRequestJoinGuild(), 1);
    game->currentTime += GuildConfig::share()->getTimeExpRequest() + 10;
    mgr()->updateTime(1);
    EXPECT_NE(mgr()->getItemShopGuild(1), nullptr);
    EXPECT_EQ(mgr()->getNumRequestJoinGuild(), 1);
    window()->show();
    mgr()->updateTime(1);
    EXPECT_EQ(mgr()->getItemShopGuild(1), nullptr);
    EXPECT_EQ(mgr()->getNumRequestJoinGuild(), 0);
    EXPECT_EQ(mgr()->getNumItemSellOwner(), 0);
}

TEST_F(GuildMgrTest, OnlyAPlayerWhoBecomesTheLeaderIsToldSo) {
    joinGuild(1);
    deliver(cmd::kLeaveGuild, WireWriter().i32(300).i32(kLeader).bytes());
    EXPECT_EQ(mgr()->getItemMem(7001, 300), nullptr);
    EXPECT_FALSE(guiMgr->textInfo->isVisible());
    joinGuild(2);
    deliver(cmd::kLeaveGuild, WireWriter().i32(300).i32(kLeader).bytes());
    EXPECT_EQ(mgr()->getRoleOwner(), ItemMemberGuild::kLeader);
    EXPECT_TRUE(guiMgr->textInfo->isVisible());
}

}  // namespace
