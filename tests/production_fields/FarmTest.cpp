// Fields: the ground and the crop node, sowing from the silo into the pending batch, the four growth
// stages, ripening, the harvest and its end, the dog-care discount and sparkle, mirroring, tint, the
// pool clean and the miss-item callback.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FieldsFixture.h"
#include "Game/Production/net/SendHarvestOnField.h"
#include "Game/Production/net/SendSeedingOnField.h"
#include "Libs/QELAnimation/Animation.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "engine/sprite/Sprite.h"

namespace {

// Takes fields through their whole cycle: sown from the silo, grown by the clock, harvested, and
// emptied again or cleaned into the pool. getState reads 1 for an empty or growing field, 2 for a
// ripe one and 4 while the harvest movement plays. Growth follows game->currentTime against the
// contract's start, and a field notices a moved clock when updateTime or a frame runs. Sowing and
// harvesting change the silo at once and put the field's server id into game->actionBatches, which
// stays pending until doSendMsgAction sends it.
class FarmTest : public FieldsFixture {
  protected:
    // Puts items straight into the inventory. Tests that sow must call it first, since sowing
    // takes its seed from the silo.
    void stock(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    int silo(const std::string& item) { return dataMgr->getInventory()->getNumSilo(item); }
    // A field whose crop has just turned ripe.
    Farm* ripeField(const std::string& crop, float x, float y, int autoId) {
        // Gives null when the field could not be created, so callers that go on to use the result
        // rely on a valid crop and position.
        Farm* f = field(crop, x, y, autoId);
        if (!f) return nullptr;
        // 61 seconds into a 60 second crop is the first second that counts as finished, because
        // the timer needs strictly more than its duration. The contract alone does not make the
        // field ripe; the frame below does.
        f->setContract(contract(60, 61));
        f->setImageFarm();
        frame();
        return f;
    }
};

TEST_F(FarmTest, EmptyFieldShowsItsGroundAndAHiddenSparkle) {
    // An empty crop name gives the same type id as asking for "empty_field", the name used in the
    // sowing test below.
    Farm* f = field("", 0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTypeId(), "empty_field");
    EXPECT_FALSE(f->hasSeed());
    EXPECT_EQ(f->getState(), 1);
    EXPECT_EQ(f->getGrowthStage(), 1);
    EXPECT_EQ(f->getAnimation(), nullptr);
    ASSERT_NE(f->getImageModel(), nullptr);
    EXPECT_EQ(f->getImageModel()->getAnchorPoint(), config->getConfigSprite("empty_field_1")->offset);
    ASSERT_NE(f->getSparkle(), nullptr);
    EXPECT_FALSE(f->getSparkle()->isVisible());
    EXPECT_EQ(f->getSparkle()->getZOrder(), 3);
    EXPECT_TRUE(f->canRotate());
}

// An unknown crop must give null rather than a field without a crop node. For a known crop, the
// armature carries the same name as the type id.
TEST_F(FarmTest, CropWithoutAnArmatureMakesNoField) {
    EXPECT_EQ(world->createModel(ModelKind::Field, "crop_unknown"), nullptr);
    Model* wheat = world->createModel(ModelKind::Field, "crop_wheat");
    ASSERT_NE(wheat, nullptr);
    ASSERT_NE(wheat->getAnimation(), nullptr);
    EXPECT_EQ(wheat->getAnimation()->getArmature()->getName(), "crop_wheat");
}

TEST_F(FarmTest, OnlyAnEmptyFieldWithAServerIdAndASeedInTheSiloIsSown) {
    stock("crop_wheat", 5);
    Farm* growing = field("", 0, 0, 11);
    // This one succeeds and takes a seed, so the silo holds 4 of 5 from here on. The three
    // refusals below must neither spend a seed nor add an id to the batch, which is why 4 seeds
    // and the single id 11 are expected at the end.
    ASSERT_TRUE(growing->sowSeed("crop_wheat", 0, true));
    Farm* ripe = ripeField("crop_corn", 2, 0, 12);
    Farm* unplaced = field("", 4, 0, 13);
    // An id of -1 stands for a field the server has not numbered. It is empty and there are seeds,
    // so the id is the only reason left to refuse it.
    unplaced->setAutoId(-1);
    for (Farm* f : {growing, ripe, unplaced}) EXPECT_FALSE(f->sowSeed("crop_wheat", 0, true));
    EXPECT_EQ(growing->getTypeId(), "crop_wheat");
    EXPECT_EQ(ripe->getTypeId(), "crop_corn");
    EXPECT_EQ(unplaced->getTypeId(), "empty_field");
    EXPECT_EQ(silo("crop_wheat"), 4);
    ASSERT_NE(game->actionBatches.seeding(), nullptr);
    EXPECT_EQ(game->actionBatches.seeding()->fieldIds, (std::vector<int>{11}));
}

TEST_F(FarmTest, SowingStartsTheCropAtStageOneAndTakesOneSeed) {
    // Exactly one seed, so the silo count of 0 at the end shows that sowing took one and no more.
    stock("crop_carrot", 1);
    Farm* f = field("empty_field", 0, 0, 21);
    ASSERT_TRUE(f->sowSeed("crop_carrot", 0, true));
    EXPECT_EQ(f->getTypeId(), "crop_carrot");
    EXPECT_EQ(f->getState(), 1);
    EXPECT_EQ(f->getGrowthStage(), 1);
    EXPECT_EQ(movementOf(f), "crop_carrot_1");
    ASSERT_NE(f->getContract(), nullptr);
    EXPECT_EQ(f->getContract()->getStartTime(), kNow);
    // The growing time comes from the tables: 900 seconds for a carrot, the full time since no
    // discount applies.
    EXPECT_EQ(f->getContract()->getContractTime(), 900);
    EXPECT_EQ(f->getContract()->getDiscountTime(), 0);  // no dog care
    EXPECT_EQ(silo("crop_carrot"), 0);
    EXPECT_EQ(played("sound/farm_plan_tree.mp3"), 1);
}

TEST_F(FarmTest, DragOverTenFieldsWithThreeSeedsSowsThree) {
    stock("crop_wheat", 3);
    std::vector<Farm*> fields;
    for (int i = 0; i < 10; ++i) fields.push_back(field("", static_cast<float>(2 * i), 0, 200 + i));
    int sown = 0;
    // The last argument allows the miss-item dialog, yet it stays closed here. The difference from
    // a plain sowing without seeds is that three fields are already pending in the batch when the
    // silo runs out.
    for (Farm* f : fields) sown += f->sowSeed("crop_wheat", 0, true) ? 1 : 0;
    EXPECT_EQ(sown, 3);
    EXPECT_FALSE(guiMgr->infoItemMiss->isVisible());  // seeds ran out during the drag: no dialog
    EXPECT_EQ(silo("crop_wheat"), 0);
    ASSERT_NE(game->actionBatches.seeding(), nullptr);
    EXPECT_EQ(game->actionBatches.seeding()->fieldIds, (std::vector<int>{200, 201, 202}));
    for (size_t i = 3; i < fields.size(); ++i) EXPECT_FALSE(fields[i]->hasSeed()) << i;
}

TEST_F(FarmTest, NoSeedOpensTheMissItemDialogWithTheFieldAsListener) {
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    Farm* f = field("", 0, 0, 31);
    // With the last argument false the refusal is silent. This call has to come first, because the
    // next one opens the dialog and would hide a wrong popup here.
    EXPECT_FALSE(f->sowSeed("crop_wheat", 0, false));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(f->sowSeed("crop_wheat", 0, true));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_MISS);
    // The dialog asks for the single missing seed and keeps the field as its listener, so that the
    // purchase can come back to it through onDoMissItemListener.
    EXPECT_EQ(dialog->getItems(), (std::map<std::string, int>{{"crop_wheat", 1}}));
    EXPECT_EQ(dialog->getListener(), static_cast<EventMissItemListener*>(f));
    EXPECT_FALSE(f->hasSeed());
    EXPECT_FALSE(f->hasContract());
    EXPECT_EQ(game->actionBatches.seeding(), nullptr);
}

// Crops and flags are mixed so that the body shows that entries keep the order of the drag and are
// not grouped by crop.
TEST_F(FarmTest, SowingABatchWritesItsBodyInDragOrder) {
    stock("crop_wheat", 2);
    Farm* a1 = field("", 0, 0, 7);
    Farm* b = field("", 2, 0, 8);
    Farm* a2 = field("", 4, 0, 9);
    ASSERT_TRUE(a1->sowSeed("crop_wheat", 0, true));
    b->onDoMissItemListener({});  // nothing was bought: nothing to sow
    EXPECT_FALSE(b->hasSeed());
    stock("crop_corn", 1);
    // The second argument travels as the field's flag: 1 for this field and 0 for the two wheat
    // fields, which gives the closing bytes 0, 1, 0.
    ASSERT_TRUE(b->sowSeed("crop_corn", 1, true));
    ASSERT_TRUE(a2->sowSeed("crop_wheat", 0, true));
    ASSERT_NE(game->actionBatches.seeding(), nullptr);
    connectToServer();
    game->doSendMsgAction();
    // Three lists follow one another, each led by a two-byte count of 3: the crop names, the field
    // ids and the flags. Numbers go high byte first; a name has a two-byte length before its
    // letters, an id takes four bytes and a flag one.
    const std::vector<unsigned char> expected = {0, 3,                                                     //
                                                 0, 10, 'c', 'r', 'o', 'p', '_', 'w', 'h', 'e', 'a', 't',  //
                                                 0, 9,  'c', 'r', 'o', 'p', '_', 'c', 'o', 'r', 'n',       //
                                                 0, 10, 'c', 'r', 'o', 'p', '_', 'w', 'h', 'e', 'a', 't',  //
                                                 0, 3,  0,   0,   0,   7,   0,   0,   0,   8,   0,   0,
                                                 0, 9,  //
                                                 0, 3,  0,   1,   0};
    EXPECT_EQ(bodies(cmd::kSeedingOnField, 1), std::vector<std::vector<unsigned char>>{expected});
}

TEST_F(FarmTest, BoughtSeedIsSownWithItsFlagAndSentAtOnce) {
    Farm* f = field("", 0, 0, 41);
    stock("crop_corn", 1);  // what the dialog added
    // The callback sows from the silo like a drag does, so the bought seed has to be there
    // already. Afterwards no seeding batch is left pending, unlike after sowSeed, which leaves its
    // batch for doSendMsgAction.
    f->onDoMissItemListener({{"crop_corn", 1}});
    EXPECT_EQ(f->getTypeId(), "crop_corn");
    EXPECT_TRUE(f->hasContract());
    EXPECT_EQ(silo("crop_corn"), 0);
    EXPECT_EQ(game->actionBatches.seeding(), nullptr);  // sent with the other pending requests
}

// The stage is the number of whole quarters passed, held between 1 and 4. For 3600 seconds a
// quarter is 900, so 1799 is still stage 1 and 1800 is stage 2. The 3 second crop behaves as if
// its quarter were one full second: it shows stage 3 at 3 seconds and turns ripe at 4 without
// reaching stage 4.
TEST_F(FarmTest, GrowthStageMovesOnlyOnQuarterBoundaries) {
    const struct {
        int duration;
        long long elapsed;
        int stage, state;
    } cases[] = {
        {3600, 0, 1, 1},    {3600, 900, 1, 1},  {3600, 1799, 1, 1}, {3600, 1800, 2, 1},
        {3600, 2700, 3, 1}, {3600, 3600, 4, 1}, {3600, 3601, 1, 2}, {3, 0, 1, 1},
        {3, 1, 1, 1},       {3, 2, 2, 1},       {3, 3, 3, 1},       {3, 4, 1, 2},
    };
    float x = 0;
    for (const auto& c : cases) {
        Farm* f = field("crop_wheat", x, 0);
        // Gives each case a place of its own, since the fields of earlier cases stay in the world.
        x += 2;
        ASSERT_NE(f, nullptr);
        f->setContract(contract(c.duration, 0));
        game->currentTime = kNow + c.elapsed;
        f->updateTime(0.025f);
        EXPECT_EQ(f->getState(), c.state) << c.duration << " s crop after " << c.elapsed;
        // The stage column means nothing for the ripe rows, so it is compared only while the crop
        // grows.
        if (c.state == 1) {
            EXPECT_EQ(f->getGrowthStage(), c.stage) << c.duration << " s crop after " << c.elapsed;
        }
        // Puts the clock back so that the next field gets its contract at kNow and not at this
        // case's later time.
        game->currentTime = kNow;
    }
}

// One field lives through all the steps here, so the clock only moves forward. The last two steps
// share a movement: at 3600 the crop is in stage 4 and still growing, at 3601 it is ripe but looks
// the same, and only the state tells them apart.
TEST_F(FarmTest, GrowingCropShowsEachStageAndTurnsRipe) {
    Farm* f = field("crop_wheat", 0, 0);
    f->setContract(contract(3600, 0));
    f->setImageFarm();
    const struct {
        long long at;
        const char* movement;
    } steps[] = {{900, "crop_wheat_1"},
                 {1800, "crop_wheat_2"},
                 {2700, "crop_wheat_3"},
                 {3600, "crop_wheat_4"},
                 {3601, "crop_wheat_4"}};
    for (const auto& s : steps) {
        game->currentTime = kNow + s.at;
        f->updateTime(0.025f);
        EXPECT_EQ(movementOf(f), s.movement) << s.at;
    }
    EXPECT_EQ(f->getState(), 2);
}

// No updateTime is called: setContract itself must place the stage, as for a field loaded in the
// middle of its growth. 2000 of 3600 seconds is two whole quarters, 90000 is held at stage 4, and
// a start 50 seconds in the future is held at stage 1.
TEST_F(FarmTest, LoadedContractSetsTheStageAtOnce) {
    Farm* f = field("crop_wheat", 0, 0);
    f->setContract(contract(3600, 2000));
    EXPECT_EQ(f->getGrowthStage(), 2);
    f->setContract(contract(3600, 90000));
    EXPECT_EQ(f->getGrowthStage(), 4);
    f->setContract(contract(3600, -50));
    EXPECT_EQ(f->getGrowthStage(), 1);
}

TEST_F(FarmTest, HarvestPaysAtOnceAndEmptiesTheFieldWhenItsMovementEnds) {
    Farm* f = ripeField("crop_wheat", 0, 0, 51);
    ASSERT_EQ(f->getState(), 2);
    // Read before the harvest, since the check is for one point gained and not for a fixed total.
    const int exp = dataMgr->getMyInfo()->getExp();
    f->harvest();
    // The contract, silo, experience and batch are settled right away, while the field stays in
    // state 4 with its crop node until the movement ends. State 4 is also what makes the second
    // harvest below do nothing.
    EXPECT_EQ(f->getState(), 4);
    EXPECT_FALSE(f->hasContract());
    EXPECT_EQ(movementOf(f), "crop_wheat_harvest");
    EXPECT_EQ(silo("crop_wheat"), 2);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 1);
    EXPECT_EQ(played("sound/farm_anicultural.mp3"), 1);
    ASSERT_NE(game->actionBatches.harvestField(), nullptr);
    EXPECT_EQ(game->actionBatches.harvestField()->fieldIds, (std::vector<int>{51}));

