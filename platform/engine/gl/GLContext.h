#pragma once
// A headless OpenGL ES 2.0 context: EGL's surfaceless Mesa platform with a pbuffer the size of the
// frame. Only drawing needs it; the engine's logic runs without one.
#include <functional>
#include <memory>

namespace eng {

class GLContext {
  public:
    // Null (with a log line) when no EGL display, config or context can be had.
    static std::unique_ptr<GLContext> create(int width, int height);
    // A context made by someone else (the desktop host's window): this object only makes it current
    // through `makeCurrent` and gives it a generation; it never destroys it.
    static std::unique_ptr<GLContext> adopt(int width, int height, std::function<bool()> makeCurrent);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    bool makeCurrent();
    int width() const { return width_; }
    int height() const { return height_; }
    // The context current on this thread, if any was made current through this class.
    static GLContext* current();
    // Every context gets a new number, so GL objects made in an earlier context are known stale;
    // 0 when no context is current.
    unsigned generation() const { return generation_; }
    static unsigned currentGeneration();

  private:
    GLContext() = default;

    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    std::function<bool()> adopted_;
    int width_ = 0, height_ = 0;
    unsigned generation_ = 0;
};

}  // namespace eng
