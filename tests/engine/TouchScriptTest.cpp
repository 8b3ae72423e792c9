// The headless touch script: its lines, and a script played by the desktop host into the engine's
// touch dispatch, back key, edit box and frame capture at its times, with waits on the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DesktopHost.h"
#include "EngineFixture.h"
#include "HostOptions.h"
#include "TouchScript.h"
#include "support/LogCapture.h"

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TouchScriptLines, ReadsEveryCommandAndNamesTheLineOfABadOne) {
    TouchScript script;
    std::string error;
    ASSERT_TRUE(
        script.parse("# a comment\n"
                     "\n"
                     "2.5 tap 480 320\n"
                     "4 drag 100 200 300 400 0.5\n"
                     "4 drag 1 2 3 4\n"
                     "5 drag 0 0 0 320 100 320 1\n"
                     "6.0 back\n"
                     "7.0 text  hello farm \n"
                     "8.0 screenshot shots/farm.png\n"
                     "9 wait cmd receive: 1001\n"
                     "9 quit\r\n",
                     error))
        << error;
    const auto& lines = script.lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].kind, TouchScript::Kind::Tap);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].time, 2.5);
    EXPECT_EQ(lines[0].x0, 480);
    EXPECT_EQ(lines[0].y0, 320);
    EXPECT_EQ(lines[1].kind, TouchScript::Kind::Drag);
    EXPECT_EQ(lines[1].x1, 300);
    EXPECT_EQ(lines[1].y1, 400);
    EXPECT_EQ(lines[1].duration, 0.5);
    EXPECT_EQ(lines[2].duration, 0.25) << "a drag without its length takes a quarter second";
    EXPECT_EQ(lines[3].path.size(), 3u) << "a drag through a point on its way";
    EXPECT_EQ(lines[3].x1, 100);
    EXPECT_EQ(lines[3].duration, 1);
    EXPECT_EQ(lines[4].kind, TouchScript::Kind::Back);
    EXPECT_EQ(lines[5].text, "hello farm ") << "the rest of the line, blanks inside and after kept";
    EXPECT_EQ(lines[6].text, "shots/farm.png");
    EXPECT_EQ(lines[7].kind, TouchScript::Kind::Wait);
    EXPECT_EQ(lines[7].text, "cmd receive: 1001");
    EXPECT_EQ(lines[8].kind, TouchScript::Kind::Quit);

    struct Bad {
        const char* text;
        const char* says;
    };
    const Bad bad[] = {
        {"tap 1 2", "line 1: a line starts with its time"},
        {"-1 tap 1 2", "line 1: a line starts with its time"},
        {"1 tap 1", "line 1: tap wants X Y"},
        {"1 tap 1 2 3", "line 1: unexpected \"3\""},
        {"1 tap one 2", "line 1: tap wants X Y"},
        {"\n1 drag 1 2 3", "line 2: drag wants"},
        {"1 drag 1 2 3 4 -1", "line 1: drag wants"},
        {"1 drag 1 2 3 4 5 6 x", "line 1: drag wants"},
        {"2 back\n1 back", "line 2: times go backwards"},
        {"1 screenshot", "line 1: screenshot wants a file name"},
        {"1 wait   ", "line 1: wait wants the text"},
        {"1 tap-node ", "line 1: tap-node wants the text"},
        {"1 jump", "line 1: unknown command \"jump\""},
        {"1", "line 1: no command"},
        {"nan back", "line 1: a line starts with its time"},
        {"1 tap-on", "line 1: tap-on wants CLASS [DX DY [WORD]]"},
        {"1 tap-on Car 3", "line 1: tap-on wants CLASS [DX DY [WORD]]"},
        {"1 tap-on Car 3 4 red 5", "line 1: unexpected \"5\""},
    };
    for (const Bad& b : bad) {
        TouchScript other;
        error.clear();
        EXPECT_FALSE(other.parse(b.text, error)) << b.text;
        EXPECT_EQ(error.rfind(b.says, 0), 0u) << b.text << " -> " << error;
        EXPECT_TRUE(other.lines().empty());
    }
    EXPECT_FALSE(script.load("no-such-script.touch", error));
    EXPECT_EQ(error, "cannot read no-such-script.touch");
}

