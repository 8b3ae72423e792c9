// Animals: creation, the idle and walk loop, turning ready, harvest and feeding with their pending
// batched requests, the miss-item answer and the drag colour of a bought animal.
#include <vector>

#include "CoopFixture.h"
#include "Game/Production/net/SendFeedAnimal.h"
#include "Game/Production/net/SendHarvestAnimal.h"
#include "Libs/QELAnimation/Animation.h"
#include "engine/touch/Touch.h"

namespace {

using eng::Point;

using AnimalTest = CoopFixture;

// Creating a model starts nothing: the idle loop begins only once idle() is called, as the
// growing() helper does. That is why the holder must still have no running action here.
TEST_F(AnimalTest, NewAnimalIsIdleAndStillUntilItIsToldToWander) {
    EXPECT_EQ(world->createModel(ModelKind::Animal, "no_such_animal"), nullptr);
    Animal* animal = makeAnimal(Model::kNoAutoId);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->getType(), 1);
    EXPECT_EQ(animal->getState(), 1);
    EXPECT_EQ(animal->getAniState(), ANIMAL_IDLE);
    EXPECT_FALSE(animal->hadAutoId());
    EXPECT_EQ(animal->getAnimation()->getParent(), animal);
    EXPECT_EQ(animal->getHolder()->getNumberOfRunningActions(), 0u);
}

// The hungry movement is shorter than the random start of its loop: the loop must still be playing.
TEST_F(AnimalTest, HungryLoopNeverStopsOnItsLastFrame) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = hungry(coop, 1);
    qel::Animation* playing = animal->getAnimation()->getArmature()->getAnimation();
    // The loop's start is random, so one pass could miss a start beyond the movement's end; thirty
    // passes make a bad one likely to show up.
    for (int i = 0; i < 30; ++i) {
        // The skeleton advances only while it counts as on screen. Without this the completion
        // checks could pass merely because nothing was played.
        inView(animal);
        animal->hungry();
        EXPECT_EQ(animal->getAnimation()->getCurrentAnimationId(), "hungry");
        EXPECT_FALSE(playing->getIsComplete()) << i;
        tick(0.3f);
        EXPECT_FALSE(playing->getIsComplete()) << i;
    }
}

TEST_F(AnimalTest, GrowingAnimalAlternatesIdleAndWalkInsideItsCoop) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    // An age of 0 leaves the full 120 s of growth, and the loop below covers at most 400 x 0.05 =
    // 20 s, so the animal cannot turn ready in the middle of the test.
    Animal* animal = growing(coop, 1, 0);
    EXPECT_NE(animal->getHolder()->getActionByTag(Animal::kTagIdle), nullptr);
    // The chicken idles 2 to 5 s, then walks to a neighbouring free cell.
    bool walked = false, idledAgain = false;
    for (int i = 0; i < 400 && !(walked && idledAgain); ++i) {
        tick(0.05f);
        if (animal->getAniState() == ANIMAL_MOVING) walked = true;
        if (walked && animal->getAniState() == ANIMAL_IDLE) idledAgain = true;
        const Point cell = cellOf(coop, animal);
        // The cell is checked on each frame and not just at the end of a walk, so a path that cuts
        // across the house or the trough fails as well.
        ASSERT_FALSE(coop->isCellCovered(static_cast<int>(cell.x), static_cast<int>(cell.y)))
            << cell.x << "," << cell.y;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(idledAgain);
    // The holder's position is relative to the coop while the animal's own is on the map layer;
    // after walking, the two must still describe the same place.
    expectNear(animal->getPosition(), coop->getPosition() + animal->getHolder()->getPosition());
}

