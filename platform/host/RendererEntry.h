#pragma once
// The renderer's start, on the engine's main thread (the renderer thread), run at once: the first
// call gives the shared view its frame size and creates and launches the application; while a view
// exists (the renderer was re-created) it does nothing.

namespace host {

class RendererEntry {
  public:
    // True when it launched the application.
    static bool init(int width, int height);
};

}  // namespace host
