// The special buildings of the map stand where the layout or the server puts them: none of them can
// be held and moved, while the silo and the warehouse move like other objects.
#include "world/WorldFixture.h"

namespace {

class HoldBuildingTest : public WorldFixture {};

TEST_F(HoldBuildingTest, OnlyTheStoragesCanBeHeldAndMoved) {
    loadTables();
    struct Case {
        int type;
        const char* id;
        bool movable;
    } cases[] = {
        {9, "silo", true},        {10, "wareHouse", true},    {11, "orderTable", false},
        {11, "newspaper", false}, {11, "pig_money", false},   {11, "pig2_money", false},
        {11, "zoo_gate", false},  {11, "bigReindeer", false}, {11, "smallReindeer", false},
        {11, "tetHorse", false},  {31, "guild_house", false}, {23, "mine", false},
    };
    for (const Case& c : cases) {
        Model* model = world->createModelFromCode(c.type, c.id);
        ASSERT_TRUE(model) << c.id;
        EXPECT_EQ(model->canMoveByControl(), c.movable) << c.id;
    }
}

}  // namespace