    f->harvest();  // a second pass of the tool over the same field
    EXPECT_EQ(silo("crop_wheat"), 2);
    EXPECT_EQ(game->actionBatches.harvestField()->fieldIds.size(), 1u);

    // Only the end of the harvest movement returns the field to state 1, drops the crop node and
    // restores the empty type, so it takes frames and not just a moved clock.
    ASSERT_TRUE(framesUntil([&] { return f->getState() == 1; }));
    EXPECT_EQ(f->getTypeId(), "empty_field");
    EXPECT_EQ(f->getAnimation(), nullptr);
    EXPECT_EQ(f->getGrowthStage(), 1);
    frame();  // the dropped crop node outlives its own report by one frame only
}

TEST_F(FarmTest, FullSiloKeepsTheCropRipe) {
    Farm* f = ripeField("crop_wheat", 0, 0, 61);
    const int room =
        dataMgr->getInventory()->getCapacitySiloStorage() - dataMgr->getInventory()->getCurSiloStogage();
    // Leaves a single free place. Since the crop yields two, the harvest must be refused as a
    // whole: no part of it is stored, the contract stays and no request is queued.
    stock("crop_corn", room - 1);
    f->harvest();
    EXPECT_EQ(f->getState(), 2);
    EXPECT_TRUE(f->hasContract());
    EXPECT_EQ(game->actionBatches.harvestField(), nullptr);
    EXPECT_TRUE(guiMgr->fullInventory->isVisible());
    EXPECT_TRUE(guiMgr->fullInventory->isSiloFull());
    // The popup from the manual harvest has to be closed first, or the check after harvestAuto
    // could not tell whether the auto play opened one.
    guiMgr->fullInventory->hide();
    EXPECT_EQ(f->harvestAuto(), 0);
    EXPECT_FALSE(guiMgr->fullInventory->isVisible());  // the auto play gets no popup
    EXPECT_EQ(f->getState(), 2);
}

