// Hostile replies of the newer features, handed to the dispatcher as the socket client hands it a frame,
// on the loaded own farm in the home market (where the mine, the zoo and the weekly event are open).
// Every reply survives every body of its shape (no sanitizer report, no crash), a body its reader finds
// short is logged as dropped, and extreme values that are stored and then computed with saturate.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "hostile/ReplyShapes.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/FeatureManagers.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::WireWriter;

struct Shape {
    int command;
    const char* fields;
    std::vector<std::string> extraTexts = {};
    bool chat = false;  // a reply of the chat socket
    // A body that ends before its leading list count is an empty list (as a refusal without a body
    // is), not a short reply.
    bool emptyIsList = false;
    // The market whose payment channels take the reply; -1 for the home market.
    int market = -1;
};

// Ids that route a count to each of the player's counters: currencies, experience, the mine's
// pickaxes, tickets, animal tickets, the decoration store, silo and warehouse, keys (never stored).
const std::vector<std::string> kCounterIds = {
    "gold",       "exp",          "ruby", "tool_pickaxe", "ticket_blue", "ticket_animal_1", "deco_flower_red",
    "crop_wheat", "food_chicken", "key"};

const std::vector<Shape> kGuildAndChat = {
    {cmd::kGetAllGuild, "H[isiiih]", {}, false, true},
    {cmd::kSearchGuild, "H[isiiih]", {}, false, true},
    {cmd::kGetGuild, "H[iissbi]i"},
    {cmd::kCreateGuild, "i"},
    {cmd::kJoinGuild, "iiss"},
    {cmd::kNotifyGuild, "ibsi"},
    {cmd::kLeaveGuild, "ii"},
    {cmd::kUnlockGuild, ""},
    {cmd::kGetDataGuild, "iishi"},
    {cmd::kGetListMemberRequire, "H[iisis]", {}, false, true},
    {cmd::kFinishUnlockGuild, ""},
    {cmd::kQuickFinishUnlockGuild, ""},
    {cmd::kGetShopGuild, "H[isiiiiss]", {}, false, true},
    {cmd::kSellItemGuild, "iiis"},
    {cmd::kBuyItemGuild, "iib"},
    {cmd::kEditInfoGuild, "ihs"},
    {cmd::kKickMemGuild, "i"},
    {cmd::kGetMoneyShopGuild, "i"},
    {cmd::kGetDataShopUser, "H[isiiiiss]", {}, false, true},
    {cmd::kResponseJoinGuild, "iissis"},
    {cmd::kNotifySellItemGuild, "iiisissi"},
    {cmd::kNotifyBuyItemGuild, "iiisssib"},
    {cmd::chat::kNotifyChatGuild, "ibssi", {}, true},
    {cmd::chat::kGetGuildChat, "H[ibssi]", {}, true, true},
    {cmd::chat::kGetCountChatGuild, "i", {}, true},
    {cmd::chat::kGetListOnline, "H[i]", {}, true, true},
};

const std::vector<Shape> kMine = {
    {cmd::kGetDataMineMap, "llliih=1h=1bbiH[sbii]H[jii]ibbib"},
    {cmd::kReceiveGiftMineMap, "si"},
    {cmd::kUnlockTrainGate, ""},
    {cmd::kFinishBuildTrainGate, ""},
    {cmd::kFinishMineMap, "l"},
    {cmd::kDropItemMineMap, "siii"},
    {cmd::kGetDataMine, "lH[s]"},
    {cmd::kMining, "H[s]"},
    {cmd::kBuildMine, ""},
    {cmd::kFinishBuildMine, ""},
};

const std::vector<Shape> kHelperAutoPlayLuckyBox = {
    {cmd::kGetLuckyBox, "shbi"},
    {cmd::kReceiveLuckyBox, ""},
    {cmd::kHireZava, "l"},
    {cmd::kRequestItemHireZava, "lshhhhhh"},
    {cmd::kBuyItemHireZava, "si"},
    {cmd::kGetDataZava, "llshhhhhhshbiiiiiiiii"},
    {cmd::kGetDataAutoPlay, "llbbB[si]"},
    {cmd::kBuyPackAutoPlay, "lb"},
    {cmd::kActiveDogCare, "l"},
    {cmd::kActiveUfos, "l"},
};

