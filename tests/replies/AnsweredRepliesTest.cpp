// The catalogue's answers held to their requests, on the loaded own farm of the home market: each
// request sent as the game sends it (the stand-in kept from answering it), then its answer given through
// the dispatcher.
// - A refusal, with a whole body and as its header alone, leaves every holding as it was before the
//   request: what the request took comes back and nothing it gave stays, experience and levels included.
// - An answer its reader cannot read settles its own request, never the next one.
// - A success credits what its request asked for, not what the reply names.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/Machine.h"
#include "Game/Production/PetCoop.h"
#include "Game/Shop/TestGUIShop.h"
#include "Utility/ModelKind.h"
#include "Utility/PetCoopConfig.h"
#include "Utility/itemShop.h"
#include "replies/ReplyFixture.h"
#include "support/AskFor.h"

namespace {

using replies::Credit;
using replies::gains;
using replies::Holdings;
using replies::Reply;
using replies::shown;
using standin::WireWriter;

// A request of the game and the bodies of its answer.
struct Request {
    int reply;         // the answer's command (the request's, unless the catalogue says another)
    const char* what;  // the request, as a player makes it
    // Makes the farm ready for the request (what it adds is not the request's); `n` counts the requests
    // of the case, each of which may need a place or slot of its own.
    std::function<void(int n)> setup;
    // Sends the request as the game does; false when the game would not send it.
    std::function<bool(int n)> ask;
    // A success naming what was asked, and one naming something else (none: the server's word stands,
    // or the success credits nothing).
    std::function<standin::Bytes()> asked = nullptr;
    std::function<standin::Bytes()> other = nullptr;
};

class AnsweredReplies : public replies::ReplyFixture {
  protected:
    void SetUp() override {
        ReplyFixture::SetUp();
        enterFarm();
        me = dataMgr->getMyInfo();
        pool = FishingObject::share()->getLobsterPool();
        ASSERT_FALSE(HoneyObjectMgr::shared()->getTrees().empty());
        tree = HoneyObjectMgr::shared()->getTrees().begin()->second.get();
    }

    const Reply& entry(int command) const {
        for (const Reply& reply : replies::catalogue())
            if (reply.command == command && reply.socket == ReplySocket::game) return reply;
        ADD_FAILURE() << command << " is not catalogued";
        return replies::catalogue().front();
    }

    // Sends the request; true when the stand-in has it. The stand-in does not answer it.
    bool send(const Request& request, int n = 0) {
        server.off(request.reply);
        const size_t before = server.requests().size();
        if (!request.ask(n)) return false;
        return nettest::stepUntil([&] { return server.requests().size() > before; }, [this] { frame(); });
    }

    void answer(const Request& request, int error, const standin::Bytes& body) {
        deliver(entry(request.reply), error, body);
        afterReply();
    }

    // An answer its reader cannot read: the body cut inside its first field, or the payload cut inside
    // its header when the answer has no body.
    void answerUnreadably(const Request& request) {
        const Reply& reply = entry(request.reply);
        if (std::string(reply.shape).empty()) {
            const std::vector<char> payload = testsupport::replyPayload(reply.command, 0);
            auto packet = std::make_unique<CPacket>(payload.data(), 3);
            packet->setControllerId(packet->getByte());
            packet->setCommandId(packet->getShort());
            listener->onReceived(packet.get());
        } else {
            standin::Bytes cut = body(reply, 3, "gold");
            cut.resize(1);
            deliver(reply, 0, cut);
        }
        afterReply();
    }

    std::vector<Request> requests();