// The return value is the number of products added: 0 for a crop 10 seconds into its 60, and 2 for
// the ripe corn, matching what the silo then holds.
TEST_F(FarmTest, AutoHarvestReportsTheProductsAdded) {
    Farm* growing = field("crop_wheat", 0, 0, 71);
    growing->setContract(contract(60, 10));
    EXPECT_EQ(growing->harvestAuto(), 0);
    Farm* ripe = ripeField("crop_corn", 2, 0, 72);
    EXPECT_EQ(ripe->harvestAuto(), 2);
    EXPECT_EQ(ripe->getState(), 4);
    EXPECT_EQ(silo("crop_corn"), 2);
}

TEST_F(FarmTest, RipeCropWigglesOnceItsIdleCheckComes) {
    Farm* f = ripeField("crop_wheat", 0, 0, 81);
    EXPECT_EQ(movementOf(f), "crop_wheat_4");
    ASSERT_TRUE(framesUntil([&] { return movementOf(f) == "crop_wheat_selected"; }));
    for (int i = 0; i < 8; ++i) step();  // past the tween-in, into the movement
    const qel::Animation* movement = f->getAnimation()->getArmature()->getAnimation();
    // Serves as a mark for spotting a restart: a movement started again would begin below this
    // time.
    const float playedFor = movement->getCurrentTime();
    ASSERT_GT(playedFor, 0);
    // Idle checks come and go while the movement has not ended: it is not started again.
    for (int i = 0; i < 200; ++i) world->updateTime(0.025f);
    EXPECT_EQ(movementOf(f), "crop_wheat_selected");
    // The loop updates the world without advancing the armature, so an untouched movement still
    // stands at exactly the same time. That lets an exact comparison show that none of the idle
    // checks restarted it.
    EXPECT_EQ(movement->getCurrentTime(), playedFor);
    // Once it has ended, a later check starts it again.
    ASSERT_TRUE(framesUntil([&] { return movement->getCurrentTime() < playedFor; }));
    EXPECT_EQ(movementOf(f), "crop_wheat_selected");
}