const std::vector<Shape> kEvents = {
    {cmd::kGetEventVereDaz, "bisiiH[iib]bbbbsbH[i]H[i]bbbbH[i]ii"},
    {cmd::kFeedVereDaz, "isii"},
    {cmd::kChangeVereDazFood, "sii"},
    {cmd::kRecoverCombo, ""},
    {cmd::kRankingList, "H[isisi]"},
    {cmd::kRewardInfo, "H[H[si]]"},
    {cmd::kClaimReward, "sii"},
    {cmd::kGetSpinVereDazInfo, "H[H[si]]H[i]H[b]"},
    {cmd::kChoosePackSpinVereDaz, ""},
    {cmd::kSufferSpinVereDaz, "H[H[si]]H[i]"},
    {cmd::kClaimSpinVereDaz, ""},
    {cmd::kGetEventAnimalData, "i=4iiI[ssi]"},  // an open zoo: state, keys, last key time, animals
    {cmd::kGetEventAnimalData, "i=2i"},         // an unlocking one: state, start
    {cmd::kFeedEventAnimal, "sI[si]si"},
    {cmd::kBuyKey, ""},
    {cmd::kUnlockCuteAnimal, ""},
    {cmd::kQuickUnlockAnimal, ""},
    {cmd::kFinishUnlockAnimal, ""},
    {cmd::kFriendEventAnimal, "b"},
    {cmd::kGetSpinCar, "bibibH[s]", {"jack", "respin"}},
    {cmd::kSpinCar, "si", {"jack", "respin"}},
    {cmd::kBuySpinCar, "ii"},
    {cmd::kGetNoelEventStatics, "iiiii"},
    {cmd::kFeedNoelItem, "i"},
    {cmd::kSelectNoelBonus, "H[si]"},
    {cmd::kDrawLuckHorse, "H[si]"},
    {cmd::kBuyItemEvent, "si"},
    {cmd::kExchangeLuckHorse, "si"},
    {cmd::kGetDataHorse, "H[si]"},
};

const std::vector<Shape> kPayment = {
    {cmd::kUpdateRuby, "l"},
    {cmd::kUpdateGold, "l"},
    {cmd::kUseCardTelco, "s"},
    {cmd::kGetEventInfo, "blbi"},
    {cmd::kInfoPaySea, "ssiisiissss", {}, false, false, 2},  // the southeast Asian markets' channels
    {cmd::kGetDataPayRubi, "iH[i]"},
    {cmd::kReceiveGiftPayRubi, "b"},
    {cmd::kGetLinkPayAtm, "sss"},
    {cmd::kReceiptApple, "I[s]"},
    {cmd::kNotifyPurchase, "sii"},
    {cmd::kGetInfoExchange, "jjjjjji"},
    {cmd::kBuyItemOnGoogle, "ss"},
    {cmd::kGetInfoPaymentUrl, "j"},
    {cmd::kGetInfoIapPayment, "jj"},
    {cmd::kPromoteFirstPay, "biiiI[si]i"},
    {cmd::kNotifyFirstPay, "i"},
    {cmd::kOtpVerifyPaymentSea, ""},
    {cmd::kGetInfoPackageSellOff, "sbjii"},
    {cmd::kBuyPackageSellOff, ""},
};

class HostileReplies : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        game->mineMapWorld = new MineMapWorld();
    }
    void TearDown() override {
        game->visitMineMap(false);
        delete game->mineMapWorld;
        game->mineMapWorld = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    // The own farm loaded, with every feature manager the farm load starts listening.
    void enterFarm() {
        ASSERT_TRUE(loadOwnFarm());
        testsupport::makeFeatureManagers();
        frames(5);
    }

    void deliver(int command, const standin::Bytes& body, bool chat = false) {
        std::unique_ptr<CPacket> packet = testsupport::replyPacket(command, 0, body);
        if (chat) {
            ChatMgr::share()->onReceived(packet.get());
        } else {
            testsupport::askFor(command);  // the server answers the game's request
            listener->onReceived(packet.get());
        }
        frame();
    }

    // Every hostile body of every shape; the bodies a reader must find short are logged as dropped.
    void survivesEveryBody(const std::vector<Shape>& shapes) {
        enterFarm();
        std::vector<std::string> silent;
        for (const Shape& shape : shapes) {
            std::vector<std::string> texts = kCounterIds;
            texts.insert(texts.end(), shape.extraTexts.begin(), shape.extraTexts.end());
            for (const hostile::Variant& v : hostile::variantsOf(shape.fields, texts)) {
                const bool malformed =
                    v.malformed && !(shape.emptyIsList && (v.name == "empty" || v.name == "cut in H#0"));
                log.clear();
                if (shape.market >= 0) ConfigBuild::LANGUAGE_VERSION = shape.market;
                deliver(shape.command, v.body, shape.chat);
                ConfigBuild::LANGUAGE_VERSION = 0;
                if (malformed && !loggedBeyondTheBuffer())
                    silent.push_back(std::to_string(shape.command) + " " + shape.fields + ": " + v.name);
            }
        }
        frames(60);
        EXPECT_TRUE(silent.empty()) << "dropped without a log line:\n"
                                    << [&] {
                                           std::string all;
                                           for (const std::string& s : silent) all += "  " + s + "\n";
                                           return all;
                                       }();
    }

    // A line past the dispatcher's note of the reply and the buffer's report of a read beyond its end:
    // the consumer told what it did with the reply.
    bool loggedBeyondTheBuffer() const {
        for (const std::string& line : log.lines)
            if (line.find("IndexOutOfBoundsException") == std::string::npos &&
                line.rfind("cmd receive:", 0) != 0)
                return true;
        return false;
    }

    int market = 0;
    testsupport::LogCapture log;
};

