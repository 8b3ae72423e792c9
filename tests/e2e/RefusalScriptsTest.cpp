// Requests the stand-in server refuses, played from touch scripts (tests/e2e/scripts) in the desktop
// host: the refusal is shown, what the request took comes back, and the object stays as the server
// keeps it, so that the next tap asks again.
#include <string>
#include <vector>

#include "Network/packet/CommandId.h"
#include "TouchScripts.h"

namespace {

using namespace e2e;

class RefusalScripts : public TouchScripts {
  protected:
    static std::string farm(const std::string& name) {
        return std::string(FARM_E2E_SCRIPTS) + "/../farms/" + name;
    }
    static size_t indexOf(const std::vector<Request>& seen, int command, size_t from = 0) {
        for (size_t i = from; i < seen.size(); ++i)
            if (seen[i].command == command) return i;
        return seen.size();
    }
    // A bitmap-font or system-font text of the screenshot's node tree.
    static bool showsText(const std::string& shot, const std::string& text) {
        const std::string nodes = readFile(shot + ".nodes");
        return nodes.find("text=\"" + text + "\"") != std::string::npos ||
               nodes.find("texture=text: " + text + "\n") != std::string::npos;
    }
};

TEST_F(RefusalScripts, ARefusedGuildHouseRepairLeavesTheRuinAndAsksTheBalancesAgain) {
    const std::vector<Request> seen =
        play("guild_house_refused.touch", {"--farm", farm("guildmine.json"), "--refuse", "23009"});
    const size_t repair = indexOf(seen, cmd::kUnlockGuild);
    ASSERT_LT(repair, seen.size()) << "the guild house was not repaired";
    EXPECT_EQ(seen[repair].body, std::vector<unsigned char>{1}) << "the gold short was bought with rubies";
    // The dialog's ruby purchase was the client's alone: both balances are asked of the server.
    EXPECT_LT(indexOf(seen, cmd::kUpdateRuby, repair), seen.size());
    EXPECT_LT(indexOf(seen, cmd::kUpdateGold, repair), seen.size());
    EXPECT_EQ(count(seen, cmd::kQuickFinishUnlockGuild), 0);
    EXPECT_EQ(count(seen, cmd::kFinishUnlockGuild), 0);
    EXPECT_TRUE(showsText("house-refused.png", "The guild refused this request."));
    // Still in ruins, the house offers the repair again.
    EXPECT_EQ(shownScreens("house-asked-again.png.nodes", "GUIInfoItemMiss"), 1);
}

TEST_F(RefusalScripts, ARefusedChatLoginIsShownInTheChatPanelAndNotTriedAgainByItself) {
    play("chat_refused.touch", {"--farm", farm("guild_leader.json"), "--refuse-chat-login"});
    EXPECT_EQ(shownScreens("chat-refused.png.nodes", "GUITableChat"), 1);
    EXPECT_TRUE(showsText("chat-refused.png", "The chat server refused the login."));
    EXPECT_FALSE(showsText("chat-refused.png", "Connected to the chat."));
    // Seconds later the chat has not logged in again: the next guild load asks.
    const std::string log = readFile("host.log");
    const std::string refused = "chat: login refused (error";
    const size_t first = log.find(refused);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find(refused, first + 1), std::string::npos);
    EXPECT_EQ(log.find("chat: attempt"), std::string::npos);
}

TEST_F(RefusalScripts, ARefusedBoardSpeedUpGivesTheRubiesBackAndSaysSo) {
    const std::vector<Request> seen = play("order_speed_up_refused.touch", {"--refuse", "10009"});
    // Both taps asked for the waiting slot's order, paid: the first refusal left the slot waiting.
    ASSERT_EQ(count(seen, cmd::kGetNewOrder), 2);
    for (const Request& r : seen) {
        if (r.command == cmd::kGetNewOrder) {
            EXPECT_EQ(r.body, (std::vector<unsigned char>{2, 3, 1}));
        }
    }
    const std::string log = readFile("host.log");
    size_t given = 0;
    for (size_t at = log.find("new order refused (error 9): 3 rubies given back"); at != std::string::npos;
         at = log.find("new order refused (error 9): 3 rubies given back", at + 1))
        ++given;
    EXPECT_EQ(given, 2u);
    EXPECT_TRUE(showsText("refused.png", "The new order was refused. Your rubies are given back."));
    EXPECT_EQ(shownScreens("refused.png.nodes", "GUIOrderTable"), 1);
}

TEST_F(RefusalScripts, ARefusedBoatCallGivesTheRubiesBackAndTheBoatMayBeCalledAgain) {
    // Paced: the plane lands at the dock on the server's clock.
    const std::vector<Request> seen = play("order_boat_call_refused.touch", {"--refuse-boat-call"}, true);
    const std::string paidCall = wireInt(100001) + std::string("\x01\x01", 2);
    const size_t first = find(seen, cmd::kGetDataOrderBoat, paidCall);
    ASSERT_LT(first, seen.size()) << "the next boat was not called";
    EXPECT_TRUE(showsText("refused.png", "The boat could not be called. Your rubies are given back."));
    const std::string log = readFile("host.log");
    EXPECT_NE(log.find("boat call refused (error 1): 10 rubies given back"), std::string::npos);
    // The next boat shows again with its countdown, and its get-now button calls once more.
    EXPECT_EQ(shownScreens("again.png.nodes", "GUIOrderNextBoat"), 1);
    EXPECT_LT(find(seen, cmd::kGetDataOrderBoat, paidCall, first + 1), seen.size())
        << "the boat was not called again";
}

TEST_F(RefusalScripts, ARefusedShopPurchaseGivesThePriceBackAndTakesTheFieldOffTheMap) {
    const std::vector<Request> seen = play("shop_field_refused.touch", {"--refuse", "9001"});
    ASSERT_EQ(count(seen, cmd::kPlaceObject), 1) << "the dropped field was not bought";
    EXPECT_EQ(shownScreens("shop.png.nodes", "TestGUIShop"), 1);
    EXPECT_TRUE(showsText("refused.png", "The purchase was refused. What it cost is given back."));
    // The stand-in farm's 800 gold stand as before the purchase.
    EXPECT_TRUE(showsText("refused.png", "800"));
    const std::string log = readFile("host.log");
    EXPECT_NE(log.find("reply 9001 refused (error 9); 1 kinds given back"), std::string::npos);
}

}  // namespace
