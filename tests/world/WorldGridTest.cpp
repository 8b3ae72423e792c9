// The world's tile grid: keys, occupancy, placement, the lists beside it, rotation and removal.
#include <string>
#include <vector>

#include "Game/Production/Pet.h"
#include "WorldFixture.h"
#include "engine/base/Log.h"

namespace {

using eng::Point;
using eng::Size;

class WorldGridTest : public WorldFixture {};

// The expected keys follow y * 96 + x + 32. Tile (0, 1) gives 96 + 32 = 128, and (-16, -16) gives
// -1536 - 16 + 32 = -1520. Fractions are dropped first, so (31.7, 2.9) counts as tile (31, 2) and
// gives 255.
TEST_F(WorldGridTest, KeysOnThe32WideMap) {
    const struct {
        Point tile;
        int key;
    } cases[] = {
        {{0, 0}, 32}, {{1, 0}, 33}, {{0, 1}, 128}, {{-16, -16}, -1520}, {{31.7f, 2.9f}, 2 * 96 + 31 + 32}};
    for (const auto& c : cases) EXPECT_EQ(world->getKey(c.tile), c.key) << c.tile.x << "," << c.tile.y;
}

TEST_F(WorldGridTest, AddingRegistersTilesOriginAndListsAndTheFirstOwnerKeepsATile) {
    loadTables();
    // The coop covers (2, 2) to (3, 3) and the machine (3, 3) to (4, 4). addModel() accepts the
    // overlap; the shared tile stays with the coop and the machine gets its other tiles.
    Model* coop = place(3, "chicken_habitat", 2, 2, 2, 2);
    ASSERT_NE(coop, nullptr);
    Model* machine = place(5, "bakery", 3, 3, 2, 2);  // overlaps the coop's tile (3, 3)
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(world->getModelByPosLogic(Point(3, 3), false), coop);
    EXPECT_EQ(world->getModelByPosLogic(Point(4, 4), false), machine);
    EXPECT_EQ(world->getCoops(), std::vector<Model*>{coop});
    EXPECT_EQ(world->getMachines(), std::vector<Model*>{machine});
    EXPECT_EQ(world->getNotifyModels(), (std::vector<Model*>{coop, machine}));
    EXPECT_LT(coop->getZOrder(), -800000);  // depth of its footprint, below the decor

    // Tiles can be reserved without a model. Lookups treat such a tile as empty, while canPlace()
    // treats it as taken, so a null from getModelByPosLogic() does not mean that something can be
    // built there.
    world->addObjToMapTitle(Size(1, 1), Point(8, 8), false, GameWorld::kPlaceholderOwner);
    EXPECT_EQ(world->getModelByPosLogic(Point(8, 8), false), nullptr);  // a placeholder is nobody
    EXPECT_FALSE(world->hasObjectInPos(8, 8, false));
    EXPECT_FALSE(world->canPlace(Point(8, 8), Size(1, 1), false, -1));  // but blocks placement
}

TEST_F(WorldGridTest, PlacementTest) {
    loadTreeData();
    place(2, "empty_field", 0, 0, 1, 1);
    // The third argument selects the floor grid, which is kept apart from the grid of ordinary
    // objects.
    world->addObjToMapTitle(Size(1, 1), Point(5, 5), true, GameWorld::kPlaceholderOwner);
    auto* pet = static_cast<Pet*>(world->createModel(ModelKind::Pet, "pet_dog"));
    ASSERT_NE(pet, nullptr);
    // 7.5 is the middle of tile (7, 7), so the pet stands clearly inside the tile that the last
    // case tries.
    pet->setPosition(world->getMapLayer()->logicToLocation(Point(7.5f, 7.5f)));
    // Pets block by where they stand and not through the grid, so the test puts this one straight
    // into the list.
    world->getPets().push_back(pet);
    const struct {
        Point origin;
        Size area;
        bool floor;
        // The key of an object that is being moved, whose own tiles must not block it; -1 means no
        // such object. The field at (0, 0) has key 32, which is why the third case fits where the
        // second does not.
        int ownKey;
        bool fits;
    } cases[] = {
        {{1, 1}, {2, 2}, false, -1, true},     {{-1, -1}, {2, 2}, false, -1, false},  // covers the field
        {{-1, -1}, {2, 2}, false, 32, true},                                          // the field's own key
        {{-16, -16}, {1, 1}, false, -1, true}, {{-17, 0}, {1, 1}, false, -1, false},  // outside the map
        {{31, 31}, {2, 1}, false, -1, false},                                         // runs off the edge
        {{5, 5}, {1, 1}, false, -1, true},  // floor reservations do not block ordinary objects
        {{5, 5}, {1, 1}, true, -1, false},     {{7, 7}, {1, 1}, false, -1, false},  // a pet stands there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(world->canPlace(c.origin, c.area, c.floor, c.ownKey), c.fits)
            << c.origin.x << "," << c.origin.y << " " << c.area.width << "x" << c.area.height;
    }
    world->getPets().clear();
}

TEST_F(WorldGridTest, RecordsOutsideTheMapAreSkippedWithALogLine) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be taken away again before the
    // test ends.
    eng::setLogSink(
        [&](eng::LogLevel, const std::string&, const std::string& line) { lines.push_back(line); });
    // The cases are a start past the edge, an area that runs over it (30 + 4 goes past 31), a
    // width of zero, and a width and a position far beyond any map.
    const struct {
        Point tile;
        Size area;
    } bad[] = {
        {{40, 0}, {1, 1}}, {{30, 30}, {4, 4}}, {{0, 0}, {0, 1}}, {{0, 0}, {1e9f, 1}}, {{-2e9f, 0}, {1, 1}}};
    for (const auto& b : bad) {
        // A refused model goes back to the pool, so each round gets the same object again. That is
        // why the pool holds one entry at the end and not five.
        Model* model = world->createModel(ModelKind::Field, "empty_field");
        ASSERT_NE(model, nullptr);
        model->setPosLogic(b.tile);
        model->setArea(b.area);
        EXPECT_FALSE(world->addModel(model));
    }
    eng::setLogSink(nullptr);
    EXPECT_TRUE(world->getOccupancy(false).empty());
    EXPECT_TRUE(world->getModels().empty());
    EXPECT_TRUE(world->getFields().empty());
    // ASSERT, because the next line reads lines[0] and must not run on an empty list.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("outside the map"), std::string::npos) << lines[0];
    EXPECT_EQ(objectPoolMgr->size(), 1u);  // the same object each time, pooled once
}

