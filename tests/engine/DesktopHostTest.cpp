#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "EngineFixture.h"
#include "HostOptions.h"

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
