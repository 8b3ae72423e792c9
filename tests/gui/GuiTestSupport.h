#pragma once
// A clean engine with a running root scene, its eight layers and blank sprite frames, for the GUI
// tests. Touches are injected through the engine's dispatcher and time advances with step(dt).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/node/Scene.h"
#include "engine/touch/StandardTouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"

namespace guitest {

// Adds a blank frame of the given size to the sprite-frame cache.
void addFrame(const std::string& name, int width, int height);

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // One finger: began, moved (along the points) and ended.
    void tap(const eng::Point& at, int id = 1);
    void begin(const eng::Point& at, int id = 1);
    void move(const eng::Point& at, int id = 1);
    void end(const eng::Point& at, int id = 1);
    void step(float seconds);

    eng::Scene* scene = nullptr;
};

// What lies behind every screen, as the map's input does: counts the touches no screen took.
struct TouchesBehind : eng::Ref, eng::StandardTouchDelegate {
    int began = 0;
    void ccTouchesBegan(eng::TouchSet*, eng::Event*) override { ++began; }
};
// Registers one as the map's input registers; the dispatcher keeps it while it runs.
TouchesBehind* addTouchesBehind();

// For one test, the toolkit's hooks start unset, as in a program without the game, and what the
// test sets goes when it ends: the hooks the program had (the game's wiring) come back.
class ToolkitHooks {
  public:
    ToolkitHooks() : saved(BaseGUI::hooks) { BaseGUI::hooks = {}; }
    ~ToolkitHooks() { BaseGUI::hooks = saved; }
    ToolkitHooks(const ToolkitHooks&) = delete;
    ToolkitHooks& operator=(const ToolkitHooks&) = delete;

  private:
    BaseGUI::Hooks saved;
};

// A screen that records which of its hooks ran, in order.
class RecordingScreen : public BaseGUI {
  public:
    explicit RecordingScreen(std::string screenName) : name(std::move(screenName)) {}

    void onButtonTouched(int id, eng::Touch* touch) override {
        log.push_back(name + ":touched " + std::to_string(id));
        if (whenTouched) whenTouched(id);
    }
    void onButtonDrag(int id, eng::Touch* touch) override {
        log.push_back(name + ":drag " + std::to_string(id));
    }
    void onButtonRelease(int id, eng::Touch* touch) override {
        log.push_back(name + ":release " + std::to_string(id));
    }
    void onButtonAction(int id, int count) override { actions.push_back(count); }
    void onListenerHide() override { log.push_back(name + ":listenerHide"); }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override {
        log.push_back(name + ":began");
        return BaseGUI::onTouchBegan(touch, event);
    }
    void setBackground(Image* panel) { background = panel; }

    std::string name;
    std::function<void(int)> whenTouched;
    std::vector<std::string> log;
    std::vector<int> actions;
};

}  // namespace guitest
