// The order lists and new orders read from the server's JSON, the requests of delivery, deletion and
// renewal byte for byte, and what their replies change.
#include "Network/packet/CommandId.h"
#include "OrderFixture.h"

namespace ordertest {
namespace {

// Feeds replies to the dispatcher and checks the slots, stock and truck amounts they leave behind,
// and reads the exact request bytes back from the test server. Kind 1 is the visitors' orders and
// kind 2 the board's, and each request names its kind before its slot. Deliveries and deletions
// change the client's state at once, and the reply then confirms, completes or undoes that change.
// New orders go through a retry count and a pending flag kept for each kind and slot. In this list
// slot 0 can be delivered and slot 1 waits until 100 seconds after kNow.
const char* kBoardList =
    R"({"0":{"require":{"crop_wheat":3,"crop_corn":1},"reward":{"gold":100,"exp":20,"ticket_blue":1},)"
    R"("avaiable":1,"timeRenew":0,"isGreen":1,"goldLevelBonus":2,"expLevelBonus":1,"curGoldPercent":15,)"
    R"("curExpPercent":-30},)"
    R"("1":{"require":{"crop_corn":2},"reward":{"gold":50},"avaiable":0,"timeRenew":1700000100,"isGreen":0,)"
    R"("goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0}})";

// Builds an order for two of one item that pays 120 gold and 15 experience. It carries an avatar
// and, unlike the board's orders, no bonus fields.
std::string visitorOrder(int avatar, const std::string& item = "crop_wheat", int available = 1) {
    return R"({"require":{")" + item + R"(":2},"reward":{"gold":120,"exp":15},"avaiable":)" +
           std::to_string(available) + R"(,"timeRenew":0,"isGreen":0,"avatar":)" + std::to_string(avatar) +
           "}";
}

using OrderProtocol = OrderTest;

TEST_F(OrderProtocol, AFreshSlotHasHalfBonusPercentsAndNoWait) {
    OrderSlot slot;
    EXPECT_EQ(slot.getGoldBonusPercent(), 50);
    EXPECT_EQ(slot.getExpBonusPercent(), 50);
    EXPECT_EQ(slot.getGoldBonusLevel(), 0);
    EXPECT_EQ(slot.getExpBonusLevel(), 0);
    EXPECT_FALSE(slot.getAvaiable());
    EXPECT_TRUE(slot.pushRequire("crop_wheat", 3));
    // A repeated item is accepted, as the true result says, but the first count of 3 stays; the
    // two are neither added nor replaced.
    EXPECT_TRUE(slot.pushRequire("crop_wheat", 9));
    EXPECT_EQ(slot.getRequire().at("crop_wheat"), 3);
    slot.setTimeRenew(kNow - 10);
    // A renew time in the past gives a wait of 0, never a negative one.
    EXPECT_EQ(slot.getTimeToWait(), 0);
    slot.setTimeRenew(kNow + 75);
    EXPECT_EQ(slot.getTimeToWait(), 75);
}

TEST_F(OrderProtocol, TheBoardListFillsSlotsWithTheirBonusNumbers) {
    loadList(kBoardList, 2);
    OrderSlot* first = npcOrderMgr->getOrder(2, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getAvaiable());
    EXPECT_TRUE(first->getGreenTicket());
    EXPECT_EQ(first->getRequire(), (OrderSlot::ItemMap{{"crop_corn", 1}, {"crop_wheat", 3}}));
    EXPECT_EQ(first->getOriginalGold(), 100);
    EXPECT_EQ(first->getOriginalExp(), 20);
    // 100 + 100 x 15 / 100 = 115, while the original count stays 100.
    EXPECT_EQ(first->getGoldNumber(), 115);
    EXPECT_EQ(first->getExpNumber(), 14);  // 20 + 20 x -30 / 100, truncated toward zero
    EXPECT_EQ(first->getGoldBonusLevel(), 2);
    EXPECT_EQ(first->getExpBonusPercent(), -30);
    OrderSlot* waiting = npcOrderMgr->getOrder(2, 1);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->getAvaiable());
    EXPECT_EQ(waiting->getTimeToWait(), 100);
    // The reward of slot 1 names no experience, and a missing entry reads as 0.
    EXPECT_EQ(waiting->getOriginalExp(), 0);
    // Kind 1 is known but has no slot filled, whereas kind 3 doesn't exist, so even its map is
    // null.
    EXPECT_EQ(npcOrderMgr->getOrder(1, 0), nullptr);
    EXPECT_EQ(npcOrderMgr->getOrder(3, 0), nullptr);
    EXPECT_EQ(npcOrderMgr->getOrderMap(3), nullptr);
    // The board starts: the truck shows and is asked what it carries.
    EXPECT_TRUE(truck()->isVisible());
    // Nothing here asks for the truck; loading the board's list sends this request by itself.
    EXPECT_EQ(sent(cmd::kGetTruckData).at(0), (Bytes{0, 0}));
}