TEST_F(AnimalTest, AnimalWithNowhereToGoIdlesAgain) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    // This covers all 16 cells of the 4 x 4 area. It comes before the animal is added, so the
    // animal is put at the coop's origin and has no free neighbour to walk to.
    coop->setHasObject(Point(0, 0), eng::Size(4, 4));
    Animal* animal = growing(coop, 1, 0);
    const Point at = animal->getPosition();
    // Ending the idle by hand avoids waiting out its random length. With no target the animal must
    // start a new idle; if it started nothing, it would stand still for good.
    animal->finishIdle();
    EXPECT_EQ(animal->getAniState(), ANIMAL_IDLE);
    EXPECT_EQ(animal->getHolder()->getActionByTag(Animal::kTagMove), nullptr);
    EXPECT_NE(animal->getHolder()->getActionByTag(Animal::kTagIdle), nullptr);
    // Six seconds outlast the longest idle of 5 s, so at least one more attempt to walk is made
    // and must also leave the animal in place.
    run(6);
    EXPECT_EQ(animal->getPosition(), at);
}

TEST_F(AnimalTest, ContractEndTurnsItReadyWhereItStands) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = growing(coop, 1, 0);
    animal->finishIdle();  // walking now
    ASSERT_EQ(animal->getAniState(), ANIMAL_MOVING);
    tick(0.1f);
    game->currentTime += 121;  // strictly more than the chicken's 120 s
    tick();
    EXPECT_TRUE(animal->isReadyHarvest());
    EXPECT_EQ(animal->getState(), 2);
    // The walk is cut off rather than allowed to finish, which is why the position read next must
    // not change during the following 5 s.
    EXPECT_EQ(animal->getHolder()->getNumberOfRunningActions(), 0u);
    const Point stopped = animal->getPosition();
    run(5);
    EXPECT_EQ(animal->getPosition(), stopped);
    EXPECT_EQ(coop->getMaxTimeRemainOfAnimal(), Coop::kNoneGrowing);
}

TEST_F(AnimalTest, HarvestStoresTheProductQueuesTheIdAndLeavesItHungry) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* growingOne = growing(coop, 7, 10);
    growingOne->harvest();  // not ready: nothing
    EXPECT_EQ(game->actionBatches.harvestAnimal(), nullptr);

    // ready() backdates the contract by 100000 s and runs one time update, since it is the update
    // that turns an animal ready, not the old start time alone.
    Animal* first = ready(coop, 8);
    Animal* second = ready(coop, 9);
    const int exp = dataMgr->getMyInfo()->getExp();
    first->harvest();
    first->harvest();  // a second drag step over it does nothing
    second->harvest();
    EXPECT_EQ(ware("good_egg"), 2);
    // Two harvests at 2 experience each; the repeated call on the first animal must add neither
    // experience nor an egg.
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 4);
    ASSERT_NE(game->actionBatches.harvestAnimal(), nullptr);
    EXPECT_EQ(game->actionBatches.harvestAnimal()->animalIds, (std::vector<int>{8, 9}));
    EXPECT_EQ(game->actionBatches.harvestAnimal()->animalKinds,
              (std::vector<std::string>{"chicken", "chicken"}));
    EXPECT_TRUE(first->isHungry());
    // The state number stays 2 from ready through hungry and returns to 1 only on feeding, so it
    // cannot tell the two apart; isHungry() and isReadyHarvest() can.
    EXPECT_EQ(first->getState(), 2);
    EXPECT_FALSE(first->hasContract());
    // Hungry after a harvest: no contract checks, it stays hungry however long it waits.
    game->currentTime += 1000;
    run(2);
    EXPECT_TRUE(first->isHungry());
    EXPECT_TRUE(coop->isHasHungryAnimal());
}

TEST_F(AnimalTest, HarvestIntoAFullWarehouseLeavesItReady) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = ready(coop, 1);
    Inventory* inventory = dataMgr->getInventory();
    const int room = inventory->getCapacityWareStogage() - inventory->getCurWareStogage();
    ASSERT_GT(room, 0);
    // Filling exactly the remaining room leaves no place for even one egg. A refused harvest must
    // keep the animal ready and queue no id, or the product would be lost.
    dataMgr->addItemInventory("food_cow", room, false);
    animal->harvest();
    EXPECT_EQ(animal->harvestAuto(), 0);
    EXPECT_TRUE(animal->isReadyHarvest());
    EXPECT_EQ(ware("good_egg"), 0);
    EXPECT_EQ(game->actionBatches.harvestAnimal(), nullptr);
}

