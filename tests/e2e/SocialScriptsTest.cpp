// The desktop host plays the farm's trade and social screens from touch scripts against the
// stand-in servers: the truck orders with their bonus, a visitor's order, the order boat and the next
// boat, the newspaper with its offer and a seller's stand, the own stand's sales and lock, the friend
// bar with a visit and the way home, and the help-gift wheel.
#include <algorithm>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

// The first request of the command from `from` on; requests.size() if none.
size_t next(const std::vector<Request>& requests, int command, size_t from = 0) {
    for (size_t i = from; i < requests.size(); ++i)
        if (requests[i].command == command) return i;
    return requests.size();
}

TEST_F(TouchScripts, ATruckOrderIsDeliveredAndItsRewardCollectedFromTheOrderTable) {
    const std::vector<Request> seen = play("truck_orders.touch");
    EXPECT_EQ(shownScreens("board.png.nodes", "GUIOrderTable"), 1);
    EXPECT_EQ(shownScreens("order.png.nodes", "GUIOrderTable"), 1);
    EXPECT_EQ(shownScreens("collected.png.nodes", "GUIOrderTable"), 0);
    // The bonus under the finger: the order's own gold and experience, the percent and the total.
    EXPECT_EQ(shownTexts("gold-bonus.png.nodes", "GUITooltipBonusOrder"),
              (std::vector<std::string>{"260", "+20%", "312"}));
    EXPECT_EQ(shownTexts("exp-bonus.png.nodes", "GUITooltipBonusOrder"),
              (std::vector<std::string>{"36", "+10%", "39"}));
    EXPECT_EQ(shownScreens("bonus-gone.png.nodes", "GUITooltipBonusOrder"), 0)
        << "lifting the finger keeps it";
    // The second note: board slot 1 of the stand-in farm (two corn and a wheat, all in the silo),
    // kind 2 (the board), not paid with rubies.
    const size_t delivered = find(seen, cmd::kDeliverOrder, std::string("\x02\x01\x00", 3));
    ASSERT_LT(delivered, seen.size()) << "the order was not delivered";
    const size_t collected = next(seen, cmd::kReceiveTruckBonus, delivered + 1);
    EXPECT_LT(collected, seen.size()) << "the truck's reward was not collected";
    EXPECT_EQ(count(seen, cmd::kReceiveTruckBonus), 1);
}

TEST_F(TouchScripts, TheNewspapersOfferIsBoughtAndItsListingLeadsToTheSellersStand) {
    const std::vector<Request> seen = play("newspaper.touch");
    EXPECT_EQ(shownScreens("newspaper.png.nodes", "GUINewspaper"), 0);  // an engine layer, not a screen
    EXPECT_NE(readFile("newspaper.png.nodes").find("GUINewspaper"), std::string::npos);
    EXPECT_EQ(shownScreens("discount.png.nodes", "GuiBuyDiscount"), 1);
    EXPECT_EQ(shownScreens("bought.png.nodes", "GuiBuyDiscount"), 0);
    EXPECT_EQ(count(seen, cmd::kBuyDiscount), 1) << "the offer was not bought";
    // The listing visits the built-in neighbour (user 1) and opens its stand.
    EXPECT_LT(find(seen, cmd::kGetFriendData,
                   std::string("\0\x01"
                               "1",
                               3)),
              seen.size())
        << "no visit to the seller";
    EXPECT_TRUE(has(seen, cmd::kGetShopData)) << "the seller's stand was not asked for";
    EXPECT_EQ(shownScreens("stand.png.nodes", "GUIRoadShop"), 1);
    EXPECT_EQ(shownScreens("stand.png.nodes", "GUIBarFriendName"), 1);
    // The built-in neighbour's stand sells through its own command.
    EXPECT_EQ(count(seen, cmd::kBuyNpcShop), 1) << "the wheat on the stand was not bought";
}

// Whether a shown node of the screen draws the frame.
bool showsFrame(const std::string& nodesFile, const std::string& screen, const std::string& frame) {
    const std::vector<ShownNode> nodes = readNodes(nodesFile);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].line.find(" screen=" + screen) == std::string::npos || !shown(nodes, i)) continue;
        for (size_t k = i + 1; k < nodes.size() && nodes[k].depth > nodes[i].depth; ++k)
            if (nodes[k].line.find(" frame=" + frame) != std::string::npos && shown(nodes, k)) return true;
    }
    return false;
}

