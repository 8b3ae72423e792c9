// Pets: creation from the tables, the free roll, the wander targets around the home, the idle timer,
// a whole meal (hunger, the walk to the tray, eating with its request, running off, sleep), the tap
// harvest, the friend's farm, a bought pet's first walk home, and the colour of a held pet.
#include <set>

#include "Network/packet/CommandId.h"
#include "PetFixture.h"

namespace {

using eng::Point;

class PetTest : public PetFixture {
  protected:
    // Whether the location is the map location of a tile 2 to 5 tiles from home in x and in y, plus the
    // same offset of less than one tile width on both coordinates; gives the tile offset found.
    bool isWanderTarget(const Point& location, const Point& home, Point* offset) const {
        for (int dx = 2; dx <= 5; ++dx) {
            for (int dy = 2; dy <= 5; ++dy) {
                // Taking the candidate tile's own map location away leaves only the offset, so a
                // match needs the same whole number on both axes, from 0 up to one below the tile
                // width. A remainder of (7, 7) is accepted; (7, 8) or (7.5, 7.5) sends the search
                // on to the next tile.
                Point d = location - world->getMapLayer()->logicToLocation(home + Point(dx, dy));
                if (d.x == d.y && d.x >= 0 && d.x < tileWidth() && d.x == static_cast<int>(d.x)) {
                    *offset = Point(dx, dy);
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(PetTest, MadeFromItsTablesStandingFree) {
    auto* made = dynamic_cast<Pet*>(world->createModel(ModelKind::Pet, kPet));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getType(), 24);
    EXPECT_EQ(made->getActivity(), Pet::kFree);
    EXPECT_EQ(made->getMovingState(), 3);
    EXPECT_EQ(made->getHungerInterval(), 600);
    EXPECT_EQ(made->getHarvestExp(), 5);
    EXPECT_TRUE(made->isHungry());
    EXPECT_FALSE(made->canPlayHarvest());
    const std::string idle = made->getAnimation()->getCurrentAnimationId();
    EXPECT_TRUE(idle == "idle" || idle == "idle2") << idle;
    // A pet whose animation does not exist is not made.
    EXPECT_EQ(world->createModel(ModelKind::Pet, "pet_unknown"), nullptr);
}

TEST_F(PetTest, FreeRollOfZeroToTwentyNineGivesIdleWalkOrRun) {
    PetCoop* home = house(4, 4);
    ASSERT_NE(home, nullptr);
    // The rows are the two ends of each range: 0 to 4 stands (3), 5 to 19 walks (1), 20 to 29 runs
    // (2).
    const struct {
        int roll;
        int movingState;
    } cases[] = {{0, 3}, {4, 3}, {5, 1}, {19, 1}, {20, 2}, {29, 2}};
    for (const auto& c : cases) {
        Pet* p = pet(home, 100 + c.roll);
        ASSERT_NE(p, nullptr);
        p->playSleep();
        // The seed comes last before playFree, because a draw in between, such as one made while
        // placing the pet, would shift which number becomes the roll.
        seedForRoll(c.roll, tileWidth());
        p->playFree(false);
        EXPECT_EQ(p->getMovingState(), c.movingState) << "roll " << c.roll;
        EXPECT_EQ(p->getActivity(), Pet::kFree) << "roll " << c.roll;
    }
}

TEST_F(PetTest, EveryWanderTargetLiesTwoToFiveTilesFromHome) {
    PetCoop* home = house(4, 4);
    Pet* p = pet(home, 1);
    ASSERT_NE(p, nullptr);
    for (bool hungry : {true, false}) {
        p->setIsFeed(hungry ? 0 : 1);
        std::set<float> xs, ys;
        // 120 picks, half of them through each way to set off, are enough for each distance to
        // turn up on both axes. A range that is too narrow leaves a value out of the sets; one
        // that is too wide already fails the check of the single target.
        for (int i = 0; i < 120; ++i) {
            if (i % 2) {
                p->playFree(true);
            } else {
                p->playWalk();
            }
            Point offset;
            ASSERT_TRUE(isWanderTarget(p->getDestination(), home->getPosLogic(), &offset))
                << "hungry " << hungry << " target " << p->getDestination().x << " " << p->getDestination().y;
            xs.insert(offset.x);
            ys.insert(offset.y);
        }
        EXPECT_EQ(xs, (std::set<float>{2, 3, 4, 5}));
        EXPECT_EQ(ys, (std::set<float>{2, 3, 4, 5}));
    }
}

TEST_F(PetTest, OnlyAFreeStandingPetPicksANewActionAfterFiveSeconds) {
    PetCoop* home = house(4, 4);
    Pet* p = pet(home, 1);
    ASSERT_NE(p, nullptr);
    p->playIdle();
    // 0.5 is exact in binary, so ten steps add up to 5 without rounding, and the next step, at 5.5
    // s, is the first one past the limit.
    for (int i = 0; i < 10; ++i) p->updateMotion(0.5f);  // exactly 5 s: not more
    EXPECT_EQ(p->getMovingState(), 3);
    seedForRoll(25, tileWidth());
    p->updateMotion(0.5f);
    EXPECT_EQ(p->getMovingState(), 2) << "a run was rolled";

    p->playSleep();
    for (int i = 0; i < 30; ++i) p->updateMotion(0.5f);
    EXPECT_EQ(p->getActivity(), Pet::kSleeping);
    EXPECT_EQ(p->getMovingState(), 3);

    p->playEat();
    for (int i = 0; i < 30; ++i) p->updateMotion(0.5f);
    EXPECT_EQ(p->getActivity(), Pet::kFeeding);
    EXPECT_EQ(p->getMovingState(), 3);
}

TEST_F(PetTest, AHungryPetEatsFromItsTrayThenSleepsAndATapHarvestsIt) {
    PetCoop* home = house(4, 4);
    home->setAutoId(900);
    Pet* p = pet(home, 31);
    ASSERT_NE(p, nullptr);
    home->setNumFood(1);
    home->refreshTrayFood();
    p->setIsFeed(1);
    // With an interval of 600 s the pet sits exactly on the limit now; moving the clock one second
    // on makes it 601 s and the pet hungry.
    p->setHarvestTime(kNow - 600);
    p->playIdle();
    // The test reads the eat and sleep clips by name, and animations run only for what is on
    // screen.
    lookAt(home);

    frames(0.05f);
    EXPECT_FALSE(p->isHungry()) << "not more than the hunger interval yet";
    EXPECT_EQ(home->getNumFood(), 1);

    game->currentTime = kNow + 1;
    frames(0.05f);
    EXPECT_EQ(p->getActivity(), Pet::kFeeding);
    EXPECT_EQ(p->getFeedingStep(), Pet::kToTray);
    EXPECT_EQ(p->getFeedingHouse(), home);
    EXPECT_EQ(p->getHarvestTime(), 0);
    // The portion leaves the stock when the pet sets off, not when it eats: the tray is claimed
    // and the count is 0, while the food stays drawn until the meal is over.
    EXPECT_EQ(home->getNumFood(), 0);
    EXPECT_EQ(home->getTrays()[0], TRAY_CLAIMED);
    EXPECT_EQ(p->getDestination(), home->getPosTrayCanFeed());
    // sent() puts a marker request behind everything else, so an empty answer means that nothing
    // was sent, not that it is still on the way.
    EXPECT_TRUE(sent(cmd::kFeedPet).empty()) << "the meal is reported when the pet eats";

    ASSERT_TRUE(runUntil([&] { return p->getFeedingStep() == Pet::kEating; }));
    EXPECT_EQ(p->getPosition(), home->getPosTrayCanFeed());
    EXPECT_EQ(p->getAnimation()->getCurrentAnimationId(), "eat");
    auto meals = sent(cmd::kFeedPet);
    ASSERT_EQ(meals.size(), 1u);
    EXPECT_EQ(meals[0].body, ints({31, 900}));
    EXPECT_TRUE(boneShown(home, PetCoop::foodBone(1)));

    ASSERT_TRUE(runUntil([&] { return p->getFeedingStep() == Pet::kRunningOff; }));
    EXPECT_EQ(home->getTrays()[0], TRAY_EMPTY);
    EXPECT_FALSE(boneShown(home, PetCoop::foodBone(1)));
    ASSERT_TRUE(runUntil([&] { return p->getActivity() == Pet::kSleeping; }));
    EXPECT_EQ(p->getFeedingStep(), Pet::kNoMeal);
    EXPECT_EQ(p->getAnimation()->getCurrentAnimationId(), "sleep");
    EXPECT_TRUE(p->canPlayHarvest());

    const int exp = dataMgr->getMyInfo()->getExp();
    game->currentTime = kNow + 100;
    p->doSelected(nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 5);
    EXPECT_EQ(p->getHarvestTime(), kNow + 100);
    EXPECT_EQ(p->getActivity(), Pet::kFree);
    EXPECT_FALSE(p->canPlayHarvest());
    auto harvests = sent(cmd::kPlayPet);
    ASSERT_EQ(harvests.size(), 1u);
    EXPECT_EQ(harvests[0].body, ints({31}));

    // A free standing pet runs off when tapped; a running one ignores the tap.
    p->doSelected(nullptr);
    EXPECT_EQ(p->getMovingState(), 2);
    // The target is kept because a second run would normally choose another one; an unchanged
    // target shows that the tap did nothing.
    const Point target = p->getDestination();
    p->doSelected(nullptr);
    EXPECT_EQ(p->getDestination(), target);
}

TEST_F(PetTest, TappingASleepingPetHarvestedSinceItsMealWakesItWithoutHarvest) {
    PetCoop* home = house(4, 4);
    Pet* p = pet(home, 1);
    p->setIsFeed(1);
    // A harvest time other than 0 means the meal was already harvested, and 10 s is far below the
    // 600 s interval, so the pet is not hungry either. What is left for the tap is to wake it.
    p->setHarvestTime(kNow - 10);
    p->playSleep();
    const int exp = dataMgr->getMyInfo()->getExp();
    p->doSelected(nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp);
    EXPECT_EQ(p->getActivity(), Pet::kFree);
    EXPECT_EQ(p->getHarvestTime(), kNow - 10);
    EXPECT_TRUE(sent(cmd::kPlayPet).empty());
}

TEST_F(PetTest, OnAFriendsFarmAPetIgnoresTapsAndDoesNotEat) {
    PetCoop* home = house(4, 4);
    Pet* p = pet(home, 1);
    home->setNumFood(1);
    home->refreshTrayFood();
    UserInfo owner;
    owner.setUId(8);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(owner));

    p->setIsFeed(1);
    p->playSleep();
    p->doSelected(nullptr);
    EXPECT_EQ(p->getActivity(), Pet::kSleeping);
    EXPECT_TRUE(p->canPlayHarvest());

    // 1000 s is past the 600 s interval: the pet does get hungry here, but it leaves the tray
    // alone and sleeps on.
    p->setHarvestTime(kNow - 1000);
    frames(0.5f);
    EXPECT_TRUE(p->isHungry());
    EXPECT_EQ(p->getActivity(), Pet::kSleeping);
    EXPECT_EQ(home->getNumFood(), 1);
    dataMgr->showOwnFarm();
}

TEST_F(PetTest, ABoughtPetRunsHomeAndSleeps) {
    PetCoop* home = house(4, 4);
    Pet* p = pet(home, 1);
    p->playFree(true);
    p->initBuy();
    EXPECT_EQ(p->getActivity(), Pet::kCalledHome);
    EXPECT_TRUE(p->isSleepOnArrival());
    EXPECT_TRUE(p->canPlayHarvest());
    ASSERT_TRUE(runUntil([&] { return p->getActivity() == Pet::kSleeping; }));
    EXPECT_FALSE(p->isSleepOnArrival());

    // One bought on its house's tile sleeps at once.
    Pet* there = pet(home, 2);
    // pet() puts it near the house at random; on the house's own tile there is no way left to run,
    // so the called-home step is skipped.
    there->setPosition(world->getMapLayer()->logicToLocation(home->getPosLogic()));
    there->initBuy();
    EXPECT_EQ(there->getActivity(), Pet::kSleeping);
    EXPECT_FALSE(there->isSleepOnArrival());
}

TEST_F(PetTest, AHeldPetIsWhiteOnlyOverAHouseOfItsKind) {
    PetCoop* home = house(4, 4);
    Pet* p = pet(home, 1);
    const float height = eng::Director::getInstance()->getWinSize().height;
    auto moveOver = [&](float x, float y) {
        const Point gl = screenOfTile(x, y);
        eng::Touch touch(1);
        // A touch counts y from the top and the GL point from the bottom: in a window 640 high, a
        // GL y of 200 becomes 440.
        touch.setTouchInfo(gl, Point(gl.x, height - gl.y));
        p->onMovingModel(&touch);
    };
    // The house stands on 4, 4 and covers 2 by 2 tiles, so 5, 5 is still on it, while 10, 10 is
    // open ground and gives the dark red.
    moveOver(5, 5);
    EXPECT_EQ(p->getPosLogic(), Point(5, 5));
    EXPECT_EQ(p->getAnimation()->getColor(), eng::Color3B(255, 255, 255));
    moveOver(10, 10);
    EXPECT_EQ(p->getPosLogic(), Point(10, 10));
    EXPECT_EQ(p->getAnimation()->getColor(), eng::Color3B(89, 0, 0));
}

}  // namespace
