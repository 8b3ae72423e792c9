// The desktop host plays the settings, the achievements, the mail box, the tickets, the gift codes, the
// rate-the-game popup and the system boxes from touch scripts (tests/e2e/scripts) against the stand-in
// servers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TouchScripts.h"
#include "engine/image/Image.h"

namespace {

using namespace e2e;

class SettingsScripts : public TouchScripts {
  protected:
    // The bodies of every request of the command, in order.
    static std::vector<std::vector<unsigned char>> bodiesOf(const std::vector<Request>& requests,
                                                            int command) {
        std::vector<std::vector<unsigned char>> out;
        for (const Request& r : requests)
            if (r.command == command) out.push_back(r.body);
        return out;
    }
    static std::vector<unsigned char> bytes(std::initializer_list<int> values) {
        std::vector<unsigned char> out;
        for (int v : values) out.push_back(static_cast<unsigned char>(v));
        return out;
    }
};

// The tutorial's hint shown on the main screen's layer, drawn after (over) the HUD's panels.
bool hintOnTop(const std::string& nodesFile, const std::string& hint) {
    const std::vector<ShownNode> nodes = readNodes(nodesFile);
    size_t lastPanel = 0, text = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!shown(nodes, i)) continue;
        if (nodes[i].line.find(" screen=GUIGoldInfo") != std::string::npos ||
            nodes[i].line.find(" screen=GUIMain") != std::string::npos)
            lastPanel = i;
        if (nodes[i].line.find("text=\"" + hint + "\"") != std::string::npos) text = i;
    }
    return text > lastPanel && lastPanel > 0;
}

bool shownText(const std::string& nodesFile, const std::string& text) {
    const std::vector<ShownNode> nodes = readNodes(nodesFile);
    for (size_t i = 0; i < nodes.size(); ++i)
        if (shown(nodes, i) && nodes[i].line.find("text=\"" + text + "\"") != std::string::npos) return true;
    return false;
}

// The tutorial's arrow where the tutorial pointed it, its tip character or the tip's bubble drawn
// anywhere (the game names them the tutorial's pointer in the node tree).
bool tutorialPointerShown(const std::string& nodesFile) {
    const std::vector<ShownNode> nodes = readNodes(nodesFile);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!shown(nodes, i) || nodes[i].line.find(" pointer=tutorial") == std::string::npos) continue;
        for (size_t k = i + 1; k < nodes.size() && nodes[k].depth > nodes[i].depth; ++k)
            if (shown(nodes, k) && nodes[k].line.find(" frame=") != std::string::npos) return true;
    }
    return false;
}

// The HUD's Friends button (bottom right) in colour, as enabled; greyed while disabled.
bool friendButtonColoured(const std::string& png) {
    eng::Image picture;
    if (!picture.initWithImageFile(png)) return false;
    int spread = 0;
    for (int y = 580; y <= 590; y += 2)
        for (int x = 914; x <= 934; x += 4) {
            const uint32_t p = picture.pixelAt(x, y);
            const int r = static_cast<int>(p >> 24), g = (p >> 16) & 255, b = (p >> 8) & 255;
            spread += std::max({r, g, b}) - std::min({r, g, b});
        }
    return spread / 36 > 40;
}

// The step groups the client reported, in order.
std::vector<int> groupsReported(const std::vector<Request>& requests) {
    std::vector<int> groups;
    for (const Request& r : requests)
        if (r.command == cmd::kUpdateStatusTut && r.body.size() >= 2)
            groups.push_back((r.body[0] << 8) | r.body[1]);
    return groups;
}