TEST_F(OrderProtocol, TheVisitorListKeepsTheFirstEntryOfASlotAndNoBonus) {
    // The JSON names slot 0 twice. The corn order with avatar 2 comes first and is kept; the
    // second is dropped.
    loadList(R"({"0":)" + visitorOrder(2, "crop_corn") + R"(,"0":)" + visitorOrder(3) + "}", 1);
    OrderSlot* slot = npcOrderMgr->getOrder(1, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getRequire().begin()->first, "crop_corn");
    EXPECT_EQ(slot->getAvatar(), 2);
    // The order pays 120 gold, yet the bonus total stays 0 and the percent keeps the 50 of a fresh
    // slot, because the visitors' list sets no bonus numbers.
    EXPECT_EQ(slot->getGoldNumber(), 0);
    EXPECT_EQ(slot->getGoldBonusPercent(), 50);
    EXPECT_EQ(npcOrderMgr->getOrderMap(1)->size(), 1u);
}

TEST_F(OrderProtocol, BadOrderDataIsLeftOutWithoutHarm) {
    struct Case {
        const char* what;
        Bytes body;
        size_t slots;
    };
    // Slot names must be plain numbers in range. A lenient reader would take "1e1" or " 2" for a
    // slot. The short body announces 40 characters and brings two. One bad entry doesn't spoil its
    // neighbours, so the list with the 5 still fills slot 1.
    const Case cases[] = {
        {"not JSON", listReply("{\"0\":{\"require\"", 2), 0},
        {"an array", listReply("[1,2]", 2), 0},
        {"names that are no slot",
         listReply(R"({"x":{"avaiable":1},"-1":{"avaiable":1},"999":{"avaiable":1},)"
                   R"("1e1":{"avaiable":1}," 2":{"avaiable":1}})",
                   2),
         0},
        {"an order that is no object", listReply(R"({"0":5,"1":{"avaiable":1}})", 2), 1},
        {"a short body", Bytes{0, 40, '{', '}'}, 0},
        {"no kind byte", WireWriter().text("{}").bytes(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots filled by an earlier case would be counted again, so each case starts empty.
        npcOrderMgr->clean();
        reply(cmd::kGetOrderNpc, 0, c.body);
        EXPECT_EQ(npcOrderMgr->getOrderMap(2)->size(), c.slots);
    }
    // Entries of the wrong kind are left out of an order that is otherwise kept.
    npcOrderMgr->clean();
    // Text and a fraction are no item counts, so only the 4 eggs remain. A reward that is an array
    // counts as empty, a flag given as text as false, and a renew time of 1e30, far outside any
    // integer type, leaves no wait.
    loadList(R"({"0":{"require":{"crop_wheat":"many","crop_corn":2.5,"egg":4},"reward":[1],)"
             R"("avaiable":"yes","timeRenew":1e30,"isGreen":null}})",
             2);
    OrderSlot* odd = npcOrderMgr->getOrder(2, 0);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getRequire(), (OrderSlot::ItemMap{{"egg", 4}}));
    EXPECT_TRUE(odd->getReward().empty());
    EXPECT_FALSE(odd->getAvaiable());
    EXPECT_EQ(odd->getTimeToWait(), 0);
    // A failed list changes nothing.
    npcOrderMgr->clean();
    // The body is a good list, so only the error byte can be what keeps it out.
    reply(cmd::kGetOrderNpc, 3, listReply(kBoardList, 2));
    EXPECT_TRUE(npcOrderMgr->getOrderMap(2)->empty());
}

TEST_F(OrderProtocol, ListsAreAskedForFromTheirLevels) {
    struct Case {
        int level;
        std::vector<Bytes> kinds;
    };
    // Level 2 asks for nothing, level 3 for the visitors' list, and level 4 for the visitors' and
    // the board's.
    const Case cases[] = {{2, {}}, {3, {{1}}}, {4, {{1}, {2}}}};
    // The server keeps each request it gets, so the count runs on over the cases. `seen` is where
    // the requests of the current case begin.
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        npcOrderMgr->sendGetDataOrderNpc();
        npcOrderMgr->sendGetDataOrderNeighbor();
        // countSent flushes the client first, so the requests read after it are complete.
        const size_t total = countSent(cmd::kGetOrderNpc);
        ASSERT_EQ(total - seen, c.kinds.size());
        auto requests = server.requestsFor(cmd::kGetOrderNpc);
        for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(requests[seen + i].body, c.kinds[i]);
        seen = total;
    }
}