// What the scene hears of the script, with the step it came in.
struct Heard {
    std::string what;
    unsigned long step;
    float x, y;
};
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.what << "@" << h.step << "(" << h.x << "," << h.y << ")";
}
std::vector<Heard>* g_heard = nullptr;
unsigned long g_loadedAt = 0;

class Listener : public eng::Layer {
  public:
    bool init() override {
        eng::Layer::init();
        setTouchMode(eng::TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        scheduleUpdate();
        return true;
    }
    bool ccTouchBegan(eng::Touch* t, eng::Event*) override { return note("began", t); }
    void ccTouchMoved(eng::Touch* t, eng::Event*) override { note("moved", t); }
    void ccTouchEnded(eng::Touch* t, eng::Event*) override { note("ended", t); }
    void keyBackClicked() override { g_heard->push_back({"back", step(), 0, 0}); }
    // The game's part of the wait: a log line once 3 s of game time have passed.
    void update(float dt) override {
        elapsed_ += dt;
        if (g_loadedAt || elapsed_ < 3.0f) return;
        g_loadedAt = step();
        eng::log("farm loaded");
    }

  private:
    static unsigned long step() { return eng::Director::getInstance()->getStepIndex(); }
    bool note(const char* what, eng::Touch* t) {
        const eng::Point p = t->getLocation();
        g_heard->push_back({what, step(), p.x, p.y});
        return true;
    }
    float elapsed_ = 0;
};

// A node that describes itself as a picture, as sprites do.
class Picture : public eng::Node {
  public:
    static Picture* place(eng::Node* parent, float x, float y, bool visible) {
        auto* p = new Picture();
        p->autorelease();
        p->setContentSize(eng::Size(40, 20));
        p->setPosition(x, y);
        p->setVisible(visible);
        parent->addChild(p);
        return p;
    }
    std::string describe() const override { return "frame=target.png"; }
};

struct ScriptedApp : eng::Application {
    bool onLaunchFinished() override {
        auto* d = eng::Director::getInstance();
        d->setGLView(eng::GLView::getShared());
        eng::Scene* scene = eng::Scene::create();
        auto* layer = new Listener();
        layer->init();
        layer->autorelease();
        scene->addChild(layer);
        // A tap on a picture finds the one shown, not the hidden one drawn after it.
        Picture::place(scene, 300, 200, true);
        Picture::place(scene, 700, 500, false);
        d->runWithScene(scene);
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

TEST(TouchScriptPlay, TheHostPlaysTheLinesIntoTheEngineAtTheirTimes) {
    eng::Engine::reset();
    std::vector<Heard> heard;
    g_heard = &heard;
    g_loadedAt = 0;
    const std::string folder = std::filesystem::temp_directory_path().string() + "/touch-script";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/play.touch";
    std::ofstream(path) << "0.5 tap 480 320\n"
                           "0.5 wait farm loaded\n"
                           "1.0 drag 0 0 100 640 0.1\n"
                           "1.5 drag 0 0 0 320 100 320 0.1\n"
                           "1.8 tap-node frame=target.png\n"
                           "2.0 back\n"
                           "2.0 screenshot " +
                               folder +
                               "/shot.png\n"
                               "2.5 quit\n";
    HostOptions o;
    std::string error;
    ASSERT_TRUE(o.parse({"--data", folder + "/data", "--touch", path}, error)) << error;
    EXPECT_EQ(DesktopHost::run(o, [] { return new ScriptedApp(); }), 0);
    // Frames of 0.025 s, each line run before the step it is due in: the tap at the 21st step.
    // The wait holds the script clock at 0.5 s until the log line (step L); the drag starts half a
    // second after it, moving every frame until its end a tenth of a second later.
    const unsigned long L = g_loadedAt;
    ASSERT_GT(L, 100u);
    const std::vector<Heard> want = {
        {"began", 21, 480, 320},
        {"ended", 21, 480, 320},  // y up in GL: 640 - 320
        {"began", L + 21, 0, 640},
        {"moved", L + 21, 0, 640},
        {"moved", L + 22, 25, 480},
        {"moved", L + 23, 50, 320},
        {"moved", L + 24, 75, 160},
        {"moved", L + 25, 100, 0},
        {"ended", L + 25, 100, 0},
        // Along a path the finger keeps one speed: a quarter of its 420 pixels a frame.
        {"began", L + 41, 0, 640},
        {"moved", L + 41, 0, 640},
        {"moved", L + 42, 0, 535},
        {"moved", L + 43, 0, 430},
        {"moved", L + 44, 0, 325},
        {"moved", L + 45, 100, 320},
        {"ended", L + 45, 100, 320},
        {"began", L + 53, 320, 210},
        {"ended", L + 53, 320, 210},  // the middle of the shown picture
        {"back", L + 61, 0, 0},
    };
    ASSERT_EQ(heard.size(), want.size()) << ::testing::PrintToString(heard);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(heard[i].what, want[i].what) << i;
        EXPECT_EQ(heard[i].step, want[i].step) << i;
        EXPECT_NEAR(heard[i].x, want[i].x, 0.01) << i;
        EXPECT_NEAR(heard[i].y, want[i].y, 0.01) << i;
    }
    EXPECT_TRUE(std::filesystem::exists(folder + "/shot.png"));
    EXPECT_NE(readText(folder + "/shot.png.nodes").find("Listener"), std::string::npos);
    EXPECT_EQ(eng::Director::getInstance()->getStepIndex(), L + 81) << "quit ends the game at 2.5 s";
    g_heard = nullptr;
    eng::Engine::reset();
    std::filesystem::remove_all(folder);
}

TEST(TouchScriptPlay, TextGoesToTheBoxBeingEditedAndAWaitFailsAfterItsLimit) {
    eng::Engine::reset();
    eng::Director* d = eng::Director::getInstance();
    d->setGLView(eng::GLView::getShared());
    eng::Scene* scene = eng::Scene::create();
    eng::EditBox* box = eng::EditBox::create(eng::Size(200, 40), eng::Scale9Sprite::create("box.png"));
    box->setMaxLength(4);
    scene->addChild(box);
    d->runWithScene(scene);
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0 text typed before any box\n0.1 text farmer\n0.2 wait never\n", error));
    script.setWaitLimit(std::chrono::milliseconds(0));
    EXPECT_EQ(script.advance(0.05), TouchScript::Status::Running);
    box->openKeyboard();
    EXPECT_EQ(script.advance(0.05), TouchScript::Status::Running);
    EXPECT_EQ(script.advance(0.05), TouchScript::Status::Running);
    EXPECT_STREQ(box->getText(), "farm") << "confirmed as typed, cut to the box's length";
    EXPECT_FALSE(box->isEditing());
    script.noteLog("a line from before the wait, not the one");
    EXPECT_EQ(script.advance(0.05), TouchScript::Status::Running);
    EXPECT_EQ(script.advance(0.05), TouchScript::Status::Running) << "the wait starts";
    EXPECT_EQ(script.advance(0.05), TouchScript::Status::Failed);
    EXPECT_EQ(script.failure(), "line 3: no log line with \"never\" in 0 s");
    EXPECT_EQ(script.clock(), 0.2) << "the wait held the clock";
    eng::Engine::reset();
}

// A map of its own: a drag moves it by the finger's steps and it glides on a little after the finger
// lifts; it hears the taps that land on it.
class PanLayer : public eng::Layer {
  public:
    bool init() override {
        eng::Layer::init();
        setTouchMode(eng::TouchMode::OneByOne);
        setTouchEnabled(true);
        scheduleUpdate();
        return true;
    }
    bool ccTouchBegan(eng::Touch*, eng::Event*) override {
        moved_ = false;
        glide_ = eng::Point();
        return true;
    }
    void ccTouchMoved(eng::Touch* t, eng::Event*) override {
        moved_ = moved_ || t->getDelta() != eng::Point();
        setPosition(getPosition() + t->getDelta());
        glide_ = t->getDelta() * 0.5f;
    }
    void ccTouchEnded(eng::Touch* t, eng::Event*) override {
        if (!moved_) taps.push_back(t->getLocation());
    }
    void update(float) override {
        setPosition(getPosition() + glide_);
        glide_ = glide_ * 0.5f;
    }
    std::vector<eng::Point> taps;

