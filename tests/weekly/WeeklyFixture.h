#pragma once
// The own farm of the stand-in server in the home market, where the weekly feeding event runs, with
// every screen, the effects and the map's touch input, and the server's event week. The session's
// one-second loop runs as the root layer runs it, so the week clock ticks.
#include <functional>
#include <string>

#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/EventVereDaz/VereDazModel.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUITextInfo.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/UserInfo.h"
#include "server/standin/FriendFarm.h"
#include "server/standin/VereDazScenario.h"
#include "support/PlayerSession.h"
#include "support/ServerRequests.h"

namespace weeklytest {

using standin::VereDazScenario;
using standin::VereDazWeek;

// The first player the stand-in server meets.
constexpr int kOwnId = 100001;
constexpr int kDay = 86400;
// Day 6 of the week, 20:10: inside the last slot of the week and the heavy form's window.
constexpr long long kHeavyWindow = 6LL * kDay + 20 * 3600 + 600;
// Day 1, 12:30: inside the noon slot.
constexpr long long kNoonSlot = 1LL * kDay + 12 * 3600 + 1800;

class WeeklySession : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        server.scenario().newPlayerLevel = 12;
        week = VereDazScenario::sampleWeek();
        // Foods the stand-in farm's silo holds: 6 wheat and 3 corn.
        week.foods = {{"crop_wheat", 2}, {"crop_corn", 1}};
        friendMgr = new FriendMgr();
        std::string error;
        ASSERT_TRUE(friends.loadBeside(
            std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        friends.install(server, farm);
    }
    void TearDown() override {
        PlayerSession::TearDown();
        delete friendMgr;
        friendMgr = nullptr;
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    // Loads the own farm; a player above level 5 is asked to link a social account first, which the
    // player closes.
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        guiMgr->textInfo->hide();
        return true;
    }
    // Loads the own farm with the server's event at that week position and waits for the event's
    // whole start: the state, the tiers, the packs and the ranking.
    bool openWeek(long long position = kNoonSlot) {
        event.setWeek(week);
        event.install(server, kOwnId);
        event.setWeekPosition(position);
        return loadFarm() && waitFor([&] {
                   return manager()->hasInfoDone() && !server.requestsFor(cmd::kRankingList).empty() &&
                          (!manager()->getListRanking().empty() || manager()->getListRewardInfo().empty());
               });
    }

    static VereDazManager* manager() { return VereDazManager::share(); }
    static GUIFeedVereDaz* feedScreen() { return guiMgr->feedVereDaz; }
    static VereDazModel* goat() {
        return dynamic_cast<VereDazModel*>(game->world->getModelByType(ModelKind::Fixed, "tuan_loc"));
    }
    static int held(const char* item) { return dataMgr->getInventory()->getNumByType(item); }
    static int ruby() { return dataMgr->getMyInfo()->getXu(); }

    // A frame of the game loop with the one-second tick.
    void tick() {
        frame();
        second += 0.025f;
        if (second >= 1.0f) {
            second = 0;
            game->updateGameBySecond();
        }
    }
    // Ticking frames until the condition holds, letting the socket threads run (bounded by the
    // machine's time).
    bool tickUntil(const std::function<bool()>& done) {
        return nettest::stepUntil(done, [this] { tick(); });
    }
    // That many ticking frames of game time; then whatever the game sent in them has reached the server.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
        EXPECT_TRUE(testsupport::flushRequests(server));
    }
    // A finger on the middle of a map object's tiles, once the map has scrolled it to the middle.
    void tapTiles(Model* model) {
        MapLayer* map = game->world->getMapLayer();
        map->moveViewPointToCenter(model->getPosition());
        frames(90);
        const eng::Point tile = model->getPosLogic();
        const eng::Size area = model->getArea();
        const eng::Point middle = map->logicToLocation(tile + eng::Point(area.width / 2, area.height / 2));
        tapAt(map->locationToScreen(middle) + eng::Director::getInstance()->getVisibleOrigin());
    }
    void tapGoat() { tapTiles(goat()); }
    // Taps the goat and waits for the feeding screen to have popped in.
    bool openFeeding() {
        tapGoat();
        return waitFor([&] { return feedScreen()->isVisible(); });
    }
    void tapButton(BaseGUI* screen, int id) { tapOn(screen->getButton(id)); }
    bool feedOnce() {
        const size_t before = server.requestsFor(cmd::kFeedVereDaz).size();
        tapButton(feedScreen(), GUIFeedVereDaz::BTN_FEED);
        return waitFor([&] { return server.requestsFor(cmd::kFeedVereDaz).size() > before; }) &&
               waitFor([&] { return !feedScreen()->isDealingChangeFood(); });
    }

    int market = 1;
    float second = 0;
    VereDazWeek week;
    VereDazScenario event;
    standin::FriendFarm friends;
};

}  // namespace weeklytest
