// The level and storage bar: the experience text and bar, and the storage indicators that count
// arriving items up to the store's real count.
#include "Game/Hud/GUIExpInfo.h"
#include "Gui/Progressbar.h"
#include "HudFixture.h"

using namespace eng;

namespace {

// Feeds the bar from the player's experience and the inventory's totals, then reads back its
// labels, images and positions. Experience reaches the screen through updateExp, after which the
// progress bar needs frame updates to settle. A storage indicator is opened by its visible call,
// advanced by arrivals and hidden by time, so those tests depend on the order of calls and on the
// seconds stepped between them.
class ExpInfoTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        bar = make<GUIExpInfo>(2, false);
        store = dataMgr->getInventory();
        store->setLevelSilo(1);
        store->setLevelWare(1);
    }
    void TearDown() override {
        bar.reset();
        HudTest::TearDown();
    }
    // Runs 400 updates of 0.025 s, ten seconds in all, so that the bar has stopped moving before
    // its percentage is read.
    float settledPercent() {
        for (int i = 0; i < 400; ++i) bar->onUpdate(0.025f);
        return bar->getProgressBar()->getCurrentPercent();
    }
    bool shown(int image) { return bar->getImage(image)->getVisible(); }
    std::string silo() { return bar->getSiloCount()->getString(); }
    std::string ware() { return bar->getWareCount()->getString(); }

    std::unique_ptr<GUIExpInfo> bar;
    // Borrowed from dataMgr, which the base TearDown deletes.
    Inventory* store = nullptr;
};

TEST_F(ExpInfoTest, ShowsTheLevelAndTheShareOfTheNextLevelWithAFloorOfFivePercent) {
    EXPECT_TRUE(bar->isVisible());
    // The expected texts are written for a level that needs 1200, so the test stops here if the
    // table says otherwise.
    ASSERT_EQ(config->getExpByLevel(49), 1200);
    // addLevel takes a difference: a player at level 1 gets 47 and ends at 48.
    me()->addLevel(48 - me()->getLevel());
    // 150 of 1200 is 12.5 percent. 20 of 1200 is about 1.7 and 0 is nothing, so both are lifted to
    // 5. 1199 gives 99.92, within the 0.1 tolerance of 99.9.
    struct Case {
        int exp;
        const char* text;
        float percent;
    } cases[] = {{150, "150/1.200", 12.5f},
                 {20, "20/1.200", 5.0f},
                 {0, "0/1.200", 5.0f},
                 {1199, "1.199/1.200", 99.9f}};
    for (const Case& c : cases) {
        me()->setExp(c.exp);
        bar->updateExp();
        EXPECT_EQ(bar->getExpText()->getString(), c.text) << c.exp;
        EXPECT_EQ(bar->getLevelLabel()->getString(), "48");
        EXPECT_NEAR(settledPercent(), c.percent, 0.1f) << c.exp;
    }
}

TEST_F(ExpInfoTest, ArrivalsCountTheSiloUpToItsRealCount) {
    int capacity = store->getCapacitySiloStorage();
    std::string of = "/" + std::to_string(capacity);
    // The indicator opens at the store's count of 80, and the store then moves on to 90 as if the
    // items were already in.
    store->setTotalSilo(80);
    bar->visibleSilo();
    EXPECT_TRUE(shown(GUIExpInfo::IMAGE_SILO));
    EXPECT_EQ(silo(), "80" + of);
    store->setTotalSilo(90);
    // Arrivals of 5 give 85 and 90, and the third is held at 90 because the store has no more.
    for (const char* expected : {"85", "90", "90"}) {
        bar->updateTextSilo(5);
        EXPECT_EQ(silo(), expected + of);
    }
    // A second flight keeps the count shown so far.
    bar->visibleSilo();
    EXPECT_EQ(silo(), "90" + of);
}

TEST_F(ExpInfoTest, IndicatorsShareOnePlaceAndHideAfterTheirTime) {
    store->setTotalSilo(12);
    store->setTotalWare(34);
    bar->visibleSilo();
    step(1.0f);
    bar->visibleWare();
    EXPECT_FALSE(shown(GUIExpInfo::IMAGE_SILO));
    EXPECT_TRUE(shown(GUIExpInfo::IMAGE_WARE));
    EXPECT_EQ(ware(), "34/" + std::to_string(store->getCapacityWareStogage()));

    // The station replaces the storage indicator, but the reverse does not hold, as the next
    // visibleWare shows.
    bar->visibleTrainStation();
    EXPECT_FALSE(shown(GUIExpInfo::IMAGE_WARE));
    EXPECT_TRUE(shown(GUIExpInfo::IMAGE_STATION));
    step(1.0f);
    bar->visibleWare();  // does not hide the station
    EXPECT_TRUE(shown(GUIExpInfo::IMAGE_STATION));
    EXPECT_TRUE(shown(GUIExpInfo::IMAGE_WARE));

    // A flight restarts its indicator's time.
    step(2.0f);
    bar->visibleWare();
    // This is 4.4 s after the call before last, the same span that hides the indicator below. It
    // is still shown, so the latest call must have restarted the time.
    step(2.4f);
    EXPECT_TRUE(shown(GUIExpInfo::IMAGE_WARE));
    step(2.0f);
    EXPECT_FALSE(shown(GUIExpInfo::IMAGE_WARE));
    EXPECT_FALSE(shown(GUIExpInfo::IMAGE_STATION));
    // A hidden indicator takes no arrivals.
    bar->updateTextWare(5);
    EXPECT_EQ(ware(), "34/" + std::to_string(store->getCapacityWareStogage()));
}

TEST_F(ExpInfoTest, OnTheMineMapTheStorageTakesTheBarsPlace) {
    Point farm = bar->getPosIconStorage();
    float barHeight = bar->getProgressBar()->getHeight();
    bar->changeInMineMap(true);
    EXPECT_FALSE(bar->getProgressBar()->isVisible());
    EXPECT_FALSE(shown(GUIExpInfo::IMAGE_EXP));
    EXPECT_FALSE(bar->getExpText()->isVisible());
    // With the experience bar gone, the target for flying items moves up by exactly the bar's
    // height.
    EXPECT_EQ(bar->getPosIconStorage(), Point(farm.x, farm.y + barHeight));
    // The image's position is relative to the bar, so the bar's own position is added to compare
    // it with the flight target.
    EXPECT_FLOAT_EQ(bar->getImage(GUIExpInfo::IMAGE_SILO)->getPositionY() + bar->getPos().y,
                    farm.y + barHeight);
    bar->changeInMineMap(false);
    EXPECT_TRUE(bar->getProgressBar()->isVisible());
    // Equality with the first position shows that the shift is undone rather than added up.
    EXPECT_EQ(bar->getPosIconStorage(), farm);
}

}  // namespace