  private:
    bool moved_ = false;
    eng::Point glide_;
};

class Target : public eng::Node {};

// A fresh engine with a 960x640 frame and a scene holding a map layer of type M, not yet running.
template <class M>
std::pair<eng::Scene*, M*> freshScene() {
    eng::Engine::reset();
    eng::Director* d = eng::Director::getInstance();
    eng::GLView::getShared()->setFrameSize(960, 640);
    d->setGLView(eng::GLView::getShared());
    eng::Scene* scene = eng::Scene::create();
    auto* map = new M();
    map->init();
    map->autorelease();
    scene->addChild(map);
    return {scene, map};
}

// Plays the script frame by frame, as the host does, until it ends or `frames` have run.
TouchScript::Status playFrames(TouchScript& script, int frames) {
    eng::Director* d = eng::Director::getInstance();
    TouchScript::Status status = TouchScript::Status::Running;
    for (int frame = 0; frame < frames && status == TouchScript::Status::Running; ++frame) {
        status = script.advance(0.025);
        d->step(0.025f);
    }
    return status;
}

TEST(TouchScriptPlay, ATapOnANodeDragsTheMapUntilTheNodeIsNearTheMiddleAndTapsIt) {
    auto [scene, map] = freshScene<PanLayer>();
    eng::Director* d = eng::Director::getInstance();
    // Two frames' worth off to the lower left, and a hidden one of the same class nearer, not taken.
    auto* hiddenTarget = new Target();
    hiddenTarget->autorelease();
    hiddenTarget->setPosition(eng::Point(500, 300));
    hiddenTarget->setVisible(false);
    map->addChild(hiddenTarget);
    auto* target = new Target();
    target->autorelease();
    target->setPosition(eng::Point(-1500, -900));
    map->addChild(target);
    d->runWithScene(scene);
    d->step(0.025f);
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0 tap-on Target 0 -20\n0.1 back\n", error)) << error;
    const TouchScript::Status status = playFrames(script, 2000);
    ASSERT_EQ(status, TouchScript::Status::Finished) << script.failure();
    ASSERT_EQ(map->taps.size(), 1u) << "one tap, after drags that moved the map";
    const eng::Point at = target->convertToWorldSpace(eng::Point(0, 0));
    EXPECT_NEAR(map->taps[0].x, at.x, 1);
    EXPECT_NEAR(map->taps[0].y, at.y + 20, 1) << "the offset is in frame pixels, down";
    EXPECT_LT(std::abs(at.x - 480), 0.3f * 960);
    EXPECT_LT(std::abs(at.y - 320), 0.3f * 640);
    EXPECT_LT(script.clock(), 0.2) << "the search, seconds of frames, held the script clock";
    eng::Engine::reset();
}

class NamedTarget : public eng::Node {
  public:
    explicit NamedTarget(std::string name) : name_(std::move(name)) {}
    std::string describe() const override { return "typeId=" + name_; }

