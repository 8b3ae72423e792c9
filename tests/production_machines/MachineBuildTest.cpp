// A machine's construction and look: the foundation size, the look of each build state, the ruby end
// of the building time, the tap that asks to open it and the opening, the finished products drawn on
// the machine, the shop's placement and the pool reset.
#include <string>
#include <vector>

#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "MachineFixture.h"
#include "Network/packet/CommandId.h"
#include "support/Replies.h"

namespace {

using machinetest::MachineTest;
using standin::WireWriter;

// A missing node or armature gives an empty name, so a look can be compared without a null check
// in each test.
std::string armatureOf(QELAnimation* node) {
    return node && node->getArmature() ? node->getArmature()->getName() : "";
}

TEST_F(MachineTest, FoundationsAreSquaresOfTwoToFourTiles) {
    struct Case {
        float w, h;
        int size;
    };
    // The width alone decides, held between 2 and 4: 2 x 3 gives 2 although it is three tiles
    // high, 5 x 1 gives 4, and 0 x 0 still gives 2.
    const Case cases[] = {{3, 2, 3}, {2, 3, 2}, {6, 6, 4}, {1, 1, 2},
                          {0, 0, 2}, {4, 4, 4}, {5, 1, 4}, {1.9f, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Machine::foundationSize(eng::Size(c.w, c.h)), c.size) << c.w << " x " << c.h;
    }
}

TEST_F(MachineTest, EachBuildStateHasItsLook) {
    // The feed mill takes 600 s to build and stands on 3 x 2 tiles: a 3 x 3 foundation.
    Machine* built = load("feed_mill", 0, 0, 0, 1);
    EXPECT_EQ(built->getBuildState(), 3);
    EXPECT_EQ(armatureOf(built->getAnimation()), "feed_mill");
    EXPECT_EQ(built->getAnimation()->getCurrentAnimationId(), "idle");
    EXPECT_EQ(built->getFoundationAnimation(), nullptr);

    Machine* building = load("feed_mill", 900, 5, 0, 2);
    EXPECT_EQ(building->getBuildState(), 1);
    EXPECT_FALSE(building->isDoneBuild());
    EXPECT_FALSE(building->isBuildFinish());
    EXPECT_EQ(armatureOf(building->getAnimation()), "foundation3x3");

    Machine* waiting = load("feed_mill", 100, 10, 0, 3);
    EXPECT_EQ(waiting->getBuildState(), 2);
    EXPECT_TRUE(waiting->isBuildFinish());
    // A finished foundation is held in a node of its own, and the machine's normal animation is
    // empty meanwhile. Code that reads getAnimation must expect null in this state.
    EXPECT_EQ(waiting->getAnimation(), nullptr);
    EXPECT_EQ(armatureOf(waiting->getFoundationAnimation()), "foundation3x3finish");

    // The plain foundation turns into the finished one on the first frame after the building time.
    game->currentTime = 1500;
    frames();
    EXPECT_EQ(building->getBuildState(), 1);
    game->currentTime = 1501;
    // The look changes in the machine's update, so a frame has to run after the clock is moved.
    frames();
    EXPECT_EQ(building->getBuildState(), 2);
    EXPECT_EQ(armatureOf(building->getFoundationAnimation()), "foundation3x3finish");
    EXPECT_EQ(building->getAnimation(), nullptr);

    // The product bone marks where finished products sit, and is hidden.
    EXPECT_NE(built->getProductAnchor(), eng::Point());
}

TEST_F(MachineTest, RubyEndOfBuildingSendsOnceAndEndsOneSecondLater) {
    Machine* mill = load("feed_mill", 900);
    EXPECT_TRUE(mill->doBuilt());
    // The end is reached by moving the start back by the whole building time: 1000 - 600 = 400.
    // The due time is then 1000, and as it must be passed, the machine is finished only at 1001.
    EXPECT_EQ(mill->getBuiltSince(), 400);
    EXPECT_FALSE(mill->isBuildFinish());
    // The first request holds the lock until its answer comes, so a second call is refused and
    // only one request reaches the server.
    EXPECT_FALSE(mill->doBuilt());
    EXPECT_EQ(sent(cmd::kSpeedUpBuilding), std::vector<standin::Bytes>{WireWriter().i32(77).bytes()});
    game->currentTime = 1001;
    EXPECT_TRUE(mill->isBuildFinish());
    frames();
    EXPECT_EQ(mill->getBuildState(), 2);
    // The answer frees the lock: the tap may now ask to open it.
    EXPECT_FALSE(mill->isBuildRequestFree());
    // The answer is matched by tile: (10, 10) is where load puts a machine when no place is given.
    world->processSpeedUpBuildingMachine(10, 10);
    EXPECT_TRUE(mill->isBuildRequestFree());
}

TEST_F(MachineTest, ATapOpensAFinishedMachineThroughTheServer) {
    Machine* mill = load("feed_mill", 100);
    const int exp = dataMgr->getMyInfo()->getExp();
    mill->doSelected(nullptr);
    // The second tap falls while the first request is unanswered and must not send another.
    mill->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kFinishBuilt), std::vector<standin::Bytes>{WireWriter().i32(77).bytes()});
    EXPECT_FALSE(mill->isBuildRequestFree());

    world->processBuiltMachineFinish(11, 11);  // a tile of the machine
    EXPECT_TRUE(mill->isBuildRequestFree());
    // The experience is paid when the answer arrives, not when the machine is tapped.
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 3);
    EXPECT_EQ(mill->getBuildState(), 3);
    EXPECT_FALSE(mill->isSelectable());
    EXPECT_EQ(mill->getFoundationAnimation()->getCurrentAnimationId(), "play");
    EXPECT_EQ(armatureOf(mill->getAnimation()), "feed_mill");
    // The finished machine is already there but fully transparent, while the foundation plays its
    // opening in front of the player.
    EXPECT_EQ(mill->getAnimation()->getOpacity(), 0);

    // While it opens, taps and touches are ignored.
    mill->doSelected(nullptr);
    frames(20);
    // The frames before this check give a request from the ignored tap time to arrive, so a count
    // of one means that none was sent.
    EXPECT_EQ(server.requestsFor(cmd::kFinishBuilt).size(), 1u);
    // The machine counts as built before the opening ends; it can be selected again only after the
    // further frames below, when the foundation is gone.
    EXPECT_TRUE(mill->isDoneBuild()) << "built after 0.2 s";
    frames(12);
    EXPECT_TRUE(mill->isSelectable());
    EXPECT_EQ(mill->getFoundationAnimation(), nullptr);
    EXPECT_EQ(armatureOf(mill->getAnimation()), "feed_mill");

    // A built machine with an empty queue answers a tap with its movement.
    mill->doSelected(nullptr);
    EXPECT_EQ(mill->getAnimation()->getCurrentAnimationId(), "selected");
}

