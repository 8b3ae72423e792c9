// The window mode under a virtual X display: the farm opens in a window, a real pointer click on
// the first offer's close button closes it, and what the window shows is the farm behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "Programs.h"
#include "Screens.h"
#include "engine/image/Image.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

bool installed(const char* program) {
    return ::access(program, X_OK) == 0;
}

// The path of the library this process has loaded whose file name starts with `prefix`; empty when
// none is.
std::string loadedLibrary(const std::string& prefix) {
    std::istringstream maps(readFile("/proc/self/maps"));
    for (std::string line; std::getline(maps, line);) {
        const size_t path = line.find('/');
        if (path == std::string::npos) continue;
        const std::filesystem::path file = line.substr(path);
        if (file.filename().string().rfind(prefix, 0) == 0) return file.string();
    }
    return "";
}

// The windowed host's leaks are checked as in every run: the rules leave out only what the display's
// own libraries keep (tests/lsan-window.supp). Mesa's software driver, which the window's EGL loads,
// is unloaded when the display closes, and what its own data still pointed to would then be reported
// in a library without a name, which no rule can match; preloaded, the driver stays to the end and
// that memory stays reachable. A shared sanitizer runtime must come first among the preloads.
std::vector<std::string> leakCheckEnvironment() {
    std::vector<std::string> environment{"LSAN_OPTIONS=suppressions=" FARM_SOURCE_DIR
                                         "/tests/lsan-window.supp"};
    // The driver lies beside the system's C library, in its dri folder.
    const std::filesystem::path driver =
        std::filesystem::path(loadedLibrary("libc.so")).parent_path() / "dri" / "swrast_dri.so";
    if (!std::filesystem::exists(driver)) return environment;
    const std::string runtime = loadedLibrary("libasan.so");
    environment.push_back("LD_PRELOAD=" + (runtime.empty() ? "" : runtime + " ") + driver.string());
    return environment;
}

// Runs an X client to its end; true when it succeeded.
bool xrun(const std::vector<std::string>& argv, const std::string& display) {
    Process p;
    if (!p.start(argv, {"DISPLAY=" + display}, "x.out")) return false;
    int code = -1;
    return p.wait(code, 60s) && code == 0;
}

// Waits until the file holds the text (the host's log), up to the limit.
bool logShows(const std::string& path, const std::string& text, std::chrono::seconds limit = 300s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (readFile(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The first offer's close button: the small picture at the top right of the offer's screen.
int findCloseButton(const std::vector<ShownNode>& nodes) {
    int surface = -1;
    for (size_t i = 0; i < nodes.size() && surface < 0; ++i)
        if (nodes[i].line.find(" screen=GUIFirstPay") != std::string::npos && shown(nodes, i))
            surface = static_cast<int>(i);
    if (surface < 0) return -1;
    int best = -1;
    for (size_t i = static_cast<size_t>(surface) + 1;
         i < nodes.size() && nodes[i].depth > nodes[static_cast<size_t>(surface)].depth; ++i) {
        const ShownNode& n = nodes[i];
        if (n.type != "CScaleSprite" || n.w < 32 || n.w > 128 || n.h < 32 || n.h > 128 || !shown(nodes, i))
            continue;
        if (best < 0 || n.x + n.y > nodes[static_cast<size_t>(best)].x + nodes[static_cast<size_t>(best)].y)
            best = static_cast<int>(i);
    }
    return best;
}

// Share of pixels in the rectangle that are neither black nor the missing-picture magenta.
double drawnShare(const eng::Image& image, int x0, int y0, int x1, int y1) {
    long drawn = 0, all = 0;
    const auto& px = image.getData();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * image.getWidth() + x) * 4];
            const bool black = p[0] < 16 && p[1] < 16 && p[2] < 16;
            const bool magenta = p[0] > 180 && p[1] < 90 && p[2] > 180;
            if (!black && !magenta) ++drawn;
        }
    return all ? static_cast<double>(drawn) / static_cast<double>(all) : 0;
}

