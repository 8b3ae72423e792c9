#pragma once
// The application object the game derives from. The host (the desktop program, a phone's renderer
// entry, or a test) creates it, calls run() once, steps the director, forwards the background and
// foreground transitions, and deletes it after the loop ends.

namespace eng {

class Node;
struct Point;
struct Rect;

class Application {
  public:
    Application();
    virtual ~Application();
    // The one live application, or null.
    static Application* getInstance();

    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    // The node a touch at the point (GL points) would act on, as far as the application can tell;
    // null when it cannot say. A tool that taps a node it looked for (the desktop host's touch
    // script) taps where the touch reaches that node, not a figure walking in front of it.
    virtual const Node* touchTargetAt(const Point& at);
    // Where the application's own hit test finds the node, in world space, when that is more than
    // what its content sizes draw (a figure drawn by an animation has none); false when it cannot say.
    virtual bool touchAreaOf(const Node* node, Rect& area);
    // A screen on show that does not stand at its size yet (still opening), as far as the application
    // can tell; null when every screen on show stands. A picture of the frame (the desktop host's
    // touch script) waits for none, so that it never catches a screen half open.
    virtual const Node* unsettledScreen();

    // Runs the launch callback; false when it failed, and the host should stop.
    bool run();

  private:
    static Application* instance_;
};

// Defined by the game library: makes the game's application object. The desktop host falls back to
// an empty application when the game does not define it yet.
Application* createApplication();

}  // namespace eng