TEST_F(MachineTest, ARefusedOpeningLetsTheNextTapAskAgain) {
    // The server answers with status 2 instead of 0, but with the machine's id and tile in the
    // body, so the refusal can be matched to its machine.
    server.on(cmd::kFinishBuilt, [](standin::FrameServer& s, const standin::Request& r) {
        s.reply(r, {cmd::kFinishBuilt, 2, WireWriter().i32(77).i32(10).i32(10).bytes()});
    });
    routeReplies();
    Machine* mill = load("feed_mill", 100);
    const int exp = dataMgr->getMyInfo()->getExp();
    mill->doSelected(nullptr);
    ASSERT_TRUE(nettest::stepUntil([&] { return mill->isBuildRequestFree(); }));
    // A refusal frees the lock and nothing more: no experience is paid and the foundation stays
    // finished, ready for the next tap.
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp);
    EXPECT_EQ(mill->getBuildState(), 2);
    mill->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kFinishBuilt, 2).size(), 2u);
}

// A refusal that comes as its header alone names no machine: it answers the one waiting for it.
TEST_F(MachineTest, ARefusalWithoutItsBodyAnswersTheMachineWaitingForIt) {
    for (int command : {cmd::kSpeedUpBuilding, cmd::kFinishBuilt}) {
        server.on(command, [command](standin::FrameServer& s, const standin::Request& r) {
            // The body is empty, so there is neither an id nor a tile to find the machine by. The
            // test keeps just one machine waiting at a time, which makes the match clear.
            s.reply(r, {command, 2, {}});
        });
    }
    routeReplies();
    Machine* building = load("feed_mill", 900);
    const int rubies = dataMgr->getMyInfo()->getXu();
    ASSERT_TRUE(building->doBuilt());
    // The price is noted on the machine and taken from the balance by hand, as a paid speed-up
    // would leave them. The refusal must give back these 4 rubies.
    building->setBuildPaid(4);
    dataMgr->addXu(-4);
    ASSERT_TRUE(nettest::stepUntil([&] { return building->isBuildRequestFree(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies);
    // doBuilt had moved the start to 400; the refusal restores 900, so the building time goes on
    // as if nothing had been asked.
    EXPECT_EQ(building->getBuiltSince(), 900);

    Machine* finished = load("feed_mill", 100, 20, 0, 2);
    finished->doSelected(nullptr);
    // This guards the wait below: without a lock taken by the tap, that wait would succeed at once
    // and prove nothing.
    ASSERT_FALSE(finished->isBuildRequestFree());
    ASSERT_TRUE(nettest::stepUntil([&] { return finished->isBuildRequestFree(); }));
    EXPECT_EQ(finished->getBuildState(), 2);
}

// An opening or speed-up answer that names a machine's tile but answers no request of it opens nothing,
// ends no building and pays no experience.
TEST_F(MachineTest, BuildingAnswersNoRequestAskedForOpenAndPayNothing) {
    Machine* waiting = load("feed_mill", 100, 10, 0, 3);
    Machine* building = load("feed_mill", 900, 5, 0, 2);
    ASSERT_EQ(waiting->getBuildState(), 2);
    ASSERT_EQ(building->getBuildState(), 1);
    const int exp = dataMgr->getMyInfo()->getExp();
    // Both commands go to both machines, so each answer also meets a machine in the state it does
    // not fit.
    for (int command : {cmd::kFinishBuilt, cmd::kSpeedUpBuilding})
        for (Machine* machine : {waiting, building}) {
            const eng::Point at = machine->getPosLogic();
            // Id and tile are right and the status is 0, so only the missing request can be the
            // reason why nothing happens.
            const standin::Bytes body = WireWriter()
                                            .i32(machine->getAutoId())
                                            .i32(static_cast<int>(at.x))
                                            .i32(static_cast<int>(at.y))
                                            .bytes();
            // The packet is handed straight to the dispatcher, without the socket. The temporary
            // object lives until the end of the statement, long enough for the call.
            dispatcher.onReceived(testsupport::replyPacket(command, 0, body).get());
        }
    frames();
    EXPECT_EQ(waiting->getBuildState(), 2);
    EXPECT_EQ(building->getBuildState(), 1);
    EXPECT_EQ(building->getBuiltSince(), 900);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp);
}

TEST_F(MachineTest, AnOpeningAnswerWithoutAFinishedFoundationOnlyFreesTheLock) {
    Machine* mill = load("feed_mill");
    const int exp = dataMgr->getMyInfo()->getExp();
    // Called directly on a built machine, this finds no foundation to play, so the machine remains
    // selectable and keeps its look. The 3 experience are added even though no request was
    // waiting.
    mill->processDoneBuild();
    EXPECT_TRUE(mill->isBuildRequestFree());
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 3);
    EXPECT_TRUE(mill->isSelectable());
    EXPECT_EQ(armatureOf(mill->getAnimation()), "feed_mill");
}

TEST_F(MachineTest, ATopLevelMachinePlaysItsOwnMovements) {
    Machine* mill = load("feed_mill");
    // Level 5 is one below the top and still uses the plain names. The upgrade to the next level
    // switches a running "loop" to "loop1" at once, without waiting for the product to finish.
    mill->setUpgradeLevel(5);
    give("crop_wheat", 3);
    ASSERT_TRUE(mill->enqueueProduct("food_chicken", 0, false));
    EXPECT_EQ(mill->getAnimation()->getCurrentAnimationId(), "loop");
    mill->doUpgrade();
    EXPECT_EQ(mill->getAnimation()->getCurrentAnimationId(), "loop1");
    // The jump in time finishes the only product in the queue, so the next frame falls back to the
    // idle movement of the top level.
    game->currentTime = 2000;
    frames();
    EXPECT_EQ(mill->getAnimation()->getCurrentAnimationId(), "idle1");
    mill->doSelected(nullptr);
    EXPECT_EQ(mill->getAnimation()->getCurrentAnimationId(), "selected1");
}

TEST_F(MachineTest, TenFinishedProductsAreDrawnTheFirstOneInFront) {
    Machine* mill = load("feed_mill");
    for (int i = 0; i < 11; ++i) mill->addProductComplete(product("food_chicken"));
    // Adding a finished product only stores it; this call is what puts the products on the machine
    // as children and sets their order.
    mill->initCompletedProduct();
    const std::vector<Product*>& shown = mill->getCompletedProducts();
    ASSERT_EQ(shown.size(), 11u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->getParent(), mill);
        EXPECT_EQ(shown[i]->isVisible(), i < 10) << i;
        // The order falls from 99 for the first product to 95 for the fifth and stays at 95 from
        // there on, so the first one is drawn in front.
        EXPECT_EQ(shown[i]->getZOrder(), 100 - std::min<int>(i + 1, 5)) << i;
    }
    Product* eleventh = shown[10];
    // Harvesting takes the first product and moves the others up by one: the eleventh becomes the
    // tenth and is shown, and the new first one gets 99.
    ASSERT_TRUE(mill->harvestProduct());
    EXPECT_TRUE(eleventh->isVisible());
    EXPECT_EQ(mill->getCompletedProducts().front()->getZOrder(), 99);
}

