// A bee's trip in flight: resumed after a load where the time left puts it (on its way out, working,
// on its way home), and planned again when its flower or its tree is moved. The models here have no
// skeletons, so a bee lands on the flower's own point and rests on the tree's: the landing point and
// the home point are the two models' positions, and the expected places follow from the trip's
// arithmetic alone (the distance in tiles, twice of it the trip, half of it each leg).
#include <cmath>

#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "HoneyFixture.h"

namespace {

constexpr int kTree = 901;
constexpr int kFlower = 55;

class BeeFlightTest : public HoneyFixture {
  protected:
    BeehiveTreeObject* treeRecord() { return honey->getBeehiveTree(kTree); }
    BeehiveTreeModel* treeModel() { return treeRecord()->getBeehiveModel(); }
    BeehiveObject* beehive() { return treeRecord()->getBeehiveObject(0); }
    BeeModel* bee(int i) { return beehive()->getBeeObj(i)->getBeeModel(); }
    BushFlowerObject* flower(int id = kFlower) { return honey->getBushFlower(id); }
    BushFlowerModel* flowerModel(int id = kFlower) { return flower(id)->getBushFlowerModel(); }

    // The tree at (10, 10) with the flower at (x, 10): a trip of twice the distance, a leg of it.
    // The flower keeps no nectar past what the case's trips take: a bee home is not sent out again.
    void load(int flowerX, const std::vector<Bee>& bees, int nectar = 0) {
        reply(cmd::kBushFlowerData, flowerReply({{kFlower, nectar, flowerX, 10}}));
        reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, bees}}));
        ASSERT_NE(treeRecord(), nullptr);
        ASSERT_NE(treeModel(), nullptr);
        ASSERT_NE(flower(), nullptr);
        ASSERT_NE(flowerModel(), nullptr);
    }
    // The move of a map object as the map's touch commits it.
    void moveTo(Model* model, float x, float y) {
        world->holdModel(model);
        model->setPosLogic(eng::Point(x, y));
        world->moveModel(eng::Point(), model);
        ASSERT_EQ(model->getPosLogic(), eng::Point(x, y)) << "the move was refused";
    }
    static eng::Point along(const eng::Point& from, const eng::Point& to, float share) {
        return eng::Point(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
    }
};

#define EXPECT_NEAR_POINT(a, b)          \
    do {                                 \
        EXPECT_NEAR((a).x, (b).x, 0.01); \
        EXPECT_NEAR((a).y, (b).y, 0.01); \
    } while (0)

// The bee was on a trip when the farm was left; the reply gives its busy-until time, R seconds away.
struct Resume {
    const char* what;
    int flowerX;  // the trip: 2 x the distance; 30 s at the least, the rest spent working
    int remaining;
    bool fromHome;  // the place measured from home towards the flower, else back from the flower
    float share;    // of the way between the two
    int flight;
    bool waiting;
    int interacting;  // bees counted as working on the flower
    int homeboundIn;  // seconds until it turns home (0: already on its way home)
};

class BeeResumeTest : public BeeFlightTest, public testing::WithParamInterface<Resume> {};

TEST_P(BeeResumeTest, ALoadResumesTheTripWhereTheTimeLeftPutsTheBee) {
    const Resume& c = GetParam();
    load(c.flowerX, {{1, kFlower, kNow + c.remaining}});
    BeeModel* model = bee(0);
    ASSERT_NE(model, nullptr);
    const eng::Point home = treeModel()->getPosition(), landing = flowerModel()->getPosition();
    EXPECT_NEAR_POINT(model->getPosition(),
                      c.fromHome ? along(home, landing, c.share) : along(landing, home, c.share));
    EXPECT_EQ(model->getFlightState(), c.flight);
    EXPECT_EQ(model->isWaiting(), c.waiting);
    EXPECT_EQ(flower()->getNumInteracting(), c.interacting);
    EXPECT_EQ(flowerModel()->getBees().count("0_0"), 1u);
    EXPECT_FALSE(beehive()->getBeeObj(0)->isIdle());
    int elapsed = 0;
    if (c.homeboundIn > 0) {
        seconds(c.homeboundIn - 1);
        EXPECT_NE(model->getFlightState(), BeeModel::kFlyingHome);
        seconds(2);
        EXPECT_EQ(model->getFlightState(), BeeModel::kFlyingHome);
        elapsed = c.homeboundIn + 1;
    }
    // Home with its nectar at about its busy-until time: each landing adds half a second at most.
    seconds(c.remaining - 1 - elapsed);
    EXPECT_EQ(beehive()->getCurNectar(), 0);
    seconds(3);
    EXPECT_EQ(beehive()->getCurNectar(), 1);
    EXPECT_NEAR_POINT(model->getPosition(), home);
    EXPECT_EQ(flower()->getNumInteracting(), 0);
}