TEST(WindowMode, APointerClickClosesTheFirstOfferAndTheWindowShowsTheFarm) {
    if (!installed("/usr/bin/Xvfb") || !installed("/usr/bin/xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup installs them)";
    // A fresh install: a stored account of a run before would skip the new player's offer, and its
    // log would answer the waits below.
    forgetEarlierRuns();
    // Xvfb picks a free display and prints its number.
    Process xvfb;
    ASSERT_TRUE(
        xvfb.start({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}));
    std::string number;
    ASSERT_TRUE(xvfb.readLine(number, 60s)) << "Xvfb did not start";
    const std::string display = ":" + number;

    Standins standins;
    ASSERT_TRUE(standins.start("requests.log"));
    Process host;
    std::vector<std::string> environment = leakCheckEnvironment();
    environment.push_back("DISPLAY=" + display);
    ASSERT_TRUE(host.start({FARM_HOST_PROGRAM, "--assets", FARM_TEST_ASSETS, "--data", "data", "--window",
                            "--config-port", std::to_string(standins.configPort()), "--log", "host.log"},
                           environment, "host.out"));
    ASSERT_TRUE(logShows("host.log", "[window] window 960x640")) << readFile("host.out");
    ASSERT_TRUE(logShows("host.log", "show GUIFirstPay")) << "the farm did not load";
    Process search;
    ASSERT_TRUE(
        search.start({"/usr/bin/xdotool", "search", "--sync", "--name", "^farm$"}, {"DISPLAY=" + display}));
    std::string window;
    ASSERT_TRUE(search.readLine(window, 60s)) << "no window named farm";

    // The offer covers the farm; its close button is where the window's own screenshot says. Keys go
    // to the window under the pointer (there is no window manager).
    ASSERT_TRUE(xrun({"/usr/bin/xdotool", "mousemove", "--window", window, "5", "5"}, display));
    // It pops in, growing from its centre, so its button moves until the pop-in ends: shots are taken
    // until two in a row show the button at one place (a loaded machine draws the pop-in slowly).
    int shots = 0;
    std::vector<ShownNode> before;
    int close = -1;
    bool settled = false;
    for (const auto end = std::chrono::steady_clock::now() + 240s;
         !settled && std::chrono::steady_clock::now() < end;) {
        ASSERT_TRUE(xrun({"/usr/bin/xdotool", "key", "F12"}, display));
        const std::string shot = "farm-" + std::to_string(++shots) + ".png";
        ASSERT_TRUE(logShows("host.log", "wrote " + shot));
        std::vector<ShownNode> nodes = readNodes(shot + ".nodes");
        const int found = findCloseButton(nodes);
        if (found >= 0 && close >= 0) {
            const ShownNode& a = before[static_cast<size_t>(close)];
            const ShownNode& b = nodes[static_cast<size_t>(found)];
            settled = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        }
        before = std::move(nodes);
        close = found;
    }
    ASSERT_TRUE(settled) << "no first offer at rest on screen";
    const ShownNode& button = before[static_cast<size_t>(close)];
    const int x = static_cast<int>(button.x + button.w / 2),
              y = static_cast<int>(640 - (button.y + button.h / 2));
    ASSERT_TRUE(xrun({"/usr/bin/xdotool", "mousemove", "--window", window, std::to_string(x),
                      std::to_string(y), "click", "1"},
                     display));
    // The offer goes (it pops out first).
    ASSERT_TRUE(logShows("host.log", "hide GUIFirstPay")) << "the click did not close the offer";
    ASSERT_TRUE(xrun({"/usr/bin/xdotool", "key", "F12"}, display));
    const std::string last = "farm-" + std::to_string(++shots) + ".png";
    ASSERT_TRUE(logShows("host.log", "wrote " + last));
    const std::vector<ShownNode> after = readNodes(last + ".nodes");
    EXPECT_EQ(findCloseButton(after), -1) << "the offer is still shown";

    // What the window shows: the farm, drawn where the offer was.
    eng::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(last));
    ASSERT_EQ(picture.getWidth(), 960);
    const std::string kept = std::string(FARM_E2E_OUTPUT) + "/window";
    std::filesystem::create_directories(kept);
    for (const std::string& file : {last, last + ".nodes"})
        std::filesystem::copy_file(file, kept + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(drawnShare(picture, 100, 100, 860, 540), 0.5) << "the map is not drawn";

    // Closing the window ends the game through its exit path.
    ASSERT_TRUE(askToClose(display, window));
    int code = -1;
    ASSERT_TRUE(host.wait(code, 120s));
    const std::string out = readFile("host.out");
    EXPECT_EQ(code, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    EXPECT_TRUE(logShows("host.log", "[host] ran", 1s));
    xvfb.signal(SIGTERM);
}

}  // namespace