TEST_F(FarmTest, DogCareDiscountReachesFieldsSownBeforeIt) {
    Farm* f = field("crop_wheat", 0, 0, 91);
    // Chosen one second past half of the growing time: the crop is far from ripe at 3600 seconds,
    // but at 50 % its duration is 1800 and 1801 is just enough to finish.
    f->setContract(contract(3600, 1801));
    Farm* bare = field("", 2, 0, 92);
    // A static value shared by all fields. Each field takes it over in refreshDispathDiscount, so
    // a change of the value has to be followed by that call on every field concerned.
    Farm::discountTimeConst = 50;
    for (Farm* each : {f, bare}) each->refreshDispathDiscount();
    EXPECT_EQ(f->getContract()->getDiscountTime(), 50);
    EXPECT_TRUE(f->getContract()->checkFinishContract());
    EXPECT_TRUE(f->getSparkle()->isVisible());
    // The sparkle follows the discount and not the crop, so a field with no contract shows it too.
    EXPECT_TRUE(bare->getSparkle()->isVisible());
    // The refresh has already finished the contract, but the state changes to ripe only with this
    // update.
    f->updateTime(0.025f);
    EXPECT_EQ(f->getState(), 2);

    Farm::discountTimeConst = 0;
    f->refreshDispathDiscount();
    EXPECT_FALSE(f->getSparkle()->isVisible());
    for (int i = 0; i < 200; ++i) frame();  // the sparkle check never shows it without a discount
    EXPECT_FALSE(f->getSparkle()->isVisible());
}