TEST_F(MachineTest, ATouchHitsOnlyAShownSkeleton) {
    Machine* mill = load("feed_mill");
    Machine* plain = load("mini_dairy", 0, 20, 20, 78);  // no skeleton in the package
    ASSERT_EQ(plain->getAnimation(), nullptr);
    eng::Touch touch(1);
    MapLayer* map = world->getMapLayer();
    const eng::Point at = map->locationToScreen(plain->getPosition());
    // The touch lies exactly on the machine's position, so only the missing skeleton can make it
    // fail.
    touch.setTouchInfo(at + eng::Director::getInstance()->getVisibleOrigin(), at);
    EXPECT_FALSE(plain->isTouched(&touch));
    // This point is 400 units below a machine that does have a skeleton, which checks the miss by
    // distance. A null touch counts as a miss too.
    const eng::Point far = map->locationToScreen(mill->getPosition() + eng::Point(0, -400));
    touch.setTouchInfo(far + eng::Director::getInstance()->getVisibleOrigin(), far);
    EXPECT_FALSE(mill->isTouched(&touch));
    EXPECT_FALSE(mill->isTouched(nullptr));
}

TEST_F(MachineTest, ABoughtMachineStartsBuildingAndASmelterTakesTheFarmsLevel) {
    Machine* first = load("smelter", 0, 0, 0, 1);
    first->setUpgradeLevel(3);
    // A machine from the pool keeps its previous use until it is placed.
    auto* bought = dynamic_cast<Machine*>(world->createModel(ModelKind::Machine, "smelter"));
    ASSERT_NE(bought, nullptr);
    bought->onCreatWhenBuy();
    EXPECT_EQ(bought->getAnimation(), nullptr);  // no smelter armature in the package
    // These two values play the part of leftovers from an earlier use. Placing the machine must
    // clear the last product and set the capacity back to 2.
    bought->setLastProduct("product_bar");
    bought->setQueueCapacity(0);
    bought->setPosLogic(eng::Point(20, 20));
    bought->setPostionFromLogicPos(eng::Point(20, 20));
    // The machine is added to the world before onPlaceOnMap, as the shop's placement is completed
    // on a machine that already stands there.
    ASSERT_TRUE(world->addModel(bought));
    bought->onPlaceOnMap();
    // The level comes from the smelter already on the farm, so a new one does not start at 0
    // beside others at 3.
    EXPECT_EQ(bought->getUpgradeLevel(), 3);
    EXPECT_EQ(bought->getBuiltSince(), 1000);
    EXPECT_EQ(bought->getBuildState(), 1);
    EXPECT_EQ(bought->getQueueCapacity(), 2);
    EXPECT_TRUE(bought->getLastProduct().empty());

    Machine* mill = dynamic_cast<Machine*>(world->createModel(ModelKind::Machine, "feed_mill"));
    mill->onCreatWhenBuy();
    // While it is being placed a bought machine shows its finished look; the foundation replaces
    // it only once it is set down.
    EXPECT_EQ(armatureOf(mill->getAnimation()), "feed_mill");
    mill->setPosLogic(eng::Point(14, 0));
    ASSERT_TRUE(world->addModel(mill));
    mill->onPlaceOnMap();
    EXPECT_EQ(armatureOf(mill->getAnimation()), "foundation3x3");
}