TEST_F(WorldGridTest, RemovingErasesTheObjectFromEveryListAndPoolsIt) {
    loadTreeData();
    Model* field = place(2, "empty_field", 0, 0);
    Model* house = place(13, "pet_house_dog", 4, 4, 2, 2);
    Model* tree = place(8, "fruit_apple", 8, 8);
    world->setCurForcusModel(field);
    // The three kinds sit in different lists beside the common ones, so one loop covers the
    // removal from each.
    for (Model* model : {field, house, tree}) world->removeModel(model);
    EXPECT_TRUE(world->getModels().empty());
    EXPECT_TRUE(world->getOccupancy(false).empty());
    EXPECT_TRUE(world->getOrigins(false).empty());
    EXPECT_TRUE(world->getFields().empty());
    EXPECT_TRUE(world->getPetHouses().empty());
    EXPECT_TRUE(world->getFruitTrees().empty());
    EXPECT_TRUE(world->getNotifyModels().empty());
    // The removed field was the focus; the world must not keep pointing at an object that the pool
    // may hand out again.
    EXPECT_EQ(world->getCurForcusModel(), nullptr);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(field->getParent(), world->getMapLayer());
    EXPECT_EQ(objectPoolMgr->size(), 3u);
    // A second removal must not pool the field twice, so the size stays 3.
    world->removeModel(field);  // no longer in the world: nothing happens
    EXPECT_EQ(objectPoolMgr->size(), 3u);
}

TEST_F(WorldGridTest, RotationIgnoresPlaceholdersAndTheOwnFootprint) {
    loadTables();
    // Turned, the 3 x 1 bakery covers (0, 0), (0, 1) and (0, 2). The first tile is its own and the
    // last holds only a placeholder, so neither stops the turn; the field placed later on (0, 1)
    // does.
    Model* model = place(5, "bakery", 0, 0, 3, 1);
    world->addObjToMapTitle(Size(1, 1), Point(0, 2), false, GameWorld::kPlaceholderOwner);
    EXPECT_TRUE(world->canRotate(model));
    place(2, "empty_field", 0, 1);
    EXPECT_FALSE(world->canRotate(model));
    // A refused turn leaves the model as it was, with its area still 3 x 1.
    EXPECT_FALSE(world->rotateModel(model, false));
    EXPECT_EQ(model->getArea(), Size(3, 1));
}

TEST_F(WorldGridTest, RotateTwiceRestoresAndCancelRotateUndoesAnUncommittedTurn) {
    loadTables();
    Model* model = place(5, "bakery", 0, 0, 3, 1);
    model->setRotateOld();
    model->rotate(false);
    EXPECT_TRUE(model->isRotating());
    // One turn swaps width and height.
    EXPECT_EQ(model->getArea(), Size(1, 3));
    model->cancelRotate();
    EXPECT_FALSE(model->isRotating());
    EXPECT_EQ(model->getArea(), Size(3, 1));
    model->cancelRotate();  // nothing to undo
    EXPECT_EQ(model->getArea(), Size(3, 1));
    // Two turns bring back the first area, and the model no longer counts as rotating even though
    // nothing was committed or cancelled.
    model->rotate(false);
    model->rotate(false);
    EXPECT_EQ(model->getArea(), Size(3, 1));
    EXPECT_FALSE(model->isRotating());
}

}  // namespace
