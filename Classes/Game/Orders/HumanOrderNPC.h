#pragma once
// A visitor that brings one visitor order onto the farm (characters 1 to 5): it walks in, idles and
// wanders in a small area showing the wanted product now and then, opens the order dialog when
// tapped, and walks out after a delivery or a deletion, coming back at the exit when its slot has a
// new order.
#include <string>
#include <vector>

#include "Game/BaseNPC.h"

class Image;
class OrderSlot;

class HumanOrderNPC : public BaseNPC {
  public:
    // Seconds between two steps of the idle-and-wander cycle.
    static constexpr float kFreeMotionPeriod = 3.0f;

    HumanOrderNPC();
    ~HumanOrderNPC() override;

    bool isTouched(eng::Touch* touch) override;
    void onModelSelected(eng::Touch* touch) override;
    void onModelTouch(eng::Touch* touch) override;
    void onModelCancelTouch(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void updateMotion(float dt) override;
    bool init(std::string name) override;
    void doneMoveToDes() override;
    std::string getArmatureName() override;
    void initPos() override;
    void doAfterSetDirection() override;
    void onAnimationEvent(int type, const char* movementName) override;
    void addEventCompleteLoadAni(QELAnimation* animation) override;

    // The order this visitor carries; it keeps the slot number and reads the slot's current order.
    void setOrder(OrderSlot* order);
    // The slot's current order, or null when the slot is gone or the visitor carries none.
    OrderSlot* getOrder() const;
    void playToturial() { playStart(); }
    void playStart();
    void playMovingGetOrder(float delay);
    void playDeleiver();
    // Its delivery refused while it is still on the farm: it stays with its order, as before.
    void takeOrderBack(OrderSlot* order);
    void doDeleteOrder();
    void continuePlayFree();
    void playFreeMotion();
    void showQuote();
    void playMopvingDone();
    void startMovingByPos(const eng::Point& location);
    void configPath();
    void configRectMoving();
    eng::Point randPosFromRect();

    bool isLeaving() const { return leaving; }
    bool isFreeMotion() const { return freeMotion; }
    int getLastIdle() const { return lastIdle; }
    bool isNpcTouchable() const { return touchable; }
    const eng::Point& getTopMarker() const { return topMarker; }
    Image* getQuote() const { return quote; }
    Image* getQuoteProduct() const { return quoteProduct; }
    const std::vector<eng::Point>& getEntryPath() const { return entryPath; }

  private:
    // Puts the bubble over the visitor's head, or beside or below it where the HUD or the frame's
    // edge would hide it.
    void placeQuote();
    void setTouchable(bool value);
    void stopWalking();
    void readTopMarker();

    std::vector<eng::Point> entryPath;
    std::vector<eng::Point> exitPath;
    eng::Size wanderSize;
    eng::Point wanderCornerA;
    eng::Point wanderCornerB;
    bool leaving = false;
    bool freeMotion = false;
    float freeMotionTimer = 0;
    int lastIdle = 0;
    Image* quote = nullptr;
    Image* quoteProduct = nullptr;
    // What the log last said the visitor asks for: said as it first asks, not at every bubble.
    std::string askedFor;
    // -1: no order.
    int orderSlot = -1;
    eng::Point topMarker;
    bool touchable = true;
};