TEST_F(MachineTest, ThePoolResetEmptiesTheMachine) {
    Machine* mill = load("feed_mill", 100);
    // Queue, finished products, their drawing and an opening request are all filled first, so that
    // each check after clean has something that had to be removed.
    mill->addProductQueue(product("food_chicken"));
    mill->addProductComplete(product("food_chicken"));
    mill->initCompletedProduct();
    mill->sendMsgDoneBuld();
    mill->clean();
    EXPECT_FALSE(mill->hasProductInQueue());
    EXPECT_FALSE(mill->hasProductComplete());
    EXPECT_EQ(mill->getCompletedCount(), 0);
    EXPECT_EQ(mill->getBuiltSince(), 0);
    // The reset state is 1, building, and not 3, so a machine taken from the pool does not pass
    // for a built one.
    EXPECT_EQ(mill->getBuildState(), 1);
    EXPECT_EQ(mill->getQueueCapacity(), 0);
    EXPECT_EQ(mill->getFoundationAnimation(), nullptr);
    EXPECT_TRUE(mill->isBuildRequestFree());
    EXPECT_TRUE(mill->isSelectable());
}

TEST_F(MachineTest, OnAVisitedFarmATapDoesNotAskToOpenTheOwnersMachine) {
    // The visit is told by two different user ids, 5 for the player and 6 for the farm's owner.
    // The machine itself is finished and would ask to open on the player's own farm.
    dataMgr->getMyInfo()->setUId(5);
    UserInfo friendInfo;
    friendInfo.setUId(6);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(friendInfo));
    Machine* mill = load("feed_mill", 100);
    mill->doSelected(nullptr);
    frames(20);
    EXPECT_TRUE(server.requestsFor(cmd::kFinishBuilt).empty());
    // The lock must stay free as well: no answer would ever come to release it.
    EXPECT_TRUE(mill->isBuildRequestFree());
    // The visit is ended before the fixture is taken down, so the shared player data is back on
    // the own farm.
    dataMgr->showOwnFarm();
}

}  // namespace
