// The coop window: it opens only over a coop with animals, shows the harvest item only while an animal
// is ready, hides it when a harvest drag took the last one, and offers to buy food until an animal has
// been fed.
#include <gtest/gtest.h>

#include "Game/Context/ContextCoop.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "GuiTestSupport.h"
#include "production_animals/CoopFixture.h"

namespace {

class ContextCoopTest : public CoopFixture {
  protected:
    void SetUp() override {
        CoopFixture::SetUp();
        for (int n = 1; n <= 5; ++n)
            guitest::addFrame("context/imageContext" + std::to_string(n) + ".png", 100 * n, 80 + 10 * n);
        window = guiMgr->contextCoop;
        window->initWithParent(2, false);
        coop = placeCoop();
        ASSERT_NE(coop, nullptr);
        world->setCurForcusModel(coop);
    }
    void TearDown() override {
        world->setCurForcusModel(nullptr);
        CoopFixture::TearDown();
    }
    bool shown(const std::string& item) {
        BaseButton* button = window->getBtnItemById(item);
        return button && button->getVisible();
    }
    itemContext harvestItem() { return window->getItemContextControl("harvest_chicken_habitat"); }

    ContextCoop* window = nullptr;
    Coop* coop = nullptr;
};

TEST_F(ContextCoopTest, AnEmptyCoopOpensNoWindow) {
    window->setBuyOffer(false);
    window->initWithCoop(coop);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->hasBuyOffer());
}

TEST_F(ContextCoopTest, TheHarvestItemShowsOnlyWhileAnAnimalIsReady) {
    growing(coop, 1, 10);
    window->initWithCoop(coop);
    ASSERT_TRUE(window->isVisible());
    const std::vector<itemContext>& items = window->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, config->getTypeFoodByIdCoop("chicken_habitat"));
    EXPECT_EQ(items[0].action, 2002);
    EXPECT_EQ(items[1].id, "harvest_chicken_habitat");
    EXPECT_EQ(items[1].action, 2001);
    EXPECT_EQ(window->getTabCount(), 1);
    EXPECT_TRUE(shown(items[0].id));
    EXPECT_FALSE(shown("harvest_chicken_habitat"));

    Animal* ripe = ready(coop, 2);
    window->hide();
    window->initWithCoop(coop);
    EXPECT_TRUE(shown("harvest_chicken_habitat"));

    // A harvest drag that took the last ready animal hides the item when the finger lifts.
    ripe->harvest();
    window->doReleaseItem(nullptr, harvestItem());
    EXPECT_FALSE(shown("harvest_chicken_habitat"));
    // While a ready animal is left the item stays.
    ready(coop, 3);
    window->hide();
    window->initWithCoop(coop);
    window->doReleaseItem(nullptr, harvestItem());
    EXPECT_TRUE(shown("harvest_chicken_habitat"));
}

TEST_F(ContextCoopTest, FoodIsOfferedForSaleUntilTheFirstAnimalIsFed) {
    Animal* first = hungry(coop, 1);
    Animal* second = hungry(coop, 2);
    MapLayer* map = world->getMapLayer();
    first->setPositionInHabitat(map->TileToPoint(eng::Point(2.3f, 3.3f)));
    second->setPositionInHabitat(map->TileToPoint(eng::Point(0.3f, 3.3f)));
    const std::string food = config->getTypeFoodByIdCoop("chicken_habitat");

    window->initWithCoop(coop);
    coop->onButtonDrag(onAnimal(first) - coop->getPosition(), 2002, "");
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    guiMgr->infoItemMiss->hide();

    dataMgr->addItemInventory(food, 1, false);
    coop->onButtonDrag(onAnimal(first) - coop->getPosition(), 2002, "");
    EXPECT_FALSE(first->isHungry());
    EXPECT_FALSE(window->hasBuyOffer());
    coop->onButtonDrag(onAnimal(second) - coop->getPosition(), 2002, "");
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());

    window->hide();
    window->initWithCoop(coop);
    EXPECT_TRUE(window->hasBuyOffer());
    coop->onButtonDrag(onAnimal(second) - coop->getPosition(), 2002, "");
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
}

}  // namespace
