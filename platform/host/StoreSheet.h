#pragma once
// The store's purchase sheet on the desktop host: drawn over the game as the phone's store draws its
// own sheet over the app, it names the product and its price and waits for the player's Buy or
// Cancel. While it shows it takes every touch and the back key, which cancels it as the store's own
// sheet is closed on a phone, so the game underneath cannot be played.
#include <functional>
#include <string>

#include "engine/node/LayerColor.h"

namespace eng {
class LabelTTF;
}

namespace host {

class StoreSheet : public eng::LayerColor {
  public:
    // Above every screen of the game, and first to be offered a touch.
    static constexpr int kZOrder = 1 << 20;
    static constexpr int kTouchPriority = -(1 << 20);

    // The answer, once: true bought, false cancelled.
    using Answer = std::function<void(bool buy)>;

    static StoreSheet* create(const std::string& title, const std::string& price, Answer answer);

    // What a finger on these points of the frame does (GL points; tests and taps alike).
    eng::Rect buyBox() const;
    eng::Rect cancelBox() const;

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void keyBackClicked() override;
    void onEnter() override;
    // A sheet whose scene goes away unanswered cancels, as the store does when the app is closed.
    void onExit() override;

  private:
    StoreSheet() = default;
    bool initSheet(const std::string& title, const std::string& price, Answer answer);
    eng::LayerColor* addButton(const char* text, const eng::Color4B& colour, float x, float y, float w,
                               float h);
    void finish(bool buy);

    Answer answer_;
    eng::LayerColor* buy_ = nullptr;
    eng::LayerColor* cancel_ = nullptr;
    bool pressedOnBuy_ = false;
    bool pressedOnCancel_ = false;
};

}  // namespace host
