#include "engine/gl/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdlib.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr const char* kTag = "gl";
thread_local GLContext* currentContext = nullptr;
unsigned lastGeneration = 0;

EGLDisplay openDisplay() {
    // The software rasteriser starts a worker per core that lives until the process ends; with
    // dozens of them the leak checker, which stops every thread at exit, can fail under load. A
    // frame of this game is small enough to draw on the calling thread. A setting of the caller's
    // own wins.
    setenv("LP_NUM_THREADS", "0", 0);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<GLContext> GLContext::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    EGLDisplay display = openDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        logLevel(LogLevel::Error, kTag, "no EGL surfaceless display (0x%x)", eglGetError());
        return nullptr;
    }
    std::unique_ptr<GLContext> ctx(new GLContext());
    ctx->display_ = display;
    ctx->width_ = width;
    ctx->height_ = height;
    ctx->generation_ = ++lastGeneration;
    const EGLint configAttrs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_STENCIL_SIZE,
                                  8,
                                  EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttrs, &config, 1, &count) || count < 1) {
        logLevel(LogLevel::Error, kTag, "no EGL config with a pbuffer and stencil");
        return nullptr;
    }
    const EGLint surfaceAttrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    ctx->surface_ = eglCreatePbufferSurface(display, config, surfaceAttrs);
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    ctx->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttrs);
    if (ctx->surface_ == EGL_NO_SURFACE || ctx->context_ == EGL_NO_CONTEXT || !ctx->makeCurrent()) {
        logLevel(LogLevel::Error, kTag, "cannot make a %dx%d pbuffer context (0x%x)", width, height,
                 eglGetError());
        return nullptr;
    }
    return ctx;
}

std::unique_ptr<GLContext> GLContext::adopt(int width, int height, std::function<bool()> makeCurrent) {
    if (width <= 0 || height <= 0 || !makeCurrent) return nullptr;
    std::unique_ptr<GLContext> ctx(new GLContext());
    ctx->width_ = width;
    ctx->height_ = height;
    ctx->generation_ = ++lastGeneration;
    ctx->adopted_ = std::move(makeCurrent);
    if (!ctx->makeCurrent()) {
        logLevel(LogLevel::Error, kTag, "cannot make the host's %dx%d context current", width, height);
        return nullptr;
    }
    return ctx;
}

GLContext::~GLContext() {
    if (currentContext == this) currentContext = nullptr;
    if (!display_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    // The display stays initialised: Mesa shares it between contexts and tearing it down and up
    // again in one process is slow and leaks driver state.
}

bool GLContext::makeCurrent() {
    if (adopted_) {
        if (!adopted_()) return false;
    } else if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
        return false;
    }
    currentContext = this;
    return true;
}

GLContext* GLContext::current() {
    return currentContext;
}

unsigned GLContext::currentGeneration() {
    return currentContext ? currentContext->generation_ : 0;
}

}  // namespace eng