TEST_F(OrderProtocol, ABoardDeliverySendsItsBytesAndLoadsTheTruck) {
    loadList(kBoardList, 2);
    give("crop_wheat", 5);
    give("crop_corn", 2);
    const int gold = stock("gold");
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, 2, 0, true));
    // The bytes are the kind, the slot and the bought flag.
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{2, 0, 0}));
    EXPECT_EQ(stock("crop_wheat"), 2);
    EXPECT_EQ(stock("crop_corn"), 1);
    EXPECT_EQ(stock("gold"), gold);  // the truck pays when it is collected
    // The truck is loaded with the original 100 gold, not with the 115 the note shows; what comes
    // on top arrives with the reply as the server's extras.
    EXPECT_EQ(npcOrderMgr->getTruckGold(), 100);
    EXPECT_EQ(npcOrderMgr->getTruckExp(), 20);
    // Without the server's answer the truck has no bonus yet, so this stays false until the reply
    // below.
    EXPECT_FALSE(npcOrderMgr->hasTruckBonus());
    EXPECT_FALSE(npcOrderMgr->getOrder(2, 0)->getAvaiable());
    // Progress counts when the delivery is sent. Achievements 0 and 10 move with a board delivery,
    // while 1 moves with a visitor's.
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(0), 1);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(10), 1);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(1), 0);

    // The reply brings the renew time and the server's extras; the truck may now be collected.
    reply(cmd::kDeliverOrder, 0, WireWriter().u8(2).u8(0).i64(kNow + 600).u8(0).i32(30).i32(4).bytes());
    EXPECT_EQ(npcOrderMgr->getOrder(2, 0)->getTimeToWait(), 600);
    EXPECT_EQ(npcOrderMgr->getTruckExtraGold(), 30);
    EXPECT_EQ(npcOrderMgr->getTruckExtraExp(), 4);
    EXPECT_TRUE(npcOrderMgr->hasTruckBonus());
}

