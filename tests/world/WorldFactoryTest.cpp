// The factory and the farm switch: objects by type code, reuse through the pool, the characters, the
// fixed references and the emptying of the world.
#include "Game/BaseNPC.h"
#include "Game/EditMap.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Utility/UserInfo.h"
#include "WorldFixture.h"

namespace {

using eng::Point;

// buildFarm() places one object for each list that the switch test checks, so clean() has
// something to empty in fields, coops, machines, fruit trees, pet houses and fishing models.
class WorldFactoryTest : public WorldFixture {
  protected:
    // A small own farm: fields, a coop, a machine, a tree, a pet house, a boat and two characters.
    std::vector<Model*> buildFarm() {
        // The order is part of the contract: callers read entry 0 as the plain field and entry 6
        // as the boat, and compare two farms entry by entry. No two entries share both type and
        // name, so an object taken back from the pool has just one place where it belongs.
        std::vector<Model*> placed = {place(2, "empty_field", 0, 0),
                                      place(2, "crop_wheat", 1, 0),
                                      place(3, "chicken_habitat", 4, 4, 2, 2),
                                      place(5, "bakery", 8, 8, 2, 2),
                                      place(8, "fruit_apple", 12, 12),
                                      place(13, "pet_house_dog", 14, 4, 2, 2),
                                      place(28, "boat", -5, -5)};
        // The characters are not in the returned list; a test reaches them through getNpcs() or by
        // asking createNpc() again.
        world->createNpc(3);
        world->createNpc(6);
        return placed;
    }
};

// A null return is how the factory refuses a request, so callers have to test the result before
// they use it. A refused character must not leave an entry in the list either.
TEST_F(WorldFactoryTest, UnknownCodesAndNamesBuildNothing) {
    for (int code : {4, 7, 16, 35, 99}) EXPECT_EQ(world->createModelFromCode(code, "x"), nullptr) << code;
    EXPECT_EQ(world->createModel(ModelKind::Fixed, "train"), nullptr);
    EXPECT_EQ(world->createModel(ModelKind::Fixed, "unknown"), nullptr);
    EXPECT_EQ(world->createNpc(0), nullptr);
    EXPECT_EQ(world->createNpc(11), nullptr);
    EXPECT_TRUE(world->getNpcs().empty());
    // The number in the name is not the id: id 7 gives "Npc_1".
    EXPECT_EQ(BaseNPC::getNameIdNpcFromId(7), "Npc_1");
}

// A kind the package's layout names but the factory cannot make would leave a placeholder on the map.
TEST_F(WorldFactoryTest, EveryObjectOfThePackageLayoutIsBuilt) {
    // The layout may hold trees and machines, so tables and skeletons have to be loaded before the
    // first createModelFromCode().
    loadTreeData();
    EditMap layout;
    layout.start();
    const std::vector<itemMap> items = layout.getItemList();
    // With an empty layout the loop below would pass without having tested anything.
    ASSERT_FALSE(items.empty());
    for (const itemMap& item : items) {
        if (item.type == 100) continue;  // what the farm loader passes over
        // EXPECT instead of ASSERT lets the loop go on, so one run lists every item that cannot be
        // built.
        EXPECT_NE(world->createModelFromCode(item.type, item.typeId), nullptr)
            << item.type << " " << item.typeId;
    }
}

TEST_F(WorldFactoryTest, VisitorsMayTouchOnlyTheSharedBuildings) {
    UserInfo friendInfo;
    friendInfo.setUId(77);
    // The two ids differ, 5 for the player and 77 for the friend, so that the farm shown next is
    // somebody else's.
    dataMgr->getMyInfo()->setUId(5);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(friendInfo));
    loadTables();
    Model* coop = world->createModel(ModelKind::Coop, "chicken_habitat");
    Model* shop = world->createModel(ModelKind::Fixed, "roadShop");
    // Back on the own farm before anything is checked: the coop made during the visit still
    // refuses touches, while the one created in the last line accepts them. Touchability is
    // therefore settled when the object is created, not when it is asked for.
    dataMgr->showOwnFarm();
    ASSERT_NE(coop, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(coop->isTouchable());
    EXPECT_TRUE(shop->isTouchable());
    EXPECT_TRUE(world->createModel(ModelKind::Coop, "chicken_habitat")->isTouchable());
}

// Runs build, clean() and build again, and compares pointers to tell a reused object from a new
// one.
TEST_F(WorldFactoryTest, FarmSwitchEmptiesEveryListAndTheRebuildReusesThePooledObjects) {
    loadTreeData();
    std::vector<Model*> first = buildFarm();
    BaseNPC* visitor = world->createNpc(3);
    // A character exists once per id, so asking for 3 again gives the same object.
    EXPECT_EQ(world->createNpc(3), visitor);
    EXPECT_EQ(static_cast<FishingModel*>(first[6])->getIndex(), 1);
    Model* focus = first[0];
    // Sets a focus so that the null check after clean() proves something.
    world->setCurForcusModel(focus);
    LuckyBoxModel* box = world->getLuckyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(world->getLuckyBox(), box);  // made once

    world->clean();
    EXPECT_TRUE(world->getModels().empty());
    EXPECT_TRUE(world->getOccupancy(false).empty());
    EXPECT_TRUE(world->getOccupancy(true).empty());
    EXPECT_TRUE(world->getOrigins(false).empty());
    EXPECT_TRUE(world->getOrigins(true).empty());
    EXPECT_TRUE(world->getFields().empty());
    EXPECT_TRUE(world->getCoops().empty());
    EXPECT_TRUE(world->getMachines().empty());
    EXPECT_TRUE(world->getFruitTrees().empty());
    EXPECT_TRUE(world->getPetHouses().empty());
    EXPECT_TRUE(world->getNotifyModels().empty());
    EXPECT_TRUE(world->getNpcs().empty());
    EXPECT_TRUE(world->getFishingModels().empty());
    EXPECT_EQ(world->getCurControlModel(), nullptr);
    EXPECT_EQ(world->getCurForcusModel(), nullptr);
    // A pooled object is hidden but stays a child of the map layer, and it gives up its automatic
    // id.
    for (Model* model : first) {
        EXPECT_FALSE(model->isVisible());
        EXPECT_EQ(model->getParent(), world->getMapLayer());
        EXPECT_FALSE(model->hadAutoId());
    }
    // The lucky box stays with the world, out of the pool.
    EXPECT_FALSE(objectPoolMgr->contains(box));
    EXPECT_EQ(world->peekLuckyBox(), box);
    // As the world's own box is not in the pool, the factory has to make a second one here.
    EXPECT_NE(world->createModel(ModelKind::LuckyBox, "lucky_box"), box);

    step();  // the autorelease pool drains: pooled objects must survive it
    std::vector<Model*> second = buildFarm();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i], first[i]) << i;
        EXPECT_TRUE(second[i]->isVisible()) << i;
    }
    EXPECT_EQ(static_cast<FishingModel*>(second[6])->getIndex(), 1);  // boat indexes start again
    EXPECT_EQ(world->createNpc(3), visitor);
    EXPECT_FALSE(visitor->isVisible());  // visitors come back hidden
    EXPECT_EQ(world->getFields().size(), 2u);
    // For fields the name is ignored: "empty_field" and "crop_wheat" both count, which gives 2.
    EXPECT_EQ(world->getNumModelByType(ModelKind::Field, "anything"), 2);  // every field counts
    EXPECT_EQ(world->getLuckyBox(), box);
    // The list was empty after clean() and has been filled by buildFarm() since, so a box at its
    // end was put back after the farm objects.
    EXPECT_EQ(world->getModels().back(), box);  // updated again
}

