// The machine queue window over the test tables' machines: slot rows and the expand button, prices of
// the quick finish and of queue places, dragging products into the queue, single machines bound to
// their last product and freed for rubies, and the upgrade stars.
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/Context/ContextMachine.h"
#include "Game/Context/ItemSlotProductContext.h"
#include "Game/InputHandler.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "GuiTestSupport.h"
#include "Network/packet/CommandId.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "production_machines/MachineFixture.h"

namespace {

using standin::WireWriter;

// SetUp registers the slot pictures with exactly this size, so expected positions can be written
// as multiples of one slot. A change here moves picture and expectation together.
constexpr float kSlotW = 60;
constexpr float kSlotH = 50;

// Fixture that fills the game's own queue window for one machine at a time. Tests load a machine,
// call initWithMachine, then drive the window through its button and drag handlers with made-up
// touches instead of real input.
class MachineWindow : public machinetest::MachineTest {
  protected:
    // The base SetUp has to run first because it provides guiMgr and dataMgr. The picture frames
    // are registered before initWithParent builds the window, since the layout checked later is
    // measured from their sizes.
    void SetUp() override {
        MachineTest::SetUp();
        // The labels' fonts live in the resolution folder of the package.
        const char* assets = std::getenv("FARM_ASSETS");
        // The environment variable wins over the path compiled in as FARM_TEST_ASSETS, so the same
        // binary can run against another asset folder.
        eng::FileUtils::getInstance().setResourceRoot(assets ? assets : FARM_TEST_ASSETS);
        eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
        for (const char* button :
             {"payment_gem/btn_time_gem_1.png", "payment_gem/btn_expand_slot_gem.png",
              "payment_gem/icon_gem_small.png", "cuteAnimal/btnRefreshTime.png", "context/btn_notify.png"})
            guitest::addFrame(button, 40, 30);
        // Each background gets its own size, from 100 x 90 for n = 1 up to 500 x 130 for n = 5, so
        // the five can be told apart by their measurements.
        for (int n = 1; n <= 5; ++n)
            guitest::addFrame("context/imageContext" + std::to_string(n) + ".png", 100 * n, 80 + 10 * n);
        // Filled and empty pictures share one size, so a slot keeps its rectangle when a product
        // enters or leaves it.
        for (const char* slot : {"context/imageBgProduce.png", "context/imageBgProduceEmpty_eng.png",
                                 "context/imageBgWait.png", "context/imageBgWaitEmpty_eng.png"})
            guitest::addFrame(slot, kSlotW, kSlotH);
        guitest::addFrame("upgradeMachine/sao_1.png", 10, 10);
        guitest::addFrame("upgradeMachine/sao_2.png", 10, 10);
        window = guiMgr->contextMachine;
        window->initWithParent(2, false);
        // A known balance of 100 is what the later sums start from, such as 92 after a quick
        // finish for 8 and 98 after a release for 2.
        dataMgr->getMyInfo()->setXu(100);
    }

    // Wheat is the one ingredient handed out. That lets food_chicken be queued, while food_slow,
    // which needs corn, is refused in the full queue test.
    Machine* mill() {
        Machine* machine = load("feed_mill");
        give("crop_wheat", 20);
        return machine;
    }
    // A touch resting on a point of the screen.
    static eng::Touch* touchAt(const eng::Point& gl) {
        auto* touch = new eng::Touch(1);
        // The touch carries the same point twice, in GL and in UI coordinates. Both must describe
        // one place, so the second is converted from the first.
        touch->setTouchInfo(gl, eng::Director::getInstance()->convertToUI(gl));
        // The pool owns the touch from here on. Callers pass it straight into a handler and
        // neither delete it nor keep it for later frames.
        touch->autorelease();
        return touch;
    }
    // Aims at the middle of the slot's rectangle, well away from its borders. The slot must
    // already exist, so initWithMachine has to run with a capacity above the index first.
    eng::Touch* onSlot(int index) {
        ItemSlotProductContext* slot = window->getItemSlotProduct(index);
        const eng::Rect r = slot->rect();
        return touchAt(eng::Point(r.getMidX(), r.getMidY()));
    }
    // Product buttons reach onButtonDrag and onButtonRelease by number, just like the fixed ones.
    // The product has to be on offer in the window, because the button is dereferenced without a
    // check.
    int buttonOf(const std::string& product) { return window->getBtnItemById(product)->id; }
    // Gives one entry for each slot ever made, hidden ones included, so the length tells how many
    // exist and the values tell how many are in use.
    std::vector<bool> slotsShown() {
        std::vector<bool> shown;
        for (ItemSlotProductContext* slot : window->getSlots()) shown.push_back(slot->isVisible());
        return shown;
    }
    // A bounding box is expressed in the parent's space, so it is the parent's transform that
    // takes it to the world. Using the node's own transform would apply its position twice. The
    // node must have a parent.
    static eng::Rect worldBox(const eng::Node* node) {
        return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
    }
    // Takes off just the container's position, which turns a point of the window into an offset
    // from the slot strip's origin, where the table of expected places is measured.
    eng::Point inContainer(const eng::Point& windowPoint) {
        return windowPoint - window->getSlotContainer()->getPosition();
    }

