// The general tooltip against the shipped tables: production times, ingredient icons with their
// stock colours, reuse of the icons, and what each kind of tip leaves shown.
#include <cstdlib>
#include <memory>

#include "Gui/BaseButton.h"
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/Image.h"
#include "Gui/TooltipGUI.h"
#include "Gui/TouchTooltipBehavior.h"
#include "GuiTestSupport.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"

using namespace eng;

namespace {

class TooltipTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        // The order matters: the base fixture comes first, then the tables are read, then the data
        // manager is made, and the tooltip that shows their data comes last.
        GuiTest::SetUp();
        config = new Config();
        config->readAllConfig();
        dataMgr = new DataMgr();
        tooltip = std::make_unique<TooltipGUI>();
        tooltip->initWithParent(3, false);
    }
    void TearDown() override {
        // Taken down in the reverse order, so the tooltip goes while the tables and the data
        // manager still exist. The pointers are cleared so that nothing later finds a deleted
        // object through them.
        tooltip.reset();
        delete dataMgr;
        dataMgr = nullptr;
        delete config;
        config = nullptr;
        GuiTest::TearDown();
    }
    std::unique_ptr<TooltipGUI> tooltip;
};

TEST_F(TooltipTest, ProductionTimeIsSlowedThenDiscounted) {
    // The flag makes the time half as long again and the number is a percentage taken off the
    // result: 180 less 36 is 144, and 100 % off leaves 0.
    EXPECT_EQ(TooltipGUI::productionTime("good_egg", false, 0), 120);
    EXPECT_EQ(TooltipGUI::productionTime("good_egg", true, 20), 144);  // 120 x 1.5 = 180, less 20 %
    EXPECT_EQ(TooltipGUI::productionTime("good_egg", true, 100), 0);
    EXPECT_EQ(TooltipGUI::productionTime("ore_gold", false, 0), 0);

    tooltip->showStorageTooltip("good_egg", true, 100);
    EXPECT_TRUE(tooltip->isVisible());
    EXPECT_FALSE(tooltip->getTimeLabel()->isVisible());  // no time left to show
    // The same tooltip is shown again with time left (144), so the label hidden by the call before
    // has to come back.
    tooltip->showStorageTooltip("good_egg", true, 20);
    EXPECT_TRUE(tooltip->getTimeLabel()->isVisible());
    EXPECT_TRUE(tooltip->getTitleLabel()->isVisible());
}

TEST_F(TooltipTest, MachineTooltipShowsEachIngredientWithItsStockAndReusesTheIcons) {
    tooltip->showMachineTooltip("product_cookie", false, 0);  // crop_wheat x 2, good_egg x 1
    EXPECT_TRUE(tooltip->getStoreIcon()->isVisible());
    EXPECT_EQ(tooltip->getIconCounter(), 2);
    ASSERT_NE(tooltip->getHaveLabel("crop_wheat"), nullptr);
    // The stock of wheat is still 0, below the 2 needed, which gives the red of a shortage.
    EXPECT_EQ(tooltip->getHaveLabel("crop_wheat")->getColor(), Color3B(185, 0, 0));
    EXPECT_EQ(tooltip->getNeedLabel("crop_wheat")->getString(), "/2");
    Image* wheat = tooltip->getIngredientIcon("crop_wheat");
    Image* egg = tooltip->getIngredientIcon("good_egg");
    EXPECT_LT(wheat->getPosition().x, egg->getPosition().x);  // key order, one row
    EXPECT_FLOAT_EQ(wheat->getPosition().y, egg->getPosition().y);

    // Five in stock covers the need of 2, so the second showing must refresh both the count and
    // its colour on the icon made by the first.
    dataMgr->addItemInventory("crop_wheat", 5, false);
    tooltip->showMachineTooltip("product_cookie", false, 0);
    EXPECT_EQ(tooltip->getIconCounter(), 2);  // no new icons
    EXPECT_EQ(tooltip->getIngredientIcon("crop_wheat"), wheat);
    EXPECT_EQ(tooltip->getHaveLabel("crop_wheat")->getColor(), Color3B(72, 38, 0));
    EXPECT_EQ(tooltip->getHaveLabel("crop_wheat")->getString(), "5");

    // A storage tip has no ingredients, so it must hide what the machine tip left behind. The
    // icons are hidden and not destroyed, which is why the two pointers can still be asked.
    tooltip->showStorageTooltip("good_egg", false, 0);
    EXPECT_FALSE(tooltip->getStoreIcon()->isVisible());
    EXPECT_FALSE(wheat->isVisible());
    EXPECT_FALSE(egg->isVisible());
}