TEST_F(SettingsScripts, ANewPlayerIsLedThroughTheTutorialByWhatTheirFarmHoldsToItsEnd) {
    const std::vector<Request> seen = play("new_player.touch", {"--new-player"});
    // The welcome talk is the first screen, and nothing but the tutorial and what its steps open
    // comes before the farewell: no offer reaches a beginner.
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUITutorial"), 1);
    EXPECT_TRUE(
        shows("first-screen.png.nodes", "GUITutorial", "Welcome to your farm! Let me show you around."));
    EXPECT_EQ(foreignTutorialScreens(), std::vector<std::string>{});
    EXPECT_FALSE(friendButtonColoured("sow.png")) << "no visits while the tutorial runs";
    // Every action step tells at once what to do, over the main screen's panels, and each is done
    // the way a player does it.
    for (const auto& [picture, hint] : std::vector<std::pair<const char*, const char*>>{
             {"sow.png", "Sow wheat on this field."},
             {"feed.png", "Your chickens are hungry: feed them."},
             {"bake.png", "Bake some bread."},
             {"truck.png", "Deliver an order on the order board."}})
        EXPECT_TRUE(hintOnTop(std::string(picture) + ".nodes", hint)) << picture;
    const size_t sown = find(seen, cmd::kSeedingOnField, "crop_wheat");
    ASSERT_LT(sown, seen.size());
    EXPECT_EQ(sownFieldsOf(seen[sown]), (std::vector<int>{101, 102, 103})) << "the three bare fields";
    EXPECT_EQ(shownScreens("coop.png.nodes", "ContextCoop"), 1);
    EXPECT_LT(find(seen, cmd::kFeedAnimal, "", sown), seen.size()) << "a chicken fed";
    EXPECT_EQ(shownScreens("speed-up.png.nodes", "ContextProgressbar"), 1);
    EXPECT_TRUE(shows("speed-up.png.nodes", "ContextProgressbar", "0")) << "the speed-up is free";
    EXPECT_TRUE(has(seen, cmd::kSpeedUpGrowing));
    EXPECT_EQ(shownScreens("bakery.png.nodes", "ContextMachine"), 1);
    const size_t baked = find(seen, cmd::kEnqueueProduct, "product_bread");
    EXPECT_LT(baked, seen.size());
    // The steps' experience: levels 2, 3 and 4, each screen closed by the player; level 4 asks for
    // the board's orders.
    for (const auto& [picture, level] : std::vector<std::pair<const char*, const char*>>{
             {"level-2.png", "You reached level 2"}, {"level-4.png", "You reached level 4"}})
        EXPECT_TRUE(shows(std::string(picture) + ".nodes", "GUIUpLevel", level)) << picture;
    EXPECT_EQ(shownScreens("level-3.png.nodes", "GUIUpLevel"), 1);
    const size_t boardList = find(seen, cmd::kGetOrderNpc, std::string("\x02", 1), baked);
    ASSERT_LT(boardList, seen.size()) << "the board's orders asked for at level 4";
    // The board step: the truck's board with the beginner farm's two orders, the wheat one delivered.
    EXPECT_EQ(shownScreens("truck.png.nodes", "GUITutorial"), 0);
    EXPECT_NE(readFile("truck.png.nodes").find("frame=guiTut/imgArrowTut.png"), std::string::npos);
    EXPECT_EQ(shownScreens("board.png.nodes", "GUIOrderTable"), 1);
    EXPECT_TRUE(shows("board.png.nodes", "GUIOrderTable", "60"));
    EXPECT_TRUE(shows("board.png.nodes", "GUIOrderTable", "90"));
    const size_t delivered = find(seen, cmd::kDeliverOrder, std::string("\x02\x00\x00", 3), boardList);
    ASSERT_LT(delivered, seen.size()) << "board slot 0 delivered";
    // The closing demonstration and the farewell: the last group reported, the HUD given back.
    EXPECT_EQ(shownScreens("demonstration.png.nodes", "GUITutorial"), 1);
    EXPECT_TRUE(shows("demonstration.png.nodes", "GUITutorial", "Well done!"));
    EXPECT_TRUE(shows("farewell.png.nodes", "GUITutorial", "You are ready to run your farm. Have fun!"));
    EXPECT_EQ(groupsReported(seen), (std::vector<int>{1, 2, 3, 4, 15}));
    EXPECT_LT(find(seen, cmd::kUpdateStatusTut, std::string("\x00\x0f", 2), delivered), seen.size());
    // The farm after the farewell: level 4 with the farewell's 20 experience, visits open again, the
    // tip gone and the board's mark on the order table.
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUITutorial"), 0);
    EXPECT_TRUE(shows("farm.png.nodes", "GUIExpInfo", "4"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIExpInfo", "20/100"));
    EXPECT_TRUE(friendButtonColoured("farm.png")) << "the HUD's Friends button enabled";
    EXPECT_FALSE(shownText("farm.png.nodes", "Deliver an order on the order board.")) << "the tip gone";
    // Played on: the truck's return is collected as any truck's, the wheat order's 60 gold and 10
    // experience, and the ended tutorial shows nothing of itself again, its arrow nor its hint, nor
    // logs its arrow.
    const size_t collected = find(seen, cmd::kReceiveTruckBonus, "", delivered);
    EXPECT_LT(collected, seen.size()) << "the truck's reward collected";
    EXPECT_TRUE(shows("collected.png.nodes", "GUIGoldInfo", "460"));
    EXPECT_TRUE(shows("collected.png.nodes", "GUIExpInfo", "30/100"));
    for (const char* picture :
         {"farm.png.nodes", "truck-home.png.nodes", "collected.png.nodes", "a-minute-on.png.nodes"}) {
        EXPECT_FALSE(tutorialPointerShown(picture)) << picture;
        EXPECT_FALSE(shownText(picture, "Deliver an order on the order board.")) << picture;
    }
    const std::string log = readFile("host.log");
    const size_t finished = log.find("tutorial: finished");
    ASSERT_NE(finished, std::string::npos);
    EXPECT_EQ(log.find("tutorial: arrow at", finished), std::string::npos) << "the arrow came back";
}

TEST_F(SettingsScripts, ABeginnerWhoLeavesAtTheBoardStepComesBackToItAndFinishesTheTutorial) {
    const std::vector<Request> seen = play("new_player_return.touch", {"--new-player"});
    // The return loads the own farm again: the server's group 3 and the level 4 it brought.
    const size_t returned = find(seen, cmd::kGetPlayerInfo, "", find(seen, cmd::kEnqueueProduct, "") + 1);
    ASSERT_LT(returned, seen.size()) << "the player information asked for again";
    EXPECT_TRUE(shows("returned.png.nodes", "GUIExpInfo", "4"));
    // The gold of the welcome and of the three level-ups, shown before the player left, kept too.
    EXPECT_TRUE(shows("before-return.png.nodes", "GUIGoldInfo", "400"));
    EXPECT_TRUE(shows("returned.png.nodes", "GUIGoldInfo", "400"));
    EXPECT_TRUE(hintOnTop("returned.png.nodes", "Deliver an order on the order board."));
    EXPECT_NE(readFile("returned.png.nodes").find("frame=guiTut/imgArrowTut.png"), std::string::npos);
    const size_t boardList = find(seen, cmd::kGetOrderNpc, std::string("\x02", 1), returned);
    ASSERT_LT(boardList, seen.size()) << "the farm load asks for the board at level 4";
    EXPECT_TRUE(shows("board.png.nodes", "GUIOrderTable", "60"));
    const size_t delivered = find(seen, cmd::kDeliverOrder, std::string("\x02\x00\x00", 3), boardList);
    ASSERT_LT(delivered, seen.size());
    // No step before the board's was played again: each group is reported once.
    EXPECT_EQ(groupsReported(seen), (std::vector<int>{1, 2, 3, 4, 15}));
    EXPECT_TRUE(shows("farewell.png.nodes", "GUITutorial", "You are ready to run your farm. Have fun!"));
    EXPECT_TRUE(friendButtonColoured("farm.png"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIExpInfo", "20/100"));
}

TEST_F(SettingsScripts, TheSettingsSwitchSoundAndVisitsReportAProblemAndRenameTheFarm) {
    const std::vector<Request> seen = play("settings.touch");
    EXPECT_EQ(shownScreens("login-notice.png.nodes", "GUITextInfo"), 1);
    EXPECT_EQ(shownScreens("settings.png.nodes", "GUISetting"), 1);
    EXPECT_TRUE(shows("settings.png.nodes", "GUISetting", "Report a problem"));
    EXPECT_TRUE(shows("toast.png.nodes", "GUISetting", "ID: 100001"));
    EXPECT_NE(readFile("toast.png.nodes").find("text=\"Gem confirmation: on\""), std::string::npos)
        << "the toast of the double tap";
    // Every close reports the permission: forbidden from the first close on.
    const auto permissions = bodiesOf(seen, cmd::kSetPermitVisitFriend);
    ASSERT_EQ(permissions.size(), 3u) << "closed by its button, by the feedback and by the farm name";
    for (const auto& body : permissions) EXPECT_EQ(body, bytes({0}));
    EXPECT_EQ(shownScreens("feedback.png.nodes", "GuiFeedBack"), 1);
    EXPECT_NE(readFile("host.log").find("sendMail support@tillora.example, Payment problem"),
              std::string::npos)
        << "the payment category opens the mail composer";
    EXPECT_EQ(shownScreens("farm-name.png.nodes", "GUIChangeName"), 1);
    const auto names = bodiesOf(seen, cmd::kChangeFarmName);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], bytes({0, 11, 'G', 'r', 'e', 'e', 'n', ' ', 'A', 'c', 'r', 'e', 's'}));
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUIChangeName"), 0);
}

TEST_F(SettingsScripts, AnAchievementAtItsGoalIsClaimedForARubyAndMovesToItsNextTier) {
    const std::vector<Request> seen = play("achievements.touch");
    EXPECT_EQ(shownScreens("achievements.png.nodes", "GUIAchivements"), 1);
    EXPECT_TRUE(shows("achievements.png.nodes", "GUIAchivements", "Orders delivered"));
    // The claim names the first type (server id 1) at its next tier, and asks for that tier's window.
    const size_t claim = find(seen, cmd::kGetRewardAchievement, std::string("\x01\x01", 2));
    ASSERT_LT(claim, seen.size());
    EXPECT_LT(find(seen, cmd::kGetAchievementDetail, std::string("\x01\x01", 2), claim), seen.size());
    EXPECT_TRUE(shows("claimed.png.nodes", "GUIAchivements", "0/20")) << "the next tier's goal";
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "31")) << "one ruby on the farm's 30";
}