TEST_F(TouchScripts, TheFriendBarOpensItsRowVisitsTheNeighbourAndBackHomeReturns) {
    const std::vector<Request> seen = play("friends_visit.touch");
    EXPECT_EQ(shownScreens("friends.png.nodes", "GUIFriend"), 1);
    EXPECT_EQ(shownScreens("visit.png.nodes", "GUIBarFriendName"), 1);
    EXPECT_EQ(shownScreens("visit.png.nodes", "GUIFriend"), 0);
    EXPECT_EQ(shownScreens("home.png.nodes", "GUIBarFriendName"), 0);
    const size_t visit = next(seen, cmd::kGetFriendData);
    ASSERT_LT(visit, seen.size()) << "no visit";
    // Home again: the own farm is loaded once more after the visit.
    EXPECT_LT(next(seen, cmd::kGetMachineData, visit + 1), seen.size()) << "the own farm was not reloaded";
    // The first load's new decorations are still counted: neither the friend bar nor the visit opened
    // the shop.
    const char* badge = "guiShop/iconNotifiyNewShop.png";
    EXPECT_TRUE(showsFrame("home.png.nodes", "GUIMain", badge)) << "the shop button lost its count";
    EXPECT_EQ(shownScreens("shop-home.png.nodes", "TestGUIShop"), 1);
    EXPECT_TRUE(showsFrame("shop-home.png.nodes", "TestGUIShop", badge)) << "the Decor tab lost its count";
}

TEST_F(TouchScripts, AVisitorOnTheFarmShowsTheWheatItWantsTakesATapAndItsOrderIsDelivered) {
    // Paced: waiting for the bubble runs game time, and a slot the server renews at half a minute must
    // not be asked for before the server's clock gets there.
    const std::vector<Request> seen = play("visitor_order.touch", {}, true);
    // The wheat stands in the visitor's speech bubble (the screen check holds it inside).
    const std::vector<ShownNode> bubble = readNodes("bubble.png.nodes");
    bool wheat = false;
    for (size_t i = 0; i < bubble.size(); ++i) {
        if (bubble[i].line.find("frame=product/crop_wheat.png") == std::string::npos || !shown(bubble, i))
            continue;
        for (int up = bubble[i].parent; up >= 0; up = bubble[static_cast<size_t>(up)].parent)
            wheat = wheat || bubble[static_cast<size_t>(up)].type == "HumanOrderNPC";
    }
    EXPECT_TRUE(wheat) << "no wheat in a visitor's bubble";
    EXPECT_TRUE(has(seen, cmd::kGetOrderNpc)) << "the farm load did not ask for the orders";
    EXPECT_EQ(shownScreens("dialog.png.nodes", "GUINpcOrder"), 1);
    EXPECT_EQ(shownScreens("delivered.png.nodes", "GUINpcOrder"), 0);
    // Kind 1 is a visitor's order; the visitor slot is the one whose character was tapped.
    const size_t delivered = next(seen, cmd::kDeliverOrder);
    ASSERT_LT(delivered, seen.size()) << "the visitor's order was not delivered";
    ASSERT_GE(seen[delivered].body.size(), 3u);
    EXPECT_EQ(seen[delivered].body[0], 1);
    EXPECT_EQ(seen[delivered].body[2], 0) << "paid with rubies though the silo held the wheat";
}

// What the HUD's screens draw, and where a picture of that frame stands on show.
std::vector<ShownNode> hudPictures(const std::vector<ShownNode>& nodes) {
    std::vector<ShownNode> out;
    for (size_t s = 0; s < nodes.size(); ++s) {
        const std::string& line = nodes[s].line;
        const bool hud = line.find(" screen=GUIMain") != std::string::npos ||
                         line.find(" screen=GUIGoldInfo") != std::string::npos ||
                         line.find(" screen=GUIExpInfo") != std::string::npos;
        if (!hud || !shown(nodes, s)) continue;
        for (size_t k = s + 1; k < nodes.size() && nodes[k].depth > nodes[s].depth; ++k)
            if (shown(nodes, k) && nodes[k].w >= 1 && nodes[k].h >= 1 &&
                (nodes[k].line.find(" frame=") != std::string::npos || nodes[k].type == "LabelBM"))
                out.push_back(nodes[k]);
    }
    return out;
}

