// The tutorial step machine on the stand-in farm: a new player led through the shipped steps by the
// commands the client sends, the step groups reported to the server, the ways it ends and a finished
// player who never sees it.
#include <gtest/gtest.h>

#include "Effect/EffectMgr.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/OrderTable.h"
#include "Game/Hud/GUIMain.h"
#include "Game/MapLayer.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Machine.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "tutorial/TutorialFixture.h"

namespace {

using standin::WireWriter;
using tuttest::StepLine;
using tuttest::TutorialSession;

class TutorialSteps : public TutorialSession {};

// Where the tip character stands beside a model: a tile right and a tile up of its footprint's middle.
eng::Point besideMiddleOf(const Model* model) {
    const eng::Size area = model->getArea();
    return game->world->getMapLayer()->logicToLocation(model->getPosLogic() +
                                                       eng::Point(area.width / 2 + 1, area.height / 2 - 1));
}

bool friendButtonEnabled() {
    BaseButton* button = guiMgr->mainHud->getButton(GUIMain::BTN_FRIEND);
    return button && button->isEnable();
}

TEST_F(TutorialSteps, NewPlayerIsLedThroughEveryStepByTheCommandsSent) {
    ASSERT_TRUE(loadAtStep(0));
    ASSERT_EQ(server.requestsFor(cmd::kGetTutFinish).size(), 1u);
    EXPECT_EQ(server.requestsFor(cmd::kGetTutFinish)[0].body, WireWriter().i32(1).bytes());
    ASSERT_FALSE(tutorialMgr->isFinishTutorial());
    ASSERT_NE(tutorialMgr->npcIntroMap, nullptr);
    EXPECT_FALSE(friendButtonEnabled()) << "no visits while the tutorial runs";

    // The talk: the guide's text on the overlay; closing it pays the step's gold and moves on.
    EXPECT_EQ(tutorialMgr->indexStepCur, 0);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getIntroLabel()->getString(), text("tut_intro_1"));
    const int gold = dataMgr->getMyInfo()->getGold();
    overlay()->hide();
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 10);

    // Sowing: the step found an empty field, the arrow and the tip stand at it, only 2002 completes it.
    ASSERT_EQ(tutorialMgr->indexStepCur, 1);
    EXPECT_TRUE(tutorialMgr->isWaitAction());
    Model* field = game->world->getModelByPosLogic(step(1).pos_map, false);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getTypeId(), "empty_field");
    EXPECT_TRUE(overlay()->getArrow()->isVisible());
    EXPECT_FALSE(overlay()->isVisible()) << "an action step shows only the arrow";
    // The field was looked up as the step showed: the tip tells what to do beside it at once.
    EXPECT_TRUE(tutorialMgr->npcIntroMap->isVisible());
    EXPECT_EQ(tutorialMgr->npcIntroMap->getPosition(), besideMiddleOf(field));
    EXPECT_EQ(tutorialMgr->npcIntroMap->getTipLabel()->getString(), text("tut_map_sow"));
    act(cmd::kFeedAnimal);
    EXPECT_EQ(tutorialMgr->indexStepCur, 1) << "another command does not count";
    act(cmd::kSeedingOnField);

    // Feeding the hungry chicken; the group changed, so group 1 was reported.
    ASSERT_EQ(tutorialMgr->indexStepCur, 2);
    EXPECT_EQ(step(2).pos_map, eng::Point(16, 6));
    act(cmd::kFeedAnimal);
    // No chicken is growing, so the progress window step is passed over to the ruby speed-up.
    ASSERT_EQ(tutorialMgr->indexStepCur, 4);
    EXPECT_EQ(step(4).cmd_action, 1011);
    act(cmd::kSpeedUpGrowing, 1);

    // The bakery's queue, then the order board, with the tip beside the truck that opens it. The steps'
    // experience have brought the beginner to level 4 on the way, where the board's orders are asked for.
    ASSERT_EQ(tutorialMgr->indexStepCur, 5);
    EXPECT_EQ(step(5).pos_map, eng::Point(13, 9));
    act(cmd::kEnqueueProduct);
    ASSERT_EQ(tutorialMgr->indexStepCur, 6);
    EXPECT_TRUE(tutorialMgr->isTutOrderTable());
    EXPECT_EQ(dataMgr->getMyInfo()->getLevel(), 4);
    auto* truck = dynamic_cast<Car*>(game->world->getNpcById(NpcOrderMgr::kTruckId));
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->isVisible()) << "the truck drives in for the step";
    MapLayer* map = game->world->getMapLayer();
    EXPECT_TRUE(tutorialMgr->npcIntroMap->isVisible());
    // Beside the truck's stop, on its line, right of where the truck will stand (TutorialBoard checks
    // that it covers none of the truck once there).
    const eng::Point stop = truck->getOutRoute().front();
    EXPECT_GT(tutorialMgr->npcIntroMap->getPositionX(), stop.x);
    EXPECT_LT(tutorialMgr->npcIntroMap->getPositionX(), stop.x + map->TileToPoint(eng::Point(2, -2)).x);
    EXPECT_FLOAT_EQ(tutorialMgr->npcIntroMap->getPositionY(), stop.y);
    EXPECT_EQ(tutorialMgr->npcIntroMap->getTipLabel()->getString(), text("tut_map_order"));
    act(cmd::kDeliverOrder);

    // The closing demonstration gives its experience; the farewell gives nothing more.
    ASSERT_EQ(tutorialMgr->indexStepCur, 7);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getTitleLabel()->getString(), text("tut_title_end"));
    const int exp = dataMgr->getMyInfo()->getExp();
    overlay()->hide();
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 20);
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->getIntroLabel()->getString(), text("text_intro_tut_finish"));
    EXPECT_FALSE(tutorialMgr->npcIntroMap->isVisible());
    EXPECT_TRUE(friendButtonEnabled());
    overlay()->hide();
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 20);

    EXPECT_EQ(reported(5), (std::vector<int>{1, 2, 3, 4, 15})) << "the last group finishes it on the server";
    EXPECT_EQ(server.requestsFor(cmd::kUpdateStatusTut)[0].body, WireWriter().i16(1).bytes());
    EXPECT_EQ(cachedStep(), 7);
    // Nothing reacts to packets once it is over.
    act(cmd::kSeedingOnField);
    EXPECT_EQ(tutorialMgr->indexStepCur, 8);
}

