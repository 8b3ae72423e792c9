#pragma once
// The helper Zava on the farm map: stands at home playing its idle movements, runs to the item spot
// and back when it fetches something, walks to its sleep spot and sleeps there, cheers when a bought
// item is collected, and shows a speech bubble with the item it wants or was asked to find. Its three
// spots lie below the map window: it walks straight legs between them and never asks the map's
// placement or path finding about them. The helper service tells it what to do.
#include <string>
#include <vector>

#include "Game/BaseNPC.h"

class ZSprite;

class ZavaNpcModel : public BaseNPC {
  public:
    enum ZavaState {
        ZAVA_IDLE = 1,
        ZAVA_SLEEP = 2,
        ZAVA_GET_ITEM = 3,
        ZAVA_PAY_ITEM = 4,
        ZAVA_MOVING_TO_SLEEP = 5,
        ZAVA_MOVING_WAKE_UP = 6,
    };
    static constexpr float kRunSpeed = 450;
    static constexpr float kWalkSpeed = 200;
    static constexpr float kIdleSeconds = 3.0f;
    static constexpr float kQuoteSeconds = 10.0f;

    static eng::Point homeTile() { return eng::Point(22, 33); }
    static eng::Point itemTile() { return eng::Point(38, 33); }
    static eng::Point sleepTile() { return eng::Point(21, 37); }

    ZavaNpcModel();
    ~ZavaNpcModel() override;

    bool isTouched(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void updateMotion(float dt) override;
    void doneMoveToDes() override;
    std::string getArmatureName() override;
    void initPos() override;
    void onAnimationEvent(int event, const char* movementName) override;

    void playIdleZava();
    void playSleep();
    void playHappy();
    void playGetItem();
    void playPayItem();
    void playMovingToSleep();
    void playMovingWakeUp();
    // Fills the bubble's icon; its visibility stays as it is.
    void showQuote();
    void setVisibleQuote(bool visible);
    void addEffUseGold(short gold);

    bool isMovingRelatingItem() const { return stateZava == ZAVA_GET_ITEM || stateZava == ZAVA_PAY_ITEM; }
    bool isSleep() const { return stateZava == ZAVA_SLEEP; }
    ZavaState getStateZava() const { return stateZava; }
    bool isQuoteShown() const { return quoteFlag; }
    ZSprite* getQuote() const { return quote; }
    ZSprite* getQuoteIcon() const { return quoteIcon; }

  private:
    // Stops the running leg and the animation's own actions.
    void stopMoving();
    // The path's tiles as map locations without the first one, which is where the walk starts.
    void setPath(const std::vector<eng::Point>& tiles);
    void startMovingByPos(const eng::Point& tile);
    void standAt(const eng::Point& tile);
    void setFlip(bool flip);

    ZSprite* quote = nullptr;
    ZSprite* quoteIcon = nullptr;
    float idleTimer = 0;
    float quoteTimer = 0;
    ZavaState stateZava = ZAVA_IDLE;
    eng::Point topBone;
    bool quoteFlag = false;
};