    // Borrowed from guiMgr in SetUp. The fixture does not delete it.
    ContextMachine* window = nullptr;
};

// Slots stand 1.05 slot widths apart, five to the first row. The second row starts at column 1, so
// it holds four, which gives nine in all.
TEST_F(MachineWindow, SlotRowsAndTheExpandButtonFollowTheCapacity) {
    struct Case {
        int capacity;
        bool expandShown;
        // The expand button in the slot container, in slot widths and heights.
        float expandX, expandY;
    };
    // The x values are columns times 1.05. With capacity 4 the slots fill columns 0 to 3 and the
    // button takes column 4, 4 x 1.05 = 4.2. With capacity 7 slots 5 and 6 fill columns 1 and 2
    // below, so the button takes column 3, 3.15.
    const Case cases[] = {
        {2, true, 2.1f, 0},        // right of the one waiting slot
        {4, true, 4.2f, 0},        // right of the third waiting slot
        {5, true, 1.05f, -1.1f},   // the first row is full: start of the second
        {7, true, 3.15f, -1.15f},  // right of the third slot of the second row
        {9, false, 0, 0},          // the largest queue the window grows
    };
    // One machine and one window serve every case, with rising capacities, so each step adds slots
    // to those already made. The final shrink relies on the nine left by the last case.
    Machine* machine = mill();
    for (const Case& c : cases) {
        machine->setQueueCapacity(c.capacity);
        window->initWithMachine(machine);
        EXPECT_EQ(window->getSlotCount(), c.capacity);
        int shown = 0;
        for (bool s : slotsShown()) shown += s;
        EXPECT_EQ(shown, c.capacity) << c.capacity;
        BaseButton* expand = window->getButton(ContextMachine::kExpandButton);
        EXPECT_EQ(expand->getVisible(), c.expandShown) << c.capacity;
        // A hidden button's place has no meaning, so the table's zeros for capacity 9 are not
        // compared.
        if (c.expandShown) {
            const eng::Point at = inContainer(expand->image->getPosition());
            EXPECT_NEAR(at.x, c.expandX * kSlotW, 0.01f) << c.capacity;
            EXPECT_NEAR(at.y, c.expandY * kSlotH, 0.01f) << c.capacity;
        }
    }
    // Slot 5 opens the second row beside the producing slot's column; slots once made stay made.
    const eng::Point fifth = window->getItemSlotProduct(5)->getPosition();
    // With 60 x 50 slots this is x = 63 and y = -57.5.
    EXPECT_NEAR(fifth.x, 1.05f * kSlotW, 0.01f);
    EXPECT_NEAR(fifth.y, -1.15f * kSlotH, 0.01f);
    // Going from nine places back to two hides seven slots rather than removing them. Code that
    // walks getSlots must therefore look at visibility or at the slot count, not at the list's
    // length.
    machine->setQueueCapacity(2);
    window->initWithMachine(machine);
    EXPECT_EQ(window->getSlots().size(), 9u);
    EXPECT_EQ(slotsShown(), (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
}

// The price is the first one plus the increment for each place already bought: 5, 5 + 3 = 8, 5 + 2
// x 3 = 11.
TEST_F(MachineWindow, QueuePlacesCostMoreEachTimeAndAreSent) {
    // feed_mill: "initQueueSize" 2, "firstExpand" 5, "expandInc" 3.
    Machine* machine = mill();
    window->initWithMachine(machine);
    for (int price : {5, 8, 11}) {
        // The window is not filled again between purchases, so the label must be refreshed by the
        // purchase itself.
        EXPECT_EQ(window->getExpandPriceLabel()->getString(), std::to_string(price));
        const int before = dataMgr->getMyInfo()->getXu();
        // The fixed buttons are pressed with a null touch, so their handling must not depend on a
        // position. A product button is released with a real touch, since the place decides
        // whether it is queued.
        window->onButtonRelease(ContextMachine::kExpandButton, nullptr);
        EXPECT_EQ(dataMgr->getMyInfo()->getXu(), before - price);
    }
    EXPECT_EQ(machine->getQueueCapacity(), 5);
    EXPECT_EQ(window->getSlotCount(), 5);
    // Each purchase sends its own request, and the body is nothing but the 32-bit number 77. The
    // price is not part of it.
    EXPECT_EQ(sent(cmd::kExpandQueueMachine, 3),
              std::vector<standin::Bytes>(3, WireWriter().i32(77).bytes()));

    // Too few rubies: nothing changes and nothing is sent.
    dataMgr->getMyInfo()->setXu(3);
    // The fourth place would cost 5 + 3 x 3 = 14, more than the 3 rubies left.
    window->onButtonRelease(ContextMachine::kExpandButton, nullptr);
    EXPECT_EQ(machine->getQueueCapacity(), 5);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 3);
}

// Filling the window writes the full price, and only updateTime scales it to the time left. Both
// states are checked on purpose, in that order.
TEST_F(MachineWindow, TheQuickPriceStartsFullThenFollowsTheTimeLeft) {
    // food_chicken: 60 s, "instantPrice" 10.
    Machine* machine = mill();
    ASSERT_TRUE(machine->enqueueProduct("food_chicken", 0, true));
    // Half of the 60 seconds pass before the window opens, so a price computed at once would read
    // 5 and not 10.
    game->currentTime += 30;
    window->initWithMachine(machine);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getButton(ContextMachine::kQuickButton)->getVisible());
    EXPECT_EQ(window->getQuickPriceLabel()->getString(), "10");
    // Now the price follows the remainder: 10 x 30 / 60 = 5.
    window->updateTime();
    EXPECT_EQ(window->getQuickPriceLabel()->getString(), "5");
    EXPECT_NE(window->getTimeLabel()->getString(), "");

    // Due: the button hides and the time empties until the machine moves the product.
    game->currentTime += 30;
    // The full 60 seconds are over but no frame has run, so the finished product still sits in the
    // queue. The window has to cope with this gap between due and moved.
    window->updateTime();
    EXPECT_FALSE(window->getButton(ContextMachine::kQuickButton)->getVisible());
    EXPECT_EQ(window->getTimeLabel()->getString(), "");
}

TEST_F(MachineWindow, TheQuickFinishButtonStandsWholeBesideTheProducingSlotAndATapOnTheMachineMissesIt) {
    Machine* machine = mill();
    ASSERT_TRUE(machine->enqueueProduct("food_chicken", 0, true));
    window->initWithMachine(machine);
    // Positions are measured after the scroll has come to rest. Earlier ones would compare
    // rectangles from a moving map.
    frames(120);  // the map scrolls the machine under the window
    BaseButton* quick = window->getButton(ContextMachine::kQuickButton);
    ASSERT_TRUE(quick->getVisible());
    // The sprite's box is taken to world space because the slot's rectangle and the visible frame
    // are compared with it there.
    const eng::Rect button = worldBox(quick->image->getSprite());
    const eng::Rect producing = window->getItemSlotProduct(0)->rect();
    EXPECT_FALSE(button.intersectsRect(producing)) << "under the slot strip, its price was cut";
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_TRUE(button.getMinX() >= 0 && button.getMinY() >= 0 && button.getMaxX() <= visible.width &&
                button.getMaxY() <= visible.height)
        << "off the frame";
    // Wherever the finger takes the machine, it does not take the button.
    eng::Rect mill;
    // From here on the local rectangle hides the fixture's mill() helper. It is filled by
    // touchAreaOf, which reports through its result whether there is an area at all.
    ASSERT_TRUE(InputHandler::touchAreaOf(machine, mill));
    int onMachine = 0;
    // An eighth has an exact float value, so the loops reach 1 without drift and test 9 x 9 = 81
    // points, edges included.
    for (float fx = 0; fx <= 1; fx += 0.125f)
        for (float fy = 0; fy <= 1; fy += 0.125f) {
            eng::Touch* touch = touchAt(
                eng::Point(mill.getMinX() + fx * mill.size.width, mill.getMinY() + fy * mill.size.height));
            // The area is a rectangle, but the machine may refuse points inside it. Such points
            // are skipped, since a tap there would not go to the machine.
            if (!machine->isTouched(touch)) continue;
            ++onMachine;
            EXPECT_FALSE(quick->containsTouchLocation(touch))
                << "a tap on the machine at " << fx << "," << fy;
        }
    // Without this count the loop would pass even if no point had hit the machine and nothing had
    // been compared.
    EXPECT_GT(onMachine, 0);
}

TEST_F(MachineWindow, QuickFinishTakesTheRubiesAndSendsTheMachine) {
    Machine* machine = mill();
    ASSERT_TRUE(machine->enqueueProduct("food_chicken", 0, true));
    // Leaves 45 of the 60 seconds, which makes 7.5 rubies. The fraction shows that the price is
    // rounded up, to 8.
    game->currentTime += 15;
    window->initWithMachine(machine);
    window->onButtonRelease(ContextMachine::kQuickButton, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 100 - 8);  // ceil(10 x 45 / 60)
    // Finishing only uses up the time. The product leaves the queue when the machine next runs a
    // frame, which is why frames() comes before the empty queue is checked.
    EXPECT_LE(machine->getTimeRemain(), 0);
    EXPECT_EQ(sent(cmd::kSpeedUpGrowing), std::vector<standin::Bytes>{WireWriter().u8(5).i32(77).bytes()});

    // With an empty queue the button does nothing.
    frames();
    ASSERT_FALSE(machine->hasProductInQueue());
    window->onButtonRelease(ContextMachine::kQuickButton, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 92);
}

// The count of free speed-ups may rise only when a finish really happens. A refused payment must
// leave it as it was.
TEST_F(MachineWindow, AQuickFinishThePlayerCannotPaySpendsNoFreeTutorialSpeedUp) {
    TutorialMgr tutorial;
    // The global points at a local object, so it is set back to null at the end of the test,
    // before that object goes away.
    tutorialMgr = &tutorial;
    ASSERT_TRUE(
        tutorial.readSteps("{\"1\": [{\"id\": 1, \"id_step\": 1, \"type\": 1, \"text_intro\": \"t\", "
                           "\"animation\": \"null\", \"cmd_action\": 0, \"title_tut\": \"null\", "
                           "\"exp\": 0, \"gold\": 0, \"pos_map\": \"null\", \"key_animation\": \"null\", "
                           "\"num_action\": 0, \"type_id_action\": 0, \"type_model_action\": \"\", "
                           "\"text_in_map\": \"t\"}]}"));
    // Grants two free finishes for food_chicken. With the used count set to 2 just below, the next
    // one has to be paid for.
    tutorial.readFreeRuby("{\"food_chicken\": 2}");
    tutorial.setIdStepTutInit(0);
    tutorial.setGrownFreeRubyMap({{"food_chicken", 2}});  // the allowance is used up
    Machine* machine = mill();
    ASSERT_TRUE(machine->enqueueProduct("food_chicken", 0, true));
    dataMgr->getMyInfo()->setXu(0);
    window->initWithMachine(machine);
    window->onButtonRelease(ContextMachine::kQuickButton, nullptr);
    EXPECT_GT(machine->getTimeRemain(), 0) << "not finished";
    EXPECT_EQ(tutorial.getNumActDoneFree("food_chicken"), 2);

    // One that happens counts.
    dataMgr->getMyInfo()->setXu(100);
    window->onButtonRelease(ContextMachine::kQuickButton, nullptr);
    EXPECT_LE(machine->getTimeRemain(), 0);
    // The counter also goes up for a finish that was paid for, past the allowance of 2.
    EXPECT_EQ(tutorial.getNumActDoneFree("food_chicken"), 3);
    tutorialMgr = nullptr;
}

TEST_F(MachineWindow, DraggingOverTheSlotsShowsTheProductOnceAndDroppingQueuesIt) {
    Machine* machine = mill();
    window->initWithMachine(machine);
    const int chicken = buttonOf("food_chicken");
    ItemSlotProductContext* next = window->getItemSlotProduct(0);

    // The finger is over slot 1, then slot 0, yet the preview belongs in slot 0 both times,
    // because that is the next free place in the queue.
    window->onButtonDrag(chicken, onSlot(1));
    window->onButtonDrag(chicken, onSlot(0));
    EXPECT_TRUE(window->hasItemAdded());
    EXPECT_TRUE(next->hasItem());
    // Leaving the strip must take the preview out again, or the slot would show a product that was
    // never queued.
    window->onButtonDrag(chicken, touchAt(eng::Point(-500, -500)));
    EXPECT_FALSE(window->hasItemAdded());
    EXPECT_FALSE(next->hasItem());

    window->onButtonDrag(chicken, onSlot(1));
    // Dropped on slot 1, the product still lands in slot 0. The preview flag is cleared as the
    // icon now stands for a queued product, and the pushed count rises to 1.
    window->onButtonRelease(chicken, onSlot(1));
    EXPECT_EQ(machine->getNumProductInQueue(), 1);
    EXPECT_EQ(window->getPushedCount(), 1);
    EXPECT_TRUE(next->hasItem());
    EXPECT_FALSE(window->hasItemAdded());
    EXPECT_EQ(window->getQuickPriceLabel()->getString(), "10");

    // Dropped away from the slots and the machine: nothing is queued.
    window->onButtonDrag(chicken, touchAt(eng::Point(-500, -500)));
    window->onButtonRelease(chicken, touchAt(eng::Point(-500, -500)));
    EXPECT_EQ(machine->getNumProductInQueue(), 1);
}

TEST_F(MachineWindow, AFullQueueShowsNoIconAndARefusedProductLeavesItsSlot) {
    Machine* machine = mill();
    ASSERT_TRUE(machine->enqueueProduct("food_chicken", 0, true));
    ASSERT_TRUE(machine->enqueueProduct("food_chicken", 0, true));
    window->initWithMachine(machine);
    const int chicken = buttonOf("food_chicken");
    window->onButtonDrag(chicken, onSlot(0));
    // The flag is set even though no icon could be placed, so it does not prove that a slot was
    // filled. The count of two below is just the two queued products.
    EXPECT_TRUE(window->hasItemAdded());
    int filled = 0;
    for (ItemSlotProductContext* slot : window->getSlots()) filled += slot->hasItem();
    EXPECT_EQ(filled, 2);
    window->onButtonRelease(chicken, onSlot(0));
    EXPECT_EQ(machine->getNumProductInQueue(), 2);
    EXPECT_EQ(window->getPushedCount(), 2);

    // food_slow needs corn, which the storage lacks: the machine asks in its dialog instead.
    machine->setQueueCapacity(3);
    // The window has to be filled again to show the third place, and the button number is looked
    // up after that.
    window->initWithMachine(machine);
    const int slow = buttonOf("food_slow");
    window->onButtonDrag(slow, onSlot(2));
    // The preview does not check the ingredients. That happens on release, when the machine
    // refuses and the icon has to be taken back.
    EXPECT_TRUE(window->getItemSlotProduct(2)->hasItem());
    window->onButtonRelease(slow, onSlot(2));
    EXPECT_FALSE(window->getItemSlotProduct(2)->hasItem());
    EXPECT_EQ(window->getPushedCount(), 2);
}

TEST_F(MachineWindow, ProductsLockedByLevelAreGreyButTouchable) {
    window->initWithMachine(mill());
    // Level 1: food_late (level 9) is the next unlock and is offered grey.
    BaseButton* late = window->getBtnItemById("food_late");
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->isEnable());
    // Grey and untouchable are separate settings. A locked product keeps taking touches although
    // it is disabled.
    EXPECT_TRUE(late->touchable);
    EXPECT_TRUE(window->getBtnItemById("food_chicken")->isEnable());
    EXPECT_FALSE(window->getButton(ContextMachine::kRefreshButton)->getVisible());
}