TEST_F(AnimalTest, FeedingNeedsHungerFoodAndAServerId) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* bought = hungry(coop, Model::kNoAutoId);
    Animal* loaded = hungry(coop, 21);
    Animal* growingOne = growing(coop, 22, 10);
    guiMgr->contextCoop->setBuyOffer(true);

    // No food: nothing changes, and the offer stays open for the next animal.
    loaded->feed(0);
    EXPECT_TRUE(loaded->isHungry());
    EXPECT_EQ(game->actionBatches.feedAnimal(), nullptr);
    EXPECT_TRUE(guiMgr->contextCoop->hasBuyOffer());

    dataMgr->addItemInventory("food_chicken", 3, false);
    bought->feed(0);  // not confirmed by the server yet
    growingOne->feed(0);
    EXPECT_TRUE(bought->isHungry());
    // Both refused feeds must leave the stock alone: the unconfirmed animal has no id to send, and
    // the growing one is not hungry.
    EXPECT_EQ(ware("food_chicken"), 3);

    loaded->feed(0);
    EXPECT_EQ(ware("food_chicken"), 2);
    EXPECT_EQ(loaded->getAniState(), ANIMAL_IDLE);
    EXPECT_EQ(loaded->getState(), 1);
    ASSERT_TRUE(loaded->hasContract());
    EXPECT_EQ(loaded->getContract()->getStartTime(), game->currentTime);
    EXPECT_EQ(loaded->getContract()->getContractTime(), 120);
    EXPECT_FALSE(guiMgr->contextCoop->hasBuyOffer());
    ASSERT_NE(game->actionBatches.feedAnimal(), nullptr);
    // The two lists run in parallel: entry i of the ids belongs to entry i of the ruby flags, so
    // both must grow together.
    EXPECT_EQ(game->actionBatches.feedAnimal()->animalIds, std::vector<int>{21});
    EXPECT_EQ(game->actionBatches.feedAnimal()->boughtWithRuby, std::vector<bool>{false});

    // The placement reply arrives: now it can be fed, with food bought through the dialog.
    coop->setAutoIdAnimal(23);
    // The argument 1 marks the food as bought and ends up as true in the ruby list. The id 23 went
    // to this animal because it was the only one in the coop still without one.
    bought->feed(1);
    EXPECT_EQ(game->actionBatches.feedAnimal()->animalIds, (std::vector<int>{21, 23}));
    EXPECT_EQ(game->actionBatches.feedAnimal()->boughtWithRuby, (std::vector<bool>{false, true}));
}

TEST_F(AnimalTest, MissingFoodIsOfferedOnceAndForgottenWithTheFarm) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = hungry(coop, 1);
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    animal->feed(0);  // the coop window offers nothing to buy
    EXPECT_EQ(dialog->getListener(), nullptr);
    guiMgr->contextCoop->setBuyOffer(true);
    animal->feed(0);
    EXPECT_EQ(dialog->getListener(), static_cast<EventMissItemListener*>(animal));
    EXPECT_TRUE(dialog->isVisible());
    // The farm goes while the dialog is open: the animal is dropped, and the dialog with it.
    world->clean();
    // The listener must be cleared along with the animal, otherwise an answer given in the dialog
    // would reach an animal that no longer exists.
    step();
    EXPECT_EQ(dialog->getListener(), nullptr);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AnimalTest, AnAnimalDroppedAfterTheSceneEndedLeavesTheDialogAlone) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = hungry(coop, 1);
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    guiMgr->contextCoop->setBuyOffer(true);
    animal->feed(0);
    ASSERT_EQ(dialog->getListener(), static_cast<EventMissItemListener*>(animal));
    // At exit the scene goes first, and the dialog's nodes with it; the farm goes after.
    eng::Director::getInstance()->end();
    step();
    ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
    // The farm is deleted here to get the exit order. Both pointers are then set to null because
    // TearDown deletes the world too, and deleting null does nothing.
    delete world;
    game->world = nullptr;
    world = nullptr;
    EXPECT_EQ(dialog->getListener(), nullptr);
}

