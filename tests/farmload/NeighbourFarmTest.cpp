// The built-in neighbour farm: built from the shipped layout with ripe fields, animals and pets in
// their houses and server ids by list order, and the layout rules for odd entries.
#include <string>

#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/VozozFarm.h"
#include "Game/GameWorld.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/PetCoop.h"
#include "Utility/FriendObj.h"
#include "support/FarmSessionFixture.h"

namespace farmtest {
namespace {

// Each test loads the player's own farm first, then visits the neighbour through a FriendMgr that
// lives for one test, and picks the world's models by type number to count them. The visit takes
// its layout from VozozFarm::share(), which is shared between tests, so a test that reads another
// layout into it has to call init() before it ends.
class NeighbourFarm : public FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        friendMgr = new FriendMgr();
    }
    void TearDown() override {
        delete friendMgr;
        friendMgr = nullptr;
        FarmSession::TearDown();
    }
    std::vector<Model*> of(int type) {
        std::vector<Model*> out;
        for (Model* m : game->world->getModels())
            if (m->getType() == type) out.push_back(m);
        return out;
    }
    // The neighbour's farm must be complete when visitFriendFromId returns: farmLoaded is checked
    // with no frame stepped in between. A failed ASSERT leaves only this helper, not the calling
    // test.
    void visitNeighbour() {
        ASSERT_TRUE(friendMgr->visitFriendFromId(FriendObj::kNeighbourId));
        ASSERT_TRUE(game->farmLoaded);
    }
};

TEST_F(NeighbourFarm, TheShippedLayoutIsBuiltWithRipeFieldsAndFullHouses) {
    ASSERT_TRUE(loadOwnFarm());
    visitNeighbour();
    const std::vector<Model*> fields = of(2);
    ASSERT_EQ(fields.size(), 4u);
    // Relies on of() keeping the world's order: the four fields must carry ids 0, 1, 2 and 3 in
    // turn.
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->getAutoId(), static_cast<int>(i));
    int empty = 0;
    for (Model* m : fields) empty += m->getTypeId() == "empty_field";
    EXPECT_EQ(empty, 1);

    const std::vector<Model*> coops = of(3);
    ASSERT_EQ(coops.size(), 1u);
    EXPECT_EQ(static_cast<Coop*>(coops[0])->getAnimals().size(), 2u);
    const std::vector<Model*> houses = of(13);
    ASSERT_EQ(houses.size(), 1u);
    EXPECT_EQ(static_cast<PetCoop*>(houses[0])->getCurNumPet(), 1);
    EXPECT_EQ(of(5).size(), 2u);
    EXPECT_EQ(of(8).size(), 1u);
}

TEST_F(NeighbourFarm, OddEntriesAreSkippedAndASecondVisitBuildsTheSameFarm) {
    // Of the three entries under "2", the one whose x is text is dropped on reading, so two
    // remain.
    VozozFarm::share()->readLayout(R"({"landOpen":[1],"model":{
        "7":[{"x":1,"y":1,"typeId":"anything"}],
        "2":[{"x":9,"y":8,"typeId":""},{"x":10,"y":8,"typeId":"crop_wheat"},{"x":"bad","y":1,"typeId":"crop_wheat"}],
        "1":[{"x":20,"y":20,"typeId":"chicken"}],
        "24":[{"x":9,"y":8,"typeId":"pet_dog"}]}})");
    EXPECT_EQ(VozozFarm::share()->getModels().count(7), 1u);  // read, never placed
    EXPECT_EQ(VozozFarm::share()->getModels().at(2).size(), 2u);
    ASSERT_TRUE(loadOwnFarm());
    for (int visit = 0; visit < 2; ++visit) {
        visitNeighbour();
        const std::vector<Model*> fields = of(2);
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0]->getTypeId(), "empty_field");
        EXPECT_EQ(fields[0]->getAutoId(), 0);
        EXPECT_EQ(fields[1]->getAutoId(), 1);
        EXPECT_TRUE(of(1).empty());   // the chicken's tile holds no coop
        EXPECT_TRUE(of(24).empty());  // the pet's tile holds a field, not a pet house
        friendMgr->backHome();
        // farmLoaded was already true on the neighbour's farm, so isMyFarm() is needed to tell
        // that the player is home.
        ASSERT_TRUE(nettest::stepUntil([&] { return game->farmLoaded && Game::isMyFarm(); }));
    }
    VozozFarm::share()->init();
}

}  // namespace
}  // namespace farmtest
