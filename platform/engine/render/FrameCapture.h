#pragma once
// Renders the running scene into the frame and reads it back: what tests compare and what the
// desktop host writes for --screenshot. The GL context is made on the first capture, sized to the
// view's frame, and kept until the engine is reset.
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

class Image;

class FrameCapture {
  public:
    // False (and a log line) without a running scene or a GL context.
    static bool capture(Image& out);
    static bool captureToPng(const std::string& path);
    // Makes Director::captureFrame render through here.
    static void install();
    // What the last capture drew.
    static Renderer::Stats lastStats();
    // Drops the GL context and renderer.
    static void shutdown();
};

}  // namespace eng
