#pragma once
// The one director: the running scene and a deterministic step(dt) that runs one frame, in order:
//   1. host input queued since the last step (touches, keys), in arrival order;
//   2. the main-thread queue;
//   3. unless animation is stopped, the scheduler tick: actions first, then updates and timers;
//   4. a pending scene replacement, then, unless animation is stopped, the visit of the running scene;
//   5. a pending end;
//   6. the autorelease pool.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace eng {

class ActionManager;
class GLView;
class HostInput;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
  public:
    static Director* getInstance();

    // Scenes. The first scene enters at once; a replacement happens at the next step's visit.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    // Ends at the end of the current step (or of the next one, when called between steps): the
    // running scene exits and is cleaned up, worker threads stop, and isEnded() turns true.
    void end();
    bool isEnded() const { return ended_; }
    bool isEndPending() const { return endPending_; }

    // While stopped: no scheduler tick, no actions, no visit. Input and the main-thread queue still run.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // Development aids with nothing to show headless.
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setDefaultValues() {}
    void setProjection2D() {}

    void setGLView(GLView* view);
    GLView* getGLView() const { return glView_; }
    // The design size (the frame size without a design resolution).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // View points (origin top-left, y down) to GL points (origin bottom-left, y up) and back.
    Point convertToGL(const Point& viewPoint) const;
    Point convertToUI(const Point& glPoint) const;
    void setContentScaleFactor(float scale) { contentScale_ = scale > 0 ? scale : 1; }
    float getContentScaleFactor() const { return contentScale_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }
    HostInput* getHostInput() const { return hostInput_.get(); }

    // Frames.
    void step(float dt);
    void step() { step(static_cast<float>(interval_)); }
    void stepFrames(int frames);
    // Steps at the frame interval until at least `seconds` have passed.
    void stepFor(double seconds);
    // Steps until the predicate holds (checked before each step) or the limit is reached; true when
    // it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames);
    // Counts every step, stopped animation included; 1 during the first step.
    unsigned long getStepIndex() const { return stepIndex_; }
    // Sum of the dt of every ticked step.
    double getTotalTime() const { return totalTime_; }

    // Drawing: the renderer used by the visit (null: nothing drawn) and the frame capture behind
    // the host's screenshot; both belong to the renderer once it exists.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    using CaptureFunction = std::function<bool(const std::string& pngPath)>;
    void setCaptureFunction(CaptureFunction fn) { capture_ = std::move(fn); }
    // Writes the current frame as PNG; false (and a log line) when nothing can draw yet.
    bool captureFrame(const std::string& pngPath);

    // Back to a fresh director: the scene, dispatchers, scheduler, actions and view are dropped.
    void reset();

  private:
    Director();
    ~Director();
    void switchScene();
    void finishEnd();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<HostInput> hostInput_;
    GLView* glView_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    Renderer* renderer_ = nullptr;
    CaptureFunction capture_;

    double interval_ = 1.0 / 60;
    double totalTime_ = 0;
    unsigned long stepIndex_ = 0;
    float contentScale_ = 1;
    bool animating_ = true;
    bool displayStats_ = false;
    bool endPending_ = false;
    bool ended_ = false;
    bool stepping_ = false;
};

}  // namespace eng
