#include "DesktopHost.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameCapture.h"

namespace {

// Sends the engine log to a file for the run; the default sink comes back afterwards.
class LogFile {
  public:
    explicit LogFile(const std::string& path) {
        if (path.empty()) return;
        file_ = std::fopen(path.c_str(), "a");
        if (!file_) {
            eng::logLevel(eng::LogLevel::Error, "host", "cannot open log file %s", path.c_str());
            return;
        }
        FILE* f = file_;
        eng::setLogSink([f](eng::LogLevel, const std::string& tag, const std::string& line) {
            std::fprintf(f, "[%s] %s\n", tag.c_str(), line.c_str());
            std::fflush(f);
        });
    }
    ~LogFile() {
        if (!file_) return;
        eng::setLogSink(nullptr);
        std::fclose(file_);
    }

  private:
    FILE* file_ = nullptr;
};

}  // namespace

int DesktopHost::run(const HostOptions& options, const Factory& makeApplication) {
    LogFile logFile(options.logFile);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(options.assets);
    const std::string data = options.data.empty() ? HostOptions::defaultDataFolder() : options.data;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) eng::logLevel(eng::LogLevel::Warn, "host", "cannot create data folder %s", data.c_str());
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

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    double simulated = 0;
    long frames = 0;
    bool inBackground = false, wentBackground = false, cameBack = false;
    while (!director->isEnded()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && simulated + 1e-9 >= *options.seconds) break;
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
        director->step(static_cast<float>(dt));
        simulated += dt;
        ++frames;
        if (options.realtime) {
            std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(simulated)));
        }
    }
    eng::logLevel(eng::LogLevel::Info, "host", "ran %ld frames, %.3f s", frames, simulated);

    eng::FrameCapture::install();
    if (!options.screenshot.empty() && !director->captureFrame(options.screenshot)) {
        eng::logLevel(eng::LogLevel::Info, "host", "no screenshot written");
    }
    if (!director->isEnded()) {
        director->end();
        director->step(0);  // the end completes at the end of a step
    }
    app.reset();
    return 0;
}
