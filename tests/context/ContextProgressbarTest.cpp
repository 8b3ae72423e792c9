// The progress window over growing and building objects: bar, time and price from the object's clock,
// closing when the time is up, and finishing with rubies through the object's owner.
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/Context/ContextProgressbar.h"
#include "Game/NPCAction.h"
#include "Game/Production/Contract.h"
#include "Gui/BaseButton.h"
#include "Gui/Progressbar.h"
#include "GuiTestSupport.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "production_machines/MachineFixture.h"

namespace {

using standin::WireWriter;

// A growing object of the field kind with a contract of its own.
class Grower : public NPCAction {
  public:
    // The start is an absolute clock second, not an elapsed time. The fixed id 41 and the kind 2
    // set here are the two values that the kSpeedUpGrowing bodies below are compared with.
    Grower(int seconds, long long start, const std::string& crop = "crop_wheat") {
        Model::init(2, crop);
        auto contract = std::make_unique<Contract>();
        contract->setDuration(seconds);
        contract->setStartTime(start);
        // The contract is filled in first because the move hands it over and leaves the local
        // pointer null.
        setContract(std::move(contract));
        setAutoId(41);
    }
};

// One window is opened over different objects. The tests drive it by hand: they move
// game->currentTime and call onUpdate or onButtonRelease, so each refresh happens at a known
// second.
class ProgressWindow : public machinetest::MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        const char* assets = std::getenv("FARM_ASSETS");
        // The FARM_ASSETS environment variable wins over the path built into the test. The prices
        // expected below depend on the tables found there.
        eng::FileUtils::getInstance().setResourceRoot(assets ? assets : FARM_TEST_ASSETS);
        eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
        guitest::addFrame("guiInfo/imageProgressExp.png", 200, 20);
        guitest::addFrame("guiInfo/imageBgExp.png", 200, 20);
        guitest::addFrame("payment_gem/btn_time_gem_1.png", 60, 30);
        guitest::addFrame("payment_gem/icon_gem_small.png", 16, 16);
        window.initWithParent(2, false);
        // Balances below are counted from these 100 rubies; a rest priced at 4 leaves 96.
        dataMgr->getMyInfo()->setXu(100);
    }
    // feed_mill: "buildTime" 600, "instantBuild" 5.
    Machine* building(long long elapsed) { return load("feed_mill", game->currentTime - elapsed); }
    std::string price() { return window.getPriceLabel()->getString(); }
    bool rubyShown() { return window.getRubyButton()->getVisible(); }
    // A grower on the map, which keeps it.
    Grower* grower(int seconds, long long ago, const std::string& crop = "crop_wheat") {
        // Only the start is stored, so a later change of game->currentTime also changes how much
        // of the growing time has passed.
        auto* made = new Grower(seconds, game->currentTime - ago, crop);
        world->getMapLayer()->addChild(made);
        return made;
    }

    ContextProgressbar window;
};

// At 150 of 600 seconds the bar stands at 100 x 150 / 600 = 25 and 450 seconds are left. Opening
// writes the full price of 5; the first onUpdate lowers it to the price of the rest, 3.75 rounded
// up to 4.
TEST_F(ProgressWindow, OpeningShowsTheShareDoneTheTimeLeftAndThenThePriceOfTheRest) {
    Machine* machine = building(150);
    window.initWithModelAction(machine);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.getModel(), machine);
    EXPECT_FLOAT_EQ(window.getProgressBar()->getCurrentPercent(), 25);
    EXPECT_EQ(window.getTimeLabel()->getString(), utility->convertToStringTime2(450));
    EXPECT_EQ(price(), "5");
    EXPECT_EQ(window.getNameLabel()->getString(), CCLocalizedString("feed_mill_name", "feed_mill_name"));
    window.onUpdate();
    EXPECT_EQ(price(), "4");  // ceil(5 x 450 / 600)
}

// Both refusals run on a window that was never opened, so the null model at the end shows that a
// refused object is not remembered either.
TEST_F(ProgressWindow, OnlyObjectsInTheirGrowingStateOpenIt) {
    Machine* machine = building(150);
    machine->setState(2);
    window.initWithModelAction(machine);
    window.initWithModelAction(nullptr);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.getModel(), nullptr);
}

