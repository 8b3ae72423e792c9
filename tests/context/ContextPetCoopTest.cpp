// The pet-house window: the whistle before the food, and the food item shown only while a tray of the
// house is empty, at opening and after a food release.
#include <gtest/gtest.h>

#include "Game/Context/ContextMgr.h"
#include "Game/Context/ContextPetCoop.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "GuiTestSupport.h"
#include "production_pets/PetFixture.h"

namespace {

class ContextPetCoopTest : public PetFixture {
  protected:
    void SetUp() override {
        PetFixture::SetUp();
        for (int n = 1; n <= 5; ++n)
            guitest::addFrame("context/imageContext" + std::to_string(n) + ".png", 100 * n, 80 + 10 * n);
        guiMgr->contextMgr = std::make_unique<ContextMgr>();
        window.initWithParent(2, false);
        home = house(10, 10);
        ASSERT_NE(home, nullptr);
        ASSERT_NE(pet(home, 1), nullptr);
        world->setCurForcusModel(home);
        farAway = new eng::Touch(1);
        farAway->setTouchInfo(eng::Point(-500, -500), eng::Point(-500, 1140));
    }
    void TearDown() override {
        farAway->release();
        world->setCurForcusModel(nullptr);
        guiMgr->contextMgr = nullptr;
        PetFixture::TearDown();
    }
    bool foodShown() {
        BaseButton* button = window.getBtnItemById(kFood);
        return button && button->getVisible();
    }

    ContextPetCoop window;
    PetCoop* home = nullptr;
    eng::Touch* farAway = nullptr;
};

TEST_F(ContextPetCoopTest, OffersTheWhistleAndTheFoodOnOneTab) {
    window.initWithPetCoop(home);
    ASSERT_TRUE(window.isVisible());
    const std::vector<itemContext>& items = window.getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, std::string("callPet_") + kHouse);
    EXPECT_EQ(items[0].icon, "context/iconCallPet.png");
    EXPECT_EQ(items[0].action, 2007);
    EXPECT_EQ(items[1].id, kFood);
    EXPECT_EQ(items[1].action, 2008);
    EXPECT_EQ(window.getTabCount(), 1);
    EXPECT_TRUE(foodShown());
}

TEST_F(ContextPetCoopTest, TheFoodItemHidesWhenEveryTrayIsFull) {
    window.initWithPetCoop(home);
    ASSERT_TRUE(foodShown());
    home->processPutFood();  // the server confirmed the portion: the only tray is full
    ASSERT_FALSE(home->canPushFood());
    // A release away from the house puts nothing in, but the item follows the trays.
    window.doReleaseItem(farAway, window.getItemContextControl(kFood));
    EXPECT_FALSE(foodShown());
    // Each opening decides again from the trays.
    window.hide();
    window.initWithPetCoop(home);
    EXPECT_FALSE(foodShown());
}

}  // namespace
