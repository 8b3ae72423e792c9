#pragma once
// The desktop host's window (`farm --window`): an SDL2 window with an OpenGL ES 2.0 context that the
// engine's renderer draws the running scene into every frame, and the player's input turned into
// what a phone would send:
//   - the left mouse button is one finger: press, drag, release;
//   - with Ctrl held, the press adds a second finger mirrored about the window's centre, so moving
//     the mouse pinches;
//   - the wheel pinches around the pointer: out to zoom in, in to zoom out;
//   - Escape is the back key, or cancels the entry while an edit box is being edited;
//   - typed text goes to the edit box being edited; Return confirms it, Backspace takes a character;
//   - F12 writes the frame as farm-N.png (with its node tree beside it) in the working folder;
//   - closing the window ends the game as the exit question's yes does.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {
class EditBox;
class GLContext;
class Renderer;
struct Point;
}  // namespace eng

class WindowHost {
  public:
    WindowHost();
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window of the frame size; false (with a log line) without a display or GL ES 2.0.
    bool open(int width, int height, const std::string& title);
    // Handles the window's pending events; false once the window is closed.
    bool pumpEvents();
    // Draws the running scene and shows it.
    void present();
    // Writes what the window shows as PNG: Director::captureFrame goes here while the window is open.
    bool capture(const std::string& path);

    // What a wheel notch, the pinch's half distance and the second finger's pointer id are.
    static constexpr float kWheelZoom = 1.25f;
    static constexpr float kPinchHalfSpan = 200;
    static constexpr int kMouseFinger = 0;
    static constexpr int kMirrorFinger = 1;
    static constexpr int kWheelFinger = 10;

  private:
    bool draw();
    void mouseDown(float x, float y, bool withMirror);
    void mouseMove(float x, float y);
    void mouseUp(float x, float y);
    void wheel(float x, float y, int notches);
    void key(int sym);
    void typed(const char* utf8);
    eng::Point mirror(float x, float y) const;
    void openEntry(eng::EditBox* box);

    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<eng::GLContext> context_;
    std::unique_ptr<eng::Renderer> renderer_;
    int width_ = 0, height_ = 0;
    bool pressed_ = false;
    bool mirrored_ = false;
    int shots_ = 0;
    // The entry being typed into the editing box, and the box's text before it.
    eng::EditBox* entryBox_ = nullptr;
    std::string entry_;
    std::string entryBefore_;
};