// The machine has 10 of its 600 seconds left. Moving the clock by exactly 10 leaves zero, and that
// same onUpdate must both hide the button and close the window.
TEST_F(ProgressWindow, WhenTheTimeRunsOutTheButtonGoesAndTheWindowCloses) {
    Machine* machine = building(590);
    window.initWithModelAction(machine);
    ASSERT_TRUE(window.isVisible());
    game->currentTime += 10;
    window.onUpdate();
    EXPECT_FALSE(rubyShown());
    EXPECT_FALSE(window.isVisible());
    // Hidden, nothing is refreshed any more.
    game->currentTime -= 300;
    // With the clock set back, 300 of the 600 seconds have passed and the machine would have time
    // to show again. The closed window must still not reopen by itself.
    window.onUpdate();
    EXPECT_FALSE(window.isVisible());
}

// No onUpdate runs between opening and release, so the label has not yet been lowered from 5. The
// charge is still 4, which shows that the price is worked out from the clock at the release and
// not read from the label.
TEST_F(ProgressWindow, RubiesFinishAMachineOnceWhileItsRequestIsPending) {
    Machine* machine = building(150);
    window.initWithModelAction(machine);
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 96);
    EXPECT_EQ(sent(cmd::kSpeedUpBuilding), std::vector<standin::Bytes>{WireWriter().i32(77).bytes()});

    // The machine refuses a second finish before the answer: nothing is charged.
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    // The release is handed straight to the hidden window, so being closed does not shield the
    // balance; the pending request has to.
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 96);
    // Other buttons do nothing.
    window.onButtonRelease(7, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 96);
}

TEST_F(ProgressWindow, ARefusedRubyEndGivesTheRubiesAndTheBuildingTimeBack) {
    // The handler is set before the button is released, so the refusal is ready when the request
    // arrives. The balance checked at the end is 96 + 4 = 100, not a value taken from the two tens
    // in the body.
    server.on(cmd::kSpeedUpBuilding, [](standin::FrameServer& s, const standin::Request& r) {
        s.reply(r, {cmd::kSpeedUpBuilding, 3, WireWriter().i32(10).i32(10).bytes()});
    });
    routeReplies();
    Machine* machine = building(150);
    window.initWithModelAction(machine);
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 96);
    // The charge is taken at once, but the answer comes later. Stepping until the request is free
    // again is needed before the refund and the start time can be read.
    ASSERT_TRUE(nettest::stepUntil([&] { return machine->isBuildRequestFree(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100);
    // The start is back at 850, which is 150 seconds before a clock of 1000.
    EXPECT_EQ(machine->getBuiltSince(), 850);
    // One more second makes 151 of 600. Had the finished time been kept, the frames run here would
    // complete the machine.
    game->currentTime += 1;
    frames();
    EXPECT_EQ(machine->getBuildState(), 1) << "still building";

    // The player may try again.
    window.initWithModelAction(machine);
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_EQ(sent(cmd::kSpeedUpBuilding, 2).size(), 2u);
}

// With nothing elapsed the rest costs the full 5, so 4 rubies are one short. The free build
// request shows that the machine was not asked to finish before the balance was checked.
TEST_F(ProgressWindow, TooFewRubiesLeaveTheObjectAndTheWindowAsTheyAre) {
    Machine* machine = building(0);
    dataMgr->getMyInfo()->setXu(4);
    window.initWithModelAction(machine);
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 4);
    EXPECT_TRUE(machine->isBuildRequestFree());
}

TEST_F(ProgressWindow, AGrowingObjectFinishesItsContractAndSendsItsKindAndId) {
    // The local name hides the helper method of the same name, hence the explicit this.
    Grower& grower = *this->grower(600, 150);
    window.initWithModelAction(&grower);
    ASSERT_TRUE(window.isVisible());
    const int full = config->calculateGemFromTimeOfModel(2, "crop_wheat", 0);
    EXPECT_EQ(price(), std::to_string(full));
    window.onUpdate();
    // The arguments are the full price, the whole duration and the seconds already passed, so 450
    // of 600 seconds are paid for.
    const int rest = Utility::getRubiWithTime(full, 600, 150);
    EXPECT_EQ(price(), std::to_string(rest));

    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100 - rest);
    // The contract had 450 seconds to go; a remainder of 2 or less shows that it was really
    // brought to its end.
    EXPECT_LE(grower.getContract()->getTimeRemain(), 2);
    EXPECT_EQ(sent(cmd::kSpeedUpGrowing), std::vector<standin::Bytes>{WireWriter().u8(2).i32(41).bytes()});
    window.setVisible(false);
}