TEST_F(WorldFactoryTest, BoatsAreIndexedInCreationOrder) {
    // Indexes start at 1, not 0, and the lookup by index uses the same numbers.
    for (int i = 1; i <= 3; ++i) {
        auto* boat = static_cast<FishingModel*>(world->createModel(ModelKind::FishingBoat, "boat"));
        ASSERT_NE(boat, nullptr);
        EXPECT_EQ(boat->getIndex(), i);
        EXPECT_EQ(world->getFishModelByIndex(i), boat);
    }
}

TEST_F(WorldFactoryTest, AnObjectIsPooledOnlyOnce) {
    Model* field = place(2, "empty_field", 0, 0);
    objectPoolMgr->addObject(field);
    // The second call must change nothing. With two entries for one object, the two createModel()
    // calls below would both return it, and two places on the map would share one model.
    objectPoolMgr->addObject(field);
    EXPECT_EQ(objectPoolMgr->size(), 1u);
    EXPECT_EQ(world->createModel(ModelKind::Field, "empty_field"), field);
    EXPECT_NE(world->createModel(ModelKind::Field, "empty_field"), field);
    EXPECT_EQ(objectPoolMgr->getObject(2, "missing"), nullptr);
}

TEST_F(WorldFactoryTest, QueriesByType) {
    loadTables();
    Model* a = place(5, "bakery", 0, 0);
    Model* b = place(5, "bakery", 2, 0);
    place(5, "feed_mill", 4, 0);
    // With two bakeries the one added first is the answer, and the list keeps the order of adding.
    EXPECT_EQ(world->getModelByType(ModelKind::Machine, "bakery"), a);
    EXPECT_EQ(world->getListModelByType(ModelKind::Machine, "bakery"), (std::vector<Model*>{a, b}));
    EXPECT_EQ(world->getPosModelByType(ModelKind::Machine, "feed_mill"), Point(4, 0));
    // A search by position that finds nothing answers (-1, -1).
    EXPECT_EQ(world->getPosModelByType(ModelKind::Machine, "none"), Point(-1, -1));
    EXPECT_EQ(world->getNumModelByType(ModelKind::Machine, "bakery"), 2);
    Model* none = world->addModelNone(9, 9);
    // The object without a kind still takes its tile in the grid, so a lookup by position finds
    // it.
    EXPECT_EQ(world->getModelByPosLogic(Point(9, 9), false), none);
    EXPECT_EQ(none->getType(), 30);
}

}  // namespace
