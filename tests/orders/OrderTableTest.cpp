// The order board on the map: one note per slot of the truck board that holds an order, a check mark on
// the notes that can be delivered, and the tap that collects the truck's reward or opens the board.
#include "Game/Deco/OrderTable.h"
#include "OrderFixture.h"

namespace ordertest {
namespace {

class OrderTableTest : public OrderTest {
  protected:
    void SetUp() override {
        OrderTest::SetUp();
        table = dynamic_cast<OrderTable*>(world->createModel(ModelKind::Fixed, "orderTable"));
        ASSERT_NE(table, nullptr);
        table->setPosLogic(eng::Point(14, 12));
        table->setPostionFromLogicPos(eng::Point(14, 12));
        ASSERT_TRUE(world->addModel(table));
        world->setOrderTable(table);
        truck();
    }
    bool note(int i) { return table->getNote(i)->isVisible(); }
    bool check(int i) { return table->getCheck(i)->isVisible(); }
    // A board of `n` slots, each asking for one wheat; slot 1 waits for its next order.
    static std::string board(int n) {
        std::string json = "{";
        for (int i = 0; i < n; ++i) {
            if (i) json += ",";
            json += "\"" + std::to_string(i) + "\":{\"require\":{\"crop_wheat\":" + std::to_string(i + 1) +
                    "},\"reward\":{\"gold\":10},\"avaiable\":" + (i == 1 ? "0" : "1") +
                    ",\"timeRenew\":0,\"isGreen\":0}";
        }
        return json + "}";
    }

    OrderTable* table = nullptr;
};

TEST_F(OrderTableTest, NotesFollowTheBoardAndMarksTheDeliverableOrders) {
    EXPECT_FALSE(table->canMoveByControl());
    for (int i = 0; i < OrderTable::kNotes; ++i) EXPECT_FALSE(note(i)) << i;
    give("crop_wheat", 3);
    loadList(board(4), 2);
    const bool notes[] = {true, false, true, true, false, false, false, false, false};
    const bool checks[] = {true, false, true, false, false, false, false, false, false};
    for (int i = 0; i < OrderTable::kNotes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(note(i), notes[i]);
        EXPECT_EQ(check(i), checks[i]);
    }
    // More storage marks more notes.
    give("crop_wheat", 1);
    EXPECT_TRUE(check(3));
}

TEST_F(OrderTableTest, ABoardOfMoreThanNineSlotsDrawsTheFirstNine) {
    give("crop_wheat", 50);
    loadList(board(12), 2);
    for (int i = 0; i < OrderTable::kNotes; ++i) EXPECT_EQ(note(i), i != 1) << i;
    EXPECT_EQ(table->getNote(OrderTable::kNotes), nullptr);
}

TEST_F(OrderTableTest, ATapCollectsAWaitingTruckRewardOrElseOpensTheBoard) {
    reply(10010, 0, WireWriter().i32(300).i32(40).i32(10).i32(10).i32(0).i32(0).i32(0).bytes());
    ASSERT_TRUE(npcOrderMgr->hasTruckBonus());
    const int gold = stock("gold");
    table->onModelSelected(nullptr);
    EXPECT_EQ(stock("gold"), gold + 300);
    EXPECT_FALSE(guiMgr->orderTable->isVisible());
    table->onModelSelected(nullptr);
    EXPECT_TRUE(guiMgr->orderTable->isVisible());
}

}  // namespace
}  // namespace ordertest
