/*
 * Renders the Director's running scene with a GL context and renderer held in one static state,
 * then reads the pixels into an image. Captures of an unchanged frame size reuse both, and another
 * size rebuilds them. Installing sets the PNG variant as the Director's capture function.
 */
#include "engine/render/FrameCapture.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/director/GLView.h"
#include "engine/gl/GLContext.h"
#include "engine/image/Image.h"
#include "engine/node/Scene.h"

namespace eng {
namespace {

constexpr const char* kTag = "capture";

struct State {
    std::unique_ptr<GLContext> context;
    // Declared after the context so that it is destroyed first; it was built on a raw pointer to
    // that context.
    std::unique_ptr<Renderer> renderer;
    Renderer::Stats stats;
    bool hooked = false;
};

State& state() {
    static State s;
    return s;
}

// The GL context for a frame of this size, made (again) when needed.
Renderer* rendererFor(int width, int height) {
    State& s = state();
    if (!s.context || s.context->width() != width || s.context->height() != height) {
        // The renderer goes before the context it points to. If creation then fails, both stay
        // null and the next capture tries again.
        s.renderer.reset();
        s.context.reset();
        s.context = GLContext::create(width, height);
        if (!s.context) return nullptr;
        s.renderer.reset(new Renderer(s.context.get()));
    }
    // Registers the purge hook once. Shutdown clears the flag, so a capture after a purge
    // registers it again.
    if (!s.hooked) {
        s.hooked = true;
        Engine::addPurgeHook([] { FrameCapture::shutdown(); });
    }
    // Other code, such as a render texture, may have made its own context current since the last
    // capture.
    s.context->makeCurrent();
    return s.renderer.get();
}

}  // namespace

bool FrameCapture::capture(Image& out) {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene) {
        logLevel(LogLevel::Error, kTag, "no running scene to capture");
        return false;
    }
    GLView* view = director->getGLView();
    // Without a view the window size is used at scale 1.
    Size frame = view ? view->getFrameSize() : director->getWinSize();
    float scale = view ? view->getScaleX() : 1;
    int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    // An empty frame never reaches context creation; it ends in the same error as a failed
    // context.
    Renderer* renderer = width > 0 && height > 0 ? rendererFor(width, height) : nullptr;
    if (!renderer) {
        logLevel(LogLevel::Error, kTag, "no GL context for a %dx%d frame", width, height);
        return false;
    }
    renderer->beginFrame(frame, scale, director->getVisibleOrigin(), Color4F(0, 0, 0, 1));
    scene->visit(renderer, AffineTransform::identity());
    renderer->endFrame();
    // Copied out of the renderer, so the figures survive a rebuild or a shutdown.
    state().stats = renderer->stats();
    return renderer->readPixels(out);
}

bool FrameCapture::captureToPng(const std::string& path) {
    Image frame;
    return capture(frame) && frame.saveToPng(path);
}

void FrameCapture::install() {
    Director::getInstance()->setCaptureFunction(&FrameCapture::captureToPng);
}

Renderer::Stats FrameCapture::lastStats() {
    return state().stats;
}

void FrameCapture::shutdown() {
    State& s = state();
    s.renderer.reset();
    s.context.reset();
    s.hooked = false;
}

}  // namespace eng
