#include "DesktopHost.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "FramePacer.h"
#include "TouchScript.h"
#include "WindowHost.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameCapture.h"

namespace {

// Where the package keeps the map's fixed layout (the game finds it through the search path "common").
constexpr const char* kLayoutFile = "common/config/editMapConfig.csv";

// The run's log: every engine line to the log file (or standard error), and to the touch script,
// whose waits look for lines. The default sink comes back afterwards.
class RunLog {
  public:
    RunLog(const std::string& path, TouchScript* script) {
        if (!path.empty()) {
            file_ = std::fopen(path.c_str(), "a");
            if (!file_) eng::logLevel(eng::LogLevel::Error, "host", "cannot open log file %s", path.c_str());
        }
        if (!file_ && !script) return;
        installed_ = true;
        FILE* out = file_ ? file_ : stderr;
        eng::setLogSink([out, script](eng::LogLevel, const std::string& tag, const std::string& line) {
            std::fprintf(out, "[%s] %s\n", tag.c_str(), line.c_str());
            std::fflush(out);
            if (script) script->noteLog(line);
        });
    }
    ~RunLog() {
        if (installed_) eng::setLogSink(nullptr);
        if (file_) std::fclose(file_);
    }

  private:
    FILE* file_ = nullptr;
    bool installed_ = false;
};

// Every "scheme://host:port/" of the text with another port; host and path stay.
std::string withPort(const std::string& text, int port) {
    std::string out;
    size_t at = 0;
    for (size_t scheme; (scheme = text.find("://", at)) != std::string::npos;) {
        const size_t hostEnd = text.find_first_of(":/,\n", scheme + 3);
        out += text.substr(at, (hostEnd == std::string::npos ? text.size() : hostEnd) - at);
        at = hostEnd == std::string::npos ? text.size() : hostEnd;
        if (at < text.size() && text[at] == ':') {
            size_t digits = at + 1;
            while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
            if (digits > at + 1 && digits < text.size() && text[digits] == '/') {
                out += ":" + std::to_string(port);
                at = digits;
            }
        }
    }
    return out + text.substr(at);
}

// The tree of `source` rebuilt in `target` from links, but for the files named in `replaced` (paths
// relative to `source`), which get the given contents; only the folders on their way are made.
void mirror(const std::filesystem::path& source, const std::filesystem::path& target,
            const std::map<std::string, std::string>& replaced) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(target, ec);
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        const std::string name = entry.path().filename().string();
        auto file = replaced.find(name);
        if (file != replaced.end()) {
            std::ofstream(target / name, std::ios::binary) << file->second;
            continue;
        }
        std::map<std::string, std::string> inside;
        for (const auto& [path, text] : replaced)
            if (path.compare(0, name.size() + 1, name + "/") == 0)
                inside[path.substr(name.size() + 1)] = text;
        if (inside.empty())
            fs::create_symlink(entry.path(), target / name, ec);
        else
            mirror(entry.path(), target / name, inside);
    }
}

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The package as the run wants it, seen through a folder of links in the data folder: config.csv's
// configuration address on another port, so that a run uses a stand-in service on any port, and the
// map layout of another file. The package itself is never touched.
std::optional<std::string> packageFor(const HostOptions& options, const std::string& data) {
    if (!options.configPort && options.layout.empty()) return options.assets;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path source = fs::absolute(options.assets, ec);
    std::map<std::string, std::string> replaced;
    if (options.configPort) {
        const std::optional<std::string> settings = readText((source / "config.csv").string());
        if (settings) replaced["config.csv"] = withPort(*settings, *options.configPort);
    }
    if (!options.layout.empty()) {
        const std::optional<std::string> layout = readText(options.layout);
        if (!layout) {
            eng::logLevel(eng::LogLevel::Error, "host", "cannot read the map layout %s",
                          options.layout.c_str());
            return std::nullopt;
        }
        replaced[kLayoutFile] = *layout;
    }
    const fs::path overlay =
        fs::path(data) / ("package" + (options.configPort ? "-" + std::to_string(*options.configPort) : ""));
    fs::remove_all(overlay, ec);
    mirror(source, overlay, replaced);
    return overlay.string() + "/";
}

}  // namespace

