#pragma once
// The application object the engine drives: launch, background, foreground and, in its destructor,
// the exit order (the session's managers first, then every registered singleton).
#include "engine/director/Application.h"

class AppDelegate : public eng::Application {
  public:
    AppDelegate() = default;
    ~AppDelegate() override;

    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    const eng::Node* touchTargetAt(const eng::Point& at) override;
    bool touchAreaOf(const eng::Node* node, eng::Rect& area) override;
    const eng::Node* unsettledScreen() override;
};