// A delivery the server refuses, as its header alone or with its body: the goods it took come back, the
// slot holds its order again, a board delivery leaves the truck's reward as it was and a visitor's
// reward paid with the delivery goes back, the experience excepted. Bought with ruby, the storage and
// the rubies are asked of the server instead.
TEST_F(OrderProtocol, ARefusedDeliveryGivesItsGoodsBackAndTheOrderStaysToDeliver) {
    setLevel(10);
    loadList(kBoardList, 2);
    loadList(R"({"0":)" + visitorOrder(1) + "}", 1);
    // An empty body names neither kind nor slot, so the client has to find the refused delivery
    // from what it remembers of its own request.
    const struct {
        const char* name;
        int kind;
        Bytes body;
        char bought;
    } cases[] = {
        {"a board order, refused alone", 2, {}, 0},
        {"a visitor's order, refused with its body", 1,
         WireWriter().u8(1).u8(0).i64(0).u8(0).i32(0).i32(0).bytes(), 0},
        {"a board order bought with ruby", 2, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the stock to exactly 5, whatever the case before left, so the counts below hold for
        // each case.
        give("crop_wheat", 5 - stock("crop_wheat"));
        give("crop_corn", 2 - stock("crop_corn"));
        const int gold = stock("gold");
        // The server's counts run over the whole test, so a request is recognised by the count
        // growing past this value.
        const size_t rubyAsked = countSent(cmd::kUpdateRuby);
        const size_t storageAsked = countSent(cmd::kGetStorageData);
        ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, static_cast<char>(c.kind), c.bought, false));
        EXPECT_LT(stock("crop_wheat"), 5);
        reply(cmd::kDeliverOrder, 9, c.body);
        // Goods bought with ruby on this side are the server's to settle: its storage is asked.
        EXPECT_EQ(stock("crop_wheat"), c.bought ? 2 : 5);
        // The order takes 1 of the 2 corn. An ordinary refusal brings it back; a bought one leaves
        // 1 until the server's storage arrives.
        EXPECT_EQ(stock("crop_corn"), c.bought ? 1 : 2);
        EXPECT_EQ(stock("gold"), gold);
        OrderSlot* order = npcOrderMgr->getOrder(c.kind, 0);
        ASSERT_NE(order, nullptr);
        EXPECT_TRUE(order->getAvaiable());
        EXPECT_EQ(order->getRequire().count("crop_wheat"), 1u);
        EXPECT_EQ(npcOrderMgr->getTruckGold(), 0);
        EXPECT_EQ(npcOrderMgr->getTruckExp(), 0);
        EXPECT_FALSE(npcOrderMgr->hasTruckBonus());
        // The rubies are asked for only when the delivery was bought, and so is the storage; an
        // ordinary refusal must send neither request.
        EXPECT_EQ(countSent(cmd::kUpdateRuby) > rubyAsked, c.bought != 0);
        EXPECT_EQ(countSent(cmd::kGetStorageData) > storageAsked, c.bought != 0);
    }
    // The answer of a delivery taken keeps what it took.
    give("crop_wheat", 5 - stock("crop_wheat"));
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, 2, 0, false));
    reply(cmd::kDeliverOrder, 0, WireWriter().u8(2).u8(0).i64(kNow + 600).u8(0).i32(30).i32(4).bytes());
    EXPECT_EQ(stock("crop_wheat"), 2);
    EXPECT_TRUE(npcOrderMgr->hasTruckBonus());
}

// The gold and items at once; the experience with the server's yes, so that a refusal has no level to
// take back.
TEST_F(OrderProtocol, AVisitorDeliveryPaysAtOnce) {
    loadList(R"({"0":)" +
                 std::string(R"({"require":{"crop_wheat":2},"reward":{"gold":120,"exp":15,"ticket_blue":1},)"
                             R"("avaiable":1,"timeRenew":0,"isGreen":0,"avatar":1}})"),
             1);
    give("crop_wheat", 3);
    const int gold = stock("gold");
    const int exp = stock("exp");
    ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, 1, 0, true));
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{1, 0, 0}));
    EXPECT_EQ(stock("gold"), gold + 120);
    // The gold is already in, but the experience waits for the reply.
    EXPECT_EQ(stock("exp"), exp);
    EXPECT_EQ(stock("ticket_blue"), 1);
    EXPECT_EQ(stock("crop_wheat"), 1);
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(1), 1);
    // Once served, the visitor's slot no longer counts as visiting, even before the server has
    // answered.
    EXPECT_TRUE(npcOrderMgr->getVisitingSlots().empty());
    reply(cmd::kDeliverOrder, 0, WireWriter().u8(1).u8(0).i64(0).u8(0).i32(0).i32(0).bytes());
    EXPECT_EQ(stock("exp"), exp + 15);
    // The reply adds the 15 experience and must not pay the 120 gold a second time.
    EXPECT_EQ(stock("gold"), gold + 120);
}

TEST_F(OrderProtocol, ShortItemsOpenTheMissDialogAndPayingDeliversBought) {
    loadList(kBoardList, 2);
    give("crop_wheat", 1);
    guiMgr->orderTable->onButtonRelease(GUIOrderTable::BTN_NOTE, nullptr);  // select slot 0
    // False means nothing was sent; the order stays open behind the dialog.
    EXPECT_FALSE(npcOrderMgr->doDeliverOrder(0, 2, 0, true));
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_TRUE(npcOrderMgr->getOrder(2, 0)->getAvaiable());
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 0u);
    // The dialog has added what was bought; the manager delivers again with the bought flag.
    give("crop_wheat", 2);
    give("crop_corn", 1);
    // The callback is given items but no slot, so the slot must be remembered from the stopped
    // delivery. With 1 + 2 wheat and 1 corn the order is now covered, and the last byte of the
    // request tells that goods were bought.
    npcOrderMgr->onDoMissItemListener({{"crop_wheat", 2}, {"crop_corn", 1}});
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{2, 0, 1}));
}

