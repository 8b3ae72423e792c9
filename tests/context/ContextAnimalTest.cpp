// The event-animal window: its one food item with the owned and required counts, and feeding by drag
// only onto the focused animal when it can eat and the player has the keys.
#include <gtest/gtest.h>

#include <string>

#include "Game/Context/ContextAnimal.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "GuiTestSupport.h"
#include "Utility/LabelBM.h"
#include "world/WorldFixture.h"

namespace {

// Opens the window on a scripted animal and drives it through the calls the game would make:
// opening, dragging the item button, refreshing. What the window shows comes from the food entry
// and key count in the shared AnimalManager and from the player's inventory, so a test changes
// those and then reopens or refreshes. Feeding also depends on the world's focused model, which
// the fixture sets to the fake animal. The fake answers from plain fields and counts its feedings.
class FakeEventAnimal : public EventAnimal {
  public:
    bool canEat() override { return hungry; }
    void feed() override { ++fed; }
    bool isTouched(eng::Touch*) override { return touched; }
    bool hungry = true;
    bool touched = true;
    int fed = 0;
};

class ContextAnimalTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        guitest::addFrame("context/imageContext1.png", 100, 90);
        AnimalManager::share()->setKey(10);
        // The entry asks for 10 keys and 3 bamboo. SetUp gives exactly 10 keys, so feeding is
        // affordable by default and one key fewer is enough to refuse it.
        AnimalManager::share()->setFoodRequire("panda", {"panda", 10, "bamboo", 3});
        window.initWithParent(2, false);
        animal = new FakeEventAnimal();  // autoreleased: kept for the test
        animal->retain();
        animal->init(32, "panda");
        animal->setPosLogic(eng::Point(20, 20));
        world->setCurForcusModel(animal);
    }
    void TearDown() override {
        // The focus is cleared before the release, so the world no longer points at the animal
        // when the fixture gives up its reference.
        world->setCurForcusModel(nullptr);
        AnimalManager::share()->setKey(0);
        animal->release();
        WorldFixture::TearDown();
    }
    bool ownedIsRed() { return window.getOwnedLabel()->getColor() == eng::Color3B(255, 0, 0); }

    ContextAnimal window;
    FakeEventAnimal* animal = nullptr;
};

TEST_F(ContextAnimalTest, ShowsTheFoodWithOwnedAgainstRequired) {
    EXPECT_FALSE(window.isVisible());
    window.initWithEventAnimal(animal);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.getItem().id, "bamboo");
    EXPECT_EQ(window.getItem().icon, "product/bamboo.png");
    EXPECT_EQ(window.getOwnedLabel()->getString(), "0");
    EXPECT_EQ(window.getRequiredLabel()->getString(), "/3");
    EXPECT_TRUE(ownedIsRed());

    // Enough food: a fresh badge in the normal colour.
    for (int stock : {3, 4}) {
        // Adds the difference to the current stock: 3 from nothing, then 1 more to reach 4. A
        // stock of 3 is the boundary, where owned equals required and must not be red.
        dataMgr->addItemInventory("bamboo", stock - dataMgr->getInventory()->getNumByType("bamboo"), false);
        window.hide();
        window.initWithEventAnimal(animal);
        EXPECT_EQ(window.getOwnedLabel()->getString(), std::to_string(stock));
        EXPECT_FALSE(ownedIsRed()) << stock;
    }
}

TEST_F(ContextAnimalTest, AnAnimalTheEventDoesNotListGetsAnEmptyItem) {
    auto* stranger = new FakeEventAnimal();
    stranger->retain();
    stranger->init(32, "unlisted");
    window.initWithEventAnimal(stranger);
    EXPECT_TRUE(window.isVisible());
    // The panda entry from SetUp must not show up for another animal's name.
    EXPECT_EQ(window.getItem().id, "");
    EXPECT_EQ(window.getRequiredLabel()->getString(), "/0");
    stranger->release();
}

TEST_F(ContextAnimalTest, DragFeedsOnlyAHungryFocusedEventAnimalUnderTheFinger) {
    struct Case {
        const char* name;
        bool touched, hungry, focusIsAnimal;
        int keys;
        bool hides;
        int fed;
    };
    // The first row meets every condition and each later row breaks one. A failed touch, hunger or
    // focus check leaves the window open, while too few keys closes it without feeding.
    const Case cases[] = {
        {"feeds", true, true, true, 10, true, 1},
        {"not under the finger", false, true, true, 10, false, 0},
        {"still eating", true, false, true, 10, false, 0},
        {"another kind of model", true, true, false, 10, false, 0},
        {"nine keys", true, true, true, 9, true, 0},
    };
    auto* other = new FakeEventAnimal();
    other->retain();
    // This model also answers hungry and touched, so those answers cannot be what refuses the
    // feeding.
    other->init(2, "field");
    for (const Case& c : cases) {
        // One animal serves all rows, so its counter restarts to keep the expected number per row.
        animal->fed = 0;
        animal->touched = c.touched;
        animal->hungry = c.hungry;
        AnimalManager::share()->setKey(c.keys);
        world->setCurForcusModel(c.focusIsAnimal ? animal : other);
        window.hide();
        window.initWithEventAnimal(animal);
        window.onButtonDrag(ContextAnimal::kItemButton, nullptr);
        EXPECT_EQ(!window.isVisible(), c.hides) << c.name;
        EXPECT_EQ(animal->fed, c.fed) << c.name;
    }
    // Other buttons are not the item.
    AnimalManager::share()->setKey(10);
    world->setCurForcusModel(animal);
    window.initWithEventAnimal(animal);
    window.onButtonDrag(7, nullptr);
    EXPECT_TRUE(window.isVisible());
    other->release();
}

TEST_F(ContextAnimalTest, AFeedingAnswerRedrawsOnlyAShownWindow) {
    window.initWithEventAnimal(animal);
    AnimalManager::share()->setFoodRequire("panda", {"panda", 10, "carrot", 7});
    // The refresh reads the manager's entry again, turning bamboo 3 into carrot 7 without
    // reopening.
    window.refreshItem("", 0);
    EXPECT_EQ(window.getItem().id, "carrot");
    EXPECT_EQ(window.getRequiredLabel()->getString(), "/7");

    window.hide();
    AnimalManager::share()->setFoodRequire("panda", {"panda", 10, "apple", 2});
    window.refreshItem("", 0);
    EXPECT_FALSE(window.isVisible());
    // The hidden window keeps the carrot, although the manager now names the apple.
    EXPECT_EQ(window.getItem().id, "carrot");
}

}  // namespace
