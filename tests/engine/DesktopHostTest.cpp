#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
