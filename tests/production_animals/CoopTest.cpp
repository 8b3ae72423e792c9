// Coops: the habitat's sprites and grid, adopting and admitting animals, their places and walk
// targets, the placement reply, the whole-coop queries, drags, the ambient sound, moving and pooling.
#include <set>
#include <utility>
#include <vector>

#include "CoopFixture.h"
#include "Game/MapObject.h"
#include "Game/Production/net/SendFeedAnimal.h"

namespace {

using eng::Point;
using eng::Size;

using CoopTest = CoopFixture;

std::set<std::pair<int, int>> cellsOf(const std::vector<Point>& tiles) {
    std::set<std::pair<int, int>> cells;
    for (const Point& p : tiles) cells.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    return cells;
}

TEST_F(CoopTest, BuildsTheHabitatAndFailsWithoutOne) {
    EXPECT_EQ(world->createModel(ModelKind::Coop, "no_such_habitat"), nullptr);
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    EXPECT_EQ(coop->getArea(), Size(4, 4));
    EXPECT_EQ(coop->getMaxPet(), 5);
    EXPECT_EQ(coop->getcurrentPet(), 0);
    ASSERT_EQ(coop->getObjectList().size(), 3u);  // pasture, house, trough
    EXPECT_EQ(coop->getObjectList()[0], coop->getGround());
    // The sprites are the coop's siblings on the map layer, at their tiles from the coop's position.
    for (MapObject* sprite : coop->getObjectList()) EXPECT_EQ(sprite->getParent(), world->getMapLayer());
    const Point trough = coop->getObjectList()[2]->getPosition() - coop->getPosition();
    EXPECT_EQ(trough, world->getMapLayer()->TileToPoint(Point(3, 0)));
    // Free cells, column by column: everything but the house (0..1, 0..1) and the trough (3, 0).
    const std::vector<Point> free = coop->getAvailableTile();
    ASSERT_EQ(free.size(), 11u);
    EXPECT_EQ(free.front(), Point(0, 2));
    EXPECT_EQ(free[2], Point(1, 2));
    EXPECT_EQ(free.back(), Point(3, 3));
    EXPECT_TRUE(coop->isCellCovered(3, 0));
    EXPECT_FALSE(coop->isCellCovered(2, 0));
}

TEST_F(CoopTest, CoveringStaysInsideTheArea) {
    struct Case {
        Point tile;
        Size size;
        std::vector<std::pair<int, int>> covered;  // newly covered cells
    };
    const Case cases[] = {
        {Point(2, 2), Size(1, 1), {{2, 2}}},
        {Point(2, 2), Size(2, 1), {{2, 2}, {3, 2}}},  // wider than tall covers its whole width
        {Point(3, 3), Size(2, 2), {{3, 3}}},          // reaching past the corner
        {Point(-1, 2), Size(2, 1), {{0, 2}}},         // starting left of the area
        {Point(9, 9), Size(3, 3), {}},
        {Point(2, 2), Size(0, 3), {}},
    };
    float x = -14;
    for (const Case& c : cases) {
        Coop* coop = placeCoop(x, 10, 900 + static_cast<int>(x));
        x += 5;
        ASSERT_NE(coop, nullptr);
        const auto before = cellsOf(coop->getAvailableTile());
        coop->setHasObject(c.tile, c.size);
        const auto after = cellsOf(coop->getAvailableTile());
        std::set<std::pair<int, int>> gone;
        for (const auto& cell : before) {
            if (!after.count(cell)) gone.insert(cell);
        }
        const std::set<std::pair<int, int>> expected(c.covered.begin(), c.covered.end());
        EXPECT_EQ(gone, expected) << c.tile.x << "," << c.tile.y << " " << c.size.width << "x"
                                  << c.size.height;
    }
}

TEST_F(CoopTest, AdoptedAnimalKeepsAFreeDropCellOrLandsOnAFreeOne) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    MapLayer* map = world->getMapLayer();
    // Dropped on the free cell (2, 3): it stays where it was dropped.
    Animal* dropped = makeAnimal(1);
    const Point at = coop->getPosition() + map->TileToPoint(Point(2.5f, 3.5f));
    dropped->setPosition(at);
    EXPECT_TRUE(coop->addAnimal(dropped));
    EXPECT_EQ(dropped->getPosition(), at);
    EXPECT_EQ(dropped->getCoop(), coop);
    EXPECT_EQ(dropped->getPosLogicCoop(), coop->getPosLogic());
    // Dropped on the house, and loaded with no position: both land on free cells.
    Animal* onHouse = makeAnimal(2);
    onHouse->setPosition(coop->getPosition() + map->TileToPoint(Point(0.5f, 0.5f)));
    coop->addAnimal(onHouse);
    Animal* loaded = makeAnimal(3);
    coop->addAnimal(loaded);
    const auto free = cellsOf(coop->getAvailableTile());
    for (Animal* animal : {onHouse, loaded}) {
        const Point cell = cellOf(coop, animal);
        EXPECT_TRUE(free.count({static_cast<int>(cell.x), static_cast<int>(cell.y)}))
            << cell.x << "," << cell.y;
        expectNear(animal->getHolder()->getPosition(), animal->getPosition() - coop->getPosition());
    }
    EXPECT_EQ(coop->getcurrentPet(), 3);
}

