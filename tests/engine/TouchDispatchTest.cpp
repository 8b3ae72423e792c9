/*
 * Feeds touches and back keys to the dispatchers and compares the calls that arrive with an
 * expected list. A touch is offered to targeted delegates one by one in priority order, and
 * standard delegates then get those that no swallowing claimer took. Delegates write to the
 * fixture's log, which each check empties. Most tests call the touch dispatcher directly; the
 * layer and key tests go through host input, which is delivered by the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using eng::Point;
using Log = std::vector<std::string>;

// A delegate whose answer to an offer is set by claims. It writes each call to the log under its
// name, so one list shows the order across delegates.
struct Targeted : eng::Ref, eng::TargetedTouchDelegate {
    Log* log;
    std::string name;
    bool claims;
    std::function<void()> onBegan;
    Targeted(Log* l, std::string n, bool c) : log(l), name(std::move(n)), claims(c) {}
    bool ccTouchBegan(eng::Touch*, eng::Event*) override {
        log->push_back(name + " began");
        // Runs before claims is read, so a hook can still decide the answer to this very offer.
        if (onBegan) onBegan();
        return claims;
    }
    void ccTouchMoved(eng::Touch*, eng::Event*) override { log->push_back(name + " moved"); }
    void ccTouchEnded(eng::Touch*, eng::Event*) override { log->push_back(name + " ended"); }
    void ccTouchCancelled(eng::Touch*, eng::Event*) override { log->push_back(name + " cancelled"); }
};

struct Standard : eng::Ref, eng::StandardTouchDelegate {
    Log* log;
    explicit Standard(Log* l) : log(l) {}
    // One line for each call, not for each touch: the ids of the whole set are joined, so two
    // touches in one call would read "map began 01".
    void record(const char* what, eng::TouchSet* set) {
        std::string ids;
        for (eng::Touch* t : *set) ids += std::to_string(t->getID());
        log->push_back(std::string("map ") + what + " " + ids);
    }
    void ccTouchesBegan(eng::TouchSet* s, eng::Event*) override { record("began", s); }
    void ccTouchesMoved(eng::TouchSet* s, eng::Event*) override { record("moved", s); }
    void ccTouchesEnded(eng::TouchSet* s, eng::Event*) override { record("ended", s); }
    void ccTouchesCancelled(eng::TouchSet* s, eng::Event*) override { record("cancelled", s); }
};

class TouchDispatchTest : public EngineTest {
  protected:
    // The pointer returned is good only while the delegate stays registered; retain it before
    // removing it if it is used afterwards.
    Targeted* add(const std::string& name, int priority, bool swallows, bool claims) {
        auto* d = new Targeted(&log, name, claims);
        dispatcher()->addTargetedDelegate(d, priority, swallows);
        d->release();  // the dispatcher keeps it alive
        return d;
    }
    static eng::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    static void began(int id) { dispatcher()->touchesBegan({{id, Point(10, 10)}}); }
    static void moved(int id) { dispatcher()->touchesMoved({{id, Point(12, 10)}}); }
    static void ended(int id) { dispatcher()->touchesEnded({{id, Point(12, 10)}}); }
    // Swapping empties the log, so each comparison covers only what happened since the last one.
    Log take() {
        Log out;
        out.swap(log);
        return out;
    }
    Log log;
};

TEST_F(TouchDispatchTest, OfferedByAscendingPriorityAndTheLastRegisteredFirstAmongEquals) {
    add("layer2", 6, true, false);
    add("layer7", 1, true, false);
    add("layer2b", 6, true, false);
    add("layer3", 5, true, false);
    began(0);
    EXPECT_EQ(take(), (Log{"layer7 began", "layer3 began", "layer2b began", "layer2 began"}));
    // The list comes in the order of offering, which later tests use to pick delegates by index.
    auto order = dispatcher()->getTargetedDelegates();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0].priority, 1);
    EXPECT_TRUE(order[0].swallows);
}

TEST_F(TouchDispatchTest, ASwallowingOwnerGetsTheRestOfTheTouchAlone) {
    auto* map = new Standard(&log);
    dispatcher()->addStandardDelegate(map, 0);
    map->release();
    add("below", 6, true, true);
    add("popup", 5, true, true);
    add("hud", 1, true, false);
    began(0);
    moved(0);
    ended(0);
    // hud declines and hears no more. popup claims and swallows, so neither below nor the map
    // learns of this touch.
    EXPECT_EQ(take(), (Log{"hud began", "popup began", "popup moved", "popup ended"}));
    // Nobody claims: the map (standard) gets it.
    began(1);
    // popup is still registered and claims touch 1 as well; these lines are dropped before the
    // owners are removed.
    take();
    // Index 0 is hud. Once popup is gone, below moves up to index 1, so the next line removes it
    // with the same index.
    dispatcher()->removeTargetedDelegate(dispatcher()->getTargetedDelegates()[1].delegate);  // popup
    dispatcher()->removeTargetedDelegate(dispatcher()->getTargetedDelegates()[1].delegate);  // below
    began(2);
    ended(2);
    EXPECT_EQ(take(), (Log{"hud began", "map began 2", "map ended 2"}));
}

TEST_F(TouchDispatchTest, NonSwallowingClaimersShareATouchInClaimingOrder) {
    auto* map = new Standard(&log);
    dispatcher()->addStandardDelegate(map, 0);
    map->release();
    add("blocker", 9, true, false);
    add("button", 8, true, true);
    add("table", 7, false, true);
    began(0);
    moved(0);
    ended(0);
    // table claims without swallowing, so the offer goes on to button, which swallows. blocker at
    // priority 9 is therefore not asked, and the map gets nothing.
    EXPECT_EQ(take(), (Log{"table began", "button began", "table moved", "button moved", "table ended",
                           "button ended"}));
    // Only the table claims: the touch stays open to the standard delegate.
    dispatcher()->removeTargetedDelegate(dispatcher()->getTargetedDelegates()[1].delegate);
    began(1);
    ended(1);
    // blocker would swallow but does not claim, and only a claim counts. The map therefore gets
    // the touch, after the targeted delegates.
    EXPECT_EQ(take(), (Log{"table began", "blocker began", "map began 1", "table ended", "map ended 1"}));
}

TEST_F(TouchDispatchTest, StandardDelegatesGetOnlyTheTouchesNoSwallowerTook) {
    auto* map = new Standard(&log);
    dispatcher()->addStandardDelegate(map, 0);
    map->release();
    Targeted* screen = add("screen", 6, true, false);
    int offers = 0;
    // offers is 0 at the first offer, so the claim is true; from the second on it is false.
    screen->onBegan = [&] { screen->claims = (offers++ == 0); };  // takes the first finger only
    // Two fingers in one call are offered separately, hence two "screen began" lines. The map gets
    // a single call holding just touch 1.
    dispatcher()->touchesBegan({{0, Point(1, 1)}, {1, Point(2, 2)}});
    dispatcher()->touchesMoved({{0, Point(1, 2)}, {1, Point(2, 3)}});
    dispatcher()->touchesCancelled({{0, Point(1, 2)}, {1, Point(2, 3)}});
    EXPECT_EQ(take(), (Log{"screen began", "screen began", "map began 1", "screen moved", "map moved 1",
                           "screen cancelled", "map cancelled 1"}));
    // Cancelling ends the touches too, so none is left behind to clash with a later one of the
    // same id.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, ChangesDuringADispatchWaitAndAnUnregisterPlusRegisterCancelOut) {
    Targeted* a = add("a", 5, true, false);
    Targeted* b = add("b", 5, true, false);  // b first, then a
    Targeted* late = nullptr;
    b->onBegan = [&] {
        // reattach from inside a touch callback: changes nothing
        dispatcher()->removeTargetedDelegate(a);
        // The queued pair cancels out and a keeps its place behind b; applied one by one it would
        // move a to the front of its equals.
        dispatcher()->addTargetedDelegate(a, 5, true);
        // a new delegate is not offered the touch being dispatched
        late = new Targeted(&log, "late", false);
        dispatcher()->addTargetedDelegate(late, 0, true);
        late->release();
        // register then unregister: stays unregistered
        auto* ghost = new Targeted(&log, "ghost", false);
        dispatcher()->addTargetedDelegate(ghost, 0, true);
        dispatcher()->removeTargetedDelegate(ghost);
        ghost->release();
        // unregister of a delegate still to be offered: it is still offered this touch
        dispatcher()->removeTargetedDelegate(a);
        dispatcher()->addTargetedDelegate(a, 5, true);
    };
    began(0);
    EXPECT_EQ(take(), (Log{"b began", "a began"}));
    // Cleared so that the next touches do not queue the same changes again.
    b->onBegan = nullptr;
    began(1);
    // The queued registration is now in force, and late's priority of 0 puts it before both
    // others.
    EXPECT_EQ(take(), (Log{"late began", "b began", "a began"}));
    // a, b and late; ghost was added and removed within the same dispatch and leaves nothing
    // behind.
    EXPECT_EQ(dispatcher()->getTargetedDelegates().size(), 3u);

    // Outside a dispatch the same reattach moves a ahead of its equals.
    a->retain();  // as the scene graph holds a screen's surface
    // With no dispatch running this takes effect at once and drops the dispatcher's reference; the
    // retain above keeps a alive for the next line.
    dispatcher()->removeTargetedDelegate(a);
    dispatcher()->addTargetedDelegate(a, 5, true);
    a->release();
    began(2);
    EXPECT_EQ(take(), (Log{"late began", "a began", "b began"}));
}

TEST_F(TouchDispatchTest, ARemovedOwnerHearsNothingMoreAndEndingFromCodeKeepsTheClaim) {
    Targeted* owner = add("owner", 5, true, true);
    began(0);
    // The game ends the touch itself (calls its own handler); the engine keeps the claim.
    owner->ccTouchEnded(dispatcher()->findTouch(0), nullptr);
    moved(0);
    ended(0);
    EXPECT_EQ(take(), (Log{"owner began", "owner ended", "owner moved", "owner ended"}));

    owner->retain();
    began(1);
    dispatcher()->removeTargetedDelegate(owner);
    moved(1);
    ended(1);
    EXPECT_EQ(take(), (Log{"owner began"}));  // no cancel either
    // The touch ran on after the removal, yet the dispatcher holds no reference to its former
    // owner.
    EXPECT_EQ(owner->getReferenceCount(), 1);
    owner->release();
}

TEST_F(TouchDispatchTest, TouchCarriesItsHistoryAndGLAndViewLocations) {
    eng::Touch* seen = nullptr;
    struct Keeper : eng::Ref, eng::TargetedTouchDelegate {
        eng::Touch** seen;
        bool ccTouchBegan(eng::Touch* t, eng::Event*) override {
            *seen = t;
            // Keeps the touch readable after the dispatcher is done with it; the test releases it
            // at the end.
            t->retain();
            return true;
        }
    };
    auto* k = new Keeper();
    k->seen = &seen;
    dispatcher()->addTargetedDelegate(k, 0, true);
    k->release();
    dispatcher()->touchesBegan({{7, Point(100, 600)}});
    dispatcher()->touchesMoved({{7, Point(110, 590)}});
    dispatcher()->touchesMoved({{7, Point(130, 580)}});
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->getID(), 7);
    EXPECT_EQ(seen->getStartLocation(), Point(100, 600));
    // The same object is updated on each move, and previous means one move back, not the start.
    EXPECT_EQ(seen->getPreviousLocation(), Point(110, 590));
    EXPECT_EQ(seen->getLocation(), Point(130, 580));
    // The x is kept and y is flipped: 640 - 580 = 60.
    EXPECT_EQ(seen->getLocationInView(), Point(130, 60));  // y down in the 640-high view
    dispatcher()->touchesEnded({{7, Point(130, 580)}});
    seen->release();
}

// Switches its own touch off from inside the end callback, so unregistering during a dispatch is
// covered as well.
struct TouchLayer : eng::Layer {
    ENG_CREATE_FUNC(TouchLayer)
    Log* log = nullptr;
    bool ccTouchBegan(eng::Touch*, eng::Event*) override {
        log->push_back("layer began");
        return true;
    }
    void ccTouchEnded(eng::Touch*, eng::Event*) override {
        log->push_back("layer ended");
        setTouchEnabled(false);
    }
    void keyBackClicked() override { log->push_back("back " + getName()); }
};

TEST_F(TouchDispatchTest, LayersRegisterWhileRunningAndTheBackKeyReachesEveryKeypadLayerInOrder) {
    TouchLayer* layer = TouchLayer::create();
    layer->log = &log;
    // Touch, mode and priority are set while off stage; they are kept and used when the layer
    // enters.
    layer->setTouchEnabled(true);
    layer->setTouchMode(eng::TouchMode::OneByOne);
    layer->setTouchPriority(3);
    EXPECT_FALSE(dispatcher()->isTargetedRegistered(layer));  // not running yet
    scene->addChild(layer);
    ASSERT_TRUE(dispatcher()->isTargetedRegistered(layer));
    EXPECT_EQ(dispatcher()->getTargetedDelegates()[0].priority, 3);

    director()->getHostInput()->tap(Point(5, 5));
    EXPECT_TRUE(log.empty());  // host input waits for the step
    step();
    // One step delivers both halves of the tap, and the claim lasts until the end although began
    // and ended come in the same frame.
    EXPECT_EQ(take(), (Log{"layer began", "layer ended"}));
    // The removal asked for in the end callback has been carried out by the time the step returns.
    EXPECT_FALSE(dispatcher()->isTargetedRegistered(layer));

    TouchLayer* second = TouchLayer::create();
    second->log = &log;
    second->setName("second");
    layer->setName("first");
    layer->setKeypadEnabled(true);
    second->setKeypadEnabled(true);
    scene->addChild(second);
    director()->getHostInput()->backKey();
    step();
    // A back key is not claimed like a touch: each keypad layer gets it, the one enabled first
    // leading.
    EXPECT_EQ(take(), (Log{"back first", "back second"}));
    layer->removeFromParent();
    director()->getHostInput()->backKey();
    step();
    // Leaving the scene also takes the layer off the keypad list, without a call to disable it.
    EXPECT_EQ(take(), (Log{"back second"}));
}

TEST_F(TouchDispatchTest, AWindowInFrontTakesTheBackKeyAloneTillItGoes) {
    auto keyLayer = [&](const char* name) {
        TouchLayer* layer = TouchLayer::create();
        layer->log = &log;
        layer->setName(name);
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
        return layer;
    };
    keyLayer("app");
    // sheet and above stay out of the scene and do not enable the keypad; they are registered as
    // front delegates by hand.
    TouchLayer* sheet = TouchLayer::create();
    sheet->log = &log;
    sheet->setName("sheet");
    TouchLayer* above = TouchLayer::create();
    above->log = &log;
    above->setName("above");
    eng::KeypadDispatcher* keys = director()->getKeypadDispatcher();
    keys->addFrontDelegate(sheet);
    keys->addFrontDelegate(above);
    keys->addFrontDelegate(above);  // once only
    director()->getHostInput()->backKey();
    step();
    // The front delegate added last gets the key alone; neither sheet nor the ordinary layer hears
    // it.
    EXPECT_EQ(take(), (Log{"back above"}));
    // One removal is enough after two additions. Had the second counted, the next key would go to
    // above again.
    keys->removeDelegate(above);
    director()->getHostInput()->backKey();
    step();
    EXPECT_EQ(take(), (Log{"back sheet"}));
    keys->removeDelegate(sheet);
    director()->getHostInput()->backKey();
    step();
    // With no front delegate left, the key goes to the ordinary keypad layers again.
    EXPECT_EQ(take(), (Log{"back app"}));
}

TEST_F(TouchDispatchTest, FramePixelsMapThroughTheDesignResolution) {
    director()->getGLView()->setDesignResolutionSize(800, 480);  // frame 960 × 640: scale 4/3
    // The larger of 960/800 = 1.2 and 640/480 = 4/3 is the scale, so 960 / (4/3) = 720 units are
    // visible across. The 80 left over split evenly, which gives the origin x of 40.
    EXPECT_EQ(director()->getVisibleSize(), eng::Size(720, 480));
    EXPECT_EQ(director()->getVisibleOrigin(), Point(40, 0));
    // The frame's bottom-left pixel is the visible origin; its centre is the design centre.
    Point corner = eng::HostInput::pixelToGL(Point(0, 640));
    EXPECT_NEAR(corner.x, 40, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
    // Pixels count y downwards. x is 480 × 3/4 + 40 = 400, and y is (640 - 320) × 3/4 = 240.
    Point centre = eng::HostInput::pixelToGL(Point(480, 320));
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 240, 1e-3);
}

}  // namespace
