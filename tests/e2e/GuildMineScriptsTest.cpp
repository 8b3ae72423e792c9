// The guild and the mine played from touch scripts (tests/e2e/scripts) in the desktop host against
// the stand-in servers, on farms of their own (tests/e2e/farms): the guild house repaired, built and
// opened, the guild window's tabs and the guild chat; the train gate, the train and the mine, and the
// mine's tutorial with its monster and chest.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

// "9 min 59 sec", "2 h": one or two numbers, each with its unit, single spaces between.
bool isDuration(const std::string& text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos)
        return false;
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.size() != 2 && words.size() != 4) return false;
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string& n = words[i];
        const std::string& unit = words[i + 1];
        if (!std::all_of(n.begin(), n.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return false;
        if (unit != "d" && unit != "h" && unit != "min" && unit != "sec") return false;
    }
    return true;
}

std::string farm(const std::string& name) {
    return std::string(FARM_E2E_SCRIPTS) + "/../farms/" + name;
}

class GuildMineScripts : public TouchScripts {
  protected:
    // The body's bytes from `at` as a big-endian int.
    static int intAt(const Request& r, size_t at) {
        const std::vector<unsigned char>& b = r.body;
        return at + 4 <= b.size() ? (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3] : -1;
    }
    static const Request* first(const std::vector<Request>& seen, int command) {
        for (const Request& r : seen)
            if (r.command == command) return &r;
        return nullptr;
    }
    // A bitmap-font or system-font text of the screenshot's node tree.
    static bool shows(const std::string& shot, const std::string& text) {
        const std::string nodes = readFile(shot + ".nodes");
        return nodes.find("text=\"" + text + "\"") != std::string::npos ||
               nodes.find("texture=text: " + text + "\n") != std::string::npos;
    }
};

TEST_F(GuildMineScripts, AGuildHouseIsRepairedBuiltAndOpenedAndItsWindowListsAndSearchesGuilds) {
    const std::vector<Request> seen = play("guild_house.touch", {"--farm", farm("guildmine.json")});
    // The gold short of the repair was bought with rubies: the repair says so.
    const Request* repair = first(seen, cmd::kUnlockGuild);
    ASSERT_NE(repair, nullptr) << "the guild house was not repaired";
    EXPECT_EQ(repair->body, std::vector<unsigned char>{1});
    EXPECT_TRUE(has(seen, cmd::kQuickFinishUnlockGuild)) << "the building was not finished with rubies";
    EXPECT_TRUE(has(seen, cmd::kFinishUnlockGuild)) << "the built house was not opened";
    EXPECT_EQ(shownScreens("house-building.png.nodes", "ContextProgressbar"), 1);
    // The list runs from the emptiest guild; the second row is the one of two members.
    EXPECT_EQ(shownScreens("guild-list.png.nodes", "TabListAllGuild"), 1);
    // Names are shown whole where their row has room for them.
    EXPECT_TRUE(shows("guild-list.png", "Sunrise") && shows("guild-list.png", "Harvest Moon Club") &&
                shows("guild-list.png", "Green Acres"));
    EXPECT_EQ(shownScreens("guild-visit.png.nodes", "TabMemberGuild"), 1);
    EXPECT_TRUE(shows("guild-visit.png", "Harvest Moon Club"));
    EXPECT_TRUE(shows("guild-visit.png", "Bao") && shows("guild-visit.png", "Hoa"));
    const Request* join = first(seen, cmd::kJoinGuild);
    ASSERT_NE(join, nullptr) << "no request to join";
    const Request* members = first(seen, cmd::kGetGuild);
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(intAt(*join, 0), intAt(*members, 0)) << "the join asked for another guild than the one shown";
    // The search asks the server and shows only what it found.
    EXPECT_LT(find(seen, cmd::kSearchGuild, "Sun"), seen.size());
    EXPECT_TRUE(shows("guild-search.png", "Sunrise"));
    EXPECT_FALSE(shows("guild-search.png", "Green Acres"));
}

TEST_F(GuildMineScripts, AGuildLeaderAnswersRequestsTradesInTheShopEditsTheGuildAndChats) {
    const std::vector<Request> seen = play("guild_leader.touch", {"--farm", farm("guild_leader.json")});
    EXPECT_EQ(shownScreens("members.png.nodes", "TabMemberGuild"), 1);
    EXPECT_TRUE(shows("members.png", "Members") && shows("members.png", "3/20"));
    // Requests come highest level first: Kim (27) is accepted, Bao (12) refused.
    EXPECT_EQ(shownScreens("requests.png.nodes", "TabListJoinGuild"), 1);
    const size_t accepted = find(seen, cmd::kResponseJoinGuild, wireInt(200006) + std::string(1, '\1'));
    EXPECT_LT(accepted, seen.size()) << "Kim was not accepted";
    EXPECT_LT(find(seen, cmd::kResponseJoinGuild, wireInt(200004) + std::string(1, '\0'), accepted),
              seen.size())
        << "Bao was not refused";
    EXPECT_TRUE(shows("requests-answered.png", "Hoa"));
    EXPECT_FALSE(shows("requests-answered.png", "Bao"));
    // Mai's corn bought; wheat put on sale and shown in the shop.
    EXPECT_EQ(shownScreens("shop.png.nodes", "TabShopGuild"), 1);
    EXPECT_TRUE(has(seen, cmd::kBuyItemGuild)) << "the corn was not bought";
    EXPECT_LT(find(seen, cmd::kSellItemGuild, "crop_wheat"), seen.size()) << "the wheat was not put on sale";
    EXPECT_TRUE(shows("shop-sold.png", "x10"));
    EXPECT_TRUE(shows("shop-sold.png", "Stand-in farm")) << "the seller's name is cut";
    EXPECT_EQ(shownScreens("edit.png.nodes", "TabCreateGuild"), 1);
    EXPECT_EQ(shownScreens("logos.png.nodes", "TabLogoGuildSelect"), 1);
    EXPECT_NE(readFile("edit-logo.png.nodes").find("frame=guild/icon_guild_9.png"), std::string::npos)
        << "the picked logo is not on the edit form";
    // The chat line went through the chat server and came back into the panel.
    EXPECT_EQ(shownScreens("chat.png.nodes", "GUITableChat"), 1);
    EXPECT_NE(readFile("chat.png.nodes").find("Hello guild"), std::string::npos);
}