// The stand-ins' --new-player farm: no step finds its target already done, and the player holds what
// each one uses.
TEST_F(TutorialSteps, TheBeginnersFarmHoldsWhatEachStepActsOn) {
    std::string error;
    ASSERT_TRUE(farm.load(standin::FarmScenario::newPlayerFileBeside(std::string(FARM_TEST_ASSETS) + "/" +
                                                                     standin::FarmScenario::kDefaultFile),
                          &error))
        << error;
    ASSERT_TRUE(loadAtStep(0));
    const Inventory* storage = dataMgr->getInventory();
    overlay()->hide();

    ASSERT_EQ(tutorialMgr->indexStepCur, 1);
    auto* field = dynamic_cast<Farm*>(game->world->getModelByPosLogic(step(1).pos_map, false));
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->hasSeed()) << "the field to sow is bare";
    EXPECT_GT(storage->getNumSilo("crop_wheat"), 0);
    act(cmd::kSeedingOnField);

    // A chicken really fed: its growth opens the progress window over the speed-up step.
    ASSERT_EQ(tutorialMgr->indexStepCur, 2);
    auto* coop = dynamic_cast<Coop*>(game->world->getModelByPosLogic(step(2).pos_map, false));
    ASSERT_NE(coop, nullptr);
    ASSERT_TRUE(coop->isHasHungryAnimal());
    EXPECT_GT(storage->getNumWare("food_chicken"), 0);
    coop->getAnimals().at(0)->feed(0);
    game->doSendMsgAction();
    ASSERT_EQ(tutorialMgr->indexStepCur, 4) << "the progress step opened the window and moved on";
    EXPECT_TRUE(guiMgr->contextProgressbar->isVisible());
    EXPECT_TRUE(tutorialMgr->isActionGrownFreeRuby("chicken", 1)) << "the speed-up is free";
    act(cmd::kSpeedUpGrowing, 1);

    ASSERT_EQ(tutorialMgr->indexStepCur, 5);
    auto* bakery = dynamic_cast<Machine*>(game->world->getModelByPosLogic(step(5).pos_map, false));
    ASSERT_NE(bakery, nullptr);
    EXPECT_FALSE(bakery->checkMaxEnque());
    EXPECT_GE(storage->getNumSilo("crop_wheat"), 3) << "a bread's wheat";
    act(cmd::kEnqueueProduct);
    EXPECT_TRUE(tutorialMgr->isTutOrderTable());
}