// Flower 16 tiles off: a 32 s trip of two 16 s legs; 3 tiles off: 6 s stretched to 30, 3 s legs.
INSTANTIATE_TEST_SUITE_P(
    Trips, BeeResumeTest,
    testing::Values(Resume{"PartWayOut", 26, 20, true, 12.0f / 16, BeeModel::kFlyingOut, false, 1, 4},
                    Resume{"PartWayHome", 26, 10, false, 6.0f / 16, BeeModel::kFlyingHome, false, 0, 0},
                    Resume{"JustTurnedHome", 26, 16, false, 0, BeeModel::kFlyingHome, false, 0, 0},
                    Resume{"Working", 13, 20, false, 0, BeeModel::kWorking, true, 1, 17}),
    [](const testing::TestParamInfo<Resume>& info) { return std::string(info.param.what); });

// A bee resumed on its way home is on the flower's list: the flower's move places it on the new way
// home, as far from home as the time left.
TEST_F(BeeFlightTest, MovingTheFlowerKeepsABeeOnItsWayHomeFlyingHome) {
    load(26, {{1, kFlower, kNow + 10}});
    BeeModel* model = bee(0);
    moveTo(flowerModel(), 28, 10);  // 18 tiles: 18 s legs, 10 s of the way home left
    const eng::Point home = treeModel()->getPosition(), landing = flowerModel()->getPosition();
    EXPECT_NEAR_POINT(model->getPosition(), along(landing, home, 8.0f / 18));
    EXPECT_EQ(model->getFlightState(), BeeModel::kFlyingHome);
    EXPECT_EQ(flower()->getNumInteracting(), 0);
    seconds(9);
    EXPECT_EQ(beehive()->getCurNectar(), 0);
    seconds(2);
    EXPECT_EQ(beehive()->getCurNectar(), 1);
    EXPECT_NEAR_POINT(model->getPosition(), home);
}

// A bee sent out now to a flower 16 tiles off (32 s, 16 s legs) is 14 s out when the flower is taken
// 20 tiles off: its 18 s left no longer reach the flower, so it turns home and leaves the flower.
TEST_F(BeeFlightTest, MovingTheFlowerFurtherThanTheTimeLeftTurnsAnOutboundBeeHome) {
    load(26, idleBees(1), 1);
    BeeModel* model = bee(0);
    ASSERT_EQ(beehive()->getBeeObj(0)->getBusyUntil(), static_cast<int>(kNow) + 32);
    ASSERT_EQ(flower()->getNumInteracting(), 1);
    seconds(14);
    ASSERT_EQ(model->getFlightState(), BeeModel::kFlyingOut);
    moveTo(flowerModel(), 30, 10);
    const eng::Point home = treeModel()->getPosition(), landing = flowerModel()->getPosition();
    EXPECT_NEAR_POINT(model->getPosition(), along(landing, home, 2.0f / 20));
    EXPECT_EQ(model->getFlightState(), BeeModel::kFlyingHome);
    EXPECT_TRUE(flowerModel()->getBees().empty());
    EXPECT_EQ(flower()->getNumInteracting(), 0);
    seconds(19);
    EXPECT_EQ(beehive()->getCurNectar(), 1);
    EXPECT_NEAR_POINT(model->getPosition(), home);
}

