#pragma once
// The own farm's world with the game tables and skeletons, the boat screens and the dialogs they open,
// the order manager, and a game socket to the stand-in server with its boat scenario, whose replies
// reach the session's dispatcher as frames run. Helpers load boat records and read what was sent.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/OrderBoat/CrateObject.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/OrderBoat/ItemOrderBoat.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/OrderBoat/Plane.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/BaseButton.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "GuiTestSupport.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataUtility.h"
#include "server/standin/OrderBoatScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/Wire.h"
#include "support/AchievementSeed.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

class BoatFixture : public WorldFixture {
  protected:
    using Point = eng::Point;
    static constexpr long long kNow = 1700000000LL;
    static constexpr int kOwn = 7;
    static constexpr int kFriend = 900002;
    // The shipped "dock_boat" settings.
    static constexpr int kUnlockLevel = 9;
    static constexpr int kRepairPrice = 5000;
    static constexpr int kBuildSeconds = 600;
    static constexpr int kFinishExp = 100;
    static constexpr int kCallPrice = 10;
    static constexpr int kMaxHelp = 3;

    void SetUp() override {
        WorldFixture::SetUp();
        loadTreeData();
        effMgr = new EffectMgr();
        AchivementMgr::destroyInstance();
        testsupport::seedAchievements();
        me()->setUId(kOwn);
        me()->addLevel(20);
        me()->setGold(100);
        game->currentTime = kNow;
        DataUtility::sharedUserDefault()->setBoolForKey(Dock::kShowedKey, false);
        guitest::addFrame(default_avatar, 60, 60);
        npcOrderMgr = new NpcOrderMgr();
        make(guiMgr->orderBoatTable, 2);
        make(guiMgr->orderNextBoat, 2);
        make(guiMgr->tutorial, 2);
        make(guiMgr->infoItemMiss, 3);
        make(guiMgr->disconnect, 6);
        step();
        server.scenario().serverTime = kNow;
        scenario.install(server);
        server.off(
            cmd::kHandshake);  // no handshake: the session does not log in, it only trades boat commands
        ASSERT_TRUE(server.start());
        listener = new GameClientListener();
        game->clientListener = listener;
        SocketClientMgr::shared()->getQelClient()->setListener(listener);
        SocketClientMgr::shared()->getQelClient()->connect("127.0.0.1", server.port());
        ASSERT_TRUE(server.waitForConnections(1));
    }
    void TearDown() override {
        effMgr->updateTime(0);
        for (int i = 0; i < 60; ++i) step(0.05f);
        SocketClientMgr::destroyInstance();
        server.stop();
        game->clientListener = nullptr;
        delete listener;
        for (BaseGUI* screen : screens) delete screen;
        guiMgr->orderBoatTable = nullptr;
        guiMgr->orderNextBoat = nullptr;
        guiMgr->tutorial = nullptr;
        guiMgr->infoItemMiss = nullptr;
        guiMgr->disconnect = nullptr;
        world->clean();
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        AchivementMgr::destroyInstance();
        effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    template <class Screen>
    void make(Screen*& member, int layer) {
        member = new Screen();
        member->initWithParent(layer, true);
        screens.push_back(member);
    }

    UserInfo* me() { return dataMgr->getMyInfo(); }
    OrderBoatMgr* boat() { return npcOrderMgr->getOrderBoatMgr(); }
    GUIOrderBoatTable* board() { return guiMgr->orderBoatTable; }
    GUIOrderNextBoat* nextBoat() { return guiMgr->orderNextBoat; }
    Dock* dock() { return world->getDock(); }
    Plane* plane() { return dynamic_cast<Plane*>(world->getNpcById(7)); }

    static standin::BoatCrate crate(const std::string& item, int count, int gold = 10, int exp = 2) {
        standin::BoatCrate c;
        c.item = item;
        c.count = count;
        c.gold = gold;
        c.exp = exp;
        return c;
    }
    // A boat at a built dock that leaves in an hour, with those crates.
    static standin::BoatRecord boatWith(const std::vector<standin::BoatCrate>& crates,
                                        bool planeArrives = false) {
        standin::BoatRecord r;
        r.departure = kNow + 3600;
        r.crates = crates;
        r.nextItems = {"crop_wheat", "crop_corn"};
        r.planeArrives = planeArrives;
        r.bonusExp = 30;
        r.bonusItemCount = 2;
        return r;
    }
    // The game asks for the farm shown's boat and gets that record, as the dispatcher hands a 6001 reply.
    void load(const standin::BoatRecord& r) {
        dispatch(cmd::kGetDataOrderBoat, 0, standin::OrderBoatScenario::recordBody(r));
    }
    // The server answering a request the test did not make the game send: the game sends it first, as
    // play does, then the answer comes.
    void dispatch(int command, int error, const standin::Bytes& body) {
        ask(command, body);
        answer(command, error, body);
    }
    // The answer to a request the game has sent, handed to the session as the dispatcher does.
    void answer(int command, int error, const standin::Bytes& body) {
        const std::vector<char> payload = testsupport::replyPayload(command, error, body);
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.parseHeader();
        listener->onReceived(&packet);
    }
    // The game's own request for the answer a test hands over. The server holds it and never answers
    // it (its answer would come after the test's, to the game's next request), and `sent` leaves it
    // out: it stands for what the test set up, not for what play sent.
    void ask(int command, const standin::Bytes& body) {
        EXPECT_TRUE(testsupport::flushRequests(server));  // what the game sent before is answered as ever
        server.hold(command);
        const size_t before = server.requestsFor(command).size();
        if (testsupport::expectAnswer(command, body)) {
            EXPECT_TRUE(testsupport::flushRequests(server));
            for (size_t i = before; i < server.requestsFor(command).size(); ++i) asked[command].insert(i);
        }
        server.release(command);
    }
    static standin::Bytes bytes(std::initializer_list<int> values) {
        standin::Bytes out;
        for (int v : values) out.push_back(static_cast<uint8_t>(v));
        return out;
    }

    // Everything the client sent of a command before now: a marker request goes last and is waited for.
    std::vector<standin::Bytes> sent(int command) {
        EXPECT_TRUE(testsupport::flushRequests(server));
        const std::vector<standin::Bytes> all = testsupport::bodiesOf(server.requestsFor(command));
        const std::set<size_t>& own = asked[command];
        std::vector<standin::Bytes> played;
        for (size_t i = 0; i < all.size(); ++i)
            if (!own.count(i)) played.push_back(all[i]);
        return played;
    }
    // Forgets what the server received, the requests the test had the game send among them.
    void forgetSent() {
        testsupport::clearRequests(server);
        asked.clear();
    }
    // Runs frames (the world, the effects, the engine, the dispatcher) until the condition holds; the
    // server answers on its own thread, so each frame also gives it a moment (bounded by the machine's time).
    bool runUntil(const std::function<bool()>& done) {
        return nettest::stepUntil(done, [this] { frames(0.025f, 0.025f); });
    }
    void frames(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds; t += dt) {
            effMgr->updateTime(dt);
            world->updateTime(dt);
            step(dt);
        }
    }
    // A friend's farm on screen; the player state owns the friend's record.
    void visitFriend() {
        auto info = std::make_unique<UserInfo>();
        info->setUId(kFriend);
        dataMgr->showVisitedPlayer(std::move(info));
    }
    // Held on both sides: the server takes a crate's items from its own storage.
    void holdItem(const std::string& item, int count) {
        dataMgr->addItemInventory(item, count, false);
        server.state().add(kOwn, item, count);
    }

    standin::GameServerStandin server;
    standin::OrderBoatScenario scenario;
    GameClientListener* listener = nullptr;
    std::vector<BaseGUI*> screens;
    // By command, the places among the server's requests of those `ask` had the game send.
    std::map<int, std::set<size_t>> asked;
};
