#pragma once
// The loaded own farm of the home market with every feature manager made, for tests that hand the
// catalogue's replies to the dispatcher (or the chat manager) as the socket clients hand them a frame.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/SendGeneral.h"
#include "Utility/ConfigBuild.h"
#include "hostile/ReplyShapes.h"
#include "replies/Asks.h"
#include "replies/GameState.h"
#include "replies/Holdings.h"
#include "server/standin/AutoPlayScenario.h"
#include "server/standin/ChristmasScenario.h"
#include "server/standin/DecoScenario.h"
#include "server/standin/FishingScenario.h"
#include "server/standin/GuidanceScenario.h"
#include "server/standin/GuildScenario.h"
#include "server/standin/HelpGiftScenario.h"
#include "server/standin/HelperScenario.h"
#include "server/standin/HoneyScenario.h"
#include "server/standin/LuckyBoxScenario.h"
#include "server/standin/LuckyMoneyScenario.h"
#include "server/standin/MineScenario.h"
#include "server/standin/OrderBoatScenario.h"
#include "server/standin/OrderScenario.h"
#include "server/standin/PayRubiScenario.h"
#include "server/standin/PaymentScenario.h"
#include "server/standin/RoadShopScenario.h"
#include "server/standin/SellOffScenario.h"
#include "server/standin/SpinCarScenario.h"
#include "server/standin/VereDazScenario.h"
#include "server/standin/ZooScenario.h"
#include "support/FeatureManagers.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"
#include "support/ReplyCatalogue.h"

