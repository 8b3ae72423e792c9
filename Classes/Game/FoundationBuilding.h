#pragma once
// A building that the player builds on the game clock, as the order boat's dock, the train gate and the
// mine are: it stands unbuilt, then as its foundation animation while the build time runs, waits for
// its finish once the time is over, and stands built. It is repaired for gold through the missing-item
// dialog; a refused repair gives the gold back. The subclass draws the unbuilt and built looks and
// owns the requests of its build.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

namespace eng {
class Sprite;
}

class FoundationBuilding : public Model, public AnimationListener, public EventMissItemListener {
  public:
    enum BuildStage { kStageUnbuilt = 1, kStageBuilding = 2, kStageBuilt = 3, kStageTimeOver = 4 };

    // `arrowKey`: the user-default key that says the first-time arrow was seen.
    explicit FoundationBuilding(const char* arrowKey) : arrowKey(arrowKey) {}

    // The build clock: a build whose time is over waits for its finish.
    void updateTime(float dt) override;
    // Back to the pool: no build start, no foundation, no help icon.
    void clean() override;
    // The look of the stage: the still look while unbuilt or built, the foundation while building.
    void refresh();
    void invisibleArrowFirst();
    // The pulsing help icon over a friend's building; never on the own farm.
    void visibleIconNotify(bool visible);

    bool isUnlocking() const { return state == kStageBuilding; }
    bool isDoneBuild() const { return state == kStageBuilt; }
    long long getBuiltime() const { return buildSince; }
    int getUnlockTime() const { return buildDuration; }
    QELAnimation* getFoundation() const { return foundation; }
    eng::Sprite* getHelpIcon() const { return helpIcon; }

  protected:
    // The stage a build start gives on the game clock: below 0 unbuilt, 0 built, otherwise building
    // since then.
    int stageSince(long long since) const;
    virtual void hideStill();
    // The still look of kStageUnbuilt or kStageBuilt.
    virtual void showStill(int stage) = 0;
    void setPicture(const char* frame, const eng::Point& anchor);
    // The still picture of an unbuilt or a built building; the foundation goes.
    void showPicture(const char* frame, bool built);
    void makeFoundation(bool listen);
    void removeFoundation();
    void playFoundation(const char* movement);
    // The finger on the shown foundation of a shown building.
    bool isTouchOnFoundation(eng::Touch* touch) const;
    eng::Point screenPosition() const;
    // The finish of the build: the built look after the foundation's last movement, and `exp`
    // experience with its effects.
    void finishBuild(int exp);
    // The first-time arrow over the building, unless it was seen.
    void showArrowFirst() const;
    // Where that arrow stands, in the map layer's points: the building's point.
    virtual eng::Point arrowSpot() const { return getPosition(); }
    // The hidden help icon above the building.
    void makeHelpIcon();

    // The repair of an unbuilt building for `price` gold: the missing-gold dialog when the player has
    // too little, the confirmation otherwise, and the payment once the missing gold was bought
    // (`bought`). The dialog answers through the EventMissItemListener calls.
    void offerRepair(int price, bool bought, const char* missingKey, const char* confirmKey);
    // Sends the repair and takes its price locally; `bought`: the missing gold was just bought.
    void payRepair(int price, bool bought);
    virtual void sendRepair(bool bought) = 0;
    // The gold that the dialog's purchase bought; false when the items hold no gold.
    bool takeBoughtGold(const std::map<std::string, int>& items);
    // The repair was answered: nothing is to be given back any more.
    void settleRepair();
    // A refused repair: the gold the player held goes back; gold bought for it goes with the refused
    // ruby, so the balance is asked again.
    void refundRepair();

    // The stage is the model's own state, which Model::init starts at kStageUnbuilt.
    long long buildSince = -1;
    int buildDuration = 0;
    QELAnimation* foundation = nullptr;
    eng::Sprite* helpIcon = nullptr;

  private:
    const char* arrowKey;
    // Gold taken locally for the repair in flight, and how much of it was just bought with ruby.
    int repairGoldTaken = 0;
    int repairGoldBought = 0;
};
