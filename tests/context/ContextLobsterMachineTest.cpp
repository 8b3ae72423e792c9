// The lobster window: what it shows in each pool state, the cooking timer's falling ruby price, the
// racket's enabled state and hints, and the ruby speed-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Context/ContextLobsterMachine.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Fishing/LobsterPool.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "GuiTestSupport.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "world/WorldFixture.h"

namespace {

// Runs the lobster window against a scripted pool and a clock fixed at this time. The window
// reaches the pool through the shared FishingObject, so a test sets the pool's fields, opens the
// window on a machine and reads back its buttons, labels and timer. Moving the game clock and
// calling onUpdate stands in for waiting. Ruby purchases are judged by two traces: the requests
// the pool recorded and the player's balance.
constexpr long long kNow = 1700000000LL;

// Cooking and harvest answers are derived from cookingSince and ready, so setting one field keeps
// the related answers consistent. The defaults describe a built, idle pool at level 3 with nothing
// to collect.
class FakePool : public LobsterPool {
  public:
    int getState() override { return state; }
    long getBuilSince() override { return buildSince; }
    int getLevel() override { return level; }
    bool isMaxLevel() override { return maxLevel; }
    bool canHarvest() override { return ready > 0; }
    int getNumCanHarvest() override { return ready; }
    bool isCooking() override { return cookingSince > 0; }
    long getTimeStartCooking() override { return cookingSince; }
    // The cooking index counts from 1 and is -1 when nothing cooks, whereas the speed-up request
    // is expected to name slot 0 for the same lobster.
    int getIndexCooking() override { return cookingSince > 0 ? 1 : -1; }
    bool doQuickBuild(int price) override {
        // The price is recorded before the answer, so a refused request still leaves a trace. A
        // quick build is accepted only in state 3.
        quickBuilds.push_back(price);
        return state == 3;
    }
    bool doQuickProduce(int slot, int price) override {
        quickProduces.push_back({slot, price});
        return true;
    }

    int state = 2;
    long buildSince = 0;
    int level = 3;
    bool maxLevel = false;
    int ready = 0;
    long cookingSince = 0;
    std::vector<int> quickBuilds;
    std::vector<std::pair<int, int>> quickProduces;
};

class ContextLobsterMachineTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Prices and cooking times are read from these tables, and the timer test asserts that
        // both are above zero.
        loadTables();
        for (int n = 1; n <= 5; ++n)
            guitest::addFrame("context/imageContext" + std::to_string(n) + ".png", 100 * n, 80 + 10 * n);
        guitest::addFrame("guiInfo/imageProgressExp.png", 120, 20);
        guitest::addFrame("guiInfo/imageBgExp.png", 120, 20);
        guitest::addFrame("payment_gem/btn_time_gem_1.png", 60, 30);
        guitest::addFrame("context/racket.png", 40, 40);
        effMgr = new EffectMgr();
        game->currentTime = kNow;
        FishingObject::share()->setLobsterPool(&pool);
        window.initWithParent(2, false);
        machine = new LobsterMachine(29, "lobster_machine");  // autoreleased: kept for the test
        machine->retain();
        machine->setPosLogic(eng::Point(20, 20));
    }
    void TearDown() override {
        // The pool is a member of the fixture and dies with it, so the shared FishingObject must
        // let go of it first.
        FishingObject::share()->setLobsterPool(nullptr);
        machine->release();
        delete effMgr;
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    bool shown(BaseButton* button) { return button && button->getVisible(); }
    // The floating texts on the screen layer of hints.
    std::vector<std::string> texts() {
        // Hints add up on the layer during a test, so later checks look at the last text or at the
        // count.
        std::vector<std::string> out;
        for (eng::Node* node : layerMgr->getLayerByIndex(2)->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(node)) out.push_back(label->getString());
        return out;
    }

    FakePool pool;
    ContextLobsterMachine window;
    LobsterMachine* machine = nullptr;
};

