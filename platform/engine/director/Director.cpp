/*
 * Owns the scene that is shown and drives one frame per step. Scene changes and the end are only
 * recorded when requested; step applies them after the tick, so a callback can ask for either
 * while the old scene is still in use. The running scene, the waiting scene and the view each hold
 * one reference, given up on replacement, end or reset. The step index set here is also what the
 * scheduler uses to tell new entries from old ones.
 */
#include "engine/director/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Engine.h"
#include "engine/director/GLView.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/director/Scheduler.h"
#include "engine/node/Scene.h"
#include "engine/touch/HostInput.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"

namespace eng {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction would find it gone.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      hostInput_(std::make_unique<HostInput>()) {}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_) {
        ENG_ASSERT(false, "runWithScene: a scene is already running; use replaceScene");
        return;
    }
    // The director's own reference, which switchScene, finishEnd or reset releases later.
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    // A second request before the switch releases the scene waiting from the first, which then
    // never enters.
    assignRetained(nextScene_, scene);
}

void Director::switchScene() {
    if (!nextScene_) return;
    Scene* old = runningScene_;
    // The reference taken in replaceScene moves along with the pointer, so there is no retain
    // here.
    runningScene_ = nextScene_;
    nextScene_ = nullptr;
    if (old) {
        if (old->isRunning()) old->onExit();
        // The old scene exits and is cleaned up while its reference is still held, and only then
        // does the new one enter.
        old->cleanup();
        old->release();
    }
    runningScene_->onEnter();
}

void Director::end() {
    endPending_ = true;
}

void Director::finishEnd() {
    endPending_ = false;
    // A replacement requested after this step's switch is dropped without ever entering.
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (Scene* scene = runningScene_) {
        // Cleared before the exit callbacks, so code they run already sees no running scene.
        runningScene_ = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    Engine::runPurgeHooks();
    ended_ = true;
}

void Director::setGLView(GLView* view) {
    assignRetained(glView_, view);
}

Size Director::getWinSize() const {
    return glView_ ? glView_->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
    return glView_ ? glView_->getVisibleSize() : Size();
}

Point Director::getVisibleOrigin() const {
    return glView_ ? glView_->getVisibleOrigin() : Point();
}

Point Director::convertToGL(const Point& viewPoint) const {
    // The flip is its own inverse: with a height of 320, a view y of 20 becomes 300, and
    // convertToUI turns 300 back into 20.
    return Point(viewPoint.x, getWinSize().height - viewPoint.y);
}

Point Director::convertToUI(const Point& glPoint) const {
    return Point(glPoint.x, getWinSize().height - glPoint.y);
}

void Director::step(float dt) {
    if (stepping_) {
        ENG_ASSERT(false, "Director::step called from inside a step");
        return;
    }
    stepping_ = true;
    // Raised before input and queued tasks run, so whatever they schedule carries this step's
    // index and first ticks in the next step.
    ++stepIndex_;
    hostInput_->flush();
    MainThreadQueue::getInstance().drain();
    // After the end, input, queued tasks and the pool are still served, but time no longer
    // advances.
    if (animating_ && !ended_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
        totalTime_ += dt;
    }
    switchScene();
    if (animating_ && runningScene_) runningScene_->visit(renderer_, AffineTransform::identity());
    if (endPending_) finishEnd();
    // Last, so objects autoreleased during the step stay alive through the switch and the visit.
    AutoreleasePool::getInstance().drain();
    stepping_ = false;
}

void Director::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void Director::stepFor(double seconds) {
    double done = 0;
    // The small slack keeps a sum that falls short by rounding from costing an extra frame. At the
    // default interval, one second takes 60 steps.
    while (done + 1e-9 < seconds) {
        step();
        done += static_cast<float>(interval_);
    }
}

bool Director::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    // Checked once more so that a condition met by the last allowed step still counts.
    return done();
}

bool Director::captureFrame(const std::string& pngPath) {
    if (capture_) return capture_(pngPath);
    logLevel(LogLevel::Info, "director", "no renderer yet: frame capture to %s skipped", pngPath.c_str());
    return false;
}

void Director::reset() {
    // The scene goes first, so its exit can still unregister itself normally; the clearing below
    // then removes what is left.
    if (Scene* scene = runningScene_) {
        runningScene_ = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    if (nextScene_) nextScene_->release();
    nextScene_ = nullptr;
    hostInput_->clear();
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    assignRetained(glView_, static_cast<GLView*>(nullptr));
    renderer_ = nullptr;
    capture_ = nullptr;
    interval_ = 1.0 / 60;
    totalTime_ = 0;
    stepIndex_ = 0;
    contentScale_ = 1;
    animating_ = true;
    displayStats_ = false;
    endPending_ = false;
    ended_ = false;
    stepping_ = false;
}

}  // namespace eng