TEST_F(OrderProtocol, AcceptingTheLastCropDeliversUnbought) {
    loadList(
        R"({"3":{"require":{"crop_wheat":2},"reward":{"gold":10},"avaiable":1,"timeRenew":0,"isGreen":0,)"
        R"("goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0}})",
        2);
    give("crop_wheat", 2);  // all there is, and no field grows it
    guiMgr->orderTable->onButtonRelease(GUIOrderTable::BTN_NOTE + 3, nullptr);
    // The result 2 is the case where the goods suffice but the delivery would use up the last of a
    // crop, so the player is asked first.
    ASSERT_EQ(npcOrderMgr->getOrder(2, 3)->canDeliverOrder(), 2);
    EXPECT_FALSE(npcOrderMgr->doDeliverOrder(3, 2, 0, true));
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 0u);
    npcOrderMgr->onDoLassItemListener({{"crop_wheat", 2}});
    // Agreeing sends the same request with the bought flag at 0, since nothing was paid for.
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{2, 3, 0}));
}

TEST_F(OrderProtocol, AShortAnimalTicketIsRefusedSilently) {
    loadList(R"({"0":{"require":{"ticket_animal_1":1},"reward":{"gold":10},"avaiable":1,"timeRenew":0,)"
             R"("isGreen":0,"avatar":1}})",
             1);
    // The result 3 marks a missing animal ticket. Unlike other short goods it opens no miss
    // dialog; the delivery just returns false.
    ASSERT_EQ(npcOrderMgr->getOrder(1, 0)->canDeliverOrder(), 3);
    EXPECT_FALSE(npcOrderMgr->doDeliverOrder(0, 1, 0, true));
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 0u);
}

TEST_F(OrderProtocol, DeletingSendsItsBytesAndTheReplySetsTheWait) {
    loadList(kBoardList, 2);
    npcOrderMgr->doDeleteOrder(0, 2);
    EXPECT_EQ(sent(cmd::kDeleteOrder).at(0), (Bytes{2, 0}));
    OrderSlot* slot = npcOrderMgr->getOrder(2, 0);
    // The slot is emptied when the request goes out; the reply only adds the time to wait.
    EXPECT_FALSE(slot->getAvaiable());
    EXPECT_TRUE(slot->getRequire().empty());
    reply(cmd::kDeleteOrder, 0, WireWriter().u8(2).u8(0).i64(kNow + 900).u8(0).bytes());
    EXPECT_EQ(slot->getTimeToWait(), 900);
    // With the last byte set, the renew time becomes the current clock, and the kNow + 900 in the
    // same body is ignored.
    reply(cmd::kDeleteOrder, 0, WireWriter().u8(2).u8(0).i64(kNow + 900).u8(1).bytes());  // renew now
    EXPECT_EQ(slot->getTimeToWait(), 0);
    EXPECT_EQ(slot->getTimeRenew(), kNow);
    // An error leaves the slot untouched, so the renew time stays kNow and doesn't become kNow +
    // 50.
    reply(cmd::kDeleteOrder, 5, WireWriter().u8(2).u8(0).i64(kNow + 50).u8(0).bytes());
    EXPECT_EQ(slot->getTimeRenew(), kNow);
}

TEST_F(OrderProtocol, TheRenewTimerAsksOnceTheSecondAfterTheRenewTime) {
    loadList(kBoardList, 2);  // slot 1 waits until kNow + 100
    // A negative renew time must not make slot 0 ask for an order as well.
    npcOrderMgr->getOrder(2, 0)->setTimeRenew(-5);
    game->currentTime = kNow + 99;
    // The clock goes from kNow + 99 to kNow + 100, which equals the renew time but isn't past it.
    // The request goes out at kNow + 101.
    seconds(1);  // the clock reaches the renew time: one more second
    EXPECT_EQ(countSent(cmd::kGetNewOrder), 0u);
    seconds(1);
    EXPECT_EQ(sent(cmd::kGetNewOrder).at(0), (Bytes{2, 1, 0}));
    seconds(5);
    EXPECT_EQ(countSent(cmd::kGetNewOrder), 1u);
    // Asking resets the renew time to 0. Without that, each further second would send the request
    // again.
    EXPECT_EQ(npcOrderMgr->getOrder(2, 1)->getTimeRenew(), 0);
}