TEST_F(SettingsScripts, TheWelcomeNoticeIsReadAndItsGiftsAreCredited) {
    const std::vector<Request> seen = play("notices.touch");
    EXPECT_EQ(count(seen, cmd::kGetListNotice), 1);
    EXPECT_EQ(shownScreens("mail-box.png.nodes", "GuiListNotice"), 1);
    EXPECT_TRUE(shows("mail-box.png.nodes", "GuiListNotice", "Welcome to the farm"));
    EXPECT_LT(find(seen, cmd::kGetContentNotice, wireInt(0)), seen.size()) << "the first notice's content";
    EXPECT_EQ(shownScreens("notice.png.nodes", "GuiNoticeView"), 1);
    EXPECT_TRUE(shows("notice.png.nodes", "GuiNoticeView", "A gift to start with."));
    EXPECT_LT(find(seen, cmd::kGetBonusNotice, wireInt(0)), seen.size()) << "its gifts claimed";
    EXPECT_EQ(shownScreens("mail-box-read.png.nodes", "GuiListNotice"), 1);
    // 100 gold on the farm's 800 and 2 rubies on its 30.
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "900"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "32"));
}

TEST_F(SettingsScripts, ATicketIsBoughtForRubiesAndCountedOnceTheServerAnswers) {
    const std::vector<Request> seen = play("tickets.touch");
    EXPECT_EQ(shownScreens("tickets.png.nodes", "GUITicketTable"), 1);
    const auto bought = bodiesOf(seen, cmd::kBuyMissItem);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], bytes({0, 11, 't', 'i', 'c', 'k', 'e', 't', '_', 'b', 'l', 'u', 'e', 0, 0, 0, 1}));
    EXPECT_TRUE(shows("tickets.png.nodes", "GUITicketTable", "0"));
    EXPECT_TRUE(shows("ticket-bought.png.nodes", "GUITicketTable", "1"));
}