  private:
    std::string name_;
};

TEST(TouchScriptPlay, ATapOnWithAWordTakesTheNodeOfThatClassWhoseDescriptionHoldsIt) {
    auto [scene, map] = freshScene<PanLayer>();
    eng::Director* d = eng::Director::getInstance();
    // Two of one class side by side: the first in the tree is not the one named.
    for (const auto& [name, x] : {std::pair<const char*, float>{"bakery", 400}, {"feed_mill", 560}}) {
        auto* target = new NamedTarget(name);
        target->autorelease();
        target->setPosition(eng::Point(x, 320));
        map->addChild(target);
    }
    d->runWithScene(scene);
    d->step(0.025f);
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0 tap-on NamedTarget 0 10 feed_mill\n", error)) << error;
    EXPECT_EQ(script.lines()[0].holding, "feed_mill");
    const TouchScript::Status status = playFrames(script, 200);
    ASSERT_EQ(status, TouchScript::Status::Finished) << script.failure();
    ASSERT_EQ(map->taps.size(), 1u);
    EXPECT_NEAR(map->taps[0].x, 560, 1);
    EXPECT_NEAR(map->taps[0].y, 310, 1);
    eng::Engine::reset();
}

TEST(TouchScriptPlay, ATapOnFailsWhenTheNodeNeverShowsOrTheMapCannotBringItNear) {
    eng::Engine::reset();
    eng::Director* d = eng::Director::getInstance();
    eng::GLView::getShared()->setFrameSize(960, 640);
    d->setGLView(eng::GLView::getShared());
    eng::Scene* scene = eng::Scene::create();
    // A frame that does not move: its node stays where it is.
    auto* target = new Target();
    target->autorelease();
    target->setPosition(eng::Point(2000, 320));
    scene->addChild(target);
    d->runWithScene(scene);
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"0 tap-on Nothing\n", "line 1: no shown Nothing in 0 s"},
        {"0 tap-on Target\n", "line 1: Target stays off the frame"},
    };
    for (const Case& c : cases) {
        TouchScript script;
        std::string error;
        ASSERT_TRUE(script.parse(c.script, error)) << error;
        script.setWaitLimit(std::chrono::milliseconds(0));
        const TouchScript::Status status = playFrames(script, 2000);
        EXPECT_EQ(status, TouchScript::Status::Failed) << c.script;
        EXPECT_EQ(script.failure().rfind(c.says, 0), 0u) << script.failure();
    }
    eng::Engine::reset();
}