TEST_F(HostileReplies, GuildAndChatSurviveEveryBody) {
    survivesEveryBody(kGuildAndChat);
}

TEST_F(HostileReplies, MineSurvivesEveryBody) {
    survivesEveryBody(kMine);
}

TEST_F(HostileReplies, HelperAutoPlayAndLuckyBoxSurviveEveryBody) {
    survivesEveryBody(kHelperAutoPlayLuckyBox);
}

TEST_F(HostileReplies, WeeklyAndSeasonalEventsSurviveEveryBody) {
    survivesEveryBody(kEvents);
}

TEST_F(HostileReplies, PaymentSurvivesEveryBody) {
    survivesEveryBody(kPayment);
}

}  // namespace

namespace {

standin::Bytes item(const std::string& id, int count) {
    return WireWriter().text(id).i32(count).bytes();
}

// The guild reply of the own guild 5 with the member count given.
standin::Bytes guildList(int members) {
    return WireWriter().i16(1).i32(5).text("Own").i32(1).i32(members).i32(1).i16(1).bytes();
}

// Extreme values the server stores in the game and later replies compute with: each step goes through
// the dispatcher, and the counters end at the bound of their range, not wrapped past it.
TEST_F(HostileReplies, StoredExtremesSaturateInLaterReplies) {
    enterFarm();
    UserInfo* me = dataMgr->getMyInfo();
    Inventory* storage = dataMgr->getInventory();
    AnimalManager* zoo = AnimalManager::share();
    GuildMgr* guilds = GuildMgr::share();
    auto ownGuildMembers = [&] {
        ItemObjectGuild* own = guilds->getObjectGuild(guilds->getIdGuildOwner());
        return own ? own->numMember : -12345;
    };
    struct Step {
        int command;
        standin::Bytes body;
        int error = 0;
        std::function<void()> ask = nullptr;  // the request the reply answers, where it needs one
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
        std::function<int()> value;
        int expected;
    };
    const int kMax = INT_MAX;
    const int kMin = INT_MIN;
    const std::vector<Row> rows = {
        {"gold won twice",
         {{cmd::kSpinCar, item("gold", kMax)}, {cmd::kSpinCar, item("gold", kMax)}},
         [&] { return me->getGold(); },
         kMax},
        // A prize that would take gold is no prize: refused, the gold stays.
        {"gold lost twice",
         {{cmd::kSpinCar, item("gold", kMin)}, {cmd::kSpinCar, item("gold", kMin)}},
         [&] { return me->getGold(); },
         kMax},
        {"rubies",
         {{cmd::kSpinCar, item("ruby", kMax)}, {cmd::kSpinCar, item("ruby", kMax)}},
         [&] { return me->getXu(); },
         kMax},
        {"tickets",
         {{cmd::kSpinCar, item("ticket_blue", kMax)}, {cmd::kSpinCar, item("ticket_blue", kMax)}},
         [&] { return dataMgr->getTicket("ticket_blue"); },
         kMax},
        {"animal tickets",
         {{cmd::kSpinCar, item("ticket_animal_1", kMax)}, {cmd::kSpinCar, item("ticket_animal_1", kMax)}},
         [&] { return dataMgr->getAnimalTicket("ticket_animal_1"); },
         kMax},
        {"pickaxes",
         {{cmd::kSpinCar, item("tool_pickaxe", kMax)}, {cmd::kSpinCar, item("tool_pickaxe", kMax)}},
         [&] { return game->mineMapWorld->getPickaxeNum(); },
         kMax},
        {"decoration store",
         {{cmd::kSpinCar, item("deco_flower_red", kMax)}, {cmd::kSpinCar, item("deco_flower_red", kMax)}},
         [&] { return DecoMgr::shared()->getDecoRecord("deco_flower_red")->countInStore; },
         kMax},
        {"silo count",
         {{cmd::kSpinCar, item("crop_wheat", kMax)}, {cmd::kSpinCar, item("crop_wheat", kMax)}},
         [&] { return storage->getNumSilo("crop_wheat"); },
         kMax},
        {"silo total", {}, [&] { return storage->getTotalSilo(); }, kMax},
        {"warehouse count and total",
         {{cmd::kFeedEventAnimal,
           WireWriter()
               .text("a")
               .i32(2)
               .text("food_chicken")
               .i32(kMax)
               .text("food_chicken")
               .i32(kMax)
               .text("")
               .i32(0)
               .bytes(),
           0, [&] { zoo->sendFeedEventAnimal("a", 0); }}},
         [&] { return storage->getNumWare("food_chicken") == kMax ? storage->getTotalWare() : 0; },
         kMax},
        // The spin car's jackpot is its gold times the jackpots lit.
        {"jackpot",
         {{cmd::kUpdateGold, WireWriter().i64(0).bytes()},
          {cmd::kGetSpinCar, WireWriter().u8(1).i32(5).u8(1).i32(kMax).u8(0).i16(0).bytes()},
          {cmd::kSpinCar, item("jack", 1)}},
         [&] { return me->getGold(); },
         kMax},
        // The zoo's keys: grown since a last key time at the start of the int range, then bought.
        {"keys grown since the earliest time",
         {{cmd::kGetEventAnimalData, WireWriter().i32(4).i32(5).i32(kMin).i32(0).bytes()}},
         [&] { return zoo->getKey(); },
         AnimalManager::kMaxKeys},
        {"keys bought on the most keys",
         {{cmd::kGetEventAnimalData, WireWriter().i32(4).i32(kMax).i32(0).i32(0).bytes()},
          {cmd::kBuyKey, {}, 0, [&] { zoo->sendBuyKey(); }}},
         [&] { return zoo->getKey(); },
         kMax},
        {"a refused feeding that was never sent gives no keys",
         {{cmd::kFeedEventAnimal, {}, 7}},
         [&] { return zoo->getKey(); },
         kMax},
        // The own guild at the ends of the member count; a member joins, one leaves, one who is no
        // member is kicked.
        {"a member joins a full count",
         {{cmd::kGetDataGuild, WireWriter().i32(0).i32(5).text("Own").i16(1).i32(1).bytes(), 0,
           [&] { guilds->sendGetData(); }},
          {cmd::kGetGuild, WireWriter().i16(1).i32(77).i32(10).text("m").text("").u8(0).i32(0).i32(5).bytes(),
           0, [&] { guilds->sendGetGuild(5); }},
          {cmd::kGetAllGuild, guildList(kMax), 0, [&] { guilds->sendGetAllGuild(); }},
          {cmd::kResponseJoinGuild,
           WireWriter().i32(88).i32(10).text("").text("n").i32(5).text("Own").bytes()}},
         ownGuildMembers,
         kMax},
        {"a member leaves an empty count",
         {{cmd::kGetAllGuild, guildList(kMin), 0, [&] { guilds->sendGetAllGuild(); }},
          {cmd::kLeaveGuild, WireWriter().i32(77).i32(0).bytes()}},
         ownGuildMembers,
         kMin},
        {"one who is no member is kicked or leaves",
         {{cmd::kGetAllGuild, guildList(10), 0, [&] { guilds->sendGetAllGuild(); }},
          {cmd::kKickMemGuild, WireWriter().i32(999).bytes()},
          {cmd::kLeaveGuild, WireWriter().i32(998).i32(0).bytes()}},
         ownGuildMembers,
         10},
    };
    for (const Row& row : rows) {
        for (const Step& step : row.steps) {
            if (step.ask) step.ask();
            testsupport::askFor(step.command);  // the server answers the game's request
            listener->onReceived(testsupport::replyPacket(step.command, step.error, step.body).get());
            frame();
        }
        EXPECT_EQ(row.value(), row.expected) << row.what;
    }
}

}  // namespace