namespace replies {

// The catalogue's answers by the thousands of their command (the session, the farm, the boat, ...),
// each group on a farm of its own, so that what one group's successes set cannot take from the
// next what its requests need, and the groups run side by side. The order boat's dock is built
// once for the process: its building and finish go on a farm whose dock was never repaired; a
// purchase at the neighbour's stand and the question about a friend's zoo go on the neighbour's farm.
inline std::string answerGroup(const Reply& reply) {
    if (reply.command == cmd::kBuildDockOrderBoat || reply.command == cmd::kFinishBuildDockOrderBoat)
        return "dock";
    if (reply.command == cmd::kBuyNpcShop || reply.command == cmd::kFriendEventAnimal) return "neighbour";
    return std::to_string(reply.command / 1000 * 1000) + "s";
}
inline std::vector<std::string> answerGroups() {
    std::vector<std::string> all;
    for (const Reply& reply : catalogue())
        if (!reply.answers.empty() && std::find(all.begin(), all.end(), answerGroup(reply)) == all.end())
            all.push_back(answerGroup(reply));
    return all;
}

class ReplyFixture : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        // Every feature's stand-in, so that what the game asks is answered as the servers answer it and
        // nothing of the load is left in flight.
        const std::string file = std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile;
        std::string error;
        // The server keeps the farm it was given: the still bees go to it as well as to the honey's.
        const std::string still = stillBees(file);
        ASSERT_TRUE(farm.load(still, &error) && orders.load(file, &error) && fishing.load(file, &error) &&
                    honey.load(still, &error) && mine.load(file, &error) && guilds.load(file, &error))
            << error;
        orders.install(server);
        fishing.install(server);
        honey.install(server);
        mine.install(server);
        decorations.install(server);
        orderBoat.install(server);
        payment.install(server);
        payRubi.install(server);
        helpGift.install(server);
        sellOff.install(server);
        roadShops.install(server, 100001);
        zoo.open(25, farmtest::kServerTime);
        zoo.install(server);
        spinCar.install(server);
        weekly.install(server, 100001);
        helper.install(server);
        autoPlay.install(server);
        luckyBox.install(server);
        guilds.install(server);
        christmas.install(server);
        luckyMoney.install(server);
        guidance.install(server);
        // The managers the game makes with its screens, before it connects.
        game->mineMapWorld = new MineMapWorld();
        friendMgr = new FriendMgr();
        giftCodeMgr = new GiftCodeMgr();
        npcOrderMgr = new NpcOrderMgr();
        tutorialMgr = new TutorialMgr();
        tutorialMgr->readConfigTut();
        replies::asks::holdHook() = [this](int command) { hold(command); };
    }
    void TearDown() override {
        replies::asks::holdHook() = nullptr;
        releaseHeld();
        game->visitMineMap(false);
        delete game->mineMapWorld;
        game->mineMapWorld = nullptr;
        listener->removeClientListener(friendMgr);
        delete friendMgr;
        friendMgr = nullptr;
        delete giftCodeMgr;
        giftCodeMgr = nullptr;
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        delete tutorialMgr;
        tutorialMgr = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    // The farm description with its bees at home and no flower to fly to, so that no beehive fills or
    // flower empties while a case runs.
    static std::string stillBees(const std::string& file) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        rapidjson::Value& honey = doc["own"]["honey"];
        honey["flowers"].SetArray();
        for (rapidjson::Value& hive : honey["tree"]["beehives"].GetArray())
            for (rapidjson::Value& bee : hive["bees"].GetArray())
                if (bee.HasMember("working")) bee["working"].SetInt(0);
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        doc.Accept(writer);
        // One file a process: the test programs run side by side, and another's rewrite would be read
        // half written.
        const std::string path =
            ::testing::TempDir() + "still_bees_farm_" + std::to_string(::getpid()) + ".json";
        std::ofstream(path) << out.GetString();
        return path;
    }

    // The own farm loaded, every feature manager made as play makes them, and every listener a source
    // declares listening: a reply reaches what would read it in play.
    void enterFarm() {
        ASSERT_TRUE(loadOwnFarm());
        testsupport::makeFeatureManagers();
        // The features' data answers come after the load; each may ask for more.
        for (int i = 0; i < 20 && !quiet(); ++i) settle();
        std::vector<std::string> live;
        for (ListenerNetworkClient* l : listener->getListeners())
            live.push_back(l->listenedCommands().listener);
        for (const ListenedCommands* declared : ListenedCommands::declared()) {
            if (declared->socket != ReplySocket::game) continue;
            EXPECT_NE(std::find(live.begin(), live.end(), declared->listener), live.end())
                << declared->listener << " is not listening";
        }
    }

    // The own farm entered, then left to come to rest with the clock held: the plane has landed and
    // brought the boat's crates, every answer asked for on the way has come, and frames move nothing
    // the snapshot names.
    void enterStillFarm(bool boatComes = true) {
        enterFarm();
        // The boat comes on the clock, a second or two after the load.
        OrderBoatMgr* boat = npcOrderMgr->getOrderBoatMgr();
        if (boatComes) {
            ASSERT_TRUE(waitFor([&] { return !boat->getCrates().empty(); })) << "the boat did not come";
        }
        holdClock = true;
        rest(400);  // the plane's landing
    }
    // Until the farm is loaded, nothing is asked and the snapshot moves no more between two looks
    // `frameGap` frames apart: what a reply started (a reload, a flight) has ended.
    void rest(int frameGap = 100) {
        State before;
        for (int i = 0; i < 20; ++i) {
            frames(frameGap);
            settle();
            if (!quiet() || !game->farmLoaded) continue;
            const State now = state();
            if (now == before) break;
            before = now;
        }
    }

    // The farm a group's requests are sent on, come to rest.
    void enterGroupFarm(const std::string& group) {
        if (group == "dock") {
            standin::BoatRecord unrepaired = orderBoat.record(100001);
            unrepaired.dockBuildStart = -1;
            orderBoat.setRecord(100001, unrepaired);
        }
        enterStillFarm(group != "dock");
        if (group == "neighbour") {
            ASSERT_TRUE(friendMgr->visitFriendFromId(FriendObj::kNeighbourId));
            ASSERT_TRUE(waitFor([] { return !Game::isMyFarm() && game->farmLoaded; }));
            rest();
        }
    }

    // Steps until the game is quiet: the answers to what it asked have come and no load is under way.
    void settle(int least = 30) {
        frames(least);
        nettest::stepUntil([&] { return game->farmLoaded; });
        frames(5);
        asked = server.requests().size();
    }
    // Whether 30 frames pass with no request sent.
    bool quiet() {
        const size_t before = server.requests().size();
        frames(30);
        return server.requests().size() == before;
    }
    // Whether the game has sent anything since it last settled: a keep-alive sent now reaches the
    // server after whatever the game sent before it.
    bool sentSinceSettled() {
        const size_t marks = server.requestsFor(cmd::kKeepAlive).size();
        SendGeneral mark;
        mark.setCommandId(cmd::kKeepAlive);
        mark.putData();
        SocketClientMgr::shared()->getQelClient()->send(&mark);
        EXPECT_TRUE(server.waitForCommand(cmd::kKeepAlive, marks + 1, nettest::kWaitLimitMs));
        return server.requests().size() > asked + 1;
    }
    // After a reply: a few frames, and the game settled if the reply made it ask the server anything.
    void afterReply() {
        frames(2);
        if (sentSinceSettled() || !game->farmLoaded)
            settle();
        else
            asked = server.requests().size();
    }

    void deliver(const Reply& reply, int error, const standin::Bytes& body = {}) {
        const int was = ConfigBuild::LANGUAGE_VERSION;
        if (reply.market >= 0 && was == 0) ConfigBuild::LANGUAGE_VERSION = reply.market;
        std::unique_ptr<CPacket> packet = testsupport::replyPacket(reply.command, error, body);
        if (reply.socket == ReplySocket::chat)
            ChatMgr::share()->onReceived(packet.get());
        else
            listener->onReceived(packet.get());
        ConfigBuild::LANGUAGE_VERSION = was;
    }

    // Sends the entry's request as the game does (Asks.h), the stand-in kept from answering it; false
    // when the game did not send it.
    bool ask(const Reply& reply) {
        const auto& table = reply.socket == ReplySocket::chat ? chatAsksFor() : asksFor();
        auto it = table.find(reply.command);
        if (it == table.end()) return false;
        for (int command : reply.answers) hold(command);
        size_t before = 0;
        for (int command : reply.answers) before += server.requestsFor(command).size();
        if (!it->second()) return false;
        if (reply.socket == ReplySocket::chat) return true;
        return nettest::stepUntil(
            [&] {
                size_t now = 0;
                for (int command : reply.answers) now += server.requestsFor(command).size();
                return now > before;
            },
            [this] { frame(); });
    }
    // A held command is left for the test to answer; released, the stand-in answers it again.
    void hold(int command) {
        server.hold(command);
        held.push_back(command);
    }
    void releaseHeld() {
        for (int command : held) server.release(command);
        held.clear();
    }

    // The body of the shape with every number at `number` (the 64-bit ones at `wide` if given), every
    // text `text` and every JSON text one that names it (as a storage's, an order's or a reward's
    // would), fixed fields kept.
    static standin::Bytes body(const Reply& reply, long long number, const std::string& text,
                               std::optional<long long> wide = std::nullopt) {
        hostile::Plan plan;
        plan.everyNumber = number;
        plan.everyWide = wide;
        plan.everyText = text;
        const std::string n = std::to_string(number);
        const std::string named = "{\"" + text + "\":" + n + "}";
        plan.everyJson = "{\"" + text + "\":" + n + ",\"silo\":" + named +
                         ",\"siloLevel\":1,\"siloTotal\":50," + "\"wareHouse\":" + named +
                         ",\"wareHouseLevel\":1,\"wareHouseTotal\":50}";
        return hostile::encode(hostile::parseShape(reply.shape), plan);
    }

    standin::OrderScenario orders;
    standin::FishingScenario fishing;
    standin::HoneyScenario honey;
    standin::MineScenario mine;
    standin::DecoScenario decorations{farm};
    standin::OrderBoatScenario orderBoat;
    standin::PaymentScenario payment;
    standin::PayRubiScenario payRubi;
    standin::HelpGiftScenario helpGift;
    standin::SellOffScenario sellOff{&payment};
    standin::RoadShopScenario roadShops;
    standin::ZooScenario zoo;
    standin::SpinCarScenario spinCar;
    standin::VereDazScenario weekly{&payment};
    standin::HelperScenario helper;
    standin::AutoPlayScenario autoPlay;
    standin::LuckyBoxScenario luckyBox;
    standin::GuildScenario guilds;
    standin::ChristmasScenario christmas;
    standin::LuckyMoneyScenario luckyMoney;
    standin::GuidanceScenario guidance;
    std::vector<int> held;
    int market = 0;
    size_t asked = 0;  // the requests the server had when the game last settled
    testsupport::LogCapture log;
};

