// The stand-in game server's state: a player's holdings as the client routes and counts them (levels,
// stores, tickets), and the state file: what a run kept comes back whole at the next start, a file is
// never left half written, and one that cannot be read is set aside for the shipped farm.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "server/standin/ServerState.h"
#include "server/standin/StateJson.h"

namespace {

namespace fs = std::filesystem;
using standin::PlayerRecord;
using standin::ServerState;

// Gives each test an empty folder and the path of a state file in it. The file itself is not
// created: keepIn has to accept a path where nothing is yet.
class StandinState : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = ::testing::TempDir() + "standin_state_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder + "/state.json";
    }
    void TearDown() override { fs::remove_all(folder); }

    // A player with 100 gold and 10 rubies. The expected amounts in the tests below count from
    // these two numbers, so changing them here changes those.
    static PlayerRecord player(int id, int level = 1, int exp = 0) {
        PlayerRecord p;
        p.userId = id;
        p.sign = "sign" + std::to_string(id);
        p.gold = 100;
        p.ruby = 10;
        p.level = level;
        p.exp = exp;
        return p;
    }
    // The whole file byte for byte, in binary mode so that it can be compared with what was
    // written. A file that is missing reads as an empty string.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
    std::string file;
};

TEST_F(StandinState, ExperienceRaisesTheLevelAsTheClientDoesAndPaysEachLevelsReward) {
    // The package's levels: 25 to reach level 2, 50 for 3, 75 for 4; level 2 pays 20 gold, 3 pays 30.
    struct Case {
        int level;
        int exp;
        int added;
        // The names with a trailing underscore are the values expected after the gain; the ones
        // without are the player's before it.
        int level_;
        int exp_;
        // Expected gold, counted from the 100 the player starts with. In the third case 10 + 100 =
        // 110 experience; 25 goes for level 2 and leaves 85, 50 goes for level 3 and leaves 35,
        // which is short of 75. The rewards 20 and 30 make it 150. The fourth case starts at level
        // 2 and so gets level 3's 30 alone.
        int gold;
    } cases[] = {
        {1, 0, 24, 1, 24, 100},    // short of the next level
        {1, 0, 25, 2, 0, 120},     // exactly the next level's need
        {1, 10, 100, 3, 35, 150},  // two levels in one gain, the rest kept
        {2, 0, 50, 3, 0, 130},     // a level reached with nothing over stops the count
        {1, 5, -10, 1, -5, 100},   // taken below 0: no level is lost
    };
    for (const Case& c : cases) {
        ServerState state;
        state.putPlayer(player(7, c.level, c.exp));
        state.add(7, "exp", c.added);
        const PlayerRecord p = state.playerCopy(7);
        EXPECT_EQ(p.level, c.level_) << c.level << " + " << c.added;
        EXPECT_EQ(p.exp, c.exp_) << c.level << " + " << c.added;
        EXPECT_EQ(p.gold, c.gold) << c.level << " + " << c.added;
    }
}

TEST_F(StandinState, ItemsGoWhereTheClientKeepsThemAndNothingIsTakenBelowNothing) {
    ServerState state;
    state.putPlayer(player(7));
    // Needed for the reading under user 0 further down, which resolves to this player.
    state.setCurrentUser(7);
    state.add(7, {{"crop_wheat", 3}, {"fruit_apple", 2}, {"tool_axe", 1}, {"ticket_blue", 2}}, 1);
    state.add(7, "deco_flower_red", 2);
    state.add(7, "tool_pickaxe", 5);
    // Three wheat and two apples.
    EXPECT_EQ(state.storeTotal(1), 5) << "crops and fruit are the silo's";
    // Only the axe counts here. The five pickaxes and the two decorations were added before this
    // line and must not raise the total, although the pickaxes are counted under their own name
    // below.
    EXPECT_EQ(state.storeTotal(2), 1);
    EXPECT_EQ(state.count(7, "ticket_blue"), 2);
    EXPECT_EQ(state.count(0, "ticket_blue"), 2) << "no user: the current player";
    EXPECT_EQ(state.count(7, "tool_pickaxe"), 5);
    // Gold is asked for in the same list as stored items, and holding exactly the amount is
    // enough.
    EXPECT_TRUE(state.holds(7, {{"crop_wheat", 3}, {"gold", 100}}));
    EXPECT_FALSE(state.holds(7, {{"crop_wheat", 4}}));

    // The shortfalls are reported on stderr, so it is captured around the two calls that take too
    // much: five of three wheat, and thirty of ten rubies. Each must end at 0, not at -2 or -20.
    testing::internal::CaptureStderr();
    state.add(7, "crop_wheat", -5);
    state.add(7, "ruby", -30);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(state.count(7, "crop_wheat"), 0);
    EXPECT_EQ(state.count(7, "ruby"), 0);
    EXPECT_NE(said.find("crop_wheat taken from the storage, which holds 3"), std::string::npos) << said;
    EXPECT_NE(said.find("30 ruby taken from player 7, who holds 10"), std::string::npos) << said;
    // A used-up item leaves its store.
    ServerState::Lock lock = state.hold();
    // farm() gives access to the live document, so it is read with the lock held. The entry has to
    // be gone altogether, not left with a count of 0.
    EXPECT_FALSE(state.farm()["storage"]["silo"].HasMember("crop_wheat"));
    // Decorations are kept in a list of their own under the farm, as an entry with a count, and
    // not in the silo.
    EXPECT_EQ(standin::json::num(standin::json::list(state.farm()["decorations"], "stored")[0], "count"), 2);
}

