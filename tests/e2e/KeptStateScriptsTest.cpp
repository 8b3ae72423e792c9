// The stand-in servers keep what the player did: the desktop host plays a few actions, visits the
// built-in neighbour and comes home to the farm as it was left, and finds it so again when the game
// starts anew on the same data folder, against the same running stand-ins and against stand-ins
// started anew on their state folder. Also what the stand-in program answers a new player.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TouchScripts.h"
#include "server/standin/Wire.h"
#include "standin/GameLine.h"

namespace {

using namespace e2e;

class KeptState : public TouchScripts {
  protected:
    // What a screenshot shows of the own farm: the HUD's balances, level and experience, and each object
    // of the farm that has a server id, by kind, type and place (animals and pets by kind and type only:
    // they walk).
    static std::vector<std::string> farmShown(const std::string& nodesFile) {
        std::vector<std::string> seen;
        // Balances, level and experience; a running deal's countdown is a clock of its own.
        for (const char* screen : {"GUIGoldInfo", "GUIExpInfo"})
            for (const std::string& text : shownTexts(nodesFile, screen))
                if (text.find(':') == std::string::npos) seen.push_back(std::string(screen) + " " + text);
        const std::vector<ShownNode> nodes = readNodes(nodesFile);
        std::vector<std::string> objects;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const std::string& line = nodes[i].line;
            auto field = [&](const char* key) {
                const size_t at = line.find(key);
                return at == std::string::npos ? std::string() : line.substr(at, line.find(' ', at + 1) - at);
            };
            if (field(" id=").empty() || field(" typeId=").empty() || !shown(nodes, i)) continue;
            const bool walks = nodes[i].type == "Animal" || nodes[i].type == "Pet";
            objects.push_back(nodes[i].type + field(" typeId=") + field(" id=") +
                              (walks ? "" : field(" pos=")));
        }
        std::sort(objects.begin(), objects.end());
        seen.insert(seen.end(), objects.begin(), objects.end());
        return seen;
    }
    // The seconds the HUD's sell-off countdown shows; -1 without one.
    static int dealLeft(const std::string& nodesFile) {
        for (const std::string& text : shownTexts(nodesFile, "GUIGoldInfo")) {
            int h = 0, m = 0, sec = 0;
            if (std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &sec) == 3) return (h * 60 + m) * 60 + sec;
        }
        return -1;
    }
};

// Removes the screenshots and logs of the play before, once they were checked and kept; the data folder
// stays.
void forgetPlay() {
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".nodes")
            fs::remove(entry.path());
    for (const char* log : {"host.log", "host.out"}) fs::remove(log);
}

TEST_F(KeptState, TheFarmIsAsLeftAfterAVisitBackHomeAndEveryRestart) {
    forgetEarlierRuns();
    const std::string state = fs::absolute("standins-state").string();
    fs::remove_all(state);
    fs::create_directories(state);
    // Paced: the visitors' slot that renews at half a minute must not be asked for before the
    // server's clock gets there.
    auto host = [&](const Standins& standins, const std::string& script) {
        return runHost({"--config-port", std::to_string(standins.configPort()), "--touch",
                        std::string(FARM_E2E_SCRIPTS) + "/" + script, "--log", "host.log", "--realtime"});
    };
    std::vector<std::string> left;
    std::vector<std::string> home;
    std::vector<std::string> again;
    std::vector<std::string> restarted;
    int againDeal = -1;
    int restartedDeal = -1;
    {
        Standins standins;
        ASSERT_TRUE(standins.start("requests.log", {"--state", state}));
        checkPlay("farm_kept.touch", host(standins, "farm_kept.touch"));
        left = farmShown("left.png.nodes");
        home = farmShown("home.png.nodes");
        EXPECT_EQ(shownScreens("visit.png.nodes", "GUIBarFriendName"), 1) << "the neighbour was not visited";
        forgetPlay();
        // The game again, on the same data folder, against the same running stand-ins.
        checkPlay("farm_kept_again.touch", host(standins, "farm_kept_again.touch"));
        again = farmShown("again.png.nodes");
        againDeal = dealLeft("again.png.nodes");
        forgetPlay();
        const std::vector<Request> seen = standins.stop();
        EXPECT_EQ(count(seen, cmd::kHarvestOnField), 1);
        EXPECT_EQ(count(seen, cmd::kSeedingOnField), 1);
        EXPECT_EQ(count(seen, cmd::kPlaceObject), 1) << "the field was not bought";
        EXPECT_EQ(count(seen, cmd::kReceiveTruckBonus), 1) << "the truck's reward was not collected";
    }
    {
        // Stand-ins started anew read what the last ones kept.
        Standins standins;
        ASSERT_TRUE(standins.start("requests.log", {"--state", state}));
        checkPlay("farm_kept_restart.touch", host(standins, "farm_kept_restart.touch"));
        restarted = farmShown("restarted.png.nodes");
        restartedDeal = dealLeft("restarted.png.nodes");
        forgetPlay();
        standins.stop();
    }
    // The shipped farm's 800 gold, less the field's 10, and the 312 the order's note promised.
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), "GUIGoldInfo 1.102");
    EXPECT_EQ(home, left) << "Back Home";
    EXPECT_EQ(again, left) << "the game started again";
    EXPECT_EQ(restarted, left) << "the stand-ins started again";
    // The sell-off deal runs on to its end: the stand-ins started again did not start it anew.
    EXPECT_GT(againDeal, 0);
    EXPECT_LT(restartedDeal, againDeal);
}

TEST_F(TouchScripts, ANewPlayerStartsWithNoAchievementProgressAndASiloOfItsOwnItems) {
    forgetEarlierRuns();
    Standins standins;
    ASSERT_TRUE(standins.start("requests.log", {"--new-player"}));
    testsupport::GameLine line(standins.gamePort());
    ASSERT_TRUE(line.ok());
    line.send(0, standin::WireWriter().text("").i32(111).bytes());
    line.await(0);
    line.send(1, standin::WireWriter().i32(-1).text("-1").u8(2).i32(150).i32(0).text("").bytes());
    line.await(1);
    line.send(9023, {});
    const standin::Bytes achievements = line.await(9023);
    standin::WireReader records(achievements);
    const int n = records.i16();
    EXPECT_EQ(n, 25);
    for (int i = 0; i < n && records.ok(); ++i) {
        const int serverId = records.u8();
        const int tier = records.u8();
        const int progress = records.i32();
        EXPECT_EQ(tier, 0) << "achievement " << serverId;
        EXPECT_EQ(progress, 0) << "achievement " << serverId << ": nothing was done yet";
    }
    line.send(9003, standin::WireWriter().u8(1).bytes());
    const standin::Bytes silo = line.await(9003);
    standin::WireReader json(silo);
    EXPECT_EQ(json.text(), "{\"silo\":{\"crop_wheat\":10},\"siloLevel\":1,\"siloTotal\":10}");
    standins.stop();
}

}  // namespace