TEST_F(CoopTest, CoopWithoutFreeCellsPutsItsAnimalsAtItsOrigin) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    coop->setHasObject(Point(0, 0), Size(4, 4));
    ASSERT_TRUE(coop->getAvailableTile().empty());
    Animal* animal = makeAnimal(1);
    coop->addAnimal(animal);
    EXPECT_EQ(animal->getPosition(), coop->getPosition());
    coop->arrangeAnimal();
    EXPECT_EQ(animal->getPosition(), coop->getPosition());
    EXPECT_EQ(coop->getRandomValidPos(Point(3, 4)), Point(3, 4));
}

TEST_F(CoopTest, AdmitsOnlyItsKindWhileItHasRoomAndItsServerId) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* chicken = makeAnimal(-1);
    Animal* cow = makeAnimal(-1, "cow");
    ASSERT_NE(cow, nullptr);
    EXPECT_TRUE(coop->canAddAnimal(chicken));
    EXPECT_FALSE(coop->canAddAnimal(cow));
    EXPECT_TRUE(coop->canContainTypePet("chicken"));
    EXPECT_FALSE(coop->canContainTypePet("cow"));
    EXPECT_TRUE(coop->canFeedPetWithFood("food_chicken"));
    EXPECT_FALSE(coop->canFeedPetWithFood("food_cow"));
    coop->setAutoId(Model::kNoAutoId);  // placed, not yet confirmed
    EXPECT_FALSE(coop->canAddAnimal(chicken));
    coop->setAutoId(900);
    for (int i = 0; i < 5; ++i) coop->addAnimal(makeAnimal(10 + i));
    EXPECT_TRUE(coop->isFullPet());
    EXPECT_FALSE(coop->canAddAnimal(chicken));
}

// Several animals bought in a row each wait for their own placement reply.
TEST_F(CoopTest, PlacementReplyNamesOneUnconfirmedAnimalAtATime) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* loaded = makeAnimal(40);
    coop->addAnimal(loaded);
    Animal* first = makeAnimal(Model::kNoAutoId);
    Animal* second = makeAnimal(Model::kNoAutoId);
    coop->addAnimal(first);
    coop->addAnimal(second);
    coop->setAutoIdAnimal(501);
    EXPECT_EQ(loaded->getAutoId(), 40);
    EXPECT_EQ(first->getAutoId(), 501);
    EXPECT_EQ(second->getAutoId(), Model::kNoAutoId);
    coop->setAutoIdAnimal(502);
    EXPECT_EQ(second->getAutoId(), 502);
    coop->setAutoIdAnimal(503);  // nobody waits: nothing changes
    EXPECT_EQ(first->getAutoId(), 501);
    EXPECT_EQ(second->getAutoId(), 502);
}

TEST_F(CoopTest, ArrangeGivesDistinctFreeCellsAndLeavesTheRestWhenCellsRunOut) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    std::vector<Animal*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(makeAnimal(i + 1));
        coop->addAnimal(five.back());
    }
    coop->arrangeAnimal();
    std::set<std::pair<int, int>> taken;
    const auto free = cellsOf(coop->getAvailableTile());
    for (Animal* animal : five) {
        const Point cell = cellOf(coop, animal);
        const std::pair<int, int> key{static_cast<int>(cell.x), static_cast<int>(cell.y)};
        EXPECT_TRUE(free.count(key));
        EXPECT_TRUE(taken.insert(key).second) << "two animals in " << key.first << "," << key.second;
    }

    // Two free cells, (3, 2) and (3, 3), for four animals: the first two take them, in list order since
    // the last cell is picked only when it is the only one left; the other two stay where they were.
    Coop* small = placeCoop(10, 10, 901);
    ASSERT_NE(small, nullptr);
    small->setHasObject(Point(0, 0), Size(4, 2));
    small->setHasObject(Point(0, 2), Size(3, 2));
    ASSERT_EQ(small->getAvailableTile().size(), 2u);
    std::vector<Animal*> four;
    for (int i = 0; i < 4; ++i) {
        four.push_back(makeAnimal(20 + i));
        small->addAnimal(four.back());
    }
    const Point third = four[2]->getPosition(), fourth = four[3]->getPosition();
    small->arrangeAnimal();
    EXPECT_EQ(cellOf(small, four[0]), Point(3, 2));
    EXPECT_EQ(cellOf(small, four[1]), Point(3, 3));
    EXPECT_EQ(four[2]->getPosition(), third);
    EXPECT_EQ(four[3]->getPosition(), fourth);
}