TEST_F(TutorialSteps, TheServerKeepsTheReportedGroupSoALoadResumesThereAndEndsAfterTheLast) {
    // The level the group's experience brought the beginner to, and the gold of its welcome and its
    // level-up, as the server counts them.
    server.scenario().progressAfterTutorialGroup = {{1, {2, 0, 30}}};
    ASSERT_TRUE(loadAtStep(0));
    const int goldAtStart = dataMgr->getMyInfo()->getGold();
    overlay()->hide();
    act(cmd::kSeedingOnField);
    ASSERT_EQ(reported(1), std::vector<int>{1});
    const int goldShown = dataMgr->getMyInfo()->getGold();
    EXPECT_EQ(goldShown, goldAtStart + 30);
    // The same player's farm loaded again: the feeding step of group 2 comes next, not the welcome.
    auto reload = [&] {
        game->farmLoaded = false;
        return game->reconnect() && nettest::stepUntil([&] { return game->farmLoaded; });
    };
    ASSERT_TRUE(reload());
    EXPECT_FALSE(tutorialMgr->isFinishTutorial());
    EXPECT_EQ(tutorialMgr->indexStepCur, 2);
    EXPECT_EQ(dataMgr->getMyInfo()->getLevel(), 2) << "the level the server kept";
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), goldShown) << "and the gold";
    // Played to the end, the last group tells the server it is over.
    act(cmd::kFeedAnimal);
    act(cmd::kSpeedUpGrowing, 1);
    act(cmd::kEnqueueProduct);
    act(cmd::kDeliverOrder);
    overlay()->hide();
    ASSERT_TRUE(tutorialMgr->isFinishTutorial());
    ASSERT_EQ(reported(5).back(), 15);
    ASSERT_TRUE(reload());
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_FALSE(overlay()->isVisible());
}

TEST_F(TutorialSteps, TheReportOfAStepGoesOutAfterThePacketThatCompletedIt) {
    ASSERT_TRUE(loadAtStep(0));
    overlay()->hide();
    act(cmd::kSeedingOnField);
    ASSERT_EQ(reported(1), std::vector<int>{1});
    const std::vector<int> order = from(cmd::kSeedingOnField);
    ASSERT_FALSE(order.empty());
    const auto report = std::find(order.begin(), order.end(), cmd::kUpdateStatusTut);
    ASSERT_NE(report, order.end()) << "the step's report follows the sowing";
}

TEST_F(TutorialSteps, FinishedPlayerNeverSeesTheTutorial) {
    ASSERT_TRUE(loadAtStep(15));
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_EQ(tutorialMgr->npcIntroMap, nullptr) << "no tip character is made";
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->getArrow()->isVisible());
    EXPECT_TRUE(friendButtonEnabled());
    act(cmd::kSeedingOnField);
    act(cmd::kFeedAnimal);
    EXPECT_TRUE(server.requestsFor(cmd::kUpdateStatusTut).empty());
    EXPECT_FALSE(tutorialMgr->isActionGrownFreeRuby("chicken", 1)) << "speed-ups are charged";
}

TEST_F(TutorialSteps, ServerFlagEndsTheTutorialWithoutShowingIt) {
    guidance.tutorialFinished = true;
    ASSERT_TRUE(loadAtStep(1));
    EXPECT_TRUE(tutorialMgr->isFinishedOnServer());
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_EQ(tutorialMgr->npcIntroMap, nullptr);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_TRUE(friendButtonEnabled());
}

TEST_F(TutorialSteps, LevelSixEndsItAtOnceAndReportsTheLastGroup) {
    ASSERT_TRUE(loadAtStep(0));
    ASSERT_TRUE(overlay()->isVisible());
    const int gold = dataMgr->getMyInfo()->getGold();
    tutorialMgr->doCheckLevelFinishTut(6);
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_EQ(tutorialMgr->indexStepCur, 8);
    EXPECT_FALSE(overlay()->isVisible()) << "the farewell is not left on screen";
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold) << "closing it gave no bonus";
    EXPECT_EQ(reported(1), (std::vector<int>{15})) << "the last step's group";
}