// The discount stays on throughout, so it is the end of the movement that hides the sparkle here,
// not a refresh without discount as in the test above.
TEST_F(FarmTest, SparkleHidesWhenItsMovementEnds) {
    Farm* f = field("", 0, 0, 93);
    Farm::discountTimeConst = 50;
    f->refreshDispathDiscount();
    ASSERT_TRUE(f->getSparkle()->isVisible());
    ASSERT_TRUE(framesUntil([&] { return !f->getSparkle()->isVisible(); }));
}

TEST_F(FarmTest, MirroringFlipsTheGroundAndTheCropItGetsLater) {
    stock("crop_wheat", 1);
    Farm* f = field("", 0, 0, 95);
    // Mirrored while still empty, so there is no crop node to flip yet. The node made later by
    // sowSeed must take the setting from the field.
    f->rotate(true);
    EXPECT_TRUE(f->isRotated());
    auto* ground = dynamic_cast<eng::Sprite*>(f->getImageModel());
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->isFlipX());
    ASSERT_TRUE(f->sowSeed("crop_wheat", 0, true));
    EXPECT_TRUE(f->isRotated());
    // The same mirroring shows up as a different flag on each node: the ground sprite flips on X,
    // the crop's armature on Y. Turning it back must clear both.
    EXPECT_TRUE(f->getAnimation()->isFlipY());
    f->rotate(false);
    EXPECT_FALSE(ground->isFlipX());
    EXPECT_FALSE(f->getAnimation()->isFlipY());
}

// The crop must keep plain white while the ground takes the colour, so setColor may not pass the
// tint on to the armature.
TEST_F(FarmTest, TintReachesOnlyTheGround) {
    Farm* f = field("crop_wheat", 0, 0);
    const eng::Color3B red(200, 0, 0);
    f->setColor(red);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(f->getImageModel())->getColor(), red);
    EXPECT_EQ(f->getAnimation()->getColor(), eng::Color3B::white());
}

// A cleaned field loses its contract, state and stage but keeps its crop type. That lets the pool
// hand the very same object back when a field of that crop is asked for again, which the last
// check shows by comparing pointers.
TEST_F(FarmTest, PoolCleanDropsTheContractAndKeepsTheCrop) {
    Farm* f = ripeField("crop_wheat", 0, 0, 97);
    world->clean();
    EXPECT_FALSE(f->hasContract());
    EXPECT_EQ(f->getState(), 1);
    EXPECT_EQ(f->getGrowthStage(), 1);
    EXPECT_EQ(f->getTypeId(), "crop_wheat");
    EXPECT_EQ(world->createModel(ModelKind::Field, "crop_wheat"), f);
}

}  // namespace