TEST_F(MachineWindow, ASingleMachineIsBoundToItsLastProductUntilFreedForTwoRubies) {
    give("good_milk", 5);
    Machine* dairy = load("mini_dairy");
    // Queueing is what binds this machine to its product. The milk given beforehand is needed for
    // the queueing to succeed.
    ASSERT_TRUE(dairy->enqueueProduct("product_cheese", 0, true));
    window->initWithMachine(dairy);
    EXPECT_FALSE(window->isFreeShown());
    EXPECT_TRUE(window->getButton(ContextMachine::kRefreshButton)->getVisible());
    EXPECT_TRUE(window->getBtnItemById("product_cheese")->isEnable());

    // Pressing the button charges nothing yet. It opens the confirmation, and the two rubies go
    // when its check button is pressed.
    window->onButtonRelease(ContextMachine::kRefreshButton, nullptr);
    GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
    ASSERT_TRUE(dialog->isVisible());
    // The cast turns the window into its listener base, the type the dialog stores. It proves that
    // the answer will come back to this window.
    EXPECT_EQ(dialog->getListener(), static_cast<EventMissItemListener*>(window));
    dialog->onButtonRelease(GUIInfoItemMiss::BTN_CHECK, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 98);
    EXPECT_TRUE(dairy->isFreeEnqueue());
    EXPECT_TRUE(window->isFreeShown());
    EXPECT_FALSE(window->getButton(ContextMachine::kRefreshButton)->getVisible());
    EXPECT_EQ(sent(cmd::kRefreshEnqueue), std::vector<standin::Bytes>{WireWriter().i32(77).bytes()});

    // Too few rubies: the confirmation does not open.
    dialog->setVisible(false);
    dataMgr->getMyInfo()->setXu(1);
    window->onButtonRelease(ContextMachine::kRefreshButton, nullptr);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MachineWindow, ABoundSingleMachineGreysEveryOtherProduct) {
    // The tests' dairy makes one product; a bound machine with a second one shows it grey.
    Machine* dairy = load("mini_dairy");
    // Sets the bound state directly, without queueing. The product name and the time together bind
    // the machine, with the day counted from now.
    dairy->setLastProduct("something_else");
    dairy->setLastInQueueTime(game->currentTime);
    window->initWithMachine(dairy);
    BaseButton* cheese = window->getBtnItemById("product_cheese");
    EXPECT_FALSE(cheese->isEnable());
    EXPECT_TRUE(cheese->touchable);
    // Freed by the day passing, every reached product opens again.
    game->currentTime += Machine::kSingleMachineDay;
    frames();
    // The frame lets the machine see the new time, and updateTime lets the window follow. The same
    // button is enabled in place, so the pointer fetched earlier is still used.
    window->updateTime();
    EXPECT_TRUE(cheese->isEnable());
    EXPECT_FALSE(window->getButton(ContextMachine::kRefreshButton)->getVisible());
}

TEST_F(MachineWindow, StarsAndTheUpgradeButtonShowFromLevelFifteen) {
    Machine* machine = mill();
    // The machine is upgraded before either level is tried, so what hides the stars at level 14 is
    // the player's level and not a lack of upgrades.
    machine->setUpgradeLevel(2);
    for (int level : {14, 15}) {
        // addLevel takes a difference, so the wanted level is reached by adding what is missing to
        // the current one.
        dataMgr->getMyInfo()->addLevel(level - dataMgr->getMyInfo()->getLevel());
        window->initWithMachine(machine);
        EXPECT_EQ(window->getButton(ContextMachine::kUpgradeButton)->getVisible(), level > 14) << level;
        EXPECT_EQ(window->getStarNode()->isVisible(), level > 14) << level;
    }
    // Runs at level 15, where the loop above ended. Upgrade level 2 lights stars 0 and 1 and
    // leaves the rest unlit.
    for (int i = 0; i < ContextMachine::kStars; ++i)
        EXPECT_EQ(window->getEarnedStar(i)->isVisible(), i < 2) << i;
}

}  // namespace
