/*
 * Checks the order of work within one director step: touch input, then the main-thread queue, then
 * timers and actions, then the visit of the scene. A probe layer writes its callbacks into a log
 * that is compared as a whole, so an extra or misplaced call fails as well as a missing one. Other
 * tests cover scene changes, ending, posts from worker threads and the view's coordinates.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"

namespace {

using eng::Point;
using Log = std::vector<std::string>;

// The log pointer is still null after create and is used unchecked, so a test must set it before
// the probe can get a callback.
struct Probe : eng::Layer {
    ENG_CREATE_FUNC(Probe)
    Log* log = nullptr;
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        setTouchMode(eng::TouchMode::OneByOne);
        scheduleUpdate();
        return true;
    }
    bool ccTouchBegan(eng::Touch*, eng::Event*) override {
        log->push_back("touch");
        // Captures the log pointer itself, not this, so the job does not depend on the probe still
        // existing when it runs.
        eng::MainThreadQueue::getInstance().post([l = log] { l->push_back("posted by touch"); });
        return true;
    }
    void update(float) override { log->push_back("update"); }
    void visit(eng::Renderer* r, const eng::AffineTransform& t) override {
        log->push_back("visit");
        Layer::visit(r, t);
    }
    void onExit() override {
        log->push_back("exit");
        Layer::onExit();
    }
};

// The log outlives the tear-down, which exits what is still on stage.
class DirectorTest : public EngineTest {
  protected:
    Log log;
};

TEST_F(DirectorTest, StepRunsInputThenQueueThenTickThenVisit) {
    Probe* p = Probe::create();
    p->log = &log;
    scene->addChild(p);
    eng::MainThreadQueue::getInstance().post([&] {
        log.push_back("queued");
        // A job posted while the queue drains waits for the next step, so a job that keeps posting
        // cannot hold one step up forever.
        eng::MainThreadQueue::getInstance().post([&] { log.push_back("posted while draining"); });
    });
    director()->getHostInput()->touchBegan(0, Point(1, 1));
    step();
    // The outer job was posted before the step took the touch in, so it runs ahead of the job the
    // touch posts.
    EXPECT_EQ(log, (Log{"touch", "queued", "posted by touch", "update", "visit"}));
    log.clear();
    step();
    EXPECT_EQ(log, (Log{"posted while draining", "update", "visit"}));
}

TEST_F(DirectorTest, StoppedAnimationFreezesTicksActionsAndVisitsButNotTheQueue) {
    Probe* p = Probe::create();
    p->log = &log;
    scene->addChild(p);
    p->runAction(eng::MoveBy::create(1, Point(40, 0)));
    step();
    director()->stopAnimation();
    float x = p->getPositionX();
    log.clear();
    eng::MainThreadQueue::getInstance().post([&] { log.push_back("queued"); });
    director()->stepFrames(10);
    EXPECT_EQ(log, (Log{"queued"}));
    EXPECT_EQ(p->getPositionX(), x);
    director()->startAnimation();
    step();
    EXPECT_GT(p->getPositionX(), x);
}

TEST_F(DirectorTest, PostsFromOtherThreadsArriveInOrderOnTheNextStep) {
    std::vector<int> seen;
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < 100; ++i) {
                eng::MainThreadQueue::getInstance().post([&seen, w, i] { seen.push_back(w * 1000 + i); });
            }
        });
    }
    go = true;
    // All 400 posts are in before the step, which runs them on this thread, so seen needs no lock.
    for (auto& t : workers) t.join();
    step();
    ASSERT_EQ(seen.size(), 400u);
    // A value is thread × 1000 + index: 2037 is post 37 of thread 2. Starting at -1 lets index 0
    // pass the first comparison.
    std::vector<int> last(4, -1);
    for (int v : seen) {
        EXPECT_GT(v % 1000, last[v / 1000]);  // each thread's posts keep their order
        last[v / 1000] = v % 1000;
    }
}

TEST_F(DirectorTest, EndWaitsForTheEndOfTheStepAndTearsTheSceneDown) {
    Probe* p = Probe::create();
    p->log = &log;
    scene->addChild(p);
    int purged = 0;
    eng::Engine::addPurgeHook([&] { ++purged; });
    eng::MainThreadQueue::getInstance().post([&] { director()->end(); });
    step();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(log, (Log{"update", "visit", "exit"}));  // the frame completes first
    EXPECT_EQ(purged, 1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(director()->getTouchDispatcher()->getTargetedDelegates().empty());
}

TEST_F(DirectorTest, ReplaceSceneSwapsAtTheNextStepAndHiddenSubtreesAreNotVisited) {
    Probe* p = Probe::create();
    p->log = &log;
    scene->addChild(p);
    eng::Scene* next = eng::Scene::create();
    eng::Node* hidden = eng::Node::create();
    hidden->setVisible(false);
    next->addChild(hidden);
    Probe* q = Probe::create();
    q->log = &log;
    hidden->addChild(q);
    director()->replaceScene(next);
    EXPECT_EQ(director()->getRunningScene(), scene);
    step();
    EXPECT_EQ(director()->getRunningScene(), next);
    // The swap falls between tick and visit, so the old scene logs no visit, and q, on stage only
    // after the tick, no update.
    EXPECT_EQ(log, (Log{"update", "exit"}));  // the old scene ticked, then left; q's branch is hidden
    log.clear();
    step();
    EXPECT_EQ(log, (Log{"update"}));
    hidden->setVisible(true);
    log.clear();
    step();
    EXPECT_EQ(log, (Log{"update", "visit"}));
}

TEST_F(DirectorTest, NoBorderDesignResolutionCropsTheLongerSide) {
    struct Case {
        float fw, fh, dw, dh;
        eng::Size visible;
        Point origin;
    } cases[] = {
        {960, 640, 960, 640, {960, 640}, {0, 0}},
        {800, 480, 960, 640, {960, 576}, {0, 32}},
        {960, 640, 800, 480, {720, 480}, {40, 0}},
    };
    // The larger frame-to-design ratio is the scale, and the other side is cropped evenly. Row
    // two: 800/960 = 0.833 beats 480/640 = 0.75, so the visible height is 480/0.833 = 576 and the
    // origin (640 - 576)/2 = 32.
    for (const Case& c : cases) {
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(c.fw, c.fh);
        view->setDesignResolutionSize(c.dw, c.dh);
        director()->setGLView(view);
        EXPECT_EQ(director()->getWinSize(), eng::Size(c.dw, c.dh));
        EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().y, c.origin.y, 1e-3);
    }
    EXPECT_EQ(director()->convertToGL(Point(10, 0)), Point(10, 480));  // the design height
    EXPECT_EQ(director()->convertToUI(Point(10, 480)), Point(10, 0));
}

TEST_F(DirectorTest, StepHelpersCountFramesAndTime) {
    director()->stepFor(1.0);
    EXPECT_EQ(director()->getStepIndex(), 40u);
    int n = 0;
    // The condition is checked before each step: it turns true on the sixth check, after five
    // steps. With the three steps of the failed wait, 40 + 5 + 3 gives 48.
    EXPECT_TRUE(director()->stepUntil([&] { return ++n > 5; }, 100));
    EXPECT_FALSE(director()->stepUntil([] { return false; }, 3));
    EXPECT_EQ(director()->getStepIndex(), 48u);
    EXPECT_FALSE(director()->captureFrame("/tmp/none.png"));  // nothing draws yet
}

}  // namespace
