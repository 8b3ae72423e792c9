#pragma once
// The application used when the game library does not provide one: an empty scene, so the host and
// the engine can run on their own.
#include "engine/director/Application.h"

class FallbackApplication : public eng::Application {
  public:
    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