    int asked = 0;  // what the last request asked for, where its answer names it
    UserInfo* me = nullptr;
    LobsterPool* pool = nullptr;
    BeehiveTreeObject* tree = nullptr;
};

// The pool at that level with a lobster ready in each of its slots.
void readyLobsters(LobsterPool* pool, int level) {
    pool->init(0, std::vector<long>(static_cast<size_t>(level), 1), level,
               static_cast<int>(pool->getPosition().x), static_cast<int>(pool->getPosition().y),
               pool->isFlip());
    pool->updateTime(0);
}

// The pool at level 2 with a lobster cooking in each slot, none ready.
void cookingLobsters(LobsterPool* pool) {
    const long now = static_cast<long>(game->currentTime);
    pool->init(0, {now, now}, 2, static_cast<int>(pool->getPosition().x),
               static_cast<int>(pool->getPosition().y), pool->isFlip());
    pool->updateTime(0);
}

// A 3-ruby decoration bought from the shop and dropped on the tile; false when the shop refused it.
bool buyDecoration(const eng::Point& tile) {
    itemShop deco;
    deco.id = "deco_bench";
    deco.type = modelCode(ModelKind::Deco);
    deco.ruby = 3;
    Model* bench = game->world->createModel(ModelKind::Deco, "deco_bench");
    if (!bench) return false;
    bench->setPosLogic(tile);
    bench->setPostionFromLogicPos(tile);
    return guiMgr->shop->buyModel(bench, &deco, 0) == 1;
}

PetCoop* petHouse() {
    return game->world->getPetHouses().empty() ? nullptr
                                               : dynamic_cast<PetCoop*>(game->world->getPetHouses().front());
}

int nectarStore() {
    const Beehive_Config* hives = HoneyConfig::shared()->getBeehiveConfig();
    return hives ? hives->nectarStore : 0;
}

// The weekly packs with the first three open and a prize chosen in each, as the server keeps them; the
// prizes the claim will ask for are the chosen ones. The event's state is asked only for the first
// request of a case: a new state supersedes every request in flight.
void choosePacks(standin::VereDazScenario& weekly, int n) {
    standin::VereDazWeek week = weekly.week();
    week.weight = 700;
    week.chosen = {0, 0, 0, -1, -1, -1};
    week.received.assign(week.packs.size(), false);
    weekly.setWeek(week);
    if (n == 0) VereDazManager::share()->sendGetInfoEvent();
    VereDazManager::share()->sendGetSpinVereDazInfo();
}

std::vector<Request> AnsweredReplies::requests() {
    return {
        {cmd::kBuyMissItem, "3 missing wheat bought with ruby", [this](int) { me->addXu(50); },
         [](int) { return dataMgr->sendBuyItemMiss("crop_wheat", 3, 6); },
         [] { return WireWriter().text("crop_wheat").i32(3).bytes(); },
         [] { return WireWriter().text("ruby").i32(2000000000).bytes(); }},
        {cmd::kPlaceObject, "a 3-ruby decoration bought and placed", [this](int) { me->addXu(3); },
         [](int n) { return buyDecoration(eng::Point(static_cast<float>(5 + 2 * n), 5)); }},
        {cmd::kDeliverOrder, "a visitor's order delivered",
         [](int) {
             dataMgr->addItemInventory("crop_wheat", 2, false);
             dataMgr->addItemInventory("crop_corn", 1, false);
         },
         [](int n) { return npcOrderMgr->doDeliverOrder(n, NpcOrderMgr::kVisitor, 0, false); }},
        {cmd::kDeliverOrder, "a board order delivered",
         [](int) {
             dataMgr->addItemInventory("crop_wheat", 4, false);
             dataMgr->addItemInventory("crop_corn", 2, false);
         },
         [](int n) { return npcOrderMgr->doDeliverOrder(n, NpcOrderMgr::kBoard, 0, false); }},
        {cmd::kHarvestLobster, "a ready lobster harvested", [this](int) { readyLobsters(pool, 2); },
         [this](int n) {
             asked = n;
             return pool->doHarvest(n);
         },
         [this] { return WireWriter().u8(static_cast<uint8_t>(asked)).bytes(); },
         [this] { return WireWriter().u8(static_cast<uint8_t>(asked + 1)).bytes(); }},
        {cmd::kUpgradeLobsterPool, "the lobster pool upgraded with gold",
         [this](int n) {
             me->addGold(1000000);
             readyLobsters(pool, 1 + n);
         },
         [this](int) {
             asked = pool->getLevel() + 1;
             return pool->doUpgrade(true);
         },
         [this] { return WireWriter().u8(static_cast<uint8_t>(asked)).bytes(); },
         [] { return WireWriter().u8(100).bytes(); }},
        {cmd::kCollectHoney, "a full beehive's honey collected",
         [this](int) {
             if (BeehiveObject* hive = tree->getBeehiveObject(0)) hive->setNectar(nectarStore());
         },
         [this](int) {
             if (!tree->getBeehiveObject(0)) return false;
             tree->doHarvestBeehive(0);
             return true;
         },
         [this] { return WireWriter().i32(0).i32(tree->getAutoId()).bytes(); },
         [] { return WireWriter().i32(7).i32(999).bytes(); }},
        {cmd::kQuickFullNectar, "a beehive filled with ruby",
         [this](int) {
             if (BeehiveObject* hive = tree->getBeehiveObject(0)) hive->setNectar(0);
             me->addXu(1000);
         },
         [this](int) { return HoneyObjectMgr::shared()->doQuickFullNectarBeehive(0, tree) > 0; },
         [this] { return WireWriter().i32(0).i32(tree->getAutoId()).bytes(); },
         [] { return WireWriter().i32(7).i32(999).bytes(); }},
        {cmd::kBuySpinCar, "a spin of the car bought with ruby", [this](int) { me->addXu(1000); },
         [](int) { return SpinCar::share()->doBuySpinRuby(); }},
        {cmd::kBuyKey, "zoo keys bought with ruby", [this](int) { me->addXu(1000); },
         [](int) {
             AnimalManager::share()->sendBuyKey();
             return true;
         }},
        {cmd::kUnlockCuteAnimal, "the zoo's next animal unlocked with gold",
         [this](int) { me->addGold(100000); },
         [](int n) {
             if (n > 0) return false;  // one unlock at a time
             AnimalManager::share()->doUnlockAnimal(false, 0);
             return true;
         }},
        {cmd::kPutFoodPetHouse, "food put into the pet house",
         [](int) {
             if (auto* house = petHouse())
                 dataMgr->addItemInventory(PetCoopConfig::share()->getFoodType(house->getTypeId()), 2, false);
         },
         [](int n) {
             PetCoop* house = petHouse();
             if (!house || n > 0) return false;  // one house, one tray at a time
             house->pushFood(0);
             return house->isWaitingFood();
         }},
        {cmd::kSailOutFishing, "a boat sent out with a net",
         [](int) { dataMgr->addItemInventory("toolfish_fishing_net", 1, false); },
         [](int n) {
             return n == 0 &&
                    FishingObject::share()->getBoatFishing()->doFishing(2, "toolfish_fishing_net", false);
         }},
        {cmd::kBuildBoatFishing, "a new boat built of its materials",
         [](int n) {
             for (const auto& [item, count] : FishingConfig::share()->getItemExpandBoat(3 + n))
                 dataMgr->addItemInventory(item, count, false);
         },
         [](int n) { return FishingObject::share()->getBoatFishing()->doBuildBoat(3 + n); }},
        {cmd::kUpgradeBeehiveTree, "the beehive tree upgraded with ruby", [this](int) { me->addXu(1000); },
         [this](int) {
             HoneyObjectMgr::shared()->doUpgradeBeehiveTree(tree);
             return true;
         }},
        {cmd::kBuyItemEvent, "a lucky-money item bought with ruby", [this](int) { me->addXu(1000); },
         [](int) {
             EventHorse2014::share()->buyItem("ei_a", 2);
             return true;
         },
         [] { return WireWriter().text("ei_a").i32(2).bytes(); },
         [] { return WireWriter().text("ruby").i32(2000000000).bytes(); }},
        {cmd::kQuickProduceLobster, "a cooking lobster finished with ruby",
         [this](int n) {
             if (n != 1) cookingLobsters(pool);
             me->addXu(1000);
         },
         [this](int) {
             // As the lobster machine's menu pays it.
             asked = pool->getIndexCooking();
             if (!pool->doQuickProduce(0, 5)) return false;
             me->addXu(-5);
             return true;
         },
         [this] { return WireWriter().u8(static_cast<uint8_t>(asked)).bytes(); },
         [this] { return WireWriter().u8(static_cast<uint8_t>(asked + 5)).bytes(); }},
        {cmd::kSufferSpinVereDaz, "the weekly packs shuffled with ruby",
         [this](int n) {
             me->addXu(1000);
             choosePacks(weekly, n);
             settle();
             guiMgr->spinRewardVereDaz->show();
             guiMgr->spinRewardVereDaz->setDealing(false);
         },
         [](int) {
             guiMgr->spinRewardVereDaz->onActionSuffer();
             return guiMgr->spinRewardVereDaz->isDealing();
         }},
        {cmd::kDrawLuckHorse, "a lucky-money envelope drawn",
         [this](int) {
             // An envelope bought with ruby, the purchase answered as asked.
             me->addXu(1000);
             server.off(cmd::kBuyItemEvent);
             EventHorse2014::share()->buyItem("ei_lucky", 1);
             answer({cmd::kBuyItemEvent, "", nullptr, nullptr}, 0,
                    WireWriter().text("ei_lucky").i32(1).bytes());
         },
         [](int) {
             if (!EventHorse2014::share()->canSelectLixi("ei_lucky")) return false;
             EventHorse2014::share()->selectLixi("ei_lucky");
             return true;
         }},
        {cmd::kSelectNoelBonus, "a Christmas gift bag bought with candy",
         [this](int) {
             // The candy the bag is paid with, as the event's information gives it.
             server.off(cmd::kGetMyNoelEventInfo);
             testsupport::askFor(cmd::kGetMyNoelEventInfo);
             frames(2);
             answer({cmd::kGetMyNoelEventInfo, "", nullptr, nullptr}, 0,
                    WireWriter().i32(5).i32(250).bytes());
             guiMgr->exchangeCandyToGift->showGui();
             frames(5);
         },
         [](int) {
             guiMgr->exchangeCandyToGift->onButtonRelease(GUIExchangeCandyToGift::BTN_BUY + 1, nullptr);
             return true;
         }},
        {cmd::kClaimSpinVereDaz, "the weekly packs' chosen prizes claimed",
         [this](int n) {
             choosePacks(weekly, n);
             settle();
             guiMgr->spinRewardVereDaz->show();
             guiMgr->spinRewardVereDaz->setDealing(false);
             // After the case's requests: the prizes a claim would ask for, for an answer to none.
             if (n == 2) VereDazManager::share()->calRewardList();
         },
         [](int) {
             guiMgr->spinRewardVereDaz->onClaimSpinReward();
             return guiMgr->spinRewardVereDaz->isDealing();
         }},
    };
}

std::string listed(const std::vector<std::string>& all) {
    std::string out;
    for (const std::string& s : all) out += "  " + s + "\n";
    return out;
}

TEST_F(AnsweredReplies, ARefusalLeavesEveryHoldingAsItWasBeforeTheRequest) {
    std::vector<std::string> kept;
    for (const Request& request : requests()) {
        const Reply& reply = entry(request.reply);
        for (const bool bare : {false, true}) {
            const std::string what =
                std::string(request.what) + (bare ? ", refused as its header alone" : ", refused");
            request.setup(0);
            const Holdings before = replies::holdings();
            if (!send(request)) {
                ADD_FAILURE() << "the game did not send: " << request.what;
                continue;
            }
            const Holdings sent = replies::holdings();
            // The request takes or gives what the catalogue says it does.
            EXPECT_EQ(replies::same(before, sent), std::string(reply.takes) + reply.gives == "")
                << request.what << ": the catalogue says it takes \"" << reply.takes << "\" and gives \""
                << reply.gives << "\";" << replies::changes(before, sent);
            answer(request, 5, bare ? standin::Bytes{} : body(reply, 3, "gold"));
            const std::string moved = replies::changes(before, replies::holdings());
            if (!moved.empty()) kept.push_back(what + ":" + moved);
        }
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " refusals left holdings changed:\n" << listed(kept);
}

// Two requests in flight, the first answered with a body its reader cannot read, the second refused:
// the refusal gives back what the second took, and a third refusal, answering nothing, gives back
// nothing.
// With one request at a time, the unreadable answer settles it. Either way a success after them, the farm
// made ready for the request again, and a refusal after that answer nothing and change nothing.
TEST_F(AnsweredReplies, AnAnswerThatCannotBeReadSettlesItsOwnRequest) {
    std::vector<std::string> slipped;
    for (const Request& request : requests()) {
        request.setup(0);
        if (!send(request, 0)) {
            ADD_FAILURE() << "the game did not send: " << request.what;
            continue;
        }
        request.setup(1);
        const Holdings beforeSecond = replies::holdings();
        const bool two = send(request, 1);
        const std::map<std::string, long long> took =
            two ? gains(replies::holdings(), beforeSecond) : std::map<std::string, long long>{};
        answerUnreadably(request);
        const Holdings second = replies::holdings();
        if (two) answer(request, 5, {});
        const std::map<std::string, long long> back = gains(second, replies::holdings());
        // A request that takes nothing shows a slip only in what a success of nothing credits.
        request.setup(2);
        const Holdings ready = replies::holdings();
        answer(request, 0, request.asked ? request.asked() : body(entry(request.reply), 3, "gold"));
        const std::string credited = replies::changes(ready, replies::holdings());
        const Holdings settled = replies::holdings();
        answer(request, 5, {});
        const std::string moved = replies::changes(settled, replies::holdings());
        if (!moved.empty() || back != took || !credited.empty())
            slipped.push_back(std::string(request.what) + (two ? ": the second took back" : ": it took") +
                              shown(took) + ", its refusal gave" + shown(back) + ", a success of nothing" +
                              credited + ", a refusal of nothing" + moved);
    }
    EXPECT_TRUE(slipped.empty()) << slipped.size() << " queues slipped:\n" << listed(slipped);
}

// The success credits what was asked: an answer naming something else credits the same.
TEST_F(AnsweredReplies, ASuccessCreditsWhatItsRequestAskedFor) {
    std::vector<std::string> wrong;
    for (const Request& request : requests()) {
        if (!request.asked) continue;
        std::map<std::string, long long> credited[2];
        for (const bool namesAsked : {true, false}) {
            request.setup(0);
            if (!send(request)) {
                ADD_FAILURE() << "the game did not send: " << request.what;
                continue;
            }
            const Holdings sent = replies::holdings();
            answer(request, 0, namesAsked ? request.asked() : request.other());
            credited[namesAsked ? 0 : 1] = gains(sent, replies::holdings());
        }
        EXPECT_FALSE(credited[0].empty()) << request.what << " credits nothing";
        if (credited[0] != credited[1])
            wrong.push_back(std::string(request.what) + ": the asked credit" + shown(credited[0]) +
                            " the other reply" + shown(credited[1]));
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " successes credit what the reply names:\n"
                               << listed(wrong);
}

// Twenty decorations of 3 rubies each, every purchase refused: the player stays at level 1 with the
// rubies and gold they had; the experience comes only with the server's yes.
TEST_F(AnsweredReplies, RefusedPurchasesGiveNoExperienceNorLevels) {
    server.off(cmd::kPlaceObject);
    me->setExp(0);
    me->addLevel(1 - me->getLevel());
    me->addXu(60);
    const Holdings before = replies::holdings();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(buyDecoration(eng::Point(5, 5)));
        frames(2);
        answer({cmd::kPlaceObject, "", nullptr, nullptr}, 5, {});
    }
    EXPECT_EQ(me->getLevel(), 1);
    EXPECT_EQ(replies::changes(before, replies::holdings()), "");

    // Taken, the same purchase pays its experience.
    ASSERT_TRUE(buyDecoration(eng::Point(5, 5)));
    EXPECT_EQ(me->getExp(), 0);
    answer({cmd::kPlaceObject, "", nullptr, nullptr}, 0, WireWriter().i32(777).i32(5).i32(5).bytes());
    EXPECT_EQ(me->getExp(), 15);
}

}  // namespace
