// The list screens' table set-up: what the table looks like once made, and whose touches reach its rows.
#include <functional>

#include "Gui/TableSetup.h"
#include "GuiTestSupport.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

using namespace eng;

namespace {

// Three rows of 100 x 40 and a count of the taps on them.
class Rows : public Layer, public TableViewDataSource, public TableViewDelegate {
  public:
    unsigned numberOfCellsInTableView(TableView*) override { return 3; }
    Size cellSizeForTable(TableView*) override { return Size(100, 40); }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        // The table hands back a recycled cell when it has one, and a new cell is made only when
        // dequeueCell() gives null. The index is ignored, so the rows are all alike.
        TableViewCell* cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell*) override { ++taps; }
    void scrollViewDidScroll(ScrollView*) override {}
    void scrollViewDidZoom(ScrollView*) override {}
    int taps = 0;
};

class TableSetupTest : public guitest::GuiTest {};

TEST_F(TableSetupTest, MakesTheTableItsScreenAsksFor) {
    struct Case {
        const char* what;
        // Runs on a fresh TableSetup before create(), so a case with an empty function checks the
        // defaults.
        std::function<void(TableSetup&)> ask;
        ScrollView::Direction direction;
        bool touchEnabled;
        int touchPriority;
        Point position;
        unsigned rows;
        bool tapReachesRow;  // a tap through the touch dispatch, with nobody forwarding it
    } cases[] = {
        {"a vertical list its holder feeds touches", [](TableSetup&) {}, ScrollView::Direction::Vertical,
         false, 0, Point(), 3, false},
        {"a horizontal strip", [](TableSetup& s) { s.horizontal(); }, ScrollView::Direction::Horizontal,
         false, 0, Point(), 3, false},
        {"a placed list that takes its own touches before others",
         [](TableSetup& s) {
             s.ownTouches().at(Point(20, 30));
             s.touchPriority = -5;
         },
         ScrollView::Direction::Vertical, true, -5, Point(20, 30), 3, true},
        {"rows that come later", [](TableSetup& s) { s.load = false; }, ScrollView::Direction::Vertical,
         false, 0, Point(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* holder = new Rows();
        holder->init();
        holder->autorelease();
        scene->addChild(holder);
        TableSetup setup(Size(100, 120));
        // Three rows of 40 fill the height of 120 exactly, so a tap inside the view has a row
        // under it once the rows are loaded.
        c.ask(setup);
        // The holder plays all three parts here: parent node, data source and delegate.
        TableView* table = setup.create(holder, holder, holder);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getParent(), holder);
        EXPECT_EQ(table->getDataSource(), holder);
        EXPECT_EQ(table->getDelegate(), holder);
        EXPECT_EQ(table->getDirection(), c.direction);
        EXPECT_EQ(table->isTouchEnabled(), c.touchEnabled);
        EXPECT_EQ(table->getTouchPriority(), c.touchPriority);
        EXPECT_EQ(table->getPosition(), c.position);
        // With load off the data source is already set, yet the table still counts 0 rows.
        EXPECT_EQ(table->numberOfCells(), c.rows);

        // The point is local to the table and converted, so the tap follows the table when a case
        // places it at (20, 30). Each case has a new holder, so its count starts at 0.
        tap(table->convertToWorldSpace(Point(50, 20)));
        EXPECT_EQ(holder->taps, c.tapReachesRow ? 1 : 0);
        // Both links point at the holder, which may be destroyed once it leaves the scene, so they
        // are cut first. Removing the holder also keeps this case's table out of the way of the
        // next case's tap.
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        holder->removeFromParent();
    }
}

}  // namespace
