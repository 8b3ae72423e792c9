// The desktop host plays the settings, the achievements, the mail box, the tickets, the gift codes, the
// rate-the-game popup and the system boxes from touch scripts (tests/e2e/scripts) against the stand-in
// servers.
#include <string>
#include <vector>

#include "TouchScripts.h"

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

// The step groups the client reported, in order.
std::vector<int> groupsReported(const std::vector<Request>& requests) {
    std::vector<int> groups;
    for (const Request& r : requests)
        if (r.command == cmd::kUpdateStatusTut && r.body.size() >= 2)
            groups.push_back((r.body[0] << 8) | r.body[1]);
    return groups;
}

TEST_F(SettingsScripts, ANewPlayerIsLedThroughTheTutorialByWhatTheirFarmHolds) {
    const std::vector<Request> seen = play("new_player.touch", {"--new-player"});
    EXPECT_EQ(shownScreens("first-screen.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("welcome.png.nodes", "GUITutorial"), 1);
    EXPECT_TRUE(shows("welcome.png.nodes", "GUITutorial", "Welcome to your farm! Let me show you around."));
    // Every action step tells at once what to do, and each is done the way a player does it.
    EXPECT_NE(readFile("sow.png.nodes").find("text=\"Sow wheat on this field.\""), std::string::npos);
    const size_t sown = find(seen, cmd::kSeedingOnField, "crop_wheat");
    ASSERT_LT(sown, seen.size());
    EXPECT_EQ(sownFieldsOf(seen[sown]), (std::vector<int>{101, 102, 103})) << "the three bare fields";
    EXPECT_EQ(shownScreens("coop.png.nodes", "ContextCoop"), 1);
    EXPECT_LT(find(seen, cmd::kFeedAnimal, "", sown), seen.size()) << "a chicken fed";
    EXPECT_EQ(shownScreens("speed-up.png.nodes", "ContextProgressbar"), 1);
    EXPECT_TRUE(shows("speed-up.png.nodes", "ContextProgressbar", "0")) << "the speed-up is free";
    EXPECT_TRUE(has(seen, cmd::kSpeedUpGrowing));
    EXPECT_EQ(shownScreens("bakery.png.nodes", "ContextMachine"), 1);
    EXPECT_LT(find(seen, cmd::kEnqueueProduct, "product_bread"), seen.size());
    EXPECT_EQ(groupsReported(seen), (std::vector<int>{1, 2}));
    // The board order's step: the truck drives up for it, and only the arrow is on the screen.
    EXPECT_EQ(shownScreens("truck.png.nodes", "GUITutorial"), 0);
    EXPECT_NE(readFile("truck.png.nodes").find("frame=guiTut/imgArrowTut.png"), std::string::npos);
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