TEST_F(CoopTest, WalkTargetIsAFreeNeighbourCellWithoutAnimalOrTheSamePoint) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    MapLayer* map = world->getMapLayer();
    auto put = [&](Animal* animal, float x, float y) {
        animal->setPositionInHabitat(map->TileToPoint(Point(x + 0.5f, y + 0.5f)));
    };
    Animal* walker = makeAnimal(1);
    coop->addAnimal(walker);
    put(walker, 3, 3);  // corner: neighbours (2, 2), (2, 3), (3, 2)
    const std::set<std::pair<int, int>> around{{2, 2}, {2, 3}, {3, 2}};
    EXPECT_EQ(cellsOf(coop->getTileAround(Point(3, 3))), around);
    for (int i = 0; i < 20; ++i) {
        const Point target = map->PointToTile(coop->getRandomValidPos(walker->getHolder()->getPosition()));
        EXPECT_TRUE(around.count({static_cast<int>(target.x), static_cast<int>(target.y)}));
    }
    // Every neighbour taken by another animal: the walk target is the animal's own point.
    for (auto [x, y] : around) {
        Animal* other = makeAnimal(10 + x * 4 + y);
        coop->addAnimal(other);
        put(other, static_cast<float>(x), static_cast<float>(y));
    }
    EXPECT_TRUE(coop->getTileAround(Point(3, 3)).empty());
    const Point own = walker->getHolder()->getPosition();
    EXPECT_EQ(coop->getRandomValidPos(own), own);
}

TEST_F(CoopTest, WholeCoopQueriesLookAtTheCountedAnimals) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    EXPECT_EQ(coop->getMaxTimeRemainOfAnimal(), Coop::kNoneGrowing);
    EXPECT_EQ(coop->getPetContrating(), nullptr);
    EXPECT_FALSE(coop->isHasHungryAnimal());
    EXPECT_FALSE(coop->isHasReadyHarvestAnimal());
    EXPECT_EQ(coop->harvestCoopAuto(), 0);
    EXPECT_EQ(coop->autoFeedPet(), 0);

    // The chicken grows in 120 s.
    Animal* early = growing(coop, 1, 100);  // 20 s left
    growing(coop, 2, 30);                   // 90 s left
    hungry(coop, 3);
    ready(coop, 4);
    EXPECT_EQ(coop->getMaxTimeRemainOfAnimal(), 90);
    EXPECT_EQ(coop->getPetContrating(), early);
    EXPECT_TRUE(coop->isHasHungryAnimal());
    EXPECT_TRUE(coop->isHasReadyHarvestAnimal());
    // Only as many animals as the coop counts are looked at.
    coop->setcurrentPet(1);
    EXPECT_EQ(coop->getMaxTimeRemainOfAnimal(), 20);
    EXPECT_FALSE(coop->isHasHungryAnimal());
    EXPECT_FALSE(coop->isHasReadyHarvestAnimal());
}

TEST_F(CoopTest, AutoPlayHarvestsTheReadyAndCountsTheHungryLeftUnfed) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    ready(coop, 1);
    ready(coop, 2);
    growing(coop, 3, 10);
    Animal* fed = hungry(coop, 4);
    Animal* unconfirmed = hungry(coop, 5);
    unconfirmed->setAutoId(Model::kNoAutoId);
    EXPECT_EQ(coop->harvestCoopAuto(), 2);  // one egg each
    EXPECT_EQ(dataMgr->getInventory()->getNumWare("good_egg"), 2);
    // No food at all: all four hungry animals stay unfed.
    EXPECT_EQ(coop->autoFeedPet(), 4);
    dataMgr->addItemInventory("food_chicken", 10, false);
    // Food for all, but the bought animal has no server id yet.
    EXPECT_EQ(coop->autoFeedPet(), 1);
    EXPECT_FALSE(fed->isHungry());
    EXPECT_TRUE(unconfirmed->isHungry());
    EXPECT_EQ(ware("food_chicken"), 7);
}