TEST_F(GuildMineScripts, TheTrainGateIsRepairedTheTrainCalledAndTheMineDugWithEachTool) {
    const std::vector<Request> seen =
        play("mine_train.touch", {"--farm", farm("mine_gate.json"), "--level", "40"}, false, Market::Home);
    // The gate's repair with the gold held, its finish with rubies, and the announced train.
    const Request* repair = first(seen, cmd::kUnlockTrainGate);
    ASSERT_NE(repair, nullptr) << "the gate was not repaired";
    EXPECT_EQ(repair->body, std::vector<unsigned char>{0});
    const Request* finish = first(seen, cmd::kFinishBuildTrainGate);
    ASSERT_NE(finish, nullptr) << "the repair was not finished";
    EXPECT_EQ(finish->body, std::vector<unsigned char>{1}) << "finished with rubies";
    EXPECT_EQ(shownScreens("gate-building.png.nodes", "ContextProgressbar"), 1);
    EXPECT_EQ(shownScreens("next-map.png.nodes", "GuiMineMapNext"), 1);
    EXPECT_EQ(shownScreens("mine-help.png.nodes", "GuiMineMapTutorial"), 1);
    EXPECT_TRUE(shows("mine-help-tools.png", "x16")) << "the help page was not scrolled to the tools";
    // Called now for rubies: the map comes at once.
    EXPECT_LT(find(seen, cmd::kGetDataMineMap, std::string("\1\1", 2)), seen.size())
        << "the next map was not called";
    EXPECT_EQ(shownScreens("mine.png.nodes", "GuiMineMain"), 1);
    // Every tool dug: the batches name them.
    for (const char* tool : {"tool_pickaxe", "tool_dynamite", "tool_shovel"})
        EXPECT_LT(find(seen, cmd::kUseListToolMineMap, tool), seen.size()) << tool << " dug nothing";
    EXPECT_EQ(shownScreens("back-on-farm.png.nodes", "GuiMineMain"), 0);
}

TEST_F(GuildMineScripts, TheMineIsRebuiltForGoldAndFinishedWithRubiesFromItsProgressWindow) {
    const std::vector<Request> seen =
        play("mine_building.touch", {"--farm", farm("mine_gate.json"), "--level", "16"}, false, Market::Home);
    const Request* rebuild = first(seen, cmd::kBuildMine);
    ASSERT_NE(rebuild, nullptr) << "the mine was not rebuilt";
    EXPECT_EQ(rebuild->body, std::vector<unsigned char>{0}) << "paid with the gold held";
    EXPECT_EQ(shownScreens("mine-building.png.nodes", "ContextProgressbar"), 1);
    // The time left in the market's words (English, as the window's other texts), a space apart.
    const std::vector<std::string> texts = shownTexts("mine-building.png.nodes", "ContextProgressbar");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), isDuration))
        << "no time left among the window's texts";
    const Request* finish = first(seen, cmd::kFinishBuildMine);
    ASSERT_NE(finish, nullptr) << "the rebuilding was not finished";
    EXPECT_EQ(finish->body, std::vector<unsigned char>{1}) << "finished with rubies";
}

TEST_F(GuildMineScripts, TheMinesTutorialGuidesTheFirstDigTheMonstersFeedAndTheChestsPickaxes) {
    const std::vector<Request> seen = play(
        "mine_tutorial.touch", {"--farm", farm("mine_tutorial.json"), "--level", "40"}, false, Market::Home);
    EXPECT_EQ(shownScreens("guide.png.nodes", "GuiIntroduceMineMap"), 1);
    EXPECT_TRUE(shows("guide-gift.png", "+50")) << "the third step's pickaxes";
    // Each step reached is reported: the tutorial runs through to the chest.
    EXPECT_LT(find(seen, cmd::kStepTutMineMap, std::string(1, '\x09')), seen.size())
        << "the tutorial was not finished";
    EXPECT_TRUE(has(seen, cmd::kUseToolMineMap)) << "nothing was dug";
    EXPECT_EQ(shownScreens("monster.png.nodes", "GuiMonsterMineMap"), 1);
    EXPECT_TRUE(shows("monster.png", "Feed"));
    EXPECT_TRUE(has(seen, cmd::kFeedMonsterMineMap)) << "the monster was not fed";
    EXPECT_TRUE(has(seen, cmd::kReceiveGiftMineMap)) << "the chest was not opened";
    // The map's only chest is its last: it announces 20 pickaxes, credited when the popup closes.
    EXPECT_EQ(shownScreens("announce.png.nodes", "GuiEndMineMapAnnounce"), 1);
    EXPECT_TRUE(shows("announce.png", "20"));
    EXPECT_EQ(shownScreens("credited.png.nodes", "GuiEndMineMapAnnounce"), 0);
}

}  // namespace
