#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DesktopHost.h"
#include "EngineFixture.h"
#include "FramePacer.h"
#include "HostOptions.h"
#include "engine/base/Log.h"

namespace {

TEST(HostOptions, ParsesEveryFlagAndRefusesBadOnes) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(o.parse({"--assets", "pkg", "--data", "/tmp/d", "--size", "800x480", "--seconds", "2.5",
                         "--realtime", "--screenshot", "s.png", "--log", "l.txt", "--background-at", "1",
                         "--foreground-at", "1.5", "--no-standins"},
                        error))
        << error;
    EXPECT_EQ(o.assets, "pkg");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(*o.seconds, 2.5);
    EXPECT_TRUE(o.realtime);
    EXPECT_FALSE(o.startStandins);
    EXPECT_EQ(*o.foregroundAt, 1.5);

    const std::vector<std::vector<std::string>> bad = {
        {"--size", "800"},
        {"--size", "0x480"},
        {"--size", "800x480x2"},
        {"--frames"},
        {"--seconds", "-1"},
        {"--seconds", "2s"},
        {"--bogus"},
        {"--seconds", "1", "--frames", "2"},
    };
    for (const auto& args : bad) {
        HostOptions b;
        error.clear();
        EXPECT_FALSE(b.parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

std::vector<std::string>* g_events = nullptr;

struct RecordingApp : eng::Application {
    bool onLaunchFinished() override {
        auto* d = eng::Director::getInstance();
        d->setGLView(eng::GLView::getShared());
        g_events->push_back("launch " + std::to_string(static_cast<int>(d->getWinSize().width)));
        d->runWithScene(eng::Scene::create());
        return true;
    }
    void onEnterBackground() override { record("background"); }
    void onEnterForeground() override { record("foreground"); }
    ~RecordingApp() override {
        g_events->push_back("destroyed, ended " + std::to_string(eng::Director::getInstance()->isEnded()));
    }
    void record(const std::string& what) {
        g_events->push_back(what + " after " + std::to_string(eng::Director::getInstance()->getStepIndex()));
    }
};

TEST(DesktopHost, RunsTheApplicationThroughItsCallbacksAtTheFrameInterval) {
    eng::Engine::reset();
    std::vector<std::string> events;
    g_events = &events;
    HostOptions o;
    std::string error;
    const std::string data =
        (std::filesystem::temp_directory_path() / ("farm-host-" + std::to_string(::getpid()))).string();
    ASSERT_TRUE(o.parse({"--data", data, "--size", "800x480", "--frames", "80", "--background-at", "1",
                         "--foreground-at", "1.5"},
                        error));
    EXPECT_EQ(DesktopHost::run(o, [] { return new RecordingApp(); }), 0);
    // 1 s at 0.025 s a frame is 40 frames; the end takes one more, empty frame.
    EXPECT_EQ(events, (std::vector<std::string>{"launch 800", "background after 40", "foreground after 60",
                                                "destroyed, ended 1"}));
    EXPECT_EQ(eng::FileUtils::getInstance().getWritablePath(), data + "/");
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    g_events = nullptr;
    eng::Engine::reset();
    std::filesystem::remove_all(data);
}

// What the application saw of the package at launch, by name.
std::map<std::string, std::string>* g_package = nullptr;

struct PackageReader : eng::Application {
    bool onLaunchFinished() override {
        for (const char* name :
             {"config.csv", "common/config/editMapConfig.csv", "common/config/other.csv", "common/font.fnt"})
            (*g_package)[name] = eng::FileUtils::getInstance().getStringFromFile(name).value_or("(none)");
        auto* d = eng::Director::getInstance();
        d->setGLView(eng::GLView::getShared());
        d->runWithScene(eng::Scene::create());
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

TEST(DesktopHost, TheRunSeesThePackageWithItsConfigurationPortAndMapLayoutWithoutTouchingIt) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("farm-package-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto write = [](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    };
    const std::string settings = "linkRequest\nhttp://127.0.0.1:8080/config\n";
    write(dir / "pkg/config.csv", settings);
    write(dir / "pkg/common/config/editMapConfig.csv", "shipped layout");
    write(dir / "pkg/common/config/other.csv", "other table");
    write(dir / "pkg/common/font.fnt", "font");
    write(dir / "season.csv", "season layout");

    struct Case {
        std::vector<std::string> flags;
        std::string settings, layout;
    };
    const Case cases[] = {
        {{}, settings, "shipped layout"},
        {{"--config-port", "18111"}, "linkRequest\nhttp://127.0.0.1:18111/config\n", "shipped layout"},
        {{"--layout", (dir / "season.csv").string()}, settings, "season layout"},
        {{"--config-port", "18111", "--layout", (dir / "season.csv").string()},
         "linkRequest\nhttp://127.0.0.1:18111/config\n",
         "season layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.size());
        eng::Engine::reset();
        std::map<std::string, std::string> seen;
        g_package = &seen;
        std::vector<std::string> args = {
            "--assets", (dir / "pkg").string(), "--data", (dir / "data").string(), "--frames", "1"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        HostOptions o;
        std::string error;
        ASSERT_TRUE(o.parse(args, error)) << error;
        EXPECT_EQ(DesktopHost::run(o, [] { return new PackageReader(); }), 0);
        EXPECT_EQ(seen["config.csv"], c.settings);
        EXPECT_EQ(seen["common/config/editMapConfig.csv"], c.layout);
        // The rest of the package, in the replaced file's folder and beside it, is the package's.
        EXPECT_EQ(seen["common/config/other.csv"], "other table");
        EXPECT_EQ(seen["common/font.fnt"], "font");
        g_package = nullptr;
    }
    std::ifstream shipped(dir / "pkg/common/config/editMapConfig.csv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shipped), {}), "shipped layout");
    std::ifstream original(dir / "pkg/config.csv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), settings);

    // A layout that cannot be read stops the host before anything launches.
    eng::Engine::reset();
    HostOptions o;
    std::string error;
    ASSERT_TRUE(o.parse({"--assets", (dir / "pkg").string(), "--data", (dir / "data").string(), "--layout",
                         (dir / "missing.csv").string()},
                        error));
    EXPECT_EQ(DesktopHost::run(o, [] { return new PackageReader(); }), 2);
    EXPECT_EQ(eng::Director::getInstance()->getStepIndex(), 0u);
    eng::Engine::reset();
    fs::remove_all(dir);
}

// A clock that moves only when the host sleeps on it or a frame takes long.
struct TestClock {
    using Clock = FramePacer::Clock;
    Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
    int sleeps = 0;
    FramePacer::Source source() {
        return {[this] { return now; },
                [this](Clock::time_point at) {
                    ++sleeps;
                    now = std::max(now, at);
                }};
    }
    void pass(double seconds) {
        now += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
};

TEST(FramePacer, StepsTheIntervalsTheClockMovedAndDropsWhatALongFrameHasBeyondALittle) {
    TestClock clock;
    FramePacer pacer(clock.source());
    // The first frame runs at once.
    EXPECT_EQ(pacer.next(0.025).steps, 1);
    EXPECT_EQ(clock.sleeps, 0);
    // On time: it sleeps to the next step.
    EXPECT_EQ(pacer.next(0.025).steps, 1);
    EXPECT_EQ(clock.sleeps, 1);

    struct Case {
        const char* what;
        double frameTook;  // the clock's time since the last frame was due
        long steps;        // steps due at once
        double skipped;
    };
    const long most = 1 + 8;  // the frame's own step and 0.2 s made up
    const Case cases[] = {
        {"a late frame is made up for", 0.15, 6, 0},
        {"a part of an interval waits for the next frame", 0.06, 2, 0},
        {"and counts there", 0.04, 2, 0},
        {"the most a frame makes up", FramePacer::kLongestCatchUp + 0.025, most, 0},
        {"a longer frame drops the rest", 2.5, most, 2.5 - most * 0.025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.pass(c.frameTook);
        const int sleeps = clock.sleeps;
        const FramePacer::Frame frame = pacer.next(0.025);
        EXPECT_EQ(frame.steps, c.steps);
        EXPECT_NEAR(frame.skipped, c.skipped, 1e-6);
        EXPECT_EQ(clock.sleeps, sleeps) << "a late frame does not sleep";
    }
    // After it the frames keep to the clock again.
    EXPECT_EQ(pacer.next(0.025).steps, 1);
    clock.pass(0.05);
    EXPECT_EQ(pacer.next(0.025).steps, 2);
    // A new interval counts from the frame it came in.
    EXPECT_EQ(pacer.next(0.1).steps, 1);
    clock.pass(0.2);
    EXPECT_EQ(pacer.next(0.1).steps, 2);
    // Nothing to pace to: one step, no wait.
    const int sleeps = clock.sleeps;
    EXPECT_EQ(pacer.next(0).steps, 1);
    EXPECT_EQ(clock.sleeps, sleeps);
}

// Each step's game time beside the clock's; the 40th frame takes 0.15 s of the clock, the 80th 2.5 s.
TestClock* g_clock = nullptr;
std::vector<std::pair<double, double>>* g_steps = nullptr;

struct SlowFrame : eng::Node {
    ENG_CREATE_FUNC(SlowFrame)
    bool init() override {
        scheduleUpdate();
        return true;
    }
    void update(float dt) override {
        if (dt <= 0) return;  // the host's closing step
        gameTime += dt;
        const double clockTime = std::chrono::duration<double>(g_clock->now - start).count();
        g_steps->emplace_back(gameTime, clockTime);
        if (g_steps->size() == 40) g_clock->pass(0.15);
        if (g_steps->size() == 80) g_clock->pass(2.5);
    }
    FramePacer::Clock::time_point start = g_clock->now;
    double gameTime = 0;
};

// An app whose one scene holds one node of the given kind.
template <class NodeType>
struct OneNodeApp : eng::Application {
    bool onLaunchFinished() override {
        auto* d = eng::Director::getInstance();
        d->setGLView(eng::GLView::getShared());
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(NodeType::create());
        d->runWithScene(scene);
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

TEST(DesktopHost, APacedRunStepsTheTimeItsClockMovedALateFrameMadeUpForALongOneInPart) {
    eng::Engine::reset();
    TestClock clock;
    std::vector<std::pair<double, double>> steps;
    g_clock = &clock;
    g_steps = &steps;
    const std::string data =
        (std::filesystem::temp_directory_path() / ("farm-paced-" + std::to_string(::getpid()))).string();
    HostOptions o;
    std::string error;
    ASSERT_TRUE(o.parse({"--data", data, "--realtime", "--seconds", "4"}, error)) << error;
    EXPECT_EQ(DesktopHost::run(
                  o, [] { return new OneNodeApp<SlowFrame>(); }, clock.source()),
              0);
    ASSERT_EQ(steps.size(), 160u) << "4 s of game time at 0.025 s a step";
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // The game never runs ahead of the clock but for the frame in hand.
        EXPECT_LE(steps[i].first, steps[i].second + 0.025 + 1e-4);
    }
    // The 0.15 s frame's six steps ran at once, and the game kept with the clock after them.
    EXPECT_NEAR(steps[45].second, steps[40].second, 1e-9);
    EXPECT_NEAR(steps[46].first - steps[46].second, 0.025, 1e-4);
    // Of the 2.5 s frame 0.2 s were made up and the rest dropped: the game's time trails the clock's
    // by it from then on.
    EXPECT_NEAR(steps[88].second, steps[80].second, 1e-9);
    EXPECT_NEAR(steps[89].second - steps[89].first, 2.5 - 0.225 - 0.025, 1e-4);
    EXPECT_NEAR(steps.back().second - steps.back().first, 2.5 - 0.225 - 0.025, 1e-4);
    g_clock = nullptr;
    g_steps = nullptr;
    eng::Engine::reset();
    std::filesystem::remove_all(data);
}

// Logs "ready" once the clock has moved a second, or at 30 s of game time if it never does; each
// step's game time beside the clock's.
struct ClockWatcher : eng::Node {
    ENG_CREATE_FUNC(ClockWatcher)
    bool init() override {
        scheduleUpdate();
        return true;
    }
    void update(float dt) override {
        if (dt <= 0) return;
        gameTime += dt;
        const double clockTime = std::chrono::duration<double>(g_clock->now - start).count();
        if (!ready) g_steps->emplace_back(gameTime, clockTime);
        if (!ready && (clockTime >= 1.0 || gameTime >= 30)) {
            ready = true;
            eng::log("ready");
        }
    }
    FramePacer::Clock::time_point start = g_clock->now;
    double gameTime = 0;
    bool ready = false;
};

TEST(DesktopHost, AFastRunKeepsTheClocksPaceWhileItsScriptWaitsForALine) {
    eng::Engine::reset();
    TestClock clock;
    std::vector<std::pair<double, double>> steps;
    g_clock = &clock;
    g_steps = &steps;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm-wait-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "wait.touch").string();
    std::ofstream(script) << "0 wait ready\n0.5 quit\n";
    HostOptions o;
    std::string error;
    ASSERT_TRUE(o.parse({"--data", (dir / "data").string(), "--touch", script}, error)) << error;
    EXPECT_EQ(DesktopHost::run(
                  o, [] { return new OneNodeApp<ClockWatcher>(); }, clock.source()),
              0);
    ASSERT_FALSE(steps.empty());
    // The line came by the clock, and while the script waited the game ran no further ahead of the
    // clock than the frame that met the wait and the one in hand.
    EXPECT_LT(steps.back().first, 30);
    EXPECT_GE(steps.back().second, 1.0);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(steps[i].first, steps[i].second + 2 * 0.025 + 1e-4);
    }
    g_clock = nullptr;
    g_steps = nullptr;
    eng::Engine::reset();
    std::filesystem::remove_all(dir);
}

TEST(DesktopHost, AFailedLaunchStopsTheHost) {
    eng::Engine::reset();
    struct Failing : eng::Application {
        bool onLaunchFinished() override { return false; }
        void onEnterBackground() override {}
        void onEnterForeground() override {}
    };
    HostOptions o;
    o.data = (std::filesystem::temp_directory_path() / "farm-host-fail").string();
    EXPECT_EQ(DesktopHost::run(o, [] { return new Failing(); }), 1);
    EXPECT_EQ(eng::Director::getInstance()->getStepIndex(), 0u);
    eng::Engine::reset();
}

}  // namespace