// A map already at its edge: a drag moves nothing, a tap is recorded.
class EdgeLayer : public eng::Layer {
  public:
    bool init() override {
        eng::Layer::init();
        setTouchMode(eng::TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool ccTouchBegan(eng::Touch*, eng::Event*) override {
        moved_ = false;
        return true;
    }
    void ccTouchMoved(eng::Touch* t, eng::Event*) override {
        moved_ = moved_ || t->getDelta() != eng::Point();
    }
    void ccTouchEnded(eng::Touch* t, eng::Event*) override {
        if (!moved_) taps.push_back(t->getLocation());
    }
    std::vector<eng::Point> taps;

  private:
    bool moved_ = false;
};

TEST(TouchScriptPlay, ATapOnTapsANodeByTheMapsEdgeWhereItStandsWhenTheMapCannotBringItNearer) {
    auto [scene, map] = freshScene<EdgeLayer>();
    eng::Director* d = eng::Director::getInstance();
    // In the frame's lower left corner, far from the middle.
    auto* target = new Target();
    target->autorelease();
    target->setPosition(eng::Point(40, 30));
    map->addChild(target);
    d->runWithScene(scene);
    d->step(0.025f);
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0 tap-on Target\n", error)) << error;
    const TouchScript::Status status = playFrames(script, 2000);
    ASSERT_EQ(status, TouchScript::Status::Finished) << script.failure();
    ASSERT_EQ(map->taps.size(), 1u) << "one tap after the drag that moved nothing";
    EXPECT_NEAR(map->taps[0].x, 40, 1);
    EXPECT_NEAR(map->taps[0].y, 30, 1);
    eng::Engine::reset();
}

// The application's own pick, as the game's: a walker stands over part of the target's picture and
// takes the touches there (`swallows`: a figure that takes them to nothing, as a visitor walking in
// does, which the game names as no target); `knows` false is an application that cannot say. A
// figure drawn by an animation has no content size: its picture is then `area`, which only the
// application's own hit test knows.
struct PickingApp : eng::Application {
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    const eng::Node* touchTargetAt(const eng::Point& at) override {
        const unsigned long step = eng::Director::getInstance()->getStepIndex();
        if (!knows || step < awayUntilStep) return nullptr;
        if (step < walkerUntilStep && walkerBox.containsPoint(at)) return swallows ? nullptr : walker;
        return picture && pictureBox().containsPoint(at) ? picture : nullptr;
    }
    bool touchAreaOf(const eng::Node* node, eng::Rect& out) override {
        if (!knows || !picture || node != picture->getParent() || area.size.width <= 0) return false;
        out = area;
        return true;
    }
    eng::Rect pictureBox() const {
        if (area.size.width > 0) return area;
        const eng::Point corner = picture->convertToWorldSpace(eng::Point(0, 0));
        return eng::Rect(corner, picture->getContentSize());
    }
    bool knows = true;
    bool swallows = false;
    unsigned long awayUntilStep = 0;       // the figure's pose leaves every point of it until this step
    unsigned long walkerUntilStep = ~0ul;  // the walker moves on at this step
    const eng::Node* walker = nullptr;
    const eng::Node* picture = nullptr;
    eng::Rect walkerBox;
    eng::Rect area;
};

class Dog : public eng::Node {};

// A target near the middle, so that no drag is needed, whose picture spans 100 x 80 above it: drawn
// (a node of that size), or, with `drawn` false, an animation's that only the game's hit test knows.
eng::Node* addTarget(eng::Layer* map, PickingApp& app, bool drawn) {
    auto* target = new Target();
    target->autorelease();
    target->setPosition(eng::Point(480, 300));
    map->addChild(target);
    auto* picture = new eng::Node();
    picture->autorelease();
    if (drawn) picture->setContentSize(eng::Size(100, 80));
    picture->setPosition(eng::Point(-50, 0));
    target->addChild(picture);
    app.picture = picture;
    if (!drawn) app.area = eng::Rect(430, 300, 100, 80);
    return target;
}

TEST(TouchScriptPlay, ATapOnGoesPastAFigureTheGameSaysWouldTakeTheTouch) {
    struct Case {
        const char* what;
        bool knows, swallows, drawn;
    };
    for (const Case& c : {Case{"the game picks the dog", true, false, true},
                          Case{"the walker takes it to nothing", true, true, true},
                          Case{"an animated figure, which draws no picture of its own", true, false, false},
                          Case{"the game cannot say", false, false, true}}) {
        SCOPED_TRACE(c.what);
        const bool knows = c.knows;
        auto [scene, map] = freshScene<EdgeLayer>();
        eng::Director* d = eng::Director::getInstance();
        PickingApp app;
        addTarget(map, app, c.drawn);
        auto* walker = new Dog();
        walker->autorelease();
        map->addChild(walker);
        d->runWithScene(scene);
        d->step(0.025f);
        app.knows = knows;
        app.swallows = c.swallows;
        app.walker = walker;
        // The dog in front of the lower middle of the picture, where the script asks to tap.
        app.walkerBox = eng::Rect(455, 290, 50, 40);
        TouchScript script;
        std::string error;
        ASSERT_TRUE(script.parse("0 tap-on Target 0 -20\n", error)) << error;
        const TouchScript::Status status = playFrames(script, 200);
        ASSERT_EQ(status, TouchScript::Status::Finished) << script.failure();
        ASSERT_EQ(map->taps.size(), 1u);
        const eng::Point tap = map->taps[0];
        if (knows) {
            EXPECT_FALSE(app.walkerBox.containsPoint(tap)) << tap.x << "," << tap.y;
            EXPECT_TRUE(app.pictureBox().containsPoint(tap)) << tap.x << "," << tap.y;
            EXPECT_LT(tap.distance(eng::Point(480, 320)), 40) << "the nearest free point of the picture";
        } else {
            EXPECT_NEAR(tap.x, 480, 1);
            EXPECT_NEAR(tap.y, 320, 1);
        }
        eng::Engine::reset();
    }
}

TEST(TouchScriptPlay, ATapOnWaitsForItsFigureToComeUnderTheFingerAsAPlayerLooksBeforeTapping) {
    for (const unsigned long away : {20ul, 1000ul}) {
        SCOPED_TRACE(away);
        auto [scene, map] = freshScene<EdgeLayer>();
        eng::Director* d = eng::Director::getInstance();
        PickingApp app;
        addTarget(map, app, true);
        d->runWithScene(scene);
        d->step(0.025f);
        app.awayUntilStep = away;
        TouchScript script;
        std::string error;
        ASSERT_TRUE(script.parse("0 tap-on Target 0 -20\n", error)) << error;
        const TouchScript::Status status = playFrames(script, 200);
        ASSERT_EQ(status, TouchScript::Status::Finished) << script.failure();
        ASSERT_EQ(map->taps.size(), 1u);
        EXPECT_NEAR(map->taps[0].x, 480, 1);
        EXPECT_NEAR(map->taps[0].y, 320, 1);
        // Tapped as soon as the figure came back; one that never does is tapped after 2 s all the same.
        if (away == 20) {
            EXPECT_LE(d->getStepIndex(), 22u);
        } else {
            EXPECT_GE(d->getStepIndex(), 80u);
        }
        eng::Engine::reset();
    }
}

TEST(TouchScriptPlay, ATapOnWaitsForWhatStandsInFrontOfTheWholeFigureToMoveOnHoweverLong) {
    // A dog idling over all of the reindeer, as the game names it there: the tap goes on the reindeer
    // once the dog leaves, 5 s of game time on, past the 2 s a figure the game names nothing for gets.
    // One that stays is still there when the wait limit runs out.
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves);
        auto [scene, map] = freshScene<EdgeLayer>();
        eng::Director* d = eng::Director::getInstance();
        PickingApp app;
        addTarget(map, app, false);
        auto* walker = new Dog();
        walker->autorelease();
        map->addChild(walker);
        d->runWithScene(scene);
        d->step(0.025f);
        app.walker = walker;
        app.walkerBox = eng::Rect(420, 290, 120, 100);
        if (leaves) app.walkerUntilStep = 200;
        TouchScript script;
        std::string error;
        ASSERT_TRUE(script.parse("0 tap-on Target 0 -20\n", error)) << error;
        if (!leaves) script.setWaitLimit(std::chrono::milliseconds(0));
        const TouchScript::Status status = playFrames(script, 400);
        if (leaves) {
            ASSERT_EQ(status, TouchScript::Status::Finished) << script.failure();
            ASSERT_EQ(map->taps.size(), 1u);
            EXPECT_NEAR(map->taps[0].x, 480, 1);
            EXPECT_NEAR(map->taps[0].y, 320, 1);
            EXPECT_GE(d->getStepIndex(), 200u);
        } else {
            EXPECT_EQ(status, TouchScript::Status::Failed);
            EXPECT_EQ(script.failure().rfind("line 1: Target stayed behind", 0), 0u) << script.failure();
            EXPECT_NE(script.failure().find("Dog"), std::string::npos) << script.failure();
            EXPECT_TRUE(map->taps.empty()) << "no tap into the dog";
        }
        eng::Engine::reset();
    }
}

