// Walking characters: legs along the path at their speed, the direction from the movement, the delay
// of one leg, and the idle state at the end.
#include "Game/BaseNPC.h"
#include "WorldFixture.h"

namespace {

using eng::Point;

class WalkingTest : public WorldFixture {
  protected:
    // A walker with the base behaviour only, at the base speed, on the map.
    BaseNPC* walker() {
        auto* npc = new BaseNPC();
        npc->init("walker");
        world->getMapLayer()->addChild(npc);
        return npc;
    }
};

TEST_F(WalkingTest, OneLegPerPointThenIdle) {
    BaseNPC* npc = walker();
    npc->setPosition(Point(0, 0));
    npc->setStartPos(Point(0, 0));
    npc->setPosPathList(std::vector<Point>{{130, 0}, {130, 130}});
    npc->setDelay(0.5f);
    npc->setMovingState(1);
    npc->play();
    EXPECT_TRUE(npc->isMoving());
    EXPECT_EQ(npc->getDirection(), 8);          // right
    for (int i = 0; i < 20; ++i) step(0.025f);  // 0.5 s: still waiting out the delay
    EXPECT_NEAR(npc->getPosition().x, 0, 0.01);
    for (int i = 0; i < 44; ++i) step(0.025f);  // the first leg takes 1 s
    EXPECT_EQ(npc->getPathIndex(), 1);
    EXPECT_EQ(npc->getDirection(), 5);  // up; the second leg has no delay
    for (int i = 0; i < 44; ++i) step(0.025f);
    EXPECT_FALSE(npc->isMoving());
    EXPECT_NEAR(npc->getPosition().x, 130, 0.01);
    EXPECT_NEAR(npc->getPosition().y, 130, 0.01);
    EXPECT_EQ(npc->getPathIndex(), 0);
}

TEST_F(WalkingTest, ACharacterThatIsNotTouchableIsNeverPicked) {
    BaseNPC* npc = world->createNpc(7);
    ASSERT_NE(npc, nullptr);
    npc->setVisible(true);
    eng::Touch touch(1);
    touch.setTouchInfo(Point(480, 320), Point(480, 320));
    EXPECT_FALSE(npc->isTouched(&touch));
    EXPECT_FALSE(npc->canMoveByControl());
}

}  // namespace