TEST_F(ProgressWindow, AFreeSpeedUpFinishesWithoutCharge) {
    // A crop without a price row costs nothing, as a speed-up the tutorial makes free.
    Grower& free = *grower(600, 150, "crop_unknown");
    window.initWithModelAction(&free);
    EXPECT_EQ(price(), "0");
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100);
    EXPECT_FALSE(window.isVisible());
    // A price of zero skips only the charge. The request must still go out, with the same kind and
    // id as a paid one.
    EXPECT_EQ(sent(cmd::kSpeedUpGrowing), std::vector<standin::Bytes>{WireWriter().u8(2).i32(41).bytes()});
}

TEST_F(ProgressWindow, TimeSourcesByKind) {
    struct Case {
        int type;
        const char* typeId;
        long long elapsed, total;
    };
    // The zoo gate's unlock began at clock 0 here: half a day at most, however long ago.
    const Case cases[] = {
        {11, "zoo_gate", 43200, 43200},
        {11, "temple_house", 0, 0},
        {40, "something", 0, 0},
    };
    // The gate's elapsed time would be 100000 seconds, and it is cut to the total of 43200. A
    // smaller clock would not reach that limit.
    game->currentTime = 100000;
    for (const Case& c : cases) {
        auto* model = new Model();
        model->init(c.type, c.typeId);
        world->getMapLayer()->addChild(model);
        // The outputs start at -1, so a kind for which the call wrote nothing would fail even
        // where zero is expected.
        long long elapsed = -1, total = -1;
        int full = -1;
        window.getTimeAndRubi(model, elapsed, total, full);
        EXPECT_EQ(elapsed, c.elapsed) << c.typeId;
        EXPECT_EQ(total, c.total) << c.typeId;
        EXPECT_EQ(full, config->calculateGemFromTimeOfModel(c.type, c.typeId, 0)) << c.typeId;
    }
    // The loop compares the price with the same function it comes from; this fixed number also
    // ties it to the table.
    EXPECT_EQ(config->calculateGemFromTimeOfModel(11, "zoo_gate", 0), 26);
}

TEST_F(ProgressWindow, AnObjectWithoutReadableTimesKeepsItsTextsAndCannotBeFinished) {
    Grower& grower = *this->grower(600, 150);
    // The contract goes before the window opens, so no time can be read at opening, at the refresh
    // or at the release.
    grower.setContract(nullptr);
    window.initWithModelAction(&grower);
    const std::string shown = window.getTimeLabel()->getString();
    window.onUpdate();
    EXPECT_EQ(window.getTimeLabel()->getString(), shown);
    window.onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100);
    EXPECT_TRUE(window.isVisible());
    window.setVisible(false);
}

TEST_F(ProgressWindow, NearTheScreenEdgeTheWindowIsPushedInside) {
    Machine* machine = building(150);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Put the map so that the machine lies far off the left edge.
    MapLayer* map = world->getMapLayer();
    const eng::Point at = map->locationToScreen(machine->getPosition());
    // Moving the map by -at.x - 500 takes the machine's screen x from at.x to -500, while its
    // height stays as it was.
    map->setPosition(map->getPosition() + eng::Point(-at.x - 500, 0));
    window.initWithModelAction(machine);
    const eng::Point placed = window.getPos();
    const float buttonWidth = window.getRubyButton()->image->getWidth();
    // This is the left edge of bar and button together, measured from the window's position. With
    // a bar of 200 and a button of 60 it is 30 - 130 = -100, so the window must stand at x = 100
    // for that edge to touch 0.
    const float left = buttonWidth / 2 - (window.getProgressBar()->getWidth() + buttonWidth) / 2;
    EXPECT_FLOAT_EQ(placed.x, -left);
    EXPECT_GE(placed.y, 0);
    EXPECT_LE(placed.y, visible.height);
    window.setVisible(false);
}

}  // namespace