TEST_F(SettingsScripts, AnExpiredGiftCodeSaysSoAndAGoodOneGivesItsItems) {
    const std::vector<Request> seen = play("gift_code.touch");
    EXPECT_EQ(shownScreens("giftcode.png.nodes", "GUIGiftcode"), 1);
    EXPECT_NE(readFile("giftcode-long.png.nodes").find("text=\"WMWMWMWMWMWMWMWMWMWM\""), std::string::npos)
        << "the long code typed, shown in its box";
    const auto codes = bodiesOf(seen, cmd::kGiftCode);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0], bytes({0, 7, 'O', 'L', 'D', 'G', 'I', 'F', 'T'}));
    EXPECT_EQ(codes[1], bytes({0, 8, 'F', 'A', 'R', 'M', 'G', 'I', 'F', 'T'}));
    EXPECT_TRUE(shows("giftcode-expired.png.nodes", "GUIGiftcode", "This gift code has expired."));
    EXPECT_EQ(shownScreens("received-gifts.png.nodes", "GUIReiceiveGift"), 1);
    EXPECT_TRUE(shows("received-gifts.png.nodes", "GUIReiceiveGift", "500"));
    EXPECT_TRUE(shows("received-gifts.png.nodes", "GUIReiceiveGift", "5"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "1.300")) << "500 gold on the farm's 800";
}