int DesktopHost::run(const HostOptions& options, const Factory& makeApplication,
                     const FramePacer::Source& clock) {
    std::unique_ptr<TouchScript> script;
    if (!options.touchScript.empty()) {
        script = std::make_unique<TouchScript>();
        std::string error;
        if (!script->load(options.touchScript, error)) {
            std::fprintf(stderr, "farm: touch script %s\n", error.c_str());
            return 2;
        }
    }
    RunLog runLog(options.logFile, script.get());
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string data = options.data.empty() ? HostOptions::defaultDataFolder() : options.data;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) eng::logLevel(eng::LogLevel::Warn, "host", "cannot create data folder %s", data.c_str());
    const std::optional<std::string> package = packageFor(options, data);
    if (!package) return 2;
    files.setResourceRoot(*package);
    files.setWritablePath(data);

    // The renderer entry: a view of the frame size, then the application, launched once.
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    eng::GLView::getShared()->setFrameSize(options.width, options.height);
    std::unique_ptr<eng::Application> app(makeApplication ? makeApplication() : nullptr);
    if (!app) {
        eng::logLevel(eng::LogLevel::Error, "host", "no application object");
        return 1;
    }
    if (!app->run()) {
        eng::logLevel(eng::LogLevel::Error, "host", "launch failed");
        return 1;
    }
    if (!director->getGLView()) director->setGLView(eng::GLView::getShared());

    std::unique_ptr<WindowHost> window;
    if (options.window) {
        window = std::make_unique<WindowHost>();
        if (!window->open(static_cast<int>(options.width), static_cast<int>(options.height), "farm")) {
            eng::logLevel(eng::LogLevel::Error, "host", "no window: run without --window for a headless run");
            window.reset();
            director->end();
            director->step(0);
            app.reset();
            return 1;
        }
    } else {
        eng::FrameCapture::install();
    }

    // Paced, each frame runs the steps of game time the clock moved since the last (FramePacer); the
    // window shows the last of them.
    const bool paced = options.realtime || window;
    FramePacer pacer(clock);
    double simulated = 0;
    long frames = 0;
    int exitCode = 0;
    bool inBackground = false, wentBackground = false, cameBack = false;
    bool scriptDone = !script;
    // One step of game time; false when the run is over.
    const auto stepOnce = [&]() {
        if (options.frames && frames >= *options.frames) return false;
        if (options.seconds && simulated + 1e-9 >= *options.seconds) return false;
        if (options.backgroundAt && !wentBackground && simulated + 1e-9 >= *options.backgroundAt) {
            wentBackground = inBackground = true;
            app->onEnterBackground();
        }
        if (options.foregroundAt && inBackground && !cameBack && simulated + 1e-9 >= *options.foregroundAt) {
            cameBack = true;
            inBackground = false;
            app->onEnterForeground();
        }
        const double dt = director->getAnimationInterval();
        if (!scriptDone) {
            const TouchScript::Status status = script->advance(dt);
            if (status == TouchScript::Status::Failed) {
                eng::logLevel(eng::LogLevel::Error, "host", "touch script %s: %s",
                              options.touchScript.c_str(), script->failure().c_str());
                exitCode = 3;
                return false;
            }
            if (status == TouchScript::Status::Finished) {
                scriptDone = true;
                // A headless run with nothing more to play and no length of its own is over.
                if (!window && !options.seconds && !options.frames) director->end();
            }
        }
        director->step(static_cast<float>(dt));
        simulated += dt;
        ++frames;
        return !director->isEnded();
    };
    // A fast run that stepped on while its script waits for a server's answer would take the game's
    // clock ahead of the servers' by all the frames of the wait (seconds on a busy machine), and the
    // servers would then refuse as too early what the game asks for on time by its clock. So the
    // wait keeps the clock's pace; the script's own time between its lines still runs fast.
    std::optional<FramePacer> waitPacer;
    for (bool running = true; running && !director->isEnded();) {
        // Closing the window ends the game as the exit question's yes does: the director ends,
        // the root scene tears down, the application goes.
        if (window && !window->pumpEvents() && !director->isEndPending()) director->end();
        FramePacer* pacing = paced ? &pacer : nullptr;
        if (!paced) {
            if (script && !scriptDone && script->waitingForLog()) {
                if (!waitPacer) waitPacer.emplace(clock);
                pacing = &*waitPacer;
            } else {
                waitPacer.reset();
            }
        }
        long steps = 1;
        if (pacing) {
            const FramePacer::Frame frame = pacing->next(director->getAnimationInterval());
            steps = frame.steps;
            // A standstill is worth a line; a busy machine's late frames drop a little now and then.
            if (frame.skipped >= 1.0)
                eng::logLevel(eng::LogLevel::Warn, "host",
                              "the loop stood still for %.1f s; the game's clock stood still with it",
                              frame.skipped);
        }
        for (long i = 0; i < steps && running; ++i) running = stepOnce();
        if (window && !director->isEnded()) window->present();
        if (!pacing && script && !scriptDone) {
            // The stand-in servers answer in real time: let them work while the script plays.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    eng::logLevel(eng::LogLevel::Info, "host", "ran %ld frames, %.3f s", frames, simulated);

    if (!window) eng::FrameCapture::install();
    if (!options.screenshot.empty() && !director->captureFrame(options.screenshot)) {
        eng::logLevel(eng::LogLevel::Info, "host", "no screenshot written");
    }
    if (!director->isEnded()) {
        director->end();
        director->step(0);  // the end completes at the end of a step
    }
    window.reset();
    app.reset();
    return exitCode;
}
