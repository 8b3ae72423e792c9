#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/ui/TableView.h"

namespace {

// Rows of 30 points, except row 2 which is 50; records what the table asks.
class Rows : public eng::TableViewDataSource, public eng::TableViewDelegate {
  public:
    unsigned count = 10;
    std::vector<unsigned> asked;
    std::vector<unsigned> touched;
    int created = 0;
    int scrolled = 0;

    unsigned numberOfCellsInTableView(eng::TableView*) override { return count; }
    eng::Size tableCellSizeForIndex(eng::TableView*, unsigned idx) override {
        return eng::Size(100, idx == 2 ? 50 : 30);
    }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override {
        asked.push_back(idx);
        eng::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = eng::TableViewCell::create();
            ++created;
        }
        return cell;
    }
    void tableCellTouched(eng::TableView*, eng::TableViewCell* cell) override {
        touched.push_back(cell->getIdx());
    }
    void scrollViewDidScroll(eng::ScrollView*) override { ++scrolled; }
};

class TableViewTest : public EngineTest {
  protected:
    eng::TableView* make(eng::ScrollView::Direction dir = eng::ScrollView::Direction::Vertical) {
        eng::TableView* t = eng::TableView::create(&rows, eng::Size(100, 100));
        t->setDirection(dir);
        t->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TopDown);
        t->setDelegate(&rows);
        t->setPosition(100, 100);
        scene->addChild(t);
        t->reloadData();
        return t;
    }
    std::vector<unsigned> shownIndices(eng::TableView* t) {
        std::vector<unsigned> out;
        for (eng::Node* n : t->getContainer()->getChildren())
            out.push_back(static_cast<eng::TableViewCell*>(n)->getIdx());
        std::sort(out.begin(), out.end());
        return out;
    }
    Rows rows;
};

TEST_F(TableViewTest, ReloadLaysOutTopDownAndAsksOnlyForVisibleCellsInOrder) {
    eng::TableView* t = make();
    // 9 rows of 30 and one of 50.
    EXPECT_EQ(t->getContentSize(), eng::Size(100, 320));
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 100 - 320));
    EXPECT_EQ(t->minContainerOffset(), eng::Point(0, -220));
    // Rows 0..2 fill 0..110 from the top: 0, 1, 2 and row 3 does not show (starts at 110).
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(shownIndices(t), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(t->offsetFromIndex(0), eng::Point(0, 290));
    EXPECT_EQ(t->offsetFromIndex(2), eng::Point(0, 320 - 60 - 50));
    EXPECT_EQ(t->cellAtIndex(1)->getPosition(), eng::Point(0, 260));
    EXPECT_GE(rows.scrolled, 1);
}

TEST_F(TableViewTest, ScrollingRecyclesCellsThroughTheQueue) {
    eng::TableView* t = make();
    rows.asked.clear();
    // "Row k at the top = offset y + k-th start": rows 4.. at the top after 140 points.
    t->setContentOffset(eng::Point(0, -220 + 140));
    EXPECT_EQ(shownIndices(t), (std::vector<unsigned>{4, 5, 6, 7}));
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{4, 5, 6, 7}));
    EXPECT_EQ(rows.created, 4);  // three came back from the queue
    // Setting from code is never clamped.
    t->setContentOffset(eng::Point(0, 500));
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 500));
    EXPECT_TRUE(shownIndices(t).empty());
    EXPECT_NE(t->dequeueCell(), nullptr);

    // Fewer rows after a reload: back to the start, a short list stays at the top.
    rows.count = 2;
    t->reloadData();
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 100 - 60));
    EXPECT_EQ(shownIndices(t), (std::vector<unsigned>{0, 1}));
}

TEST_F(TableViewTest, HorizontalTablesStartAtZero) {
    struct Columns : Rows {
        eng::Size tableCellSizeForIndex(eng::TableView*, unsigned) override { return eng::Size(40, 100); }
    } cols;
    eng::TableView* t = eng::TableView::create(&cols, eng::Size(100, 100));
    t->setDirection(eng::ScrollView::Direction::Horizontal);
    scene->addChild(t);
    t->reloadData();
    EXPECT_EQ(t->getContentSize(), eng::Size(400, 100));
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 0));
    EXPECT_EQ(cols.asked, (std::vector<unsigned>{0, 1, 2}));
    // "Entry i first = offset x - i x cell width".
    t->setContentOffset(eng::Point(-3 * 40, 0));
    EXPECT_EQ(t->cellAtIndex(3)->getPosition(), eng::Point(120, 0));
    EXPECT_EQ(t->cellAtIndex(2), nullptr);
}

TEST_F(TableViewTest, TapsTouchCellsAndDragsScrollThenClamp) {
    eng::TableView* t = make();
    eng::HostInput* input = director()->getHostInput();
    // Row 1 spans 30..60 from the top of the view: world y 100 + 100 - 45.
    input->tap(eng::Point(150, 155));
    step();
    EXPECT_EQ(rows.touched, (std::vector<unsigned>{1}));

    // A drag up by 60 points moves the content and is no tap.
    input->drag({eng::Point(150, 120), eng::Point(150, 150), eng::Point(150, 180)});
    step();
    EXPECT_EQ(rows.touched.size(), 1u);
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, -220 + 60));

    // Dragging past the end: brought back to the last position when the finger lifts.
    input->drag({eng::Point(150, 110), eng::Point(150, 190), eng::Point(150, 190 + 200)});
    step();
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 0));

    // Outside the view nothing is claimed.
    input->drag({eng::Point(20, 150), eng::Point(20, 100)});
    step();
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, 0));
}

TEST_F(TableViewTest, OwnersForwardTouchesWhenTheTableKeepsNone) {
    eng::TableView* t = make();
    t->setTouchEnabled(false);
    eng::Touch touch(7);
    touch.setTouchInfo(eng::Point(150, 155), eng::Point());
    EXPECT_TRUE(t->ccTouchBegan(&touch, nullptr));
    eng::Touch other(8);
    other.setTouchInfo(eng::Point(150, 150), eng::Point());
    EXPECT_FALSE(t->ccTouchBegan(&other, nullptr));  // a second finger is ignored
    touch.setTouchInfo(eng::Point(150, 175), eng::Point());
    t->ccTouchMoved(&other, nullptr);  // not the claimed touch
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, -220));
    t->ccTouchMoved(&touch, nullptr);
    EXPECT_EQ(t->getContentOffset(), eng::Point(0, -200));
    t->ccTouchEnded(&touch, nullptr);
    EXPECT_TRUE(rows.touched.empty());
    // A hidden ancestor stops the claim.
    t->setVisible(false);
    EXPECT_FALSE(t->ccTouchBegan(&touch, nullptr));
}

}  // namespace