TEST_F(SettingsScripts, APlayerWhoVotesOpensTheStorePageAndTellsTheServer) {
    const std::vector<Request> seen = play("vote.touch", {"--vote"});
    EXPECT_EQ(shownScreens("vote.png.nodes", "GUIVoteTillora"), 1);
    const auto votes = bodiesOf(seen, cmd::kVoteTillora);
    ASSERT_EQ(votes.size(), 1u);
    EXPECT_EQ(std::vector<unsigned char>(votes[0].begin(), votes[0].begin() + 2), bytes({0, 1})) << "voted";
    EXPECT_NE(readFile("host.log").find("market://details?id="), std::string::npos);
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUIVoteTillora"), 0);
}

TEST_F(SettingsScripts, TheSystemBoxesOfAServerThatCannotBePlayed) {
    struct Case {
        const char* script;
        std::vector<std::string> flags;
        const char* screenshot;
        const char* says;
    };
    const Case cases[] = {
        {"server_down.touch",
         {"--game-server-down"},
         "cannot-connect-again.png.nodes",
         "Cannot connect to the server. Please check your network and try again."},
        {"maintenance.touch",
         {"--maintenance", "Closed for an update until ten."},
         "maintenance.png.nodes",
         "Closed for an update until ten."},
        {"newer_version.touch",
         {"--newer-version"},
         "newer-version-again.png.nodes",
         "A new version of the game is available. Please update to keep playing."},
    };
    for (const Case& c : cases) {
        const std::vector<Request> seen = play(c.script, c.flags);
        EXPECT_EQ(shownScreens(c.screenshot, "GuiDialog"), 1) << c.script;
        EXPECT_TRUE(shows(c.screenshot, "GuiDialog", c.says)) << c.script;
        EXPECT_FALSE(has(seen, cmd::kGetFarmData)) << c.script << ": no farm is loaded";
    }
}

TEST_F(SettingsScripts, TheLostConnectionPopupReconnectsAndTheFarmLoadsAgain) {
    const std::vector<Request> seen = play("lost_connection.touch", {"--drop-on", "1031"});
    EXPECT_EQ(shownScreens("exit-box.png.nodes", "GuiDialog"), 1);
    EXPECT_TRUE(shows("exit-box.png.nodes", "GuiDialog", "Do you want to quit the game?"));
    EXPECT_EQ(shownScreens("lost-connection.png.nodes", "GUIDisconnect"), 1);
    EXPECT_EQ(shownScreens("reloaded.png.nodes", "GUIDisconnect"), 0);
    // A second connection logs in again and loads the farm again.
    int logins = 0, loads = 0;
    for (const Request& r : seen) {
        logins += r.command == 1 ? 1 : 0;
        loads += r.command == cmd::kGetFarmData ? 1 : 0;
    }
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(seen.back().connection, 2);
}

TEST_F(SettingsScripts, AFarmLoadCutShortAsksToTryAgainOrQuit) {
    const std::vector<Request> seen = play("load_error.touch", {"--broken-load", "2001"});
    EXPECT_EQ(shownScreens("load-error.png.nodes", "GUIErrorLoadGame"), 1);
    EXPECT_TRUE(shows("load-error.png.nodes", "GUIErrorLoadGame", "Your farm could not be loaded."));
    EXPECT_EQ(count(seen, cmd::kGetFarmData), 2) << "the first load and the one tried again";
    EXPECT_FALSE(has(seen, cmd::kGetCoopData)) << "the load stops at the fields";
}

}  // namespace
