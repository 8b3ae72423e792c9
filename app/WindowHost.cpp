#include "WindowHost.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <fstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/gl/GLContext.h"
#include "engine/image/Image.h"
#include "engine/node/NodeQuery.h"
#include "engine/node/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/touch/HostInput.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr const char* kTag = "window";

eng::HostInput* input() {
    return eng::Director::getInstance()->getHostInput();
}

eng::Point gl(float x, float y) {
    return eng::HostInput::pixelToGL(eng::Point(x, y));
}

// Drops the last UTF-8 character of the text.
void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;  // not a continuation byte: the character's first byte
    }
}

}  // namespace

WindowHost::WindowHost() = default;

WindowHost::~WindowHost() {
    if (window_ && eng::EditBox::editing()) eng::EditBox::editing()->cancelEntry();
    eng::EditBox::setKeyboardPresenter(nullptr);
    if (window_) eng::Director::getInstance()->setCaptureFunction(nullptr);
    renderer_.reset();
    context_.reset();
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || glContext_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::open(int width, int height, const std::string& title) {
    // EGL on X11 too: the same driver family as the headless renderer.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        eng::logLevel(eng::LogLevel::Error, kTag, "no video: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window_) {
        eng::logLevel(eng::LogLevel::Error, kTag, "cannot open a %dx%d window: %s", width, height,
                      SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        eng::logLevel(eng::LogLevel::Error, kTag, "no OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the host paces the frames
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    SDL_Window* window = window_;
    auto context = static_cast<SDL_GLContext>(glContext_);
    // SDL skips a make-current it believes done; the frame capture's own context may have taken
    // over since, so let go first.
    context_ = eng::GLContext::adopt(width_, height_, [window, context] {
        SDL_GL_MakeCurrent(window, nullptr);
        return SDL_GL_MakeCurrent(window, context) == 0;
    });
    if (!context_) return false;
    renderer_ = std::make_unique<eng::Renderer>(context_.get());
    eng::Director::getInstance()->setCaptureFunction(
        [this](const std::string& path) { return capture(path); });
    eng::EditBox::setKeyboardPresenter([this](eng::EditBox* box) { openEntry(box); });
    SDL_StartTextInput();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    eng::logLevel(eng::LogLevel::Info, kTag, "window %dx%d: %s on %s", width_, height_,
                  version ? version : "?", renderer ? renderer : "?");
    return true;
}

eng::Point WindowHost::mirror(float x, float y) const {
    return eng::Point(static_cast<float>(width_) - x, static_cast<float>(height_) - y);
}

void WindowHost::mouseDown(float x, float y, bool withMirror) {
    if (pressed_) return;
    pressed_ = true;
    mirrored_ = withMirror;
    input()->touchBegan(kMouseFinger, gl(x, y));
    if (mirrored_) {
        const eng::Point m = mirror(x, y);
        input()->touchBegan(kMirrorFinger, gl(m.x, m.y));
    }
}

void WindowHost::mouseMove(float x, float y) {
    if (!pressed_) return;
    if (!mirrored_) {
        input()->touchMoved(kMouseFinger, gl(x, y));
        return;
    }
    const eng::Point m = mirror(x, y);
    input()->touchesMoved({{kMouseFinger, gl(x, y)}, {kMirrorFinger, gl(m.x, m.y)}});
}

void WindowHost::mouseUp(float x, float y) {
    if (!pressed_) return;
    pressed_ = false;
    input()->touchEnded(kMouseFinger, gl(x, y));
    if (mirrored_) {
        const eng::Point m = mirror(x, y);
        input()->touchEnded(kMirrorFinger, gl(m.x, m.y));
    }
    mirrored_ = false;
}

void WindowHost::wheel(float x, float y, int notches) {
    if (pressed_ || notches == 0) return;  // a finger is down: the wheel would be a third one
    // Two fingers on either side of the pointer spread (zoom in) or close (zoom out); far enough
    // apart that the map takes the move for a pinch and not for a tap.
    float from = kPinchHalfSpan, to = kPinchHalfSpan;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) to *= kWheelZoom;
    if (notches < 0) std::swap(from, to);
    input()->pinch(gl(x - from, y), gl(x + from, y), gl(x - to, y), gl(x + to, y), 4, kWheelFinger);
}

void WindowHost::openEntry(eng::EditBox* box) {
    entryBox_ = box;
    entryBefore_ = box ? box->getText() : "";
    entry_ = entryBefore_;
}

void WindowHost::typed(const char* utf8) {
    eng::EditBox* box = eng::EditBox::editing();
    if (!box || box != entryBox_ || !utf8) return;
    entry_ += utf8;
    box->setText(entry_.c_str());  // shown while typing; the box hears of it when the entry is confirmed
}

void WindowHost::key(int sym) {
    eng::EditBox* box = eng::EditBox::editing();
    const bool typing = box && box == entryBox_;
    switch (sym) {
        case SDLK_ESCAPE:
            if (typing) {
                box->setText(entryBefore_.c_str());
                entryBox_ = nullptr;
                box->cancelEntry();
            } else {
                input()->backKey();
            }
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (typing) {
                entryBox_ = nullptr;
                box->commitEntry(entry_);
            }
            break;
        case SDLK_BACKSPACE:
            if (typing) {
                dropLastCharacter(entry_);
                box->setText(entry_.c_str());
            }
            break;
        case SDLK_F12: {
            const std::string path = "farm-" + std::to_string(++shots_) + ".png";
            if (capture(path)) {
                std::ofstream(path + ".nodes")
                    << eng::NodeQuery::dump(eng::Director::getInstance()->getRunningScene());
                eng::logLevel(eng::LogLevel::Info, kTag, "wrote %s", path.c_str());
            }
            break;
        }
        default:
            break;
    }
}

bool WindowHost::pumpEvents() {
    if (!window_) return false;
    SDL_Event e;
    bool open = true;
    // Mouse positions are in window units, the frame in pixels (they differ on high-density screens).
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const float sx = w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1;
    const float sy = h > 0 ? static_cast<float>(height_) / static_cast<float>(h) : 1;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    mouseDown(e.button.x * sx, e.button.y * sy, (SDL_GetModState() & KMOD_CTRL) != 0);
                break;
            case SDL_MOUSEMOTION:
                mouseMove(e.motion.x * sx, e.motion.y * sy);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) mouseUp(e.button.x * sx, e.button.y * sy);
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                wheel(static_cast<float>(x) * sx, static_cast<float>(y) * sy,
                      e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            }
            case SDL_KEYDOWN:
                key(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                typed(e.text.text);
                break;
            default:
                break;
        }
    }
    return open;
}

bool WindowHost::draw() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene || !renderer_ || !context_->makeCurrent()) return false;
    eng::GLView* view = director->getGLView();
    const float scale = view ? view->getScaleX() : 1;
    renderer_->beginFrame(eng::Size(static_cast<float>(width_), static_cast<float>(height_)), scale,
                          director->getVisibleOrigin(), eng::Color4F(0, 0, 0, 1));
    scene->visit(renderer_.get(), eng::AffineTransform::identity());
    renderer_->endFrame();
    return true;
}

void WindowHost::present() {
    if (draw()) SDL_GL_SwapWindow(window_);
}

bool WindowHost::capture(const std::string& path) {
    eng::Image frame;
    if (!draw() || !renderer_->readPixels(frame) || !frame.saveToPng(path)) {
        eng::logLevel(eng::LogLevel::Error, kTag, "cannot write the frame to %s", path.c_str());
        return false;
    }
    return true;
}