TEST_F(OrderProtocol, ANewOrderReplacesItsSlot) {
    loadList(kBoardList, 2);
    OrderSlot* old = npcOrderMgr->getOrder(2, 1);
    ASSERT_FALSE(old->getAvaiable());
    reply(
        cmd::kGetNewOrder, 0,
        WireWriter()
            .text(
                R"({"require":{"crop_wheat":1},"reward":{"gold":70,"exp":9},"avaiable":1,"timeRenew":0,"isGreen":0})")
            .u8(2)
            .u8(1)
            .bytes());
    // The slot is looked up again, because the pointer taken before the reply may no longer be the
    // slot's object.
    OrderSlot* fresh = npcOrderMgr->getOrder(2, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->getAvaiable());
    EXPECT_EQ(fresh->getGoldNumber(), 70);
    EXPECT_EQ(fresh->getExpNumber(), 9);
    // This order names no percent, which here gives 0 and not the 50 of a fresh slot, so gold and
    // experience are the plain 70 and 9.
    EXPECT_EQ(fresh->getGoldBonusPercent(), 0);
    EXPECT_EQ(fresh->getSlot(), 1);
    // A reply for a kind that is neither changes nothing; a broken one is left out.
    reply(cmd::kGetNewOrder, 0, WireWriter().text("{}").u8(7).u8(1).bytes());
    reply(cmd::kGetNewOrder, 0, WireWriter().text("{oops").u8(2).u8(1).bytes());
    // The same pointer shows that neither reply replaced the slot.
    EXPECT_EQ(npcOrderMgr->getOrder(2, 1), fresh);
}

TEST_F(OrderProtocol, Error16IsRetriedFourTimesThenShown) {
    loadList(kBoardList, 2);
    npcOrderMgr->sendGetNewOrder(1, 2, 0);
    // Each refusal answers the request the game sent last, its own retry among them.
    const Bytes refusedSlot1 = WireWriter().text("").u8(2).u8(1).bytes();
    // answer is used because each refusal must meet a request the game has already sent. Four
    // refusals cause four retries, so with the first request the server sees five.
    for (int i = 0; i < 4; ++i) answer(cmd::kGetNewOrder, 16, refusedSlot1);
    EXPECT_EQ(sent(cmd::kGetNewOrder, 5).size(), 5u) << "the request and four retries";
    EXPECT_TRUE(npcOrderMgr->isNewOrderPending(2, 1));
    EXPECT_FALSE(guiMgr->disconnect->isVisible());
    // The fifth refusal ends it: the dialog shows, no sixth request follows and the slot is no
    // longer pending.
    answer(cmd::kGetNewOrder, 16, refusedSlot1);
    EXPECT_TRUE(guiMgr->disconnect->isVisible());
    EXPECT_EQ(countSent(cmd::kGetNewOrder), 5u);
    EXPECT_FALSE(npcOrderMgr->isNewOrderPending(2, 1));
    // A success for another slot keeps the count; one for the retried slot resets it.
    const std::string order = R"({"require":{},"reward":{},"avaiable":1,"timeRenew":0,"isGreen":0})";
    reply(cmd::kGetNewOrder, 0, WireWriter().text(order).u8(2).u8(0).bytes());
    // Giving up doesn't clear the count, and neither does a success in slot 0; only an order for
    // slot 1 itself does.
    EXPECT_EQ(npcOrderMgr->getRetryCount(2, 1), 4);
    reply(cmd::kGetNewOrder, 0, WireWriter().text(order).u8(2).u8(1).bytes());
    EXPECT_EQ(npcOrderMgr->getRetryCount(2, 1), 0);
    // Any other error does nothing: no retry follows it.
    npcOrderMgr->sendGetNewOrder(1, 2, 0);
    const size_t asked = countSent(cmd::kGetNewOrder);
    answer(cmd::kGetNewOrder, 9, refusedSlot1);
    EXPECT_EQ(countSent(cmd::kGetNewOrder), asked);
    EXPECT_FALSE(npcOrderMgr->isNewOrderPending(2, 1));
}