TEST_F(TutorialSteps, ResumesFromTheServerGroupAndAMatchingCachedStep) {
    ASSERT_TRUE(tutorialMgr->readSteps(tuttest::stepsJson({{1, 1, 1, 0, 0, "null", 0, "null", 0},
                                                           {2, 1, 1, 0, 0, "null", 0, "null", 0},
                                                           {3, 2, 1, 0, 0, "null", 0, "null", 0},
                                                           {4, 2, 1, 0, 0, "null", 0, "null", 0},
                                                           {5, 2, 1, 0, 0, "null", 0, "null", 0},
                                                           {6, 3, 1, 0, 0, "null", 0, "null", 0}})));
    struct Case {
        int group;
        int cached;
        int index;
        bool finished;
    };
    const Case cases[] = {
        {1, 0, 2, false},  // the first step past group 1
        {1, 3, 3, false},  // a cached step of the next group is taken
        {1, 5, 2, false},  // a cached step of a later group is not
        {1, 1, 2, false},  // nor one behind
        {0, 0, 0, false},  // a new player
        {15, 0, 0, true},  // finished
        {20, 0, 0, true},
    };
    for (const Case& c : cases) {
        tutorialMgr->clean();
        DataUtility::sharedUserDefault()->setIntegerForKey(TutorialMgr::kStoreKey, c.cached);
        tutorialMgr->setIdStepTutInit(c.group);
        EXPECT_EQ(tutorialMgr->indexStepCur, c.index) << c.group << " " << c.cached;
        EXPECT_EQ(tutorialMgr->isFinishTutorial(), c.finished) << c.group;
    }
}

TEST_F(TutorialSteps, AStepNeedingThreePacketsReplaysTheStepBeforeUntilTheThird) {
    ASSERT_TRUE(tutorialMgr->readSteps(tuttest::stepsJson({{1, 1, 1, 0, 0, "null", 0, "null", 5},
                                                           {2, 1, 3, 2002, 2, "empty_field", 3, "free", 0},
                                                           {3, 2, 1, 0, 0, "null", 0, "null", 0}})));
    ASSERT_TRUE(loadAtStep(0));
    const int gold = dataMgr->getMyInfo()->getGold();
    overlay()->hide();
    for (int sent = 1; sent <= 2; ++sent) {
        ASSERT_EQ(tutorialMgr->indexStepCur, 1);
        act(cmd::kSeedingOnField);
        EXPECT_EQ(tutorialMgr->indexStepCur, 0) << "the talk is shown again after packet " << sent;
        EXPECT_TRUE(overlay()->isVisible());
        EXPECT_EQ(tutorialMgr->getNumActDone(), sent) << "the count stays";
        overlay()->hide();
    }
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 5) << "the talk pays once, not at each replay";
    act(cmd::kSeedingOnField);
    EXPECT_EQ(tutorialMgr->indexStepCur, 2);
    EXPECT_EQ(tutorialMgr->getNumActDone(), 0);
    EXPECT_EQ(reported(1), (std::vector<int>{1}));
}

TEST_F(TutorialSteps, TargetsAlreadyInTheWantedStatePassTheStepOver) {
    // The bakery has nothing to collect and the farm has no dairy to queue in.
    ASSERT_TRUE(
        tutorialMgr->readSteps(tuttest::stepsJson({{1, 1, 3, 5002, 5, "bakery", 1, "free", 0},
                                                   {2, 1, 3, 5003, 5, "dairy", 1, "free", 0},
                                                   {3, 2, 3, 3004, 3, "chicken_habitat", 1, "free", 0}})));
    ASSERT_TRUE(loadAtStep(0));
    // Collecting and queueing were passed over; feeding the hungry chicken waits for 3004.
    EXPECT_EQ(tutorialMgr->indexStepCur, 2);
    EXPECT_TRUE(tutorialMgr->isWaitAction());
    EXPECT_EQ(reported(1), (std::vector<int>{1}));
    act(cmd::kFeedAnimal);
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
}

TEST_F(TutorialSteps, TheTipCharacterReplaysTheLastTalkWithoutPayingItAgain) {
    ASSERT_TRUE(loadAtStep(0));
    const int gold = dataMgr->getMyInfo()->getGold();
    overlay()->hide();
    ASSERT_EQ(tutorialMgr->indexStepCur, 1);
    ASSERT_EQ(dataMgr->getMyInfo()->getGold(), gold + 10);
    for (int tap = 0; tap < 2; ++tap) {
        tutorialMgr->npcIntroMap->doSelected(nullptr);
        EXPECT_EQ(tutorialMgr->indexStepCur, 0);
        EXPECT_TRUE(overlay()->isVisible());
        overlay()->hide();
        EXPECT_EQ(tutorialMgr->indexStepCur, 1);
    }
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 10);
}

TEST_F(TutorialSteps, ABonusFlightLandingAfterTheFarmWasLeftDoesNotRestartTheTutorial) {
    effMgr = new EffectMgr();
    ASSERT_TRUE(loadAtStep(0));
    overlay()->hide();
    ASSERT_TRUE(tutorialMgr->isBonusFlightPending()) << "the talk's gold is on its way";
    ASSERT_EQ(tutorialMgr->indexStepCur, 0);
    tutorialMgr->clean();  // the farm is torn down while it flies
    effMgr->updateTime(0.025f);
    EXPECT_TRUE(nettest::stepUntil([&] { return !tutorialMgr->isBonusFlightPending(); }));
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_EQ(tutorialMgr->indexStepCur, 0);
    EXPECT_TRUE(server.requestsFor(cmd::kUpdateStatusTut).empty());
    delete effMgr;
    effMgr = nullptr;
}