TEST_F(StandinState, WhatARunKeptComesBackWholeAtTheNextStart) {
    {
        // The first state lives in this block only, so the second one further down can know
        // nothing but what is in the file.
        ServerState state;
        ASSERT_TRUE(state.keepIn(file));
        PlayerRecord p = player(100001, 4, 12);
        p.tickets["ticket_blue"] = 3;
        p.farmName = "Kept farm";
        state.putPlayer(p);
        state.setCurrentUser(100001);
        rapidjson::Document own;
        own.Parse(R"({"fields": [{"autoId": 101, "crop": "crop_corn", "sownAt": 1700000000}]})");
        state.setFarm(own);
        // Added after the farm is set, because the storage is part of the farm document.
        state.add(100001, "crop_wheat", 4);
        {
            // The section is changed through a reference into the state, so the lock is held for
            // it, and the inner block lets it go before the state is used again.
            ServerState::Lock lock = state.hold();
            standin::json::setNum(state.section("orders"), "nextOrder", 3, state.alloc());
        }
        int saved = 0;
        // Called when the state is written, to fill in the feature's part. The counter goes up
        // with each call, so the 1 found after the restart also shows that the part was written
        // once. The second function, which would take back a kept part, is null as there is
        // nothing to restore yet.
        state.keep("feature", {[&](rapidjson::Value& out, ServerState::Alloc& a) {
                                   out.SetObject();
                                   out.AddMember("spins", ++saved, a);
                               },
                               nullptr});
        state.flush();
    }
    ServerState again;
    ASSERT_TRUE(again.keepIn(file));
    const PlayerRecord p = again.playerCopy(100001);
    EXPECT_EQ(p.sign, "sign100001");
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.exp, 12);
    EXPECT_EQ(p.tickets.at("ticket_blue"), 3);
    EXPECT_EQ(p.farmName, "Kept farm");
    EXPECT_EQ(again.currentUser(), 100001);
    EXPECT_GT(again.takeUserId(), 100001) << "a new player never takes a kept id";
    // Read under user 0, so it needs both the kept wheat and the kept current user.
    EXPECT_EQ(again.count(0, "crop_wheat"), 4);
    int restored = 0;
    // This time only the restoring function is given. It runs within keep, because the file was
    // already read by keepIn, and so the result can be checked right after.
    again.keep("feature", {nullptr, [&](const rapidjson::Value& saved) {
                               restored = static_cast<int>(standin::json::num(saved, "spins"));
                           }});
    EXPECT_EQ(restored, 1);
    ServerState::Lock lock = again.hold();
    EXPECT_EQ(standin::json::num(again.section("orders"), "nextOrder"), 3);
    // The farm's field carries the time as sownAt, and timeOf finds it when asked for "sown".
    EXPECT_EQ(standin::json::timeOf(again.farm()["fields"][0], "sown", 0), 1700000000);
}

TEST_F(StandinState, AStateFileIsWrittenWholeOrNotAtAll) {
    ServerState state;
    ASSERT_TRUE(state.keepIn(file));
    state.putPlayer(player(1));
    state.flush();
    const std::string first = read(file);
    rapidjson::Document parsed;
    parsed.Parse(first.c_str());
    EXPECT_TRUE(parsed.IsObject());
    EXPECT_FALSE(fs::exists(file + ".tmp")) << "the temporary file was renamed over the state";
    // Nothing changed: nothing is written.
    fs::remove(file);
    state.flush();
    EXPECT_FALSE(fs::exists(file));
    // A folder that cannot be written keeps the last state and says so; the next flush tries again.
    state.add(1, "gold", 5);
    fs::remove_all(folder);
    testing::internal::CaptureStderr();
    state.flush();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be written"), std::string::npos);
    fs::create_directories(folder);
    // Nothing was changed since the failed attempt, so this succeeds only if the failure left the
    // change marked as still to be written.
    state.flush();
    // The 100 gold of the player plus the 5 added. The text is matched without spaces, so it also
    // depends on the file being written compactly.
    EXPECT_NE(read(file).find("\"gold\":105"), std::string::npos);
}

TEST_F(StandinState, AFileThatCannotBeReadIsSetAsideAndTheStateStartsAfresh) {
    // A file cut off in the middle, plain text, an object with version 2, and an array in place of
    // an object. The last two are valid JSON, so parsing alone does not make a file acceptable.
    for (const char* broken : {"{\"version\": 1, \"players\": [", "not json at all",
                               "{\"version\": 2, \"players\": []}", "[1, 2, 3]"}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before keepIn reads it.
        std::ofstream(file) << broken;
        ServerState state;
        std::string note;
        EXPECT_FALSE(state.keepIn(file, &note)) << broken;
        EXPECT_NE(note.find("cannot be read"), std::string::npos) << note;
        EXPECT_FALSE(state.hasFarm()) << "the shipped farm is used";
        EXPECT_EQ(read(file + ".unreadable"), broken) << "kept aside, not overwritten";
        // The state goes on in the same file.
        state.putPlayer(player(3));
        // Refusing the old content must not detach the state from its path: the flush writes a new
        // file there, and a second state reads the player back from it.
        state.flush();
        ServerState again;
        EXPECT_TRUE(again.keepIn(file));
        EXPECT_EQ(again.playerCopy(3).userId, 3);
        // Both files go before the next round, so that the set-aside copy checked there can only
        // be that round's own.
        fs::remove(file);
        fs::remove(file + ".unreadable");
    }
}

}  // namespace
