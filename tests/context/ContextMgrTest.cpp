// The context dispatcher: which window a tap opens for each kind and state of object, what each dragged
// item does to the objects under the finger (kind, target and focus checks, the scan directions of
// feeding and fruit picking), rotate and store, and hiding every window at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContextFixture.h"
#include "Game/Product.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Forest.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Production/net/FruitGroup.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Inventory.h"

namespace {

// A plain map object of any type code that records the context items dragged over it.
class Probe : public Model {
  public:
    // Records the call and does nothing else, so a test can check which objects the dispatcher
    // reached, how often and with what. The point is in the object's own node space, as the fruit
    // picking test confirms.
    void onButtonDrag(const eng::Point& point, int action, std::string typeId) override {
        drags.push_back({point, action, typeId});
    }
    struct Drag {
        eng::Point point;
        int action;
        std::string typeId;
    };
    std::vector<Drag> drags;
};

// A real coop that records the context items dragged over it instead of acting on its animals.
class CoopSpy : public Coop {
  public:
    // Keeps action and type as one string, such as "2002 chicken_habitat", and drops the point. It
    // derives from Coop because feeding passes over a plain object even if that has the coop's
    // type code and id.
    void onButtonDrag(const eng::Point&, int action, std::string typeId) override {
        drags.push_back(std::to_string(action) + " " + typeId);
    }
    std::vector<std::string> drags;
};

// A target of 0 is for items not bound to one object. Tools that act on a single object carry its
// auto id here.
itemContext itemOf(const std::string& id, int action, int target = 0) {
    itemContext item;
    item.id = id;
    item.action = action;
    item.target = target;
    return item;
}

class ContextMgrTest : public ContextFixture {
  protected:
    // The base SetUp creates the managers used below. Forest data is loaded here because the
    // forest test places a real one.
    void SetUp() override {
        ContextFixture::SetUp();
        dataMgr->getInventory()->setLevelSilo(1);
        dataMgr->getInventory()->setLevelWare(1);
        ConfigBuild::LANGUAGE_VERSION = 0;
        Forest::loadConfig();
    }
    void TearDown() override {
        // The language version is static and outlives a test, so it is put back on both ends and
        // no test inherits a changed value.
        ConfigBuild::LANGUAGE_VERSION = 0;
        ContextFixture::TearDown();
    }