TEST_F(OrderProtocol, OrderEntriesOfUnusableItemIdsAreLeftOut) {
    // Ids with path parts such as "../" are dropped from both the required goods and the reward,
    // while the usable entries beside them stay.
    loadList(R"({"0":{"require":{"crop_wheat":1,"../../evil":2},"reward":{"gold":10,"icon/../x":1},)"
             R"("avaiable":1,"timeRenew":0,"isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,)"
             R"("curGoldPercent":0,"curExpPercent":0}})",
             2);
    OrderSlot* order = npcOrderMgr->getOrder(2, 0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getRequire(), (std::map<std::string, int>{{"crop_wheat", 1}}));
    EXPECT_EQ(order->getReward().count("icon/../x"), 0u);
    EXPECT_EQ(order->getReward().count("gold"), 1u);
}

TEST_F(OrderProtocol, EachSlotCountsItsOwnRetries) {
    loadList(kBoardList, 2);
    npcOrderMgr->sendGetNewOrder(0, 2, 0);
    npcOrderMgr->sendGetNewOrder(1, 2, 0);
    // Refusals of two slots in turn: neither reaches its fifth, so no dialog shows.
    for (int i = 0; i < 4; ++i) {
        answer(cmd::kGetNewOrder, 16, WireWriter().text("").u8(2).u8(0).bytes());
        answer(cmd::kGetNewOrder, 16, WireWriter().text("").u8(2).u8(1).bytes());
    }
    // 2 requests + 2 x 4 retries make 10. A count shared by both slots would have reached its
    // limit halfway through.
    EXPECT_EQ(sent(cmd::kGetNewOrder, 10).size(), 10u) << "two requests and four retries of each";
    EXPECT_FALSE(guiMgr->disconnect->isVisible());
    EXPECT_EQ(npcOrderMgr->getRetryCount(2, 0), 4);
    EXPECT_EQ(npcOrderMgr->getRetryCount(2, 1), 4);
    EXPECT_EQ(npcOrderMgr->getRetryCount(1, 0), 0) << "the same slot number of the other kind";
    answer(cmd::kGetNewOrder, 16, WireWriter().text("").u8(2).u8(0).bytes());
    EXPECT_TRUE(guiMgr->disconnect->isVisible());
}

TEST_F(OrderProtocol, ARetriedPaidRequestStaysPaid) {
    loadList(kBoardList, 2);
    npcOrderMgr->sendGetNewOrder(1, 2, 1);
    answer(cmd::kGetNewOrder, 16, WireWriter().text("").u8(2).u8(1).bytes());
    auto bodies = sent(cmd::kGetNewOrder, 2);
    ASSERT_EQ(bodies.size(), 2u);
    // The last byte is still 1. A retry sent with 0 would ask for an unpaid order after the player
    // had paid.
    EXPECT_EQ(bodies[1], (Bytes{2, 1, 1}));
    EXPECT_TRUE(npcOrderMgr->isNewOrderPending(2, 1)) << "the retry is in flight as its request was";
}

TEST_F(OrderProtocol, CleaningEmptiesTheSlotsButKeepsTheTruckAmounts) {
    loadList(kBoardList, 2);
    // The first number is the truck's gold, read back as 300 below.
    reply(cmd::kGetTruckData, 0, WireWriter().i32(300).i32(40).i32(0).i32(0).i32(0).i32(5).i32(6).bytes());
    ASSERT_TRUE(npcOrderMgr->hasTruckBonus());
    npcOrderMgr->clean();
    EXPECT_TRUE(npcOrderMgr->getOrderMap(2)->empty());
    // Cleaning takes the bonus flag away together with the slots, while the gold on the truck
    // stays.
    EXPECT_FALSE(npcOrderMgr->hasTruckBonus());
    EXPECT_EQ(npcOrderMgr->getTruckGold(), 300);
}

}  // namespace
}  // namespace ordertest