// The groups a property plays in this program. A build that names a half (FARM_REPLIES_HALF 0 or 1)
// plays every other group from the first or the second: the property runs as two programs of about the
// same length, each whole within its limit on a loaded machine.
inline std::vector<std::string> ownHalf(const std::vector<std::string>& all) {
#ifdef FARM_REPLIES_HALF
    std::vector<std::string> half;
    for (size_t i = FARM_REPLIES_HALF; i < all.size(); i += 2) half.push_back(all[i]);
    return half;
#else
    return all;
#endif
}

// The findings of a property, one a line, for its failure message.
inline std::string lines(const std::vector<std::string>& all) {
    std::string out;
    for (const std::string& s : all) out += "  " + s + "\n";
    return out;
}

// Ids that route a count to each of the player's holdings: currencies, experience, the mine's pickaxes,
// tickets, animal tickets, the decoration store, silo and warehouse, keys.
inline const std::vector<std::string>& countedIds() {
    static const std::vector<std::string> ids = {"gold",
                                                 "exp",
                                                 "ruby",
                                                 "tool_pickaxe",
                                                 "ticket_blue",
                                                 "ticket_animal_1",
                                                 "deco_flower_red",
                                                 "crop_wheat",
                                                 "food_chicken",
                                                 "product_lobster",
                                                 "key"};
    return ids;
}

}  // namespace replies
