// The rate-the-game popup: who is asked, the remembered mail accounts, the store page and the answer's
// bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "Game/Setting/GUIVoteTillora.h"
#include "Game/Setting/net/SendRequestVoteTillora.h"
#include "GuiTestSupport.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"

namespace {

constexpr const char* kMail = "farmer@example.com";

// Fixture for a popup built over a fresh player: level six, not yet rated, on the own farm, with
// one mail account on the phone and nothing remembered. Each test starts from this state and
// spoils one part of it.
class VoteTilloraTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        // The session object lives for the process, as in the game; made before the layers it resets.
        static Game* session = new Game();
        game = session;
        GuiTest::SetUp();
        for (const char* frame : {"NPC/Npc_Chicken.png", "guiOrderNPC/imageTipNPC.png",
                                  "payment_gem/btn_base_gui.png", "guiInventory/btnCloseInventory.png",
                                  "payment_gem/slot_bag_money.png", "payment_gem/icon_gem.png"})
            guitest::addFrame(frame, 120, 90);
        // The remembered accounts live in the user defaults, so both the shared object and the key
        // are cleared. Otherwise an answer given in one test would keep the popup closed in the
        // next.
        DataUtility::purgeSharedUserDefault();
        DataUtility::sharedUserDefault()->setStringForKey(GUIVoteTillora::kCacheKey, "");
        game->setCanVoteTillora(true);
        dataMgr = new DataMgr();
        // addLevel is relative: a new player stands at level 1, and 1 + 5 gives 6.
        dataMgr->getMyInfo()->addLevel(5);  // level 6
        mail(kMail);
        popup.initWithParent(2, true);
    }
    // The popup is a member, so it is destroyed with the fixture, after this body has deleted
    // dataMgr and set game to null. The session object itself is static and stays.
    void TearDown() override {
        delete dataMgr;
        dataMgr = nullptr;
        game = nullptr;
        DataUtility::purgeSharedUserDefault();
        host::DesktopHost::shared().reset();
        GuiTest::TearDown();
    }
    // Sets what the phone answers when asked for its mail account. The account is captured by
    // value because the handler runs long after this call has returned.
    static void mail(const std::string& account) {
        host::DesktopHost::shared().on(
            host::PhoneUtility::kClass, "getMailAccount", "()Ljava/lang/String;",
            [account](const std::vector<host::Value>&) { return host::Value(account); });
    }
    // Gathers the first argument of every callHttpRequest made since the host was last reset, so
    // the list grows within a test.
    static std::vector<std::string> storePages() {
        std::vector<std::string> pages;
        for (const auto& call : host::DesktopHost::shared().callsTo("callHttpRequest"))
            pages.push_back(std::get<std::string>(call.args.at(0)));
        return pages;
    }

    GUIVoteTillora popup;
};

TEST_F(VoteTilloraTest, OnlyAnUnratedPlayerOfLevelSixWithAnUnaskedMailAccountIsAsked) {
    struct Case {
        const char* name;
        int extraLevels;
        short voted;
        const char* account;
        const char* cache;
        bool visited;
        bool shown;
    };
    // Each row differs from the first in what its name says. The cache is a list with a semicolon
    // before each account.
    const Case cases[] = {
        {"asked", 0, 0, kMail, "", false, true},
        {"level five", -1, 0, kMail, "", false, false},
        {"already rated", 0, 1, kMail, "", false, false},
        {"no mail account", 0, 0, "", "", false, false},
        {"asked before", 0, 0, kMail, ";farmer@example.com", false, false},
        {"asked before among others", 0, 0, kMail, ";a@example.com;farmer@example.com;b@example.com", false,
         false},
        // Only a whole cached account counts: one that merely contains this one is another player's.
        {"inside a longer cached account", 0, 0, kMail, ";old.farmer@example.com;farmer@example.co", false,
         true},
        {"on a visited farm", 0, 0, kMail, "", true, false},
    };
    UserInfo friendFarm;
    friendFarm.setUId(77);
    dataMgr->getMyInfo()->setUId(5);
    for (const Case& c : cases) {
        // The level change is undone at the end of the round, so every case starts at six: the
        // second goes 6 - 1 = 5 and then back to 6.
        dataMgr->getMyInfo()->addLevel(c.extraLevels);
        dataMgr->getMyInfo()->setVoted(c.voted);
        // The visited player is handed over by unique_ptr, so each case needs its own copy of
        // friendFarm. Null stands for the own farm.
        dataMgr->showVisitedPlayer(c.visited ? std::make_unique<UserInfo>(friendFarm) : nullptr);
        mail(c.account);
        popup.setVisible(false);
        // After the closing above, which answers the popup of the case before.
        DataUtility::sharedUserDefault()->setStringForKey(GUIVoteTillora::kCacheKey, c.cache);
        popup.showGui();
        EXPECT_EQ(popup.isVisible(), c.shown) << c.name;
        dataMgr->getMyInfo()->addLevel(-c.extraLevels);
    }
    dataMgr->showOwnFarm();
}

TEST_F(VoteTilloraTest, VotingOpensTheStorePageDecliningOnlyRemembersTheAccount) {
    popup.showGui();
    ASSERT_TRUE(popup.isVisible());
    popup.onButtonRelease(GUIVoteTillora::kCloseButton, nullptr);
    EXPECT_TRUE(storePages().empty());
    // Declining appends a semicolon and the account to the empty cache, and that entry is what
    // stops the next showGui.
    EXPECT_EQ(popup.getEmailCache(), ";farmer@example.com");

    // The next load does not ask again.
    step(1.0f);
    popup.showGui();
    EXPECT_FALSE(popup.isVisible());

    // The handler is called directly, so it answers even though the popup is hidden. The account
    // is appended without a search for an earlier entry, which is why it stands there twice below.
    popup.onButtonRelease(GUIVoteTillora::kVoteButton, nullptr);
    EXPECT_EQ(storePages(), std::vector<std::string>{"market://details?id=com.qel.veltaro"});
    EXPECT_EQ(popup.getEmailCache(), ";farmer@example.com;farmer@example.com");
}

TEST_F(VoteTilloraTest, WithTheSwitchTurnedOffTheAnswerIsNeitherSentNorRemembered) {
    popup.showGui();
    ASSERT_TRUE(popup.isVisible());
    // Turned off while the popup is already open: the switch counts when the answer is given, not
    // only at opening.
    game->setCanVoteTillora(false);
    popup.onButtonRelease(GUIVoteTillora::kVoteButton, nullptr);
    step(1.0f);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(storePages().empty());
    EXPECT_EQ(popup.getEmailCache(), "");
}

TEST(VoteTilloraRequest, WritesTheChoiceThenTheMailAccount) {
    SendRequestVoteTillora request;
    request.choice = SendRequestVoteTillora::kVoted;
    request.email = "a@b";
    request.putData();
    const std::vector<unsigned char> bytes(request.getData(), request.getData() + request.getSize());
    // Header: controller 1, command 1014; then the short choice and the string.
    const std::vector<unsigned char> body(bytes.end() - 7, bytes.end());
    // Seven bytes: the choice as a two-byte 1, the length as a two-byte 3, both high byte first,
    // then the three letters.
    EXPECT_EQ(body, (std::vector<unsigned char>{0, 1, 0, 3, 'a', '@', 'b'}));
}

}  // namespace