TEST_F(ContextLobsterMachineTest, OpensOnlyForAMachineInItsNormalState) {
    machine->setState(2);
    window.initWithLobsterMachine(machine);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.getLobsterMachine(), nullptr);
    // A null machine is accepted and simply leaves the window closed.
    window.initWithLobsterMachine(nullptr);
    EXPECT_FALSE(window.isVisible());

    machine->setState(1);
    window.initWithLobsterMachine(machine);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.getLobsterMachine(), machine);
}

TEST_F(ContextLobsterMachineTest, ShowsWhatThePoolStateCallsFor) {
    struct Case {
        const char* name;
        int state;
        long cookingSince;
        bool maxLevel;
        bool racket, level, upgrade, timer, bubble;
    };
    // State 3 shows the timer alone. State 2 shows the racket, level and bubble, adds the timer
    // while something cooks, and drops the upgrade button at the top level.
    const Case cases[] = {
        {"building", 3, 0, false, false, false, false, true, false},
        {"built, idle", 2, 0, false, true, true, true, false, true},
        {"built, cooking", 2, kNow - 100, false, true, true, true, true, true},
        {"built, top level", 2, 0, true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        pool.state = c.state;
        // A build start is given only to the building row, ten seconds before the fixed clock.
        pool.buildSince = c.state == 3 ? kNow - 10 : 0;
        pool.cookingSince = c.cookingSince;
        pool.maxLevel = c.maxLevel;
        window.hide();
        window.initWithLobsterMachine(machine);
        EXPECT_EQ(shown(window.getRacket()), c.racket) << c.name;
        EXPECT_EQ(window.getLevelLabel()->isVisible(), c.level) << c.name;
        EXPECT_EQ(shown(window.getButton(ContextLobsterMachine::kUpgradeButton)), c.upgrade) << c.name;
        EXPECT_EQ(window.getProgressbar()->isVisible(), c.timer) << c.name;
        EXPECT_EQ(window.getTimeLabel()->isVisible(), c.timer) << c.name;
        EXPECT_EQ(window.getImage(1)->isVisible(), c.bubble) << c.name;
    }
    EXPECT_EQ(window.getLevelLabel()->getString(), CCLocalizedString("text_label_level") + "3");
}

TEST_F(ContextLobsterMachineTest, CookingPriceFallsAsTheTimerRunsAndTheRubyButtonGoesAtTheEnd) {
    const int full = config->calculateGemFromTimeOfProduct("product_lobster", 0);
    const int duration = config->getTimeContractItem(5, "product_lobster");
    ASSERT_GT(full, 0);
    ASSERT_GT(duration, 0);
    pool.cookingSince = kNow;
    window.initWithLobsterMachine(machine);
    // The opening shows the full price; each update the share of time left.
    EXPECT_EQ(window.getPriceLabel()->getString(), std::to_string(full));
    // The samples run from the start to one second before the end, the last moment at which the
    // ruby button must still be there.
    for (int elapsed : {0, duration / 4, duration / 2, 3 * duration / 4, duration - 1}) {
        game->currentTime = kNow + elapsed;
        window.onUpdate();
        // The expected price comes from the shared helper, so this compares the label with the
        // helper. The fixed numbers after the loop test the helper itself.
        const int expected = Utility::getRubiWithTime(full, duration, elapsed);
        EXPECT_EQ(window.getPriceLabel()->getString(), std::to_string(expected)) << elapsed;
        EXPECT_NEAR(window.getProgressbar()->getCurrentPercent(), 100.0f * elapsed / duration, 0.01f);
    }
    // With 75 of 100 seconds gone a quarter is left: 10 × 0.25 = 2.5, which comes out as 3.
    EXPECT_EQ(Utility::getRubiWithTime(10, 100, 75), 3);
    EXPECT_TRUE(shown(window.getButton(ContextLobsterMachine::kRubyButton)));

    const float percent = window.getProgressbar()->getCurrentPercent();
    game->currentTime = kNow + duration;
    window.onUpdate();
    EXPECT_FALSE(shown(window.getButton(ContextLobsterMachine::kRubyButton)));
    // The update at the full duration removes the button but leaves the bar where the previous
    // update put it.
    EXPECT_FLOAT_EQ(window.getProgressbar()->getCurrentPercent(), percent);
}

TEST_F(ContextLobsterMachineTest, AFinishedBuildingHasNothingLeftToPay) {
    const LobsterPoolConfig* settings = FishingConfig::share()->getLobsterPoolConfig();
    ASSERT_NE(settings, nullptr);
    pool.state = 3;
    // The start lies one second further back than the building time, so the timer has already run
    // out on opening.
    pool.buildSince = kNow - settings->time - 1;
    window.initWithLobsterMachine(machine);
    EXPECT_FALSE(shown(window.getButton(ContextLobsterMachine::kRubyButton)));
}

TEST_F(ContextLobsterMachineTest, TheLastReadyLobsterDisablesTheRacket) {
    pool.ready = 2;
    window.initWithLobsterMachine(machine);
    ASSERT_TRUE(window.getRacket()->isEnable());
    // With two ready, taking one leaves another, so the racket stays enabled.
    window.checkHarvest(nullptr);
    EXPECT_TRUE(window.getRacket()->isEnable());
    pool.ready = 1;  // the one just taken still counts
    window.checkHarvest(nullptr);
    EXPECT_FALSE(window.getRacket()->isEnable());
}

TEST_F(ContextLobsterMachineTest, ADisabledRacketSaysWhyWhenTouched) {
    // Opens the window and keeps the racket's button id, which is used again after the window is
    // reopened.
    const int racket = [&] {
        window.initWithLobsterMachine(machine);
        return window.getRacket()->id;
    }();
    ASSERT_FALSE(window.getRacket()->isEnable());
    EXPECT_TRUE(window.getRacket()->touchable);

    window.onButtonTouched(racket, nullptr);
    // Nothing is cooking yet, so the idle hint appears. Once cookingSince is set, the same touch
    // gives the other hint, without reopening the window.
    EXPECT_EQ(texts(), std::vector<std::string>{CCLocalizedString("text_warning_harvest_lobster_wait_2")});

    pool.cookingSince = kNow - 5;
    window.onButtonTouched(racket, nullptr);
    EXPECT_EQ(texts().back(), CCLocalizedString("text_warning_harvest_lobster_wait_1"));

    const size_t before = texts().size();
    pool.ready = 1;
    window.initWithLobsterMachine(machine);
    window.onButtonTouched(racket, nullptr);  // enabled: nothing to explain
    EXPECT_EQ(texts().size(), before);
}

TEST_F(ContextLobsterMachineTest, RubySpeedUpPaysOnlyForARequestThatWasSent) {
    const int full = config->calculateGemFromTimeOfProduct("product_lobster", 0);
    pool.cookingSince = kNow;
    window.initWithLobsterMachine(machine);

    // One ruby short of the price: no request goes out and the balance stays, yet the window still
    // closes.
    dataMgr->getMyInfo()->setXu(full - 1);
    window.onButtonRelease(ContextLobsterMachine::kRubyButton, nullptr);
    EXPECT_TRUE(pool.quickProduces.empty());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), full - 1);
    EXPECT_FALSE(window.isVisible());

    window.initWithLobsterMachine(machine);
    dataMgr->getMyInfo()->setXu(100);
    window.onButtonRelease(ContextLobsterMachine::kRubyButton, nullptr);
    ASSERT_EQ(pool.quickProduces.size(), 1u);
    // No time has passed since cooking began, so the full price is asked, for slot 0.
    EXPECT_EQ(pool.quickProduces[0], std::make_pair(0, full));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100 - full);

    // A quick build the pool refuses (it is no longer building) costs nothing.
    pool.cookingSince = 0;
    // State 4 still leads the window to ask for a quick build, but the fake refuses anything
    // except state 3. The request is recorded and the balance stays at 100 minus the earlier
    // price.
    pool.state = 4;
    window.initWithLobsterMachine(machine);
    window.onButtonRelease(ContextLobsterMachine::kRubyButton, nullptr);
    EXPECT_EQ(pool.quickBuilds.size(), 1u);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100 - full);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