TEST_F(CoopTest, DraggedFoodFeedsOnlyHungryAnimalsUnderTheFinger) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    dataMgr->addItemInventory("food_chicken", 5, false);
    Animal* target = hungry(coop, 1);
    Animal* elsewhere = hungry(coop, 2);
    Animal* growingOne = growing(coop, 3, 10);
    MapLayer* map = world->getMapLayer();
    target->setPositionInHabitat(map->TileToPoint(Point(2.3f, 3.3f)));
    elsewhere->setPositionInHabitat(map->TileToPoint(Point(0.3f, 3.3f)));
    growingOne->setPositionInHabitat(map->TileToPoint(Point(2.3f, 3.3f)));
    ASSERT_TRUE(target->containPoint(onAnimal(target)));
    ASSERT_FALSE(elsewhere->containPoint(onAnimal(target)));
    const long long startBefore = growingOne->getContract()->getStartTime();

    for (int i = 0; i < 3; ++i) coop->onButtonDrag(onAnimal(target) - coop->getPosition(), 2002, "");
    EXPECT_FALSE(target->isHungry());
    EXPECT_TRUE(elsewhere->isHungry());
    EXPECT_EQ(growingOne->getContract()->getStartTime(), startBefore);
    EXPECT_EQ(ware("food_chicken"), 4);
    ASSERT_NE(game->actionBatches.feedAnimal(), nullptr);
    EXPECT_EQ(game->actionBatches.feedAnimal()->animalIds, std::vector<int>{1});
    // Another code does nothing.
    coop->onButtonDrag(onAnimal(elsewhere) - coop->getPosition(), 2007, "");
    EXPECT_TRUE(elsewhere->isHungry());
}

// A drag over more animals than one request holds sends the full request and starts another.
TEST_F(CoopTest, FeedingBeyondOneRequestStartsAnother) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    dataMgr->addItemInventory("food_chicken", 5, false);
    ActionBatches& batches = game->actionBatches;
    batches.addFeedAnimal(1, false);
    while (batches.feedAnimal()->hasRoom()) batches.addFeedAnimal(1, false);
    const size_t full = batches.feedAnimal()->animalIds.size();
    EXPECT_EQ(full, 199u);
    hungry(coop, 77)->feed(0);
    ASSERT_NE(game->actionBatches.feedAnimal(), nullptr);
    EXPECT_EQ(game->actionBatches.feedAnimal()->animalIds, std::vector<int>{77});
}

TEST_F(CoopTest, OccupiedCoopSoundsOnceAtTheStartOfEachPause) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    run(1);
    EXPECT_FALSE(coop->isSoundPlaying());  // no animals, no sound
    hungry(coop, 1);
    run(0.25f);
    EXPECT_TRUE(coop->isSoundPlaying());
    run(41);  // the pause is 20 to 40 s; a new one starts at once
    EXPECT_TRUE(coop->isSoundPlaying());
    coop->finishPlayRandomSound();
    EXPECT_FALSE(coop->isSoundPlaying());
}

TEST_F(CoopTest, MovingTheCoopCarriesItsSpritesAndAnimals) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = growing(coop, 1, 10);
    const Point spriteOffset = coop->getObjectList()[1]->getPosition() - coop->getPosition();
    const Point animalOffset = animal->getPosition() - coop->getPosition();
    coop->setPostionFromLogicPos(Point(6, 1));
    expectNear(coop->getObjectList()[1]->getPosition() - coop->getPosition(), spriteOffset);
    expectNear(animal->getPosition() - coop->getPosition(), animalOffset);
    // The animal is drawn by its own place, the sprites below the animals' band.
    EXPECT_EQ(animal->getZOrder(),
              static_cast<int>(world->getMapLayer()->getZOrder(animal->getPosition()) - 900000.0));
}

TEST_F(CoopTest, PoolingDropsTheAnimalsAndHidesTheSprites) {
    Coop* coop = placeCoop();
    ASSERT_NE(coop, nullptr);
    Animal* animal = growing(coop, 1, 10);
    animal->retain();
    world->clean();
    EXPECT_EQ(coop->getcurrentPet(), 0);
    EXPECT_TRUE(coop->getAnimals().empty());
    EXPECT_EQ(animal->getParent(), nullptr);
    for (MapObject* sprite : coop->getObjectList()) EXPECT_FALSE(sprite->isVisible());
    animal->release();
    EXPECT_EQ(world->createModel(ModelKind::Coop, "chicken_habitat"), coop);
    for (MapObject* sprite : coop->getObjectList()) EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(coop->getMaxTimeRemainOfAnimal(), Coop::kNoneGrowing);
}

}  // namespace