TEST_F(AnimalTest, BoughtFoodFeedsAndSendsAtOnce) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = hungry(coop, 31);
    // A second animal's harvest leaves another request pending, to show that bought food sends the
    // waiting harvests as well as the feeding.
    Animal* other = ready(coop, 32);
    other->harvest();
    ASSERT_NE(game->actionBatches.harvestAnimal(), nullptr);
    dataMgr->addItemInventory("food_chicken", 1, false);  // what the dialog added
    animal->onDoMissItemListener({{"food_chicken", 1}});
    EXPECT_FALSE(animal->isHungry());
    EXPECT_EQ(ware("food_chicken"), 0);
    // No pending batch means it was sent, since the animal was fed; a plain feed() would have left
    // its id waiting here.
    EXPECT_EQ(game->actionBatches.feedAnimal(), nullptr);
    EXPECT_EQ(game->actionBatches.harvestAnimal(), nullptr);
}

TEST_F(AnimalTest, FedAnimalGrowsAgainAndTurnsReadyAfterItsTime) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = ready(coop, 41);
    animal->harvest();
    dataMgr->addItemInventory("food_chicken", 1, false);
    animal->feed(0);
    EXPECT_EQ(coop->getMaxTimeRemainOfAnimal(), 120);
    EXPECT_EQ(coop->getPetContrating(), animal);
    // The end is a strict comparison: 120 s after feeding the animal still grows, and at 121 s it
    // is ready.
    game->currentTime += 120;
    tick();
    EXPECT_FALSE(animal->isReadyHarvest());  // at exactly its time it has not finished
    game->currentTime += 1;
    tick();
    EXPECT_TRUE(animal->isReadyHarvest());
}

TEST_F(AnimalTest, HeldAnimalIsWhiteOnlyOverACoopOfItsKind) {
    // The coop's origin is (2, 2) and its area 4 x 4, so it spans tiles 2 to 6 on both axes: (3.5,
    // 4.5) lies inside and (12.5, 12.5) outside.
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* chicken = makeAnimal(Model::kNoAutoId);
    Animal* cow = makeAnimal(Model::kNoAutoId, "cow");
    eng::Director* director = eng::Director::getInstance();
    auto dragTo = [&](Animal* animal, const Point& tile) {
        // A touch carries screen points, so the tile is turned into a GL point, shifted by the
        // visible origin, and then into the UI point the touch also needs.
        const Point gl = world->getMapLayer()->logicToScreen(tile) + director->getVisibleOrigin();
        eng::Touch touch(0);
        touch.setTouchInfo(gl, director->convertToUI(gl));
        animal->onMovingModel(&touch);
        return animal->getAnimation()->getColor();
    };
    const Point inside(3.5f, 4.5f);
    EXPECT_EQ(dragTo(chicken, inside), eng::Color3B(255, 255, 255));
    // The logic position is derived from the touch's screen point, so the expected value makes the
    // same round trip instead of being compared with the tile itself.
    EXPECT_EQ(chicken->getPosLogic(),
              world->getMapLayer()->screenToLogic(world->getMapLayer()->logicToScreen(inside)));
    EXPECT_EQ(chicken->getPosition(), world->getMapLayer()->logicToLocation(inside));
    EXPECT_EQ(dragTo(cow, inside), eng::Color3B(89, 0, 0));
    // The chicken was white a moment ago, so this also shows that the colour is worked out again
    // on each move.
    EXPECT_EQ(dragTo(chicken, Point(12.5f, 12.5f)), eng::Color3B(89, 0, 0));
}

}  // namespace