    Farm* ripeField(float x, float y, int autoId) {
        Farm* f = field("crop_wheat", x, y, autoId);
        if (!f) return nullptr;
        // The crop takes 60 seconds and 61 have passed, so it is just over ripe. The growing
        // fields use 600 and 10 instead.
        f->setContract(contract(60, 61));
        // The field works out its state when it is updated; a step of zero does that without
        // letting time pass.
        f->updateTime(0);
        return f;
    }
    // A fruit tree as the farm load leaves it (a start below 0 is a ripe crop; stage 4 is dead).
    FruitTree* tree(float x, float y, int autoId, long long start, int stage) {
        // Offsets count in tiles from the centre of the map, the same way as for fingerOn, so
        // equal numbers mean the same place.
        const eng::Point at(centreTile().x + x, centreTile().y + y);
        auto* t = dynamic_cast<FruitTree*>(world->createModel(ModelKind::FruitTree, "fruit_apple"));
        if (!t) return nullptr;
        t->setPosLogic(at);
        t->setPostionFromLogicPos(at);
        t->setAutoId(autoId);
        // The tree has its position and id before it joins the world, and its growth is set after
        // that. A refusal by the world gives null.
        if (!world->addModel(t)) return nullptr;
        t->initFruitGrow(start, stage);
        t->setListFruitGroup(std::vector<FruitGroup>(4));
        return t;
    }
    // The position and area must be set before addModel, as they decide which tiles the object
    // covers. It is also hung into the map, so that screen points can be converted to its own
    // space.
    Probe* probe(int type, const std::string& id, float x, float y, float w = 1, float h = 1) {
        auto* p = new Probe();
        p->init(type, id);
        p->setPosLogic(eng::Point(centreTile().x + x, centreTile().y + y));
        p->setArea(eng::Size(w, h));
        p->setPostionFromLogicPos(p->getPosLogic());
        map()->addChild(p);
        if (!world->addModel(p)) return nullptr;
        return p;
    }
    CoopSpy* coop(float x, float y) {
        auto* c = new CoopSpy();
        if (!c->init(3, "chicken_habitat")) {
            // Until it is added to the map nothing else owns the coop, so a failed init has to
            // delete it here.
            delete c;
            return nullptr;
        }
        c->setPosLogic(eng::Point(centreTile().x + x, centreTile().y + y));
        c->setPostionFromLogicPos(c->getPosLogic());
        map()->addChild(c);
        return world->addModel(c) ? c : nullptr;
    }
    void setLevel(int level) { dataMgr->getMyInfo()->addLevel(level - dataMgr->getMyInfo()->getLevel()); }
    // Taps the object as the map input does: it becomes the focused model and its window opens.
    void tapOn(Model* model) {
        // Windows from an earlier tap are closed first, so visibleWindows shows only what this tap
        // opened. The focus is set before the window opens, because later drags compare what they
        // pass with the focused object.
        contexts->hideAll();
        world->setCurForcusModel(model);
        contexts->initWithModel(model);
    }
    int stock(const std::string& id) { return dataMgr->getInventory()->getNumByType(id); }
};

TEST_F(ContextMgrTest, AFieldOpensTheSeedsTheHarvestToolOrNothingByItsState) {
    Farm* empty = field(Farm::kEmptyField, 0, 0, 1);
    Farm* ripe = ripeField(2, 0, 2);
    Farm* growing = field("crop_wheat", 4, 0, 3);
    growing->setContract(contract(600, 10));
    ASSERT_TRUE(empty && ripe && growing);

    tapOn(empty);
    EXPECT_EQ(visibleWindows(), std::vector<BaseGUI*>{guiMgr->contextFarm});

    tapOn(ripe);
    EXPECT_EQ(visibleWindows(), std::vector<BaseGUI*>{guiMgr->contextControl});
    // A ripe field offers a single tool, named after its crop, so that the harvest can be matched
    // to it.
    ASSERT_EQ(guiMgr->contextControl->getItems().size(), 1u);
    EXPECT_EQ(guiMgr->contextControl->getItems()[0].id, "harvest_crop_wheat");
    EXPECT_EQ(guiMgr->contextControl->getItems()[0].action, 2001);

    // A growing crop asks the progress window; neither item window opens.
    tapOn(growing);
    EXPECT_FALSE(guiMgr->contextFarm->isVisible());
    EXPECT_FALSE(guiMgr->contextControl->isVisible());
}

TEST_F(ContextMgrTest, HiddenObjectsAndOtherBuildingsThanTheZooGateOpenNothing) {
    Farm* hidden = field(Farm::kEmptyField, 0, 0, 1);
    hidden->setVisible(false);
    tapOn(hidden);
    EXPECT_TRUE(visibleWindows().empty());

    for (const char* building : {"mail_box", "temple_house", ""}) {
        tapOn(probe(11, building, 2, 0));
        EXPECT_TRUE(visibleWindows().empty()) << building;
    }
    // A type code that the dispatcher has no window for is passed over quietly, and so is a null
    // model below.
    tapOn(probe(99, "anything", 4, 0));
    EXPECT_TRUE(visibleWindows().empty());
    contexts->initWithModel(nullptr);
    EXPECT_TRUE(visibleWindows().empty());
}

TEST_F(ContextMgrTest, TappingAMachineCollectsItsFinishedProductFirst) {
    auto* mill = dynamic_cast<Machine*>(place(5, "feed_mill", centreTile().x, centreTile().y, 3, 3));
    ASSERT_NE(mill, nullptr);
    mill->setAutoId(40);
    Product* done = Product::create();
    done->init(1000, "food_chicken");
    // The finished product is put straight into the machine's done list, so neither queue nor time
    // is needed.
    mill->addProductComplete(done);
    const int before = stock("food_chicken");

    tapOn(mill);
    EXPECT_FALSE(mill->hasProductComplete());
    EXPECT_GT(stock("food_chicken"), before);
    const int collected = stock("food_chicken");
    // The first tap is spent on collecting. With the done list empty, the second one changes no
    // stock.
    tapOn(mill);  // nothing left: the queue window's turn
    EXPECT_EQ(stock("food_chicken"), collected);

    // A machine still being built collects nothing and shows its building progress.
    auto* building = dynamic_cast<Machine*>(place(5, "feed_mill", centreTile().x + 4, centreTile().y, 3, 3));
    ASSERT_NE(building, nullptr);
    // Setting the building start to now keeps the machine under construction. It holds a finished
    // product all the same, which shows that the building state is checked before collecting.
    building->setBuiltSince(game->currentTime);
    Product* early = Product::create();
    early->init(1000, "food_chicken");
    building->addProductComplete(early);
    tapOn(building);
    EXPECT_TRUE(building->hasProductComplete());
    EXPECT_EQ(visibleWindows(), std::vector<BaseGUI*>{guiMgr->contextProgressbar});
}

TEST_F(ContextMgrTest, ClearingForestWaitsForLevelFive) {
    auto* forest = dynamic_cast<Forest*>(place(12, "forest_tree", centreTile().x, centreTile().y, 2, 2));
    ASSERT_NE(forest, nullptr);
    forest->setAutoId(77);

    // Below it a floating warning rises instead (the package has no fonts for it to be seen here).
    setLevel(4);
    // Level 4 and level 5 are tried on the same forest, so the player's level is all that differs
    // between the two taps.
    tapOn(forest);
    EXPECT_TRUE(visibleWindows().empty());

    setLevel(5);
    tapOn(forest);
    EXPECT_EQ(visibleWindows(), std::vector<BaseGUI*>{guiMgr->contextControl});
    ASSERT_EQ(guiMgr->contextControl->getItems().size(), 1u);
    const itemContext chop = guiMgr->contextControl->getItems()[0];
    EXPECT_EQ(chop.id, "tool_axe");
    EXPECT_EQ(chop.action, 2006);
    // The axe carries the forest's auto id, which ties it to the object that was tapped.
    EXPECT_EQ(chop.target, 77);
}

TEST_F(ContextMgrTest, AFruitTreeOpensItsCutToolsOrItsFruitTool) {
    FruitTree* dead = tree(0, 0, 5, -1, FruitTree::kStageDead);
    FruitTree* ripe = tree(3, 0, 6, -1, FruitTree::kStageSmall);
    ASSERT_TRUE(dead && ripe);

    tapOn(dead);
    EXPECT_EQ(itemIds(guiMgr->contextControl), (std::vector<std::string>{"tool_saw", "tool_revive_apple"}));
    // Both tools are bound to this tree by its auto id 5, so dragging them over another tree does
    // nothing.
    for (const itemContext& tool : guiMgr->contextControl->getItems()) EXPECT_EQ(tool.target, 5);
    // Revived once already: only the cut tool is left.
    dead->setHasRevive(true);
    // The item list is made anew on each tap, so the revive tool disappears only after tapping
    // again.
    tapOn(dead);
    EXPECT_EQ(itemIds(guiMgr->contextControl), std::vector<std::string>{"tool_saw"});

    tapOn(ripe);
    ASSERT_EQ(guiMgr->contextControl->getItems().size(), 1u);
    EXPECT_EQ(guiMgr->contextControl->getItems()[0].id, "fruit_apple");
    EXPECT_EQ(guiMgr->contextControl->getItems()[0].action, 2004);
}

TEST_F(ContextMgrTest, TheHarvestToolHarvestsEveryRipeFieldPassedAndSendsOneRequest) {
    // The request can be read back only with a connection in place, so this comes before the drag.
    connectToServer();
    std::vector<Farm*> fields{ripeField(0, 0, 11), ripeField(1, 0, 12), ripeField(2, 0, 13)};
    Farm* skipped = ripeField(4, 0, 14);
    // The tap gives the focus to a field. The harvest tool checks against it before it touches the
    // fields along the way.
    tapOn(fields[0]);
    dragAndLift(guiMgr->contextControl, "harvest_crop_wheat",
                {fingerOn(0, 0), fingerOn(1, 0), fingerOn(2, 0)});
    for (Farm* f : fields) EXPECT_FALSE(f->canHarvest());
    EXPECT_TRUE(skipped->canHarvest());
    // The body is a 16-bit count, 3, followed by the three auto ids 11, 12 and 13 as 32-bit
    // numbers with the high byte first, in the order the finger passed them. The field off the
    // path is missing.
    EXPECT_EQ(bodies(cmd::kHarvestOnField, 1),
              (std::vector<std::vector<unsigned char>>{{0, 3, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0, 13}}));
    step(1.0f);
    EXPECT_FALSE(guiMgr->contextControl->isVisible());
}

TEST_F(ContextMgrTest, TheHarvestToolActsOnlyOnTheFocusedKind) {
    Farm* focused = ripeField(0, 0, 1);
    FruitTree* ripeTree = tree(2, 0, 2, -1, FruitTree::kStageSmall);
    Probe* coop = probe(3, "coop_chicken", 4, 0);
    Probe* sameKind = probe(3, "coop_chicken", 6, 0);
    Probe* otherKind = probe(3, "coop_cow", 8, 0);
    ASSERT_TRUE(focused && ripeTree && coop && sameKind && otherKind);
    const itemContext harvest = itemOf("harvest_crop_wheat", 2001);

    world->setCurForcusModel(focused);
    // The focus is on a field, so neither the ripe tree nor the coop may react, although the
    // finger is right on them.
    contexts->processDoAction(fingerOn(2, 0), harvest);
    contexts->processDoAction(fingerOn(4, 0), harvest);
    EXPECT_EQ(ripeTree->getState(), 2);
    EXPECT_TRUE(coop->drags.empty());

    // A coop's harvest item works over every coop of the same kind.
    world->setCurForcusModel(coop);
    // The finger passes a coop of the focused type and one of another type. Both share type code
    // 3, so the type id has to make the difference.
    for (float x : {6.0f, 8.0f}) contexts->processDoAction(fingerOn(x, 0), itemOf("harvest", 2001));
    ASSERT_EQ(sameKind->drags.size(), 1u);
    EXPECT_EQ(sameKind->drags[0].action, 2001);
    // The coop is handed a type id, coop_chicken, and not the item's id, which is plain "harvest".
    EXPECT_EQ(sameKind->drags[0].typeId, "coop_chicken");
    EXPECT_TRUE(otherKind->drags.empty());
}

TEST_F(ContextMgrTest, ToolsBoundToOneObjectLeaveTheOthersAlone) {
    dataMgr->addItemInventory("tool_saw", 2, false);
    FruitTree* mine = tree(0, 0, 21, -1, FruitTree::kStageDead);
    FruitTree* other = tree(3, 0, 22, -1, FruitTree::kStageDead);
    ASSERT_TRUE(mine && other);

    // The saw is bound to tree 21 but the finger is over tree 22. No cut starts and no saw is used
    // up.
    contexts->processDoAction(fingerOn(3, 0), itemOf("tool_saw", 2003, 21));
    EXPECT_EQ(other->getStage(), FruitTree::kStageDead);
    EXPECT_EQ(stock("tool_saw"), 2);

    contexts->processDoAction(fingerOn(0, 0), itemOf("tool_saw", 2003, 21));
    EXPECT_EQ(mine->getStage(), FruitTree::kStageCutting);
    EXPECT_EQ(stock("tool_saw"), 1);

    // The same holds for the chop and bush-flower tools, and for codes the windows keep to themselves.
    for (int action : {2006, 2010, 3600, 2009, 4002, 4004})
        contexts->processDoAction(fingerOn(3, 0), itemOf("tool_saw", action, 21));
    EXPECT_EQ(other->getStage(), FruitTree::kStageDead);
}

TEST_F(ContextMgrTest, FruitPickingScansTowardLargerTilesOnceForEachTree) {
    // Covers 2 x 2 tiles starting at (2, 3), so the scan can meet it on several tiles. It must
    // still be called just once.
    Probe* ahead = probe(8, "fruit_apple", 2, 3, 2, 2);
    // Lies toward smaller tiles from the finger, the side that fruit picking does not search.
    Probe* behind = probe(8, "fruit_apple", -2, 0, 1, 1);
    // Lies on the searched side but five tiles away, which is out of reach.
    Probe* beyond = probe(8, "fruit_apple", 5, 0, 1, 1);
    ASSERT_TRUE(ahead && behind && beyond);
    eng::Touch* finger = fingerOn(0, 0);

    contexts->processDoAction(finger, itemOf("fruit_apple", 2004));
    ASSERT_EQ(ahead->drags.size(), 1u);
    EXPECT_EQ(ahead->drags[0].action, 2004);
    // The dispatcher converts the finger's place to the tree's own space before passing it on, so
    // the tree can compare it with its fruits directly.
    EXPECT_EQ(ahead->drags[0].point, ahead->convertToNodeSpace(finger->getLocation()));
    EXPECT_TRUE(behind->drags.empty());
    EXPECT_TRUE(beyond->drags.empty());

    EXPECT_EQ(ahead->drags.size(), 1u);
}

TEST_F(ContextMgrTest, FeedingScansTowardSmallerTilesAndFeedsOnlyCoopsOfThatFood) {
    // The coop's origin is six tiles before the finger on both axes. It is found because feeding
    // searches toward smaller tiles, the opposite way to fruit picking.
    CoopSpy* behind = coop(-6, -6);
    CoopSpy* rightBelow = coop(1, 1);
    ASSERT_TRUE(behind && rightBelow);
    // Has the coop's type code and id but is not a Coop object, so feeding must leave it alone.
    Probe* notACoop = probe(3, "chicken_habitat", 0, -1);
    eng::Touch* finger = fingerOn(0, 0);

    // The food is matched to the kind of animal first: food_cow passes the chicken coop without a
    // call, and food_chicken reaches it from the same finger position.
    contexts->processDoAction(finger, itemOf("food_cow", 2002));
    EXPECT_TRUE(behind->drags.empty());
    contexts->processDoAction(finger, itemOf("food_chicken", 2002));
    EXPECT_EQ(behind->drags, std::vector<std::string>{"2002 chicken_habitat"});
    EXPECT_TRUE(rightBelow->drags.empty());
    EXPECT_TRUE(notACoop->drags.empty());
}

TEST_F(ContextMgrTest, PetFoodGoesOnlyIntoTheFocusedPetHouseUnderTheFinger) {
    auto* home = dynamic_cast<PetCoop*>(place(13, "pet_house_dog", centreTile().x, centreTile().y, 2, 2));
    ASSERT_NE(home, nullptr);
    home->setAutoId(900);
    auto* dog = dynamic_cast<Pet*>(world->createModel(ModelKind::Pet, "pet_dog"));
    ASSERT_NE(dog, nullptr);
    home->addPet(dog);
    dataMgr->addItemInventory("food_dog", 2, false);
    // The house answers touches on its drawn skeleton.
    if (QELAnimation* node = home->getAnimation()) node->draw(nullptr, eng::AffineTransform::identity());
    eng::Touch* onHouse = nullptr;
    // Tries points half a tile apart and stops at the first that hits. fingerOn stores each touch
    // it makes, so the last one in the list is the one just tested.
    for (float x = -1; x <= 2 && !onHouse; x += 0.5f)
        for (float y = -1; y <= 2 && !onHouse; y += 0.5f)
            if (home->isTouched(fingerOn(x, y))) onHouse = touches.back();
    ASSERT_NE(onHouse, nullptr);

    tapOn(home);
    // Finger and focus are tried one after the other: focused but off the house, on the house
    // without focus, and then both. Food goes in only in the last case.
    contexts->processDoAction(fingerOn(6, 6), itemOf("food_dog", 2008));
    EXPECT_FALSE(home->isWaitingFood());
    world->setCurForcusModel(nullptr);
    contexts->processDoAction(onHouse, itemOf("food_dog", 2008));
    EXPECT_FALSE(home->isWaitingFood());
    world->setCurForcusModel(home);
    contexts->processDoAction(onHouse, itemOf("food_dog", 2008));
    EXPECT_TRUE(home->isWaitingFood());
}

TEST_F(ContextMgrTest, SeedsSowOnlyEmptyFields) {
    dataMgr->addItemInventory("crop_wheat", 3, false);
    Farm* empty = field(Farm::kEmptyField, 0, 0, 1);
    Probe* notAField = probe(5, "smelter", 2, 0);
    ASSERT_TRUE(empty && notAField);
    const itemContext seed = itemOf("crop_wheat", 2005);
    // A machine and bare ground take no seed, so the stock stays at 3. The empty field below then
    // takes exactly one.
    contexts->processDoAction(fingerOn(2, 0), seed);
    contexts->processDoAction(fingerOn(1, 0), seed);  // bare ground
    EXPECT_EQ(stock("crop_wheat"), 3);
    contexts->processDoAction(fingerOn(0, 0), seed);
    EXPECT_EQ(empty->getTypeId(), "crop_wheat");
    EXPECT_EQ(stock("crop_wheat"), 2);
    // Sowing opens a seeding batch, where the action is kept to be sent, like the harvest that
    // goes out as one request.
    EXPECT_NE(game->actionBatches.seeding(), nullptr);
}

TEST_F(ContextMgrTest, RotateTurnsTheHeldObjectOnceWhenTheFingerLifts) {
    Farm* held = field(Farm::kEmptyField, 0, 0, 1);
    // The rotate item acts on the held object, not on the focused one, so that has to be set
    // before the item is shown.
    world->setCurControlModel(held);
    contexts->showContextRotate(held);
    EXPECT_EQ(itemIds(guiMgr->contextControl), std::vector<std::string>{"imageRotateContext"});
    BaseButton* rotate = guiMgr->contextControl->getBtnItemById("imageRotateContext");
    // A drag calls the handler again and again. If each call turned the object, three of them
    // would already have changed it, so the turn waits for the release.
    for (int i = 0; i < 3; ++i) guiMgr->contextControl->onButtonDrag(rotate->id, fingerOn(3, 3));
    EXPECT_FALSE(held->isRotated());
    guiMgr->contextControl->onButtonRelease(rotate->id, fingerOn(3, 3));
    EXPECT_TRUE(held->isRotated());

    // Storing something that is no decoration stores nothing but still closes every window.
    contexts->processDoAction(fingerOn(0, 0), itemOf("imageStoreContext", 3002));
    EXPECT_TRUE(visibleWindows().empty());
    // The field is still found on its tile, so the refused store has not removed it from the map.
    EXPECT_EQ(world->getModelByPosLogic(held->getPosLogic(), false), held);
}

TEST_F(ContextMgrTest, HideAllClosesEveryContextWindow) {
    // Every window is forced open, including combinations that no tap would bring up together, so
    // one that hideAll forgets would be noticed.
    for (BaseGUI* window : windows) window->setVisible(true);
    guiMgr->contextFarm->show();
    contexts->hideAll();
    EXPECT_TRUE(visibleWindows().empty());
    // The mine-map monster window may not exist yet.
    guiMgr->contextMonster = nullptr;
    contexts->hideAll();
    contexts->onUpdate();
}

}  // namespace