// Two bees on the flower 3 tiles off: the first works with 9 s left, the second flies out on a fresh
// 30 s trip. The flower moved 12 tiles off (24 s, still stretched to 30; 12 s legs) sends the first
// home, off the list as the walk goes, and sets the second working on the flower's new place.
TEST_F(BeeFlightTest, MovingTheFlowerReplansEveryBeeOnItEvenOneThatLeavesItsList) {
    load(13, {{1, kFlower, kNow + 10}, {0, -1, 0}}, 1);
    BeeModel* working = bee(0);
    BeeModel* outbound = bee(1);
    ASSERT_EQ(working->getFlightState(), BeeModel::kWorking);
    ASSERT_EQ(outbound->getFlightState(), BeeModel::kFlyingOut);
    ASSERT_EQ(flower()->getNumInteracting(), 2);
    seconds(1);
    moveTo(flowerModel(), 22, 10);
    const eng::Point home = treeModel()->getPosition(), landing = flowerModel()->getPosition();
    EXPECT_EQ(working->getFlightState(), BeeModel::kFlyingHome);
    EXPECT_NEAR_POINT(working->getPosition(), along(landing, home, 3.0f / 12));
    EXPECT_EQ(outbound->getFlightState(), BeeModel::kWorking);
    EXPECT_TRUE(outbound->isWaiting());
    EXPECT_NEAR_POINT(outbound->getPosition(), landing);
    ASSERT_EQ(flowerModel()->getBees().size(), 1u);
    EXPECT_EQ(flowerModel()->getBees().begin()->second, outbound);
    EXPECT_EQ(flower()->getNumInteracting(), 1);
    seconds(10);
    EXPECT_EQ(beehive()->getCurNectar(), 1);
    // The second works until its 29 s left are down to one leg.
    seconds(6);
    EXPECT_EQ(outbound->getFlightState(), BeeModel::kWorking);
    seconds(2);
    EXPECT_EQ(outbound->getFlightState(), BeeModel::kFlyingHome);
}

// The tree moved under two bees on their trips: each flies to the tree's new place, the working one
// after the time its new, longer leg home takes.
TEST_F(BeeFlightTest, MovingTheTreeSendsItsBeesToItsNewPlace) {
    reply(cmd::kBushFlowerData, flowerReply({{kFlower, 0, 13, 10}, {kFlower + 1, 0, 26, 10}}));
    reply(cmd::kBeehiveTreeData,
          treeReply(kTree, 0, 0, {{0, {{1, kFlower, kNow + 20}, {1, kFlower + 1, kNow + 10}}}}));
    BeeModel* working = bee(0);
    BeeModel* homebound = bee(1);
    ASSERT_EQ(working->getFlightState(), BeeModel::kWorking);
    ASSERT_EQ(homebound->getFlightState(), BeeModel::kFlyingHome);
    const eng::Point oldHome = treeModel()->getPosition();
    moveTo(treeModel(), 10, 14);
    const eng::Point home = treeModel()->getPosition();
    ASSERT_NE(home, oldHome);
    // 5 tiles from the near flower: a 5 s leg; 16 from the far one: 16 s legs, 10 s of it left.
    EXPECT_EQ(working->getOneWayTime(), 5);
    EXPECT_EQ(working->getFlightState(), BeeModel::kWorking);
    EXPECT_EQ(homebound->getOneWayTime(), 16);
    EXPECT_NEAR_POINT(homebound->getPosition(),
                      along(flowerModel(kFlower + 1)->getPosition(), home, 6.0f / 16));
    seconds(11);
    EXPECT_NEAR_POINT(homebound->getPosition(), home);
    EXPECT_EQ(beehive()->getCurNectar(), 1);
    seconds(3);
    EXPECT_EQ(working->getFlightState(), BeeModel::kWorking);
    seconds(2);
    EXPECT_EQ(working->getFlightState(), BeeModel::kFlyingHome);
    seconds(6);
    EXPECT_NEAR_POINT(working->getPosition(), home);
    EXPECT_EQ(beehive()->getCurNectar(), 2);
}

}  // namespace