// A layer that hears the back key, with the step it came in.
class BackLayer : public eng::Layer {
  public:
    bool init() override {
        eng::Layer::init();
        setKeypadEnabled(true);
        return true;
    }
    void keyBackClicked() override { backs.push_back(eng::Director::getInstance()->getStepIndex()); }
    std::vector<unsigned long> backs;
};

// A screen the application says is still opening until a step, as the game says of one not yet at
// its size.
struct OpeningApp : eng::Application {
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    const eng::Node* unsettledScreen() override {
        return eng::Director::getInstance()->getStepIndex() < standsAtStep ? &screen : nullptr;
    }
    struct Screen : eng::Node {
        std::string describe() const override { return "screen=Opening"; }
    } screen;
    unsigned long standsAtStep = 0;
};

TEST(TouchScriptPlay, AScreenshotWaitsForTheScreensOnShowToStandAFewSecondsAtMost) {
    struct Case {
        const char* what;
        unsigned long standsAt;  // the step from which every screen stands
        unsigned long pictured;  // the step at whose start the picture is taken
    };
    // The script starts at step 1; a screen that never stands is pictured once the bound is out.
    const unsigned long bound = TouchScript::kSettleFrames;
    for (const Case& c : {Case{"standing", 0, 1}, Case{"opening for 20 frames", 21, 21},
                          Case{"never standing", ~0ul, 1 + bound}}) {
        SCOPED_TRACE(c.what);
        auto [scene, map] = freshScene<BackLayer>();
        eng::Director* d = eng::Director::getInstance();
        OpeningApp app;
        app.standsAtStep = c.standsAt;
        std::vector<unsigned long> pictured;
        d->setCaptureFunction([&](const std::string&) {
            pictured.push_back(d->getStepIndex());
            return true;
        });
        d->runWithScene(scene);
        d->step(0.025f);
        testsupport::LogCapture log;
        TouchScript script;
        std::string error;
        // The back key due with the picture comes after it, heard in the next step: the script clock
        // waits with the picture.
        ASSERT_TRUE(script.parse("0 screenshot shot.png\n0 back\n0.05 back\n", error)) << error;
        ASSERT_EQ(playFrames(script, 400), TouchScript::Status::Finished) << script.failure();
        EXPECT_EQ(pictured, std::vector<unsigned long>{c.pictured});
        EXPECT_EQ(map->backs, (std::vector<unsigned long>{c.pictured + 1, c.pictured + 3}));
        EXPECT_EQ(
            log.has("line 1: screen=Opening still not standing after " + std::to_string(bound) + " frames"),
            c.standsAt == ~0ul);
        eng::Engine::reset();
    }
}

}  // namespace