TEST_F(TooltipTest, WithoutItsFontsTheMachineTooltipShowsTheIngredientIconsAlone) {
    // The package's fonts are in the resolution folder: without it no label can be made.
    FileUtils::getInstance().setSearchPaths({"common"});
    // A tooltip of its own is needed, because the fixture's one was set up while the fonts could
    // still be found. Labels are made during initWithParent(), so the search path has to be
    // narrowed before that call.
    TooltipGUI bare;
    bare.initWithParent(3, false);
    EXPECT_EQ(bare.getTitleLabel(), nullptr);
    // Two ingredients fill a row; the next row is placed under the second one's icon.
    bare.showMachineTooltip("product_cookie", false, 0);
    ASSERT_NE(bare.getIngredientIcon("crop_wheat"), nullptr);
    // The icon exists without its count labels, so code that fills in or lays out an ingredient
    // must cope with null labels.
    EXPECT_EQ(bare.getHaveLabel("crop_wheat"), nullptr);
    EXPECT_TRUE(bare.getIngredientIcon("good_egg")->isVisible());
    // The second showing goes through the reuse of icons, again with no labels to update.
    bare.showMachineTooltip("product_cookie", false, 0);
    EXPECT_EQ(bare.getIconCounter(), 2) << "the icons are reused";
    bare.showStorageTooltip("good_egg", false, 0);
    EXPECT_FALSE(bare.getIngredientIcon("good_egg")->isVisible());
    // FileUtils is one shared instance, so the resolution folder is put back for the tests that
    // run after this one.
    FileUtils::getInstance().setSearchPaths({"common", "960_640"});
}

TEST_F(TooltipTest, BonusTooltipShowsBaseBonusAndTotalAtItsFixedPlace) {
    GUITooltipBonusOrder bonus;
    bonus.initWithParent(3, false);
    // The title holds the base, the description the bonus and the time label the total: 15 % of
    // 200 is 30, which makes 230. The last argument picks the place, 0 for 0.8 of the visible
    // width and 1 for 0.95.
    bonus.showBonusOrderTooltip(200, 15, 0);
    EXPECT_EQ(bonus.getTitleLabel()->getString(), "200");
    EXPECT_EQ(bonus.getDescriptionLabel()->getString(), "+15%");
    EXPECT_EQ(bonus.getTimeLabel()->getString(), "230");
    Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(bonus.getPos().x, visible.width * 0.8f);
    bonus.showBonusOrderTooltip(200, 15, 1);
    EXPECT_FLOAT_EQ(bonus.getPos().x, visible.width * 0.95f);
}

TEST_F(TooltipTest, MachineTooltipOfAPressedItemFollowsItsDrag) {
    guitest::ToolkitHooks hooks;
    // The press finds the tooltip through this hook. It lends out the fixture's tooltip, which the
    // fixture still owns.
    BaseGUI::hooks.tooltip = [this] { return tooltip.get(); };
    guitest::RecordingScreen screen("A");
    screen.initWithParent(2, false);
    screen.hide();
    screen.showWithoutAnimation();
    BaseButton* item = screen.addButton(1, "btn_bg.png");
    item->setPosition(300, 200);
    // The product whose ingredients the tip shows. With isStorage off below, the behaviour opens
    // the machine tip and not the storage one.
    item->itemId = "product_cookie";
    auto* tip = new TouchTooltipBehavior();
    tip->isStorage = false;
    item->addBehavior(tip);

    begin(Point(300, 200));
    EXPECT_TRUE(tooltip->isVisible());
    EXPECT_TRUE(tip->follow);
    Point opened = tooltip->getPos();
    // The button and the finger go to the same point, as in a real drag. The test asks only that
    // the tip has moved from where it opened, not where it stands.
    item->setPosition(500, 260);
    move(Point(500, 260));
    EXPECT_NE(tooltip->getPos(), opened);
    end(Point(500, 260));
    EXPECT_FALSE(tooltip->isVisible());
}

}  // namespace