TEST_F(TouchScripts, AVisitorsBubbleByTheFramesCornerStandsClearOfTheHudsCounters) {
    play("visitor_bubble.touch", {}, true);
    const std::vector<ShownNode> nodes = readNodes("corner.png.nodes");
    std::vector<ShownNode> bubbles;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].line.find("frame=guiOrderNPC/imgQuoteNpc.png") != std::string::npos && shown(nodes, i))
            bubbles.push_back(nodes[i]);
    ASSERT_FALSE(bubbles.empty()) << "no visitor's bubble on show";
    const std::vector<ShownNode> hud = hudPictures(nodes);
    for (const ShownNode& bubble : bubbles) {
        // By the top right corner, where the counters stand.
        EXPECT_GT(bubble.x + bubble.w / 2, 560) << bubble.line;
        EXPECT_GT(bubble.y + bubble.h / 2, 360) << bubble.line;
        EXPECT_GE(bubble.x, -0.5f) << bubble.line;
        EXPECT_LE(bubble.x + bubble.w, 960.5f) << bubble.line;
        EXPECT_GE(bubble.y, -0.5f) << bubble.line;
        EXPECT_LE(bubble.y + bubble.h, 640.5f) << bubble.line;
        for (const ShownNode& h : hud) {
            const bool apart = bubble.x + bubble.w <= h.x || h.x + h.w <= bubble.x ||
                               bubble.y + bubble.h <= h.y || h.y + h.h <= bubble.y;
            EXPECT_TRUE(apart) << "the bubble lies under the HUD: " << bubble.line << " / " << h.line;
        }
    }
}

TEST_F(TouchScripts, ABoatCrateOfWheatIsFilledFromTheCrateBoard) {
    // Paced: the visitors' slot that renews at half a minute must not be asked for before the
    // server's clock gets there.
    const std::vector<Request> seen = play("order_boat.touch", {}, true);
    EXPECT_EQ(shownScreens("board.png.nodes", "GUIOrderBoatTable"), 1);
    EXPECT_EQ(shownScreens("crate.png.nodes", "GUIOrderBoatTable"), 1);
    EXPECT_EQ(shownScreens("filled.png.nodes", "GUIOrderBoatTable"), 1);
    // Crate 0 (the wheat), not paid with rubies.
    EXPECT_LT(find(seen, cmd::kFillCrateOrderBoat, std::string("\0\0", 2)), seen.size())
        << "the crate was not filled";
}

TEST_F(TouchScripts, ABoatSentAwayUnloadedShowsTheNextBoatWhichIsCalledAtOnceForRubies) {
    // Paced: the plane lands at the dock on the server's clock.
    const std::vector<Request> seen = play("order_next_boat.touch", {}, true);
    EXPECT_EQ(shownScreens("send-away.png.nodes", "GUIInfoItemMiss"), 1);
    const size_t away = next(seen, cmd::kCastOffOrderBoat);
    ASSERT_LT(away, seen.size()) << "the boat was not sent away";
    EXPECT_EQ(shownScreens("next.png.nodes", "GUIOrderNextBoat"), 1);
    // The stand-in's next boat asks for wheat, corn and chicken feed.
    for (const char* item : {"crop_wheat", "crop_corn", "food_chicken"})
        EXPECT_NE(readFile("next.png.nodes").find(std::string("frame=product/") + item), std::string::npos)
            << item;
    // Called now: the own boat's data, refreshed and paid for, after the boat left.
    EXPECT_LT(find(seen, cmd::kGetDataOrderBoat, wireInt(100001) + std::string("\x01\x01", 2), away + 1),
              seen.size())
        << "the next boat was not called";
    EXPECT_EQ(shownScreens("called.png.nodes", "GUIOrderNextBoat"), 0);
}

TEST_F(TouchScripts, WheatIsPutOnTheOwnStandAndAdvertisedFromItsSlot) {
    const std::vector<Request> seen = play("road_shop.touch");
    // The neighbours' posts carry their names whole, smaller where need be.
    EXPECT_TRUE(shows("stand.png.nodes", "GUIRoadShop", "Birch farm"));
    EXPECT_TRUE(shows("stand.png.nodes", "GUIRoadShop", "Neighbour"));
    EXPECT_EQ(shownScreens("sale.png.nodes", "GUICreatNewSale"), 1);
    EXPECT_EQ(shownScreens("picked.png.nodes", "GUICreatNewSale"), 1);
    // Three wheat (half the six held) for three gold each, without an advert, in slot 0.
    const std::string offer = std::string("\0\x0a", 2) + "crop_wheat" + std::string("\0\x03", 2) +
                              wireInt(9) + std::string("\0\0", 2);
    EXPECT_LT(find(seen, cmd::kPutOnShop, offer), seen.size()) << "the wheat was not put on sale";
    EXPECT_EQ(shownScreens("on-sale.png.nodes", "GUIRoadShop"), 1);
    EXPECT_EQ(shownScreens("edit.png.nodes", "GUIEditSale"), 1);
    EXPECT_EQ(shownScreens("advertised.png.nodes", "GUIEditSale"), 0);
    const size_t advert = next(seen, cmd::kCreateAd);
    ASSERT_LT(advert, seen.size()) << "the slot was not advertised";
    EXPECT_EQ(seen[advert].body, std::vector<unsigned char>{0});
}