TEST_F(TutorialSteps, FreeSpeedUpsOnlyWhileTheTutorialRunsAndWithinTheAllowance) {
    tutorialMgr->readFreeRuby("{\"chicken\": 2, \"product_bread\": 0}");
    tutorialMgr->setIdStepTutInit(0);
    struct Case {
        const char* item;
        int used;  // -1: never used
        bool free;
    };
    const Case cases[] = {
        {"chicken", -1, true},        {"chicken", 1, true}, {"chicken", 2, false},
        {"product_bread", -1, false}, {"cow", -1, false},
    };
    for (const Case& c : cases) {
        std::map<std::string, int> used;
        if (c.used >= 0) used[c.item] = c.used;
        tutorialMgr->setGrownFreeRubyMap(used);
        EXPECT_EQ(tutorialMgr->isActionGrownFreeRuby(c.item, 1), c.free) << c.item << " " << c.used;
    }
    tutorialMgr->setGrownFreeRubyMap({});
    tutorialMgr->updateGrowFreeRuby("chicken", 1);
    tutorialMgr->updateGrowFreeRuby("chicken", 1);
    EXPECT_EQ(tutorialMgr->getNumActDoneFree("chicken"), 2);
    EXPECT_FALSE(tutorialMgr->isActionGrownFreeRuby("chicken", 1));
    tutorialMgr->setGrownFreeRubyMap({});
    tutorialMgr->clean();
    EXPECT_FALSE(tutorialMgr->isActionGrownFreeRuby("chicken", 1)) << "nothing is free after the tutorial";
}

TEST_F(TutorialSteps, TearingTheFarmDownHidesTheTipAndCountsAsFinished) {
    ASSERT_TRUE(loadAtStep(0));
    overlay()->hide();
    ASSERT_TRUE(tutorialMgr->npcIntroMap->isVisible());
    tutorialMgr->clean();
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_EQ(tutorialMgr->indexStepCur, 0);
    EXPECT_FALSE(tutorialMgr->npcIntroMap->isVisible());
    EXPECT_FALSE(tutorialMgr->isTutOrderTable());
    act(cmd::kSeedingOnField);
    EXPECT_TRUE(server.requestsFor(cmd::kUpdateStatusTut).empty());
}

TEST_F(TutorialSteps, StepFilesThatBreakTheRulesGiveNoTutorial) {
    const std::string broken[] = {
        "not json",
        "{\"2\": []}",
        tuttest::stepsJson({{1, 1, 1, 0, 0, "null", 0, "null", 0}, {3, 1, 1, 0, 0, "null", 0, "null", 0}}),
        tuttest::stepsJson({{0, 1, 1, 0, 0, "null", 0, "null", 0}}),
    };
    for (const std::string& json : broken) {
        EXPECT_FALSE(tutorialMgr->readSteps(json)) << json;
        EXPECT_TRUE(tutorialMgr->getListStep().empty());
        tutorialMgr->setIdStepTutInit(0);
        EXPECT_TRUE(tutorialMgr->isFinishTutorial()) << "nothing to lead";
    }
    // Texts of numbers and numbers of texts read alike; "x_y", "free" and "null" positions, movements.
    ASSERT_TRUE(tutorialMgr->readSteps(
        "{\"1\": [{\"id\": 1, \"id_step\": \"2\", \"type\": 3, \"text_intro\": 7, \"animation\": \"null\","
        " \"cmd_action\": \"2002\", \"title_tut\": null, \"exp\": 0, \"gold\": 0, \"pos_map\": \"12_7\","
        " \"key_animation\": \"a_walk_2\", \"num_action\": 1, \"type_id_action\": 2, \"type_model_action\":"
        " \"empty_field\", \"text_in_map\": \"\"}]}"));
    const ConfigTutorial& s = step(0);
    EXPECT_EQ(s.id_step, 2);
    EXPECT_EQ(s.cmd_action, 2002);
    EXPECT_EQ(s.text_intro, "7");
    EXPECT_EQ(s.title_tut, "");
    EXPECT_EQ(s.pos_map, eng::Point(12, 7));
    EXPECT_EQ(s.key_animation, "walk");
}

}  // namespace