TEST_F(TouchScripts, TheStandsLockIsCreatedFromTheLockTabAndOpenedWithItsPassword) {
    const std::vector<Request> seen = play("road_shop_lock.touch");
    EXPECT_EQ(shownScreens("lock-tab.png.nodes", "GUICreatNewSale"), 1);
    EXPECT_TRUE(shows("lock-tab.png.nodes", "GUICreatNewSale", "Create lock"));
    EXPECT_EQ(shownScreens("password.png.nodes", "GuiCreateLockPassShop"), 1);
    EXPECT_EQ(shownScreens("question.png.nodes", "GuiCreateLockPassShop"), 1);
    // The password typed twice, the first question and its answer.
    const std::string create = std::string("\0\x05", 2) + "12345" + std::string("\x01\0\x06", 3) + "MOTHER";
    EXPECT_LT(find(seen, cmd::kCreatePassLockShop, create), seen.size()) << "the lock was not created";
    // Locked: the tab offers to open, clear, change and recover.
    for (const char* button : {"Open the stand", "Remove lock", "Change password", "Forgot password"})
        EXPECT_TRUE(shows("locked.png.nodes", "GUICreatNewSale", button)) << button;
    EXPECT_EQ(shownScreens("unlock.png.nodes", "GuiCreateLockPassShop"), 1);
    EXPECT_LT(find(seen, cmd::kUnlockPassLockShop, std::string("\0\x05", 2) + "12345"), seen.size())
        << "the stand was not opened";
    EXPECT_EQ(shownScreens("opened.png.nodes", "GuiCreateLockPassShop"), 0);
    EXPECT_FALSE(shows("opened.png.nodes", "GUICreatNewSale", "Open the stand")) << "still on the lock tab";
}

TEST_F(TouchScripts, TheStandsLockPasswordChangesToOneOfAnyLengthFromTheLockTab) {
    const std::vector<Request> seen = play("road_shop_lock_change.touch");
    EXPECT_EQ(shownScreens("change-old.png.nodes", "GuiCreateLockPassShop"), 1);
    EXPECT_TRUE(shows("change-old.png.nodes", "GuiCreateLockPassShop", "Change password"));
    // The three-byte password was taken at once: the popup asks for it again.
    EXPECT_EQ(shownScreens("change-again.png.nodes", "GuiCreateLockPassShop"), 1);
    const std::string change = std::string("\0\x03", 2) + "abc" + std::string("\0\x05", 2) + "12345";
    EXPECT_LT(find(seen, cmd::kNewPassLockShop, change), seen.size()) << "the new password was not sent";
    EXPECT_EQ(shownScreens("changed.png.nodes", "GuiCreateLockPassShop"), 0);
}

TEST_F(TouchScripts, TheSecondMoneyPigsWheelSpinsForFriendlyPointsAndItsGiftIsCollected) {
    const std::vector<Request> seen = play("friendly_spin.touch", {"--level", "20"});
    EXPECT_TRUE(has(seen, cmd::kGetHelpGiftList)) << "the wheel's gifts were not asked for";
    EXPECT_EQ(shownScreens("wheel.png.nodes", "GUIFriendlySpin"), 1);
    EXPECT_TRUE(shows("wheel.png.nodes", "GUIFriendlySpin", "30")) << "the farm's friendly points";
    EXPECT_EQ(count(seen, cmd::kSpinHelpGift), 1);
    // The stand-in's first spin wins 200 gold, granted at once: 800 become 1,000; 25 points are spent.
    EXPECT_TRUE(shows("won.png.nodes", "GUIFriendlySpin", "5"));
    EXPECT_TRUE(shows("won.png.nodes", "GUIFriendlySpin", "x200"));
    EXPECT_NE(readFile("won.png.nodes").find("text=\"1.000\""), std::string::npos);
    EXPECT_EQ(shownScreens("collected.png.nodes", "GUIFriendlySpin"), 1);
}

}  // namespace
